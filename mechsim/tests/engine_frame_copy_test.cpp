// The sub-steps of a frame read tracks, edges and switches from one copy made
// at the start of the frame, and pass over what cannot matter (objects no
// link names, bodies outside the box around the tracks, edges and arcs out of
// reach). Over many random scenes every result must equal, bit for bit, what
// the plain form gives: a copy read just now with those shortcuts off, or the
// plain routines written out here. The same holds for whole frames: sharing
// one copy among the sub-steps against sub-steps that each read their own.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/engine/engine_scratch.h"
#include "mechsim/engine/field_forces.h"
#include "mechsim/engine/frame_copy.h"
#include "mechsim/engine/kernel.h"
#include "mechsim/engine/rods.h"
#include "mechsim/engine/strings_ropes.h"
#include "mechsim/engine/track_arc.h"
#include "mechsim/engine/track_straight.h"
#include "mechsim/model/clock.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/tests/engine_fixture.h"

namespace mechsim {

namespace {

constexpr double kPi = std::numbers::pi;

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

bool same_block(const S_OBJ& a, const S_OBJ& b) {
  return std::memcmp(&a.block(), &b.block(), sizeof(S_OBJ_BLOCK)) == 0;
}

class FrameCopyTest : public EngineWorld {
protected:
  std::mt19937_64 rng;
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  // Now and then a value shared with another coordinate, so that horizontal,
  // vertical and degenerate segments and exact touches occur.
  double coord(double lo, double hi, const double* pool, int pooled) {
    if (pooled > 0 && pick(4) == 0) return pool[pick(pooled)];
    return uniform(lo, hi);
  }

  // Straight tracks (named, enabled or not), plates and slopes, and bodies
  // near them, some resting on them.
  void track_scene(int seed) {
    rng.seed(seed);
    double pool[16];
    int pooled = 0;
    const int tracks = 1 + pick(4);
    for (int k = 0; k < tracks; ++k) {
      double x1 = coord(-2, 2, pool, pooled), y1 = coord(-2, 2, pool, pooled);
      double x2 = coord(-2, 2, pool, pooled), y2 = coord(-2, 2, pool, pooled);
      if (pick(5) == 0) y2 = y1;  // horizontal
      if (pick(5) == 0) x2 = x1;  // vertical
      if (pooled < 14) pool[pooled++] = x1, pool[pooled++] = y2;
      const AnsiString name(("T" + std::to_string(k)).c_str());
      place_straight_track(w, k, x1, y1, x2, y2, 0.1, 0.2, name);
      if (pick(6) == 0) w.sub_struct_list[w.sub_struct_count - 1]->enable = 0;
    }
    const int edges = pick(3);
    for (int n = 0; n < edges; ++n) {
      const int p = object(n == 0 ? SK_PLATE : SK_SLOPE, uniform(-1.5, 1.5), uniform(-1.5, 1.5));
      S_OBJ& e = w.s_obj_tab[p];
      e.length = uniform(0.5, 2.5);
      e.height = uniform(0.1, 1.0);
      e.slope_side = pick(2);
    }
    const int bodies = 3 + pick(8);
    for (int n = 0; n < bodies; ++n) {
      const int i = body(uniform(-2.5, 2.5), uniform(-2.5, 2.5), uniform(-3, 3), uniform(-3, 3), 1, uniform(0.05, 0.6));
      S_OBJ& o = w.s_obj_tab[i];
      o.vx_prev = uniform(-3, 3);
      o.vy_prev = uniform(-3, 3);
      o.loss = uniform(0, 0.5);
      if (pick(3) == 0) {  // put it on a track, at touching distance
        const TrackSegment s = tb_segment(w, pick(tracks));
        // Along it, or near an end (the box tests decide there).
        const int where = pick(3);
        const double t = where == 0 ? uniform(0, 1) : (where == 1 ? uniform(-0.1, 0.05) : uniform(0.95, 1.1));
        const double off = o.r * (pick(2) ? 1 : -1) * uniform(0.9, 1.0);
        o.x = s.x1 + t * (s.x2 - s.x1) + (pick(2) ? off : 0.0);
        o.y = s.y1 + t * (s.y2 - s.y1) + (pick(2) ? off : 0.0);
      }
    }
  }
};

// A scratch whose copy is read from the world as it is now with the shortcuts
// off: every object counts as named by every kind of link, and the box around
// the tracks is left out, so the routines go through every record.
void plain_copy(World& w, EngineScratch& sc) {
  read_frame_copy(w, sc.frame);
  FrameCopy& c = sc.frame;
  c.named_by_th = c.named_by_e_th = c.named_by_sh = c.named_by_gan = c.named_by_e_gan = c.named_by_e_sh =
      ~std::uint64_t(0);
  c.tb_box_x = c.tb_box_y = false;
}

// The track and edge routines of a body, in the order the sub-step calls them.
void track_routines(World& w, EngineScratch& sc, int i) {
  find_TB_contact(w, sc, i);
  TB_force(w, sc, i);
  TB_constrain_v(w, sc, i);
  TB_bounce(w, sc, i);
  TB_bounce_advance(w, sc, i);
  TB_constrain_xy(w, sc, i);
  find_TB_contact(w, sc, i);
  TB_bounce(w, sc, i);
}

TEST_F(FrameCopyTest, TrackAndEdgeRoutinesOverTheFrameCopyMatchThePlainForm) {
  int touched = 0, bounced = 0;
  for (int seed = 1; seed <= 400; ++seed) {
    clear_all_obj(w);
    track_scene(seed);
    EngineScratch cached{w};
    for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
      if (w.s_obj_tab[i].sub_kind != SK_BODY) continue;
      S_OBJ& o = w.s_obj_tab[i];
      o.fx = uniform(-5, 5);
      o.fy = uniform(-15, 5);
      const S_OBJ start = o;
      const OBJ_FORCE force_start = w.obj_force_tab[i];
      track_routines(w, cached, i);
      const S_OBJ with_copy = o;
      const int kind = cached.track_contact_kind, index = cached.track_contact_index;
      o = start;
      w.obj_force_tab[i] = force_start;
      EngineScratch fresh{w};
      plain_copy(w, fresh);
      track_routines(w, fresh, i);
      ASSERT_TRUE(same_block(with_copy, o)) << "seed " << seed << " body " << i;
      ASSERT_EQ(kind, fresh.track_contact_kind) << "seed " << seed;
      if (kind != 0) { ASSERT_EQ(index, fresh.track_contact_index) << "seed " << seed; }
      touched += kind != 0;
      bounced += !same_block(start, o);
      // A plate or slope moved between two bodies: its end points and its
      // line are formed anew. Resized or turned (which happens only between
      // two frames) it is copied anew with the switches.
      if (cached.frame.edge_count > 0 && pick(2) == 0) {
        S_OBJ& e = w.s_obj_tab[cached.frame.edge_slots[pick(cached.frame.edge_count)]];
        const int change = pick(5);
        switch (change) {
          case 0: e.x += uniform(-0.3, 0.3); break;
          case 1: e.y += uniform(-0.3, 0.3); break;
          case 2: e.length *= uniform(0.7, 1.3); break;
          case 3: e.height *= uniform(0.7, 1.3); break;
          default: e.slope_side = 1 - e.slope_side; break;
        }
        if (change >= 2) { read_frame_copy(w, cached.frame); }
      }
    }
  }
  // The scenes do reach the contact and impact paths.
  EXPECT_GT(touched, 200);
  EXPECT_GT(bounced, 200);
}

// A size or position with the odd values a document can carry now and then.
double odd_value(std::mt19937_64& rng, double lo, double hi) {
  switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
    case 0: return 0.0;
    case 1: return -0.0;
    case 2: return -std::uniform_real_distribution<double>(lo, hi)(rng);
    case 3: return 1e-310;
    case 4: return 3e307;
    case 5: return std::numeric_limits<double>::infinity();
    case 6: return std::numeric_limits<double>::quiet_NaN();
    default: return std::uniform_real_distribution<double>(lo, hi)(rng);
  }
}

TEST_F(FrameCopyTest, EdgeEndPointsFromTheFramePartsMatchEdgePoints) {
  int compared = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    clear_all_obj(w);
    rng.seed(seed);
    const int edges = 1 + pick(4);
    for (int n = 0; n < edges; ++n) {
      const int p = object(pick(2) == 0 ? SK_PLATE : SK_SLOPE, uniform(-3, 3), uniform(-3, 3));
      S_OBJ& e = w.s_obj_tab[p];
      e.length = odd_value(rng, 0.1, 3);
      e.height = odd_value(rng, 0.1, 1.5);
      e.slope_side = pick(3) == 0 ? 7 : pick(2);  // any side other than 0 counts as 1
      if (pick(3) == 0) body(uniform(-3, 3), uniform(-3, 3));
    }
    const EngineScratch sc{w};
    ASSERT_EQ(sc.frame.edge_count, edges);
    // The plates and slopes move inside a frame; their sizes do not.
    for (int move = 0; move < 8; ++move) {
      for (int n = 0; n < edges; ++n) {
        const int p = sc.frame.edge_slots[n];
        S_OBJ& e = w.s_obj_tab[p];
        if (move > 0) {
          e.x = move % 3 == 0 ? odd_value(rng, 1, 5) : e.x + uniform(-0.5, 0.5);
          e.y = move % 4 == 0 ? odd_value(rng, 1, 5) : e.y + uniform(-0.5, 0.5);
        }
        TrackSegment plain, listed;
        ASSERT_TRUE(edge_points(w, p, plain));
        ASSERT_TRUE(listed_edge_points(sc.frame, n, e, listed));
        ASSERT_EQ(bits(listed.x1), bits(plain.x1)) << "seed " << seed << " edge " << n;
        ASSERT_EQ(bits(listed.y1), bits(plain.y1)) << "seed " << seed << " edge " << n;
        ASSERT_EQ(bits(listed.x2), bits(plain.x2)) << "seed " << seed << " edge " << n;
        ASSERT_EQ(bits(listed.y2), bits(plain.y2)) << "seed " << seed << " edge " << n;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 5000);
}

// What the copy holds equals what the routines would look up in the world:
// the switches by name in the display list, the segments of the tracks in
// use, the plates and slopes in slot order; and no track touches a body the
// box turns away.
TEST_F(FrameCopyTest, CopyHoldsWhatTheWorldGives) {
  int turned_away = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    clear_all_obj(w);
    track_scene(seed);
    const EngineScratch sc{w};
    const FrameCopy& c = sc.frame;
#define MECHSIM_CHECK_SWITCHES(R, k, code) \
  for (int n = 0; n < KIND_CAP; ++n)       \
    ASSERT_EQ(c.k[n], !w.k##_names[n].IsEmpty() && sub_struct_enabled(w, w.k##_names[n])) << #k " " << n;
    MECHSIM_SMALL_KINDS(MECHSIM_CHECK_SWITCHES)
#undef MECHSIM_CHECK_SWITCHES
    int used = 0;
    while (used < KIND_CAP && tb_in_use(w, used)) {
      TrackSegment plain = tb_segment(w, used);
      fill_trig(plain);
      ASSERT_EQ(std::memcmp(&c.tb_seg[used], &plain, sizeof plain), 0) << "seed " << seed << " track " << used;
      ++used;
    }
    ASSERT_EQ(c.tb_used, used);
    int edges = 0;
    for (int p = 0; p < S_OBJ_CAP && w.s_obj_tab[p].sub_kind != SK_EMPTY; ++p) {
      if (w.s_obj_tab[p].sub_kind != SK_PLATE && w.s_obj_tab[p].sub_kind != SK_SLOPE) continue;
      ASSERT_LT(edges, c.edge_count);
      ASSERT_EQ(c.edge_slots[edges++], p);
    }
    ASSERT_EQ(c.edge_count, edges);
    for (int n = 0; n < 200; ++n) {
      const double x = uniform(-4, 4), y = uniform(-4, 4), r = uniform(0, 0.6);
      if (c.may_touch_tracks(x, y, r)) continue;
      ++turned_away;
      for (int k = 0; k < used; ++k) ASSERT_FALSE(touches_segment(x, y, r, c.tb_seg[k])) << "seed " << seed;
    }
  }
  EXPECT_GT(turned_away, 5000);
}

// The slots the link records name, as the routines would read them from the
// records: damaged values (negative, past the table, a free slot, fractions
// and NaN) give none.
TEST_F(FrameCopyTest, CopyHoldsTheSlotsTheLinkRecordsName) {
  const double odd[] = {-1.0, -0.5, 2.7, 49.9, 50.0, 1e300, std::numeric_limits<double>::quiet_NaN()};
  int named = 0;
  for (int seed = 1; seed <= 100; ++seed) {
    clear_all_obj(w);
    rng.seed(seed);
    const int objects = 1 + pick(6);
    for (int n = 0; n < objects; ++n) body(uniform(-2, 2), uniform(-2, 2));
    const auto field = [&] { return pick(4) == 0 ? odd[pick(7)] : static_cast<double>(pick(objects + 2)); };
    for (int k = 0; k < KIND_CAP; ++k) {
      w.sh_tab[k].obj_index = field();
      w.gan_tab[k].obj_index = field();
      w.e_th_tab[k].obj_a = field(), w.e_th_tab[k].obj_b = field();
      w.e_gan_tab[k].obj_a = field(), w.e_gan_tab[k].obj_b = field();
      w.e_sh_tab[k].obj_a = field(), w.e_sh_tab[k].obj_b = field();
    }
    const EngineScratch sc{w};
    const FrameCopy& c = sc.frame;
    const auto slot = [&](double v) {
      if (!(v > -1.0 && v < S_OBJ_CAP)) return -1;
      const int i = static_cast<int>(v);
      return w.s_obj_tab[i].sub_kind != SK_EMPTY ? i : -1;
    };
    for (int k = 0; k < KIND_CAP; ++k) {
      ASSERT_EQ(c.sh_slot[k], slot(w.sh_tab[k].obj_index)) << "seed " << seed << " string " << k;
      ASSERT_EQ(c.gan_slot[k], slot(w.gan_tab[k].obj_index)) << "seed " << seed << " rod " << k;
      ASSERT_EQ(c.e_th_a[k], slot(w.e_th_tab[k].obj_a)) << "seed " << seed << " spring " << k;
      ASSERT_EQ(c.e_th_b[k], slot(w.e_th_tab[k].obj_b)) << "seed " << seed << " spring " << k;
      ASSERT_EQ(c.e_gan_a[k], slot(w.e_gan_tab[k].obj_a)) << "seed " << seed << " connecting rod " << k;
      ASSERT_EQ(c.e_gan_b[k], slot(w.e_gan_tab[k].obj_b)) << "seed " << seed << " connecting rod " << k;
      ASSERT_EQ(c.e_sh_a[k], slot(w.e_sh_tab[k].obj_a)) << "seed " << seed << " rope " << k;
      ASSERT_EQ(c.e_sh_b[k], slot(w.e_sh_tab[k].obj_b)) << "seed " << seed << " rope " << k;
      named += c.sh_slot[k] >= 0;
    }
  }
  EXPECT_GT(named, 500);
}

// The box part of the touching test as first written: step 1, then step 2.
bool between(double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); }
bool plain_touches_segment_box(double x, double y, double r, const TrackSegment& s) {
  if (!between(x, s.x1, s.x2) && !between(y, s.y1, s.y2)) return false;
  if (s.y1 > s.y2 && !(y - r <= s.y1 && y + r >= s.y2)) return false;
  if (s.y1 < s.y2 && !(y - r <= s.y2 && y + r >= s.y1)) return false;
  if (s.x1 > s.x2 && !(x - r <= s.x1 && x + r >= s.x2)) return false;
  if (s.x1 < s.x2 && !(x - r <= s.x2 && x + r >= s.x1)) return false;
  return true;
}

TEST_F(FrameCopyTest, SegmentBoxTestMatchesThePlainForm) {
  int touching = 0, turned_away = 0;
  for (int seed = 1; seed <= 400; ++seed) {
    rng.seed(seed);
    double pool[4];
    for (double& v : pool) v = odd_value(rng, 0, 2);
    // Ends from a small pool now and then: equal coordinates (horizontal,
    // vertical and point segments), odd values, points exactly on an end.
    const auto end = [&] { return pick(3) == 0 ? pool[pick(4)] : uniform(-2, 2); };
    TrackSegment s;
    s.x1 = end(), s.y1 = end(), s.x2 = end(), s.y2 = end();
    for (int n = 0; n < 300; ++n) {
      const double x = pick(5) == 0 ? pool[pick(4)] : uniform(-3, 3);
      const double y = pick(5) == 0 ? pool[pick(4)] : uniform(-3, 3);
      const double r = pick(7) == 0 ? odd_value(rng, 0, 0.5) : uniform(0, 0.6);
      const bool plain = plain_touches_segment_box(x, y, r, s);
      ASSERT_EQ(touches_segment_box(x, y, r, s), plain) << "seed " << seed << " point " << n;
      touching += plain;
      turned_away += !plain;
    }
  }
  EXPECT_GT(touching, 10000);
  EXPECT_GT(turned_away, 10000);
}

// The plain distance and angle test of an arc, as the arc routines form it.
bool plain_touches_arc(const CT_OBJ& c, double x, double y, double r) {
  const double dx = x - c.cx, dy = y - c.cy;
  if (std::fabs(c.radius - std::sqrt(dx * dx + dy * dy)) >
      r + (std::fabs(c.radius) + std::fabs(r)) * (1 - 0.999999999) * 1.001)  // the hair of a body placed inside
    return false;
  double dist = 0;
  const double phi = arc_position_angle(x, y, c.cx, c.cy, dist);
  return (c.start_angle <= phi && phi <= c.end_angle) ||
         (c.start_angle + 2 * kPi <= phi && phi <= c.end_angle + 2 * kPi);
}

TEST_F(FrameCopyTest, ArcTouchingTestMatchesThePlainForm) {
  w.ct_names[0] = "C1";
  entry("C1", DK_ARC_TRACK);
  EngineScratch cached{w};
  int touching = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    rng.seed(seed);
    CT_OBJ& c = w.ct_tab[0];
    c.cx = uniform(-1, 1);
    c.cy = uniform(-1, 1);
    c.radius = seed % 10 == 0 ? 0.0 : (seed % 13 == 0 ? -1.0 : uniform(0.2, 3));
    c.start_angle = uniform(0, 2 * kPi);
    c.end_angle = c.start_angle + uniform(0, 2 * kPi);
    for (int n = 0; n < 200; ++n) {
      const double a = uniform(0, 2 * kPi), d = std::fabs(c.radius) + uniform(-1, 1) * (n % 2 ? 0.3 : 3);
      double x = c.cx + d * std::cos(a), y = c.cy + d * std::sin(a);
      double r = n % 17 == 0 ? 0.0 : (n % 19 == 0 ? -0.1 : uniform(0, 0.5));
      if (n % 23 == 0) x = c.cx + c.radius + r;  // touching along the axis
      if (n % 29 == 0) y = c.cy;
      const bool plain = plain_touches_arc(c, x, y, r);
      double phi = -1, dist = -1;
      ASSERT_EQ(touches_arc(w, cached, 0, x, y, r, phi, dist), plain) << "seed " << seed << " point " << n;
      ASSERT_EQ(touches_arc(w, cached, 0, x, y, r), plain);
      if (plain) {
        double plain_dist = 0;
        const double plain_phi = arc_position_angle(x, y, c.cx, c.cy, plain_dist);
        ASSERT_EQ(bits(phi), bits(plain_phi));
        ASSERT_EQ(bits(dist), bits(plain_dist));
      }
      touching += plain;
    }
  }
  EXPECT_GT(touching, 1000);
}

// Starting forces where a signed zero would matter.
double start_force(std::mt19937_64& rng) {
  switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
    case 0: return 0.0;
    case 1: return -0.0;
    case 2: return 1e-300;
    default: return std::uniform_real_distribution<double>(-10, 10)(rng);
  }
}

// The magnetic force as formed for every object, inside a field or not.
void plain_uniform_b(World& w, S_OBJ& o) {
  const double v = std::sqrt(o.vx * o.vx + o.vy * o.vy);
  if (v < 1e-80) return;
  double s = 0.0;
  for (int k = 0; k < KIND_CAP && !w.ba_names[k].IsEmpty(); ++k) {
    if (!sub_struct_enabled(w, w.ba_names[k])) continue;
    const BA_OBJ& f = w.ba_tab[k];
    const double mag = std::fabs(f.shape);
    bool inside = false;
    if (mag < 5) {
      inside = f.left <= o.x && o.x <= f.right && f.bottom <= o.y && o.y <= f.top;
    } else if (mag > 5) {
      const double cx = (f.left + f.right) / 2, cy = (f.bottom + f.top) / 2;
      inside = std::hypot(o.x - cx, o.y - cy) < (f.right - f.left) / 2;
    }
    if (!inside) continue;
    const double sign = f.shape > 0 ? 1.0 : (f.shape < 0 ? -1.0 : 0.0);
    s -= v * o.q * sign * f.strength;
  }
  o.fx -= s * o.vy / v;
  o.fy += s * o.vx / v;
}

TEST_F(FrameCopyTest, MagneticForceOutsideTheFieldsMatchesThePlainForm) {
  const double shapes[] = {1, -1, 10, -10, 5, 0};
  int inside = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    clear_all_obj(w);
    rng.seed(seed);
    const int fields = 1 + pick(3);
    for (int k = 0; k < fields; ++k) {
      const AnsiString name(("B" + std::to_string(k)).c_str());
      w.ba_names[k] = name;
      const double l = uniform(-2, 1), b = uniform(-2, 1);
      w.ba_tab[k] = BA_OBJ{};
      w.ba_tab[k].left = l;
      w.ba_tab[k].right = l + uniform(0.2, 2);
      w.ba_tab[k].bottom = b;
      w.ba_tab[k].top = b + uniform(0.2, 2);
      w.ba_tab[k].shape = shapes[pick(6)];
      w.ba_tab[k].strength = uniform(-100, 100);
      entry(name, DK_UNIFORM_B, pick(5) == 0 ? 0 : 1);
    }
    const int i = body(0, 0);
    S_OBJ& o = w.s_obj_tab[i];
    o.q = uniform(-1e-3, 1e-3);
    EngineScratch cached{w};
    for (int n = 0; n < 100; ++n) {
      o.x = uniform(-2.5, 2.5);
      o.y = uniform(-2.5, 2.5);
      o.vx = n % 11 == 0 ? 0.0 : uniform(-3, 3);
      o.vy = n % 13 == 0 ? -0.0 : uniform(-3, 3);
      const double fx = start_force(rng), fy = start_force(rng);
      o.fx = fx, o.fy = fy;
      add_uniform_b(w, cached, i);
      const double got_x = o.fx, got_y = o.fy;
      o.fx = fx, o.fy = fy;
      plain_uniform_b(w, o);
      ASSERT_EQ(bits(got_x), bits(o.fx)) << "seed " << seed << " point " << n;
      ASSERT_EQ(bits(got_y), bits(o.fy)) << "seed " << seed << " point " << n;
      inside += bits(o.fx) != bits(fx);
    }
  }
  EXPECT_GT(inside, 1000);
}

// The forces of the other objects' charges as formed for every other object,
// charged or not.
void plain_coulomb(World& w, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  if (o.q == 0) return;
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != SK_EMPTY; ++j) {
    const S_OBJ& other = w.s_obj_tab[j];
    const double dx = other.x_prev - o.x_prev, dy = other.y_prev - o.y_prev;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < 1e-20) continue;
    const double f = -w.const_k * o.q * other.q / (dist * dist) / w.coulomb_eps;
    o.fx += f * dx / dist;
    o.fy += f * dy / dist;
  }
}

// Uncharged objects (of either zero), some charged ones, shared and far-off
// positions, and constants that turn a zero term into NaN.
TEST_F(FrameCopyTest, ChargesOfTheOtherObjectsMatchThePlainForm) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double odd[] = {0.0, inf, std::numeric_limits<double>::quiet_NaN(), 1e300};
  int changed = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    clear_all_obj(w);
    rng.seed(seed);
    w.const_k = pick(8) == 0 ? odd[pick(4)] : 9e9;
    w.coulomb_eps = pick(8) == 0 ? odd[pick(4)] : 1.0;
    const int objects = 2 + pick(12);
    for (int n = 0; n < objects; ++n) {
      const int i = body(0, 0);
      S_OBJ& o = w.s_obj_tab[i];
      const int charge = pick(4);
      o.q = charge == 0 ? 0.0 : (charge == 1 ? -0.0 : uniform(-1e-5, 1e-5));
      o.x_prev = pick(6) == 0 ? 0.0 : uniform(-3, 3);
      o.y_prev = pick(6) == 0 ? 0.0 : uniform(-3, 3);
      if (pick(30) == 0) o.x_prev = pick(2) ? inf : 1e200;
    }
    for (int i = 0; i < objects; ++i) {
      S_OBJ& o = w.s_obj_tab[i];
      if (o.q == 0) o.q = pick(2) ? uniform(-1e-5, 1e-5) : o.q;
      const double fx = start_force(rng), fy = pick(9) == 0 ? inf : start_force(rng);
      o.fx = fx, o.fy = fy;
      add_coulomb_objects(w, i);
      const double got_x = o.fx, got_y = o.fy;
      o.fx = fx, o.fy = fy;
      plain_coulomb(w, i);
      ASSERT_EQ(bits(got_x), bits(o.fx)) << "seed " << seed << " object " << i;
      ASSERT_EQ(bits(got_y), bits(o.fy)) << "seed " << seed << " object " << i;
      changed += bits(o.fx) != bits(fx);
    }
  }
  EXPECT_GT(changed, 500);
}

// --- Whole sub-steps and frames ---

// The used moving objects and their force records, bit for bit.
::testing::AssertionResult same_motion(const World& a, const World& b) {
  for (int i = 0; i < S_OBJ_CAP; ++i) {
    const S_OBJ &oa = a.s_obj_tab[i], &ob = b.s_obj_tab[i];
    if (oa.sub_kind == SK_EMPTY && ob.sub_kind == SK_EMPTY) break;
    if (!same_block(oa, ob)) return ::testing::AssertionFailure() << "object " << i << " differs";
    const OBJ_FORCE &fa = a.obj_force_tab[i], &fb = b.obj_force_tab[i];
    const auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    const bool forces =
        same(fa.base_fx, fb.base_fx) && same(fa.base_fy, fb.base_fy) && same(fa.th_fx, fb.th_fx) &&
        same(fa.th_fy, fb.th_fy) && same(fa.eth_fx, fb.eth_fx) && same(fa.eth_fy, fb.eth_fy) &&
        same(fa.tb_nx, fb.tb_nx) && same(fa.tb_ny, fb.tb_ny) && same(fa.ct_nx, fb.ct_nx) && same(fa.ct_ny, fb.ct_ny) &&
        same(fa.plate_nx, fb.plate_nx) && same(fa.plate_ny, fb.plate_ny) && same(fa.slope_nx, fb.slope_nx) &&
        same(fa.slope_ny, fb.slope_ny) && same(fa.fric_x, fb.fric_x) && same(fa.fric_y, fb.fric_y) &&
        same(fa.fric_state, fb.fric_state) && same(fa.link_a_fx, fb.link_a_fx) && same(fa.link_a_fy, fb.link_a_fy) &&
        same(fa.link_b_fx, fb.link_b_fx) && same(fa.link_b_fy, fb.link_b_fy);
    if (!forces) return ::testing::AssertionFailure() << "forces of object " << i << " differ";
  }
  return ::testing::AssertionSuccess();
}

void end_sub_steps(World& w) {
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) end_sub_step(w, w.s_obj_tab[i]);
}

// Many bodies crowded into a small box, joined in places by connecting rods
// and ropes (straight or over a pulley, to bodies and to sliders on a plate),
// some of them hung on rods or lying on a track; the links a little short,
// so that their position corrections move the far ends.
void crowded_scene(World& w, int seed) {
  std::mt19937_64 rng(seed);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  clear_all_obj(w);
  w.use_gravity = pick(2);
  w.use_collision = 1;
  w.time_step = w.step_dt = 0.001;
  int ends[S_OBJ_CAP];
  int count = 0;
  if (pick(2) == 0) {
    const int plate = demo::add_plate(w, 0, -1.2, 2.0, 0.2, 2.0, 0.1, 0.3);
    for (int k = 0; k < 2; ++k) ends[count++] = demo::add_slider(w, plate, uniform(-0.8, 0.8), -1.0, 0.3, 0.2, 0.5);
  }
  const int first_body = count;
  const int bodies = 5 + pick(40);
  const double box = pick(3) == 0 ? uniform(3, 8) : uniform(0.5, 1.5);
  for (int n = 0; n < bodies; ++n) {
    const int i = demo::add_body(w, uniform(-box, box), uniform(-box, box), uniform(-3, 3), uniform(-3, 3),
                                 uniform(0.1, 2), uniform(0.05, 0.3), pick(3) == 0 ? uniform(-1e-6, 1e-6) : 0.0);
    if (i < 0) break;
    S_OBJ& o = w.s_obj_tab[i];
    o.loss = uniform(0, 0.5);
    if (n > 0 && pick(10) == 0) {  // on top of another one
      o.x0 = o.x = w.s_obj_tab[ends[count - 1]].x;
      o.y0 = o.y = w.s_obj_tab[ends[count - 1]].y;
    }
    ends[count++] = i;
  }
  const int pulley = demo::add_pulley(w, 0, box + 0.5);
  const int links = pick(8);
  for (int k = 0; k < links; ++k) {
    const int a = ends[pick(count)], b = ends[pick(count)];
    if (a == b) continue;
    switch (pick(3)) {
      case 0: demo::add_connecting_rod(w, a, b); break;
      case 1: demo::add_connecting_rope(w, a, b); break;
      default: demo::add_connecting_rope(w, a, b, &pulley, 1); break;
    }
    if (pick(6) == 0) w.sub_struct_list[w.sub_struct_count - 1]->enable = 0;
  }
  for (int k = pick(3); k > 0; --k) demo::add_hanging_rod(w, uniform(-box, box), box, ends[first_body + pick(bodies)]);
  if (pick(2) == 0) demo::add_straight_track(w, -box, -box, box, -box + uniform(-0.5, 0.5), 0.05, 0.1);
  set_link_length(w);
  for (int k = 0; k < KIND_CAP; ++k) {
    w.e_gan_tab[k].length *= uniform(0.3, 1.0);
    w.e_sh_tab[k].length *= uniform(0.3, 1.0);
  }
  w.run_state = 0;
  prepar_obj(w);
  w.run_state = 1;
}

// The rope routines of one object, in the order the sub-step calls them.
int rope_routines(World& w, EngineScratch& sc, int i) {
  e_sh_constrain_v(w, sc, i);
  const int taut = sc.rope_taut;
  e_sh_constrain_xy(w, sc, i);
  e_sh_constrain_xy_taut(w, sc, i);
  return taut;
}

// Runs `routines` (returning what the sub-step reads of them) on every used
// object of two copies of each seed's scene, one over a frame copy read at
// the start and one over the plain copy, and checks that both return and move
// alike; `reached` is then told what the frame copy's world, scratch and
// object gave.
template <class Scene, class Routines, class Reached>
void per_object_against_plain(int seeds, Scene scene, Routines routines, Reached reached) {
  const auto copy_world = std::make_unique<World>();
  const auto fresh_world = std::make_unique<World>();
  World& a = *copy_world;
  World& b = *fresh_world;
  for (int seed = 1; seed <= seeds; ++seed) {
    scene(a, seed);
    scene(b, seed);
    EngineScratch cached{a};
    for (int i = 0; i < S_OBJ_CAP && a.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
      const S_OBJ start = a.s_obj_tab[i];
      EngineScratch fresh{b};
      plain_copy(b, fresh);
      const int with_copy = routines(a, cached, i);
      ASSERT_EQ(with_copy, routines(b, fresh, i)) << "seed " << seed << " object " << i;
      ASSERT_TRUE(same_motion(a, b)) << "seed " << seed << " object " << i;
      reached(a, cached, i, start, with_copy);
    }
  }
}

TEST(WholeSubSteps, RopeRoutinesOverTheFrameCopyMatchThePlainForm) {
  int taut = 0, passed_over = 0;
  per_object_against_plain(200, crowded_scene, rope_routines,
                           [&](World&, EngineScratch& cached, int i, const S_OBJ&, int with_copy) {
                             taut += with_copy;
                             passed_over += !cached.frame.may_name(cached.frame.named_by_e_sh, i);
                           });
  // The scenes reach both taut ropes and objects no rope names.
  EXPECT_GT(taut, 50);
  EXPECT_GT(passed_over, 2000);
}

// Bodies hung on strings and rods, some on two, some on none, a few records
// switched off, naming a free slot or a value off the table, and now and then
// an unused record that ends the walk over the table; the links a little
// short, so that the position routines move the bodies.
void hanging_scene(World& w, int seed) {
  std::mt19937_64 rng(seed);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  clear_all_obj(w);
  w.time_step = w.step_dt = 0.001;
  const int bodies = 2 + pick(10);
  for (int n = 0; n < bodies; ++n)
    demo::add_body(w, uniform(-2, 2), uniform(-2, 2), uniform(-3, 3), uniform(-3, 3), uniform(0.1, 2), 0.1);
  for (int k = 3 + pick(12); k > 0; --k) {
    const int obj = pick(bodies);
    if (pick(2) == 0) demo::add_hanging_string(w, uniform(-2, 2), uniform(1, 3), obj);
    else demo::add_hanging_rod(w, uniform(-2, 2), uniform(1, 3), obj);
    if (pick(6) == 0) w.sub_struct_list[w.sub_struct_count - 1]->enable = 0;
  }
  set_link_length(w);
  for (int k = 0; k < KIND_CAP; ++k) {
    w.sh_tab[k].length *= uniform(0.5, 1.0);
    w.gan_tab[k].length *= uniform(0.5, 1.0);
    const double odd[] = {double(bodies + 1), 99.0, -0.5, -3.0};
    if (pick(10) == 0) w.sh_tab[k].obj_index = odd[pick(4)];
    if (pick(10) == 0) w.gan_tab[k].obj_index = odd[pick(4)];
  }
  if (pick(4) == 0) w.sh_tab[pick(4)].active = 0;
  if (pick(4) == 0) w.gan_tab[pick(4)].active = 0;
}

// The hanging-string and hanging-rod routines of one object, in the order
// the sub-step calls them (they leave nothing in the scratch for later).
int hanging_routines(World& w, EngineScratch& sc, int i) {
  sh_constrain_v(w, sc, i);
  gan_constrain_v(w, sc, i);
  sh_constrain_xy(w, sc, i);
  gan_constrain_xy(w, sc, i);
  return 0;
}

TEST(WholeSubSteps, HangingStringAndRodRoutinesOverTheFrameCopyMatchThePlainForm) {
  int moved = 0, two_links = 0;
  per_object_against_plain(400, hanging_scene, hanging_routines,
                           [&](World& a, EngineScratch&, int i, const S_OBJ& start, int) {
                             moved += !same_block(start, a.s_obj_tab[i]);
                             int links = 0;
                             for (int k = 0; k < KIND_CAP; ++k)
                               links += (a.sh_tab[k].active != 0 && a.sh_tab[k].obj_index == i) +
                                        (a.gan_tab[k].active != 0 && a.gan_tab[k].obj_index == i);
                             two_links += links > 1;
                           });
  // The scenes reach the constraints, also of bodies on two links.
  EXPECT_GT(moved, 1000);
  EXPECT_GT(two_links, 300);
}

// What the program and the user may change between frames, done alike to
// both worlds: a display switch, a track's end, the far end of a link cut or
// joined again (far_ends: those of the scene as built).
void change_between_frames(World& w, std::mt19937_64& rng, const double (&far_ends)[4]) {
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const int k = pick(2);
  switch (pick(4)) {
    case 0: {
      SUB_STRUCT* e = w.sub_struct_list[pick(w.sub_struct_count)];
      if (e != nullptr) e->enable = e->enable != 0 ? 0 : 1;
      break;
    }
    case 1:
      w.tb_tab[pick(3)].y1 += std::uniform_real_distribution<double>(-0.2, 0.2)(rng);
      for (int t = 0; t < 3; ++t) set_TB_line(w, t);
      break;
    case 2: w.e_gan_tab[k].obj_b = w.e_gan_tab[k].obj_b < 0 ? far_ends[k] : -1.0; break;
    default: w.e_sh_tab[k].obj_b = w.e_sh_tab[k].obj_b < 0 ? far_ends[2 + k] : -1.0; break;
  }
}

TEST(WholeSubSteps, FrameSharingOneCopyMatchesSubStepsWithTheirOwn) {
  const auto frame_world = std::make_unique<World>();
  const auto step_world = std::make_unique<World>();
  World& a = *frame_world;
  World& b = *step_world;
  int changed = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    std::mt19937_64 rng_a(seed), rng_b(seed);
    for (World* w : {&a, &b}) {
      demo::build_full_scene(*w);
      w->frame_steps = 25;
      w->time_step = w->step_dt = 0.0005;
      w->next_pause_time = 0;
      w->run_state = 0;
      prepar_obj(*w);
      w->run_state = 1;
    }
    const double far_ends[4] = {a.e_gan_tab[0].obj_b, a.e_gan_tab[1].obj_b, a.e_sh_tab[0].obj_b, a.e_sh_tab[1].obj_b};
    for (int frame = 0; frame < 12; ++frame) {
      ASSERT_EQ(movin(a), movin_done) << "seed " << seed << " frame " << frame;
      for (int s = 0; s < b.frame_steps; ++s) {
        advance_clock(b);
        kernel(b);
        end_sub_steps(b);
      }
      ASSERT_TRUE(same_motion(a, b)) << "seed " << seed << " frame " << frame;
      ASSERT_EQ(bits(a.sim_time), bits(b.sim_time));
      const int changes = std::uniform_int_distribution<int>(1, 3)(rng_a);
      std::uniform_int_distribution<int>(1, 3)(rng_b);
      for (int c = 0; c < changes; ++c) {
        change_between_frames(a, rng_a, far_ends);
        change_between_frames(b, rng_b, far_ends);
      }
      changed += changes;
    }
    a.run_state = b.run_state = 0;
  }
  EXPECT_GT(changed, 200);
}

}  // namespace

}  // namespace mechsim
