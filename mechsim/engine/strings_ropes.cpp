// Hanging strings over nails and connecting ropes over pulleys.
#include "mechsim/engine/strings_ropes.h"
#include "mechsim/engine/engine_scratch.h"

#include <cmath>

#include "mechsim/engine/engine_support.h"

namespace mechsim {

using engine_support::asin_direction;
using engine_support::kPi;
using engine_support::kTwoPi;
using engine_support::obj_slot;
using engine_support::release_slider;
using engine_support::within_quarter_turn;

namespace {

constexpr int kPathCap = 100;  // nails one string can wind on

struct WorldPt {
  double x, y;
};

double distance(WorldPt a, WorldPt b) { return std::hypot(b.x - a.x, b.y - a.y); }
double direction(WorldPt from, WorldPt to) { return angle_of_xy(to.x - from.x, to.y - from.y); }
WorldPt position(const S_OBJ& o) { return {o.x, o.y}; }

bool nail_used(World& w, int j) { return j >= 0 && j < KIND_CAP && w.ding_zi_tab[j].used != 0; }
WorldPt nail_point(World& w, int j) { return {w.ding_zi_tab[j].x, w.ding_zi_tab[j].y}; }

// Number of wound nails of a path, held to what the path can hold and to
// entries that name a used nail (a damaged document cannot make us read past
// a table).
int wound_count(World& w, const SH_PATH& path) {
  int c = path.count < 0 ? 0 : (path.count > kPathCap ? kPathCap : path.count);
  for (int n = 0; n < c; ++n)
    if (!nail_used(w, path.nail[n])) return n;
  return c;
}

WorldPt hang_point(const SH_OBJ& s) { return {s.hang_x, s.hang_y}; }

// The pivot at wound depth `level` (0 = the hanging point).
WorldPt pivot_at(World& w, const SH_OBJ& s, const SH_PATH& path, int level) {
  return level == 0 ? hang_point(s) : nail_point(w, path.nail[level - 1]);
}

// Length of string wound on the nails: hanging point to the first nail and
// between consecutive nails.
double wound_length(World& w, const SH_OBJ& s, const SH_PATH& path, int count) {
  double wn = 0.0;
  for (int n = 0; n < count; ++n) wn += distance(pivot_at(w, s, path, n), pivot_at(w, s, path, n + 1));
  return wn;
}

bool string_used(World& w, int k) { return k < KIND_CAP && static_cast<int>(w.sh_tab[k].active) != 0; }

// "Near zero" for an angle difference, either side of the 0 / 2 pi seam.
bool near_zero_angle(double d) { return std::fabs(d) < 0.02 || std::fabs(d) > 6.263185; }

// Geometry of a taut-string test for object i on string k.
struct StringPull {
  WorldPt pivot;
  double dx, dy, dist, free_length;
};

bool taut_string(World& w, int k, int i, StringPull& sp) {
  const SH_OBJ& s = w.sh_tab[k];
  const SH_PATH& path = w.sh_path_tab[k];
  const S_OBJ& o = w.s_obj_tab[i];
  const int c = wound_count(w, path);
  sp.pivot = pivot_at(w, s, path, c);
  sp.dx = o.x - sp.pivot.x;
  sp.dy = o.y - sp.pivot.y;
  if (sp.dx > 1e70) sp.dx = 0;
  if (sp.dy > 1e70) sp.dy = 0;
  sp.dist = std::sqrt(sp.dx * sp.dx + sp.dy * sp.dy);
  sp.free_length = s.length - (c > 0 ? wound_length(w, s, path, c) : 0.0);
  return sp.dist > o.r && sp.dist >= sp.free_length;
}

bool string_acts_on(const EngineScratch& sc, int k, int i) { return sc.frame.sh_slot[k] == i && sc.frame.sh[k]; }

// --- connecting ropes ---

bool rope_named(World& w, int k) { return k < KIND_CAP && !w.e_sh_names[k].IsEmpty(); }
bool rope_active(World& w, int k) { return k < KIND_CAP && w.e_sh_tab[k].active >= 0.1; }

// Pulleys of rope k, in order from end a to end b; the count is held to the
// entries that name a used pulley.
int pulley_count(World& w, int k) {
  const E_SH_PATH& path = w.e_sh_path_tab[k];
  int c = path.count < 0 ? 0 : (path.count > KIND_CAP ? KIND_CAP : path.count);
  for (int n = 0; n < c; ++n) {
    const int j = path.pulley[n];
    if (j < 0 || j >= KIND_CAP || w.hua_lun_tab[j].used == 0) return n;
  }
  return c;
}
WorldPt pulley_point(World& w, int k, int n) {
  const HUA_LUN& h = w.hua_lun_tab[w.e_sh_path_tab[k].pulley[n]];
  return {h.x, h.y};
}

// Rope length from end a through the pulleys to end b.
double span_through_pulleys(World& w, int k, int a, int b, int count) {
  double total = distance(position(w.s_obj_tab[a]), pulley_point(w, k, 0));
  for (int n = 0; n + 1 < count; ++n) total += distance(pulley_point(w, k, n), pulley_point(w, k, n + 1));
  return total + distance(position(w.s_obj_tab[b]), pulley_point(w, k, count - 1));
}

// Unit vector from p towards q, (0, 0) when they are within eps.
WorldPt unit_towards(WorldPt p, WorldPt q, double eps = 1e-8) {
  const double d = distance(p, q);
  if (d <= eps) return {0, 0};
  return {(q.x - p.x) / d, (q.y - p.y) / d};
}

bool on_track(World& w, EngineScratch& sc, int j) { return on_TB(w, sc, j) != 0 || on_CT(w, sc, j) != 0; }

void shift(S_OBJ& o, double amount, WorldPt dir) {
  o.x += amount * dir.x;
  o.y += amount * dir.y;
}

// Position correction of the over-long ropes of object i. `careful` is the
// variant used while no rope was taut: it also leaves alone a far end that
// hangs on a string or rod.
void rope_position(World& w, EngineScratch& sc, int i, bool careful) {
  if (!sc.frame.may_name(sc.frame.named_by_e_sh, i)) return;
  for (int k = 0; rope_active(w, k); ++k) {
    if (!sc.frame.e_sh[k]) continue;
    const E_SH_OBJ& rope = w.e_sh_tab[k];
    const int a = sc.frame.e_sh_a[k], b = sc.frame.e_sh_b[k];
    if (a < 0 || b < 0 || (a != i && b != i)) continue;
    const double L = rope.length;
    const int count = pulley_count(w, k);
    if (count == 0) {
      const int j = a == i ? b : a;
      S_OBJ& oi = w.s_obj_tab[i];
      S_OBJ& oj = w.s_obj_tab[j];
      const double nx = oj.x - oi.x, ny = oj.y - oi.y;
      const double dist = std::sqrt(nx * nx + ny * ny);
      const double excess = dist - L;
      if (!(dist > L && excess > 0.001 * L)) continue;
      const double mi = oi.m, mj = oj.m;
      const double share_i = excess * mj / (mi + mj), share_j = excess * mi / (mi + mj);
      const WorldPt u = dist > 1e-8 ? WorldPt{nx / dist, ny / dist} : WorldPt{0, 0};
      if (dist > 1e-8) shift(oi, share_i, u);
      release_slider(oi);
      if (on_track(w, sc, j) || (careful && is_hung(w, sc, j) != 0)) continue;
      if (dist > 1e-8) shift(oj, -share_j, u);
      release_slider(oj);
      continue;
    }
    S_OBJ& oa = w.s_obj_tab[a];
    S_OBJ& ob = w.s_obj_tab[b];
    const double total = span_through_pulleys(w, k, a, b, count);
    if (!(total > L)) continue;
    const double excess = total - L;
    if (!(excess > 0.001 * L)) continue;
    const WorldPt ua = unit_towards(position(oa), pulley_point(w, k, 0));
    const WorldPt ub = unit_towards(position(ob), pulley_point(w, k, count - 1));
    const double share_a = excess * ob.m / (oa.m + ob.m), share_b = excess * oa.m / (oa.m + ob.m);
    if (i == a) {
      shift(oa, share_a, ua);
      release_slider(oa);
      if (on_track(w, sc, b)) continue;
      shift(ob, share_b, ub);
      release_slider(ob);
    } else {
      shift(ob, share_b, ub);
      if (on_track(w, sc, a) || (careful && is_hung(w, sc, a) != 0)) continue;
      shift(oa, share_a, ua);
    }
  }
}

}  // namespace

void sh_path_angles(World& w, int k, int flag) {
  if (k < 0 || k >= KIND_CAP) return;
  SH_PATH& path = w.sh_path_tab[k];
  if (flag == 0) path.count = 0;
  for (int j = 0; j < KIND_CAP; ++j) {
    path.nail_angle[j] = path.diff[j] = 0;
    path.prev_nail_angle[j] = path.prev_diff[j] = 0;
  }
  if (flag == 0) {
    for (int n = 0; n < kPathCap; ++n) {
      path.nail[n] = 0;
      path.wrap_diff[n] = 0;
    }
  }
  const int i = obj_slot(w, w.sh_tab[k].obj_index);
  if (i < 0) return;
  const WorldPt p = position(w.s_obj_tab[i]);
  const SH_OBJ& s = w.sh_tab[k];
  const int c = wound_count(w, path);
  const WorldPt pivot = pivot_at(w, s, path, c);
  const int pivot_nail = c > 0 ? path.nail[c - 1] : -1;
  path.obj_angle = direction(pivot, p);
  for (int j = 0; nail_used(w, j); ++j) {
    path.nail_angle[j] = j == pivot_nail ? 0.0 : direction(pivot, nail_point(w, j));
    path.diff[j] = path.obj_angle - path.nail_angle[j];
  }
  if (c == 0) return;
  const WorldPt prev = pivot_at(w, s, path, c - 1);
  path.prev_obj_angle = direction(prev, p);
  for (int j = 0; nail_used(w, j); ++j) {
    path.prev_nail_angle[j] = direction(prev, nail_point(w, j));
    path.prev_diff[j] = path.prev_obj_angle - path.prev_nail_angle[j];
  }
}

void sh_wrap_nails(World& w, int k) {
  if (k < 0 || k >= KIND_CAP) return;
  const int i = obj_slot(w, w.sh_tab[k].obj_index);
  if (i < 0) return;
  SH_PATH& path = w.sh_path_tab[k];
  const SH_OBJ& s = w.sh_tab[k];
  const WorldPt p = position(w.s_obj_tab[i]);
  const int c = wound_count(w, path);
  const WorldPt pivot = pivot_at(w, s, path, c);
  const double l = distance(pivot, p);
  const int pivot_nail = c > 0 ? path.nail[c - 1] : -1;

  // Winding on: the first nail between the pivot and the object whose side
  // of the string changed since the last sub-step.
  for (int j = 0; nail_used(w, j); ++j) {
    if (j == pivot_nail) continue;
    const WorldPt nail = nail_point(w, j);
    if (!(distance(p, nail) < l && distance(nail, pivot) < l)) continue;
    const double d = direction(pivot, p) - direction(pivot, nail);
    if (!(d * path.diff[j] < 0 && near_zero_angle(d))) continue;
    if (c < kPathCap) {
      path.nail[c] = j;
      path.wrap_diff[c] = d;
      path.count = c + 1;
      return;
    }
  }
  if (c == 0) return;

  // Unwinding: the string came back across the line through the previous
  // pivot and the pivot nail, on the side from which it was wound on.
  const int n = pivot_nail;
  const WorldPt prev = pivot_at(w, s, path, c - 1);
  const WorldPt nail = nail_point(w, n);
  const double reach = distance(prev, p);
  if (!(distance(p, nail) < reach && distance(nail, prev) < reach)) return;
  const double sdiff = direction(prev, p) - direction(prev, nail);
  if (sdiff * path.prev_diff[n] < 0 && near_zero_angle(sdiff) && sdiff * path.wrap_diff[c - 1] < 0) path.count = c - 1;
}

void sh_constrain_v(World& w, EngineScratch& sc, int i) {
  if (!sc.frame.may_name(sc.frame.named_by_sh, i)) return;
  S_OBJ& o = w.s_obj_tab[i];
  for (int k = 0; string_used(w, k); ++k) {
    if (!string_acts_on(sc, k, i)) continue;
    StringPull sp;
    if (!taut_string(w, k, i, sp)) continue;
    const double speed = std::sqrt(o.vx * o.vx + o.vy * o.vy);
    if (speed <= 1e-100) continue;
    const double tv = asin_direction(o.vx, o.vy, 1e-50);
    const double ts = asin_direction(sp.dx, sp.dy, 1e-50);
    double inward = ts - kPi;
    if (inward < 0) inward += kTwoPi;
    if (within_quarter_turn(inward, tv)) continue;  // moving towards the pivot: slack
    // Only the component perpendicular to the string remains.
    const double t = speed * std::cos(tv - (ts + kPi / 2.0));
    o.vx = -t * sp.dy / sp.dist;
    o.vy = t * sp.dx / sp.dist;
  }
}

void sh_constrain_xy(World& w, EngineScratch& sc, int i) {
  if (!sc.frame.may_name(sc.frame.named_by_sh, i)) return;
  S_OBJ& o = w.s_obj_tab[i];
  for (int k = 0; string_used(w, k); ++k) {
    if (!string_acts_on(sc, k, i)) continue;
    StringPull sp;
    if (!taut_string(w, k, i, sp)) continue;
    if (sp.dist > 1e-8) {
      // Put back a hair outside the free length so that the string stays taut.
      const double scale = sp.free_length / sp.dist * 1.000000000000001;
      o.x = sp.pivot.x + sp.dx * scale;
      o.y = sp.pivot.y + sp.dy * scale;
    }
    release_slider(o);
  }
}

void e_sh_constrain_v(World& w, EngineScratch& sc, int i) {
  sc.rope_taut = 0;
  if (!sc.frame.may_name(sc.frame.named_by_e_sh, i)) return;
  for (int k = 0; rope_named(w, k); ++k) {
    if (!sc.frame.e_sh[k]) continue;
    const E_SH_OBJ& rope = w.e_sh_tab[k];
    const int a = sc.frame.e_sh_a[k], b = sc.frame.e_sh_b[k];
    if (a < 0 || b < 0 || (a != i && b != i)) continue;
    const double L = rope.length;
    const int count = pulley_count(w, k);
    if (count == 0) {
      const int j = a == i ? b : a;
      S_OBJ& oi = w.s_obj_tab[i];
      S_OBJ& oj = w.s_obj_tab[j];
      const double nx = oj.x - oi.x, ny = oj.y - oi.y;
      const double dist = std::sqrt(nx * nx + ny * ny);
      if (dist < L) continue;
      const double tv = asin_direction(oi.vx, oi.vy, 1e-50);
      const double tn = asin_direction(nx, ny, 1e-50);
      sc.rope_taut = 1;
      if (within_quarter_turn(tn, tv) || dist == 0) continue;  // i moves towards j
      // Both ends keep their own motion across the rope and share one
      // velocity along it, with the momentum along the rope kept.
      const double ux = nx / dist, uy = ny / dist;
      const double ti = -uy * oi.vx + ux * oi.vy, tj = -uy * oj.vx + ux * oj.vy;
      const double wn = (oi.m * (oi.vx * ux + oi.vy * uy) + oj.m * (oj.vx * ux + oj.vy * uy)) / (oi.m + oj.m);
      oi.vx = wn * ux - ti * uy;
      oi.vy = wn * uy + ti * ux;
      oj.vx = wn * ux - tj * uy;
      oj.vy = wn * uy + tj * ux;
      continue;
    }
    S_OBJ& oa = w.s_obj_tab[a];
    S_OBJ& ob = w.s_obj_tab[b];
    if (span_through_pulleys(w, k, a, b, count) < L) continue;
    const WorldPt first = pulley_point(w, k, 0), last = pulley_point(w, k, count - 1);
    // An end lying on its pulley has no direction along the rope: the rope
    // cannot take up its motion there.
    if (distance(position(oa), first) <= 1e-20 || distance(position(ob), last) <= 1e-20) continue;
    const WorldPt ua = unit_towards(position(oa), first, 1e-20);
    const WorldPt ub = unit_towards(position(ob), last, 1e-20);
    const double sa = oa.vx * ua.x + oa.vy * ua.y, sb = ob.vx * ub.x + ob.vy * ub.y;
    if (sa + sb > 0) continue;  // both ends move towards their pulleys: slack
    const double ta = -ua.y * oa.vx + ua.x * oa.vy, tb = -ub.y * ob.vx + ub.x * ob.vy;
    const double wn = (oa.m * sa - ob.m * sb) / (oa.m + ob.m);
    oa.vx = wn * ua.x - ta * ua.y;
    oa.vy = wn * ua.y + ta * ua.x;
    ob.vx = -wn * ub.x - tb * ub.y;
    ob.vy = -wn * ub.y + tb * ub.x;
    sc.rope_taut = 1;
  }
}

void e_sh_constrain_xy(World& w, EngineScratch& sc, int i) { rope_position(w, sc, i, true); }

void e_sh_constrain_xy_taut(World& w, EngineScratch& sc, int i) { rope_position(w, sc, i, false); }

}  // namespace mechsim
