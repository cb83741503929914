/*
 * Answers geometric questions about bodies treated as discs: the line a track or edge lies on,
 * whether a body touches it, and whether a connector holds or pulls the body. Straight tracks keep
 * their line in the record, so set_TB_line has to run after their ends change and before
 * tb_segment is read; edges of plates and slopes get theirs anew on each call. The scans over
 * tracks and connectors read the on/off switches from sc.frame, which must be filled first. They
 * pass over a disabled record but end at the first unused one.
 */
#include "mechsim/engine/contact_queries.h"
#include "mechsim/engine/engine_scratch.h"

#include <cmath>
#include <numbers>

#include "mechsim/engine/engine_support.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

constexpr double kPi = std::numbers::pi;

// Slot held as a double in a connector record, or -1 when it names no slot of
// the moving-object table (a damaged document can carry anything).
int slot_of(double v) {
  // Tested before the cast, since converting an out-of-range double to int is undefined; the
  // negated form turns NaN away too.
  if (!(v > -1.0 && v < S_OBJ_CAP)) return -1;
  const int s = static_cast<int>(v);
  return s >= 0 ? s : -1;
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

}  // namespace

double angle_of_xy(double x, double y) {
  if (std::fabs(x) < 1e-100) {
    if (std::fabs(y) < 1e-100) return 0.0;
    return y > 0 ? kPi / 2 : 3 * kPi / 2;
  }
  // atan covers only the right half plane, so the left half is turned by pi: (-1, -1) gives pi/4,
  // then 5 pi/4. (1, -1) gives -pi/4, then 7 pi/4.
  double a = std::atan(y / x);
  if (x < 0) a += kPi;
  if (a < 0) a += 2 * kPi;
  return a;
}

TrackLine line_through(double x1, double y1, double x2, double y2) {
  double dx = x1 - x2;
  double dy = y1 - y2;
  // Keeps the divisions finite. A level line then gets an angle far below the 1e-20 of
  // line_is_horizontal, an upright one plus or minus pi/2.
  if (std::fabs(dx) < 1e-70) dx = 1e-70;
  if (std::fabs(dy) < 1e-70) dy = 1e-70;
  TrackLine l;
  l.a = 1;
  l.b = -dx / dy;
  // Ends (0, 1) and (2, 5) give b = -0.5 and c = 0.5, and both satisfy x - 0.5 y + 0.5 = 0.
  l.c = ((y1 - y2) / dx * x1 - y1) * l.b;
  l.norm = std::sqrt(1 + l.b * l.b);
  l.angle = std::atan(-1 / l.b);
  return l;
}

void set_TB_line(World& w, int i) {
  if (i < 0 || i >= KIND_CAP) return;
  TB_OBJ& t = w.tb_tab[i];
  const TrackLine l = line_through(t.x1, t.y1, t.x2, t.y2);
  // This is 1 even for a level or upright line, so the call also makes tb_in_use hold for the
  // record.
  t.line_a = l.a;
  t.line_b = l.b;
  t.line_c = l.c;
  t.line_norm = l.norm;
  t.angle = l.angle;
}

TrackSegment tb_segment(World& w, int k) {
  const TB_OBJ& t = w.tb_tab[k];
  TrackSegment s;
  s.x1 = t.x1;
  s.y1 = t.y1;
  s.x2 = t.x2;
  s.y2 = t.y2;
  s.line.a = t.line_a;
  s.line.b = t.line_b;
  s.line.c = t.line_c;
  s.line.norm = t.line_norm;
  s.line.angle = t.angle;
  return s;
}

void form_line(TrackSegment& seg) { seg.line = line_through(seg.x1, seg.y1, seg.x2, seg.y2); }

bool edge_segment(World& w, int p, TrackSegment& seg) {
  if (!edge_points(w, p, seg)) return false;
  form_line(seg);
  return true;
}

bool leaving_horizontal(double y, double r, double vy, double y1) {
  // A body resting at exactly r counts as clear of the line. With r = 10 and y1 = 0, a centre at
  // 9.95 moving up is leaving, one at 9.8 is not yet.
  return (y - 0.99 * r > y1 && vy > 0) || (y + 0.99 * r < y1 && vy < 0);
}

bool leaving_vertical(double x, double r, double vx, double x1) {
  return (x - 0.99 * r > x1 && vx > 0) || (x + 0.99 * r < x1 && vx < 0);
}

double arc_position_angle(double x, double y, double cx, double cy, double& dist) {
  const double dx = x - cx, dy = y - cy;
  dist = std::sqrt(dx * dx + dy * dy);
  if (dist <= 0) return 0.0;
  double s = dy / dist;
  // Rounding can carry the ratio just past 1, where asin would return NaN.
  if (s > 1) s = 1;
  if (s < -1) s = -1;
  double phi = std::asin(s);
  if (dx < 0) phi = kPi - phi;
  if (phi < 0) phi += 2 * kPi;
  return phi;
}

// From the frame copy of the switches: the contact tests ask for every track
// and every body several times per step.
bool tb_enabled(const EngineScratch& sc, int k) { return sc.frame.tb[k]; }
bool ct_enabled(const EngineScratch& sc, int k) { return sc.frame.ct[k]; }

bool touches_arc(World& w, EngineScratch& sc, int k, double x, double y, double r) {
  double phi = 0, dist = 0;
  return touches_arc(w, sc, k, x, y, r, phi, dist);
}

// The switch is looked up after the reach test of touches_arc: neither has
// side effects, so their order does not matter.
bool touches_arc_within_reach(World& w, EngineScratch& sc, int k, double x, double y, double r, double& phi,
                              double& dist) {
  if (!ct_enabled(sc, k)) return false;
  const CT_OBJ& c = w.ct_tab[k];
  // The distance test first: the position angle costs an asin. The distance
  // is formed as arc_position_angle forms it.
  const double dx = x - c.cx, dy = y - c.cy;
  // On this return phi and dist stay as the caller had them.
  if (!reaches_circle(c.radius, std::sqrt(dx * dx + dy * dy), r)) return false;
  phi = arc_position_angle(x, y, c.cx, c.cy, dist);
  // phi is never negative, so an arc from -90 to 90 degrees holds a body at 300 only through the
  // second range, 270 to 450.
  return (c.start_angle <= phi && phi <= c.end_angle) ||
         (c.start_angle + 2 * kPi <= phi && phi <= c.end_angle + 2 * kPi);
}

double arc_tangent_angle(double phi) {
  double t = phi + kPi / 2;
  if (t >= 2 * kPi) t -= 2 * kPi;
  return t;
}

// Near pi doubles lie much farther apart than 1e-20, so there this amounts to exact equality.
bool tangent_is_horizontal(double t) { return std::fabs(t) < 1e-20 || std::fabs(t - kPi) < 1e-20; }
bool tangent_is_vertical(double t) { return std::fabs(t - kPi / 2) < 1e-20 || std::fabs(t - 3 * kPi / 2) < 1e-20; }

int on_TB(World& w, EngineScratch& sc, int i) {
  const S_OBJ& o = w.s_obj_tab[i];
  for (int k = 0; k < KIND_CAP && tb_in_use(w, k); ++k) {
    if (!tb_enabled(sc, k)) continue;
    if (touches_segment(o.x, o.y, o.r, tb_segment(w, k))) return 1;
  }
  return 0;
}

int on_CT(World& w, EngineScratch& sc, int i) {
  const S_OBJ& o = w.s_obj_tab[i];
  for (int k = 0; k < KIND_CAP && ct_in_use(w, k); ++k)
    if (touches_arc(w, sc, k, o.x, o.y, o.r)) return 1;
  return 0;
}

// The connector's length is not looked at, so a slack string counts as well.
int is_hung(World& w, EngineScratch& sc, int i) {
  for (int k = 0; k < KIND_CAP && static_cast<int>(w.sh_tab[k].active) != 0; ++k)
    if (sc.frame.sh[k] && slot_of(w.sh_tab[k].obj_index) == i) return 1;
  for (int k = 0; k < KIND_CAP && static_cast<int>(w.gan_tab[k].active) != 0; ++k)
    if (sc.frame.gan[k] && slot_of(w.gan_tab[k].obj_index) == i) return 1;
  return 0;
}

double rope_span(World& w, int k) {
  const int a = slot_of(w.e_sh_tab[k].obj_a);
  const int b = slot_of(w.e_sh_tab[k].obj_b);
  if (a < 0 || b < 0) return 0.0;
  const E_SH_PATH& p = w.e_sh_path_tab[k];
  const int n = p.count < 0 ? 0 : (p.count > 20 ? 20 : p.count);
  double px = w.s_obj_tab[a].x, py = w.s_obj_tab[a].y, len = 0;
  for (int j = 0; j < n; ++j) {
    const int h = p.pulley[j];
    // A pulley number outside the table is skipped, and the path runs straight on from the last
    // good point.
    if (h < 0 || h >= HUA_LUN_CAP) continue;
    len += distance(px, py, w.hua_lun_tab[h].x, w.hua_lun_tab[h].y);
    px = w.hua_lun_tab[h].x;
    py = w.hua_lun_tab[h].y;
  }
  return len + distance(px, py, w.s_obj_tab[b].x, w.s_obj_tab[b].y);
}

int is_pulled_by_link(World& w, EngineScratch& sc, int i) {
  for (int k = 0; k < KIND_CAP && static_cast<int>(w.e_gan_tab[k].active) != 0; ++k) {
    if (!sc.frame.e_gan[k]) continue;
    if (slot_of(w.e_gan_tab[k].obj_a) == i || slot_of(w.e_gan_tab[k].obj_b) == i) return 1;
  }
  for (int k = 0; k < KIND_CAP && static_cast<int>(w.e_sh_tab[k].active) != 0; ++k) {
    if (!sc.frame.e_sh[k]) continue;
    if (slot_of(w.e_sh_tab[k].obj_a) != i && slot_of(w.e_sh_tab[k].obj_b) != i) continue;
    // A rope of length 10 pulls at a span of 9.9 but not at 9.7. A rope with a missing end has
    // span 0 and so does not pull at any positive length.
    if (rope_span(w, k) > 0.98 * w.e_sh_tab[k].length) return 1;
  }
  return 0;
}

}  // namespace mechsim
