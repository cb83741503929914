/*
 * Keeps a moving body on a circular arc, along its inside or outside, and bounces it off other
 * arcs. The contact search stores one arc and the body's centre distance in the scratch; the
 * force, velocity and position steps read them, so the search has to run first for the same body.
 * The force step books the normal force as a reaction and lets friction alter the acting force,
 * the velocity is held to the tangent, and the position is put back at the stored distance. A
 * separate test tells whether a pixel lies on an arc.
 */
#include "mechsim/engine/track_arc.h"
#include "mechsim/engine/engine_scratch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/engine/engine_support.h"
#include "mechsim/engine/track_geometry_p.h"
#include "mechsim/model/world.h"

namespace mechsim {

using track_detail::bounce_off_surface;

namespace {

constexpr double kPi = std::numbers::pi;

// Outward unit normal of the body on arc k, and its centre distance.
// Returns false when the centre coincides with the arc's centre.
bool arc_normal(const S_OBJ& o, const CT_OBJ& c, double& nx, double& ny, double& dist) {
  const double dx = o.x - c.cx, dy = o.y - c.cy;
  dist = std::sqrt(dx * dx + dy * dy);
  if (dist <= 1e-20) {
    nx = ny = 0;
    return false;
  }
  nx = dx / dist;
  ny = dy / dist;
  return true;
}

}  // namespace

// The first touched arc in table order wins, and the scan ends at the first unused entry.
// arc_index and arc_dist are written only on contact, so they mean something only while on_arc is
// 1.
void find_CT_contact(World& w, EngineScratch& sc, int i) {
  sc.on_arc = 0;
  const S_OBJ& o = w.s_obj_tab[i];
  for (int k = 0; k < KIND_CAP && ct_in_use(w, k); ++k) {
    double phi = 0, dist = 0;
    if (touches_arc(w, sc, k, o.x, o.y, o.r, phi, dist)) {
      sc.on_arc = 1;
      sc.arc_index = k;
      sc.arc_dist = dist;
      return;
    }
  }
}

void CT_force(World& w, EngineScratch& sc, int i) {
  if (sc.on_arc != 1 || !ct_in_use(w, sc.arc_index)) return;
  const int k = sc.arc_index;
  const CT_OBJ& c = w.ct_tab[k];
  S_OBJ& o = w.s_obj_tab[i];
  OBJ_FORCE& f = w.obj_force_tab[i];
  double nx = 0, ny = 0, dist = 0;
  // On the arc's centre the normal is (0, 0), which makes vt, Ft and N zero, so the acting force
  // comes out unchanged without testing the result.
  arc_normal(o, c, nx, ny, dist);
  const double tx = -ny, ty = nx;
  const double fx0 = o.fx, fy0 = o.fy;
  const double vt = o.vx * tx + o.vy * ty;
  const double Ft = fx0 * tx + fy0 * ty;
  // N is signed along the outward normal, so that force and reaction together supply the
  // centripetal m vt^2 / radius. With m = 1, radius 4, vt = 2 and 9.8 pressing towards the centre,
  // N = 9.8 - 1 = 8.8; a negative N pushes inward, as on a body running along the inside.
  const double N = -(fx0 * nx + fy0 * ny) - o.m * vt * vt / c.radius;
  f.ct_nx[k] = N * nx;
  f.ct_ny[k] = N * ny;
  engine_support::mark_entry(f.ct_set, k);
  f.base_fx += N * nx;
  f.base_fy += N * ny;
  const double fn = std::fabs(N) * c.mu, fs = std::fabs(N) * c.mu_static;
  if (std::fabs(vt) >= 1e-10) {
    const double fcx = std::fabs(fn * tx), fcy = std::fabs(fn * ty);
    f.fric_x = o.vx > 1e-10 ? -fcx : (o.vx < -1e-10 ? fcx : 0.0);
    f.fric_y = o.vy > 1e-10 ? -fcy : (o.vy < -1e-10 ? fcy : 0.0);
    f.fric_state = 1;
    if (o.vx > 0) o.fx -= fcx;
    if (o.vx < 0) o.fx += fcx;
    if (o.vy > 0) o.fy -= fcy;
    if (o.vy < 0) o.fy += fcy;
    const double Ft_new = o.fx * tx + o.fy * ty;
    // Friction that would reverse the motion within this step stops the body instead: vt = 0.01,
    // acceleration -3 and a step of 0.01 give 0.01 * (0.01 - 0.03) < 0. The tangential force goes
    // too, or it would set the body moving again at once. A body pulled by a link is exempt.
    if (vt * (vt + Ft_new / o.m * w.step_dt) < -1e-100 && is_pulled_by_link(w, sc, i) == 0) {
      o.fx = fx0 - Ft * tx;
      o.fy = fy0 - Ft * ty;
      o.vx = 0;
      o.vy = 0;
      sc.halt_flag = 1;
      f.fric_state = 2;
    }
  } else {
    f.fric_state = 2;
    const double lim = std::max(fn, fs);
    // At rest, friction cancels the tangential force up to lim and only the surplus acts: Ft = 5
    // with lim = 3 leaves 2, while Ft = -2 leaves 0.
    const double Ft2 = std::fabs(Ft) > lim ? Ft - lim * (Ft > 0 ? 1.0 : -1.0) : 0.0;
    o.fx = fx0 - (Ft - Ft2) * tx;
    o.fy = fy0 - (Ft - Ft2) * ty;
  }
}

void CT_constrain_v(World& w, EngineScratch& sc, int i) {
  if (sc.on_arc != 1 || !ct_in_use(w, sc.arc_index)) return;
  const CT_OBJ& c = w.ct_tab[sc.arc_index];
  S_OBJ& o = w.s_obj_tab[i];
  double nx = 0, ny = 0, dist = 0;
  // A body on the arc's centre has no tangent; its velocity is left alone.
  if (!arc_normal(o, c, nx, ny, dist)) return;
  const double phi = arc_position_angle(o.x, o.y, c.cx, c.cy, dist);
  const double theta_t = arc_tangent_angle(phi);
  if (tangent_is_horizontal(theta_t)) {
    o.vy = 0;
    return;
  }
  if (tangent_is_vertical(theta_t)) {
    o.vx = 0;
    return;
  }
  const double tx = -ny, ty = nx;
  const double speed = std::hypot(o.vx, o.vy);
  const double theta_v = angle_of_xy(o.vx, o.vy);
  const double diff = std::fabs(theta_v - theta_t);
  // Nearly along the tangent the whole speed is kept rather than projected, so repeated steps do
  // not wear it down; the second test covers angles on either side of the 0 / 2 pi seam.
  if (diff < 1.8e-6 || std::fabs(diff - 2 * kPi) < 1.8e-6) {
    o.vx = speed * tx;
    o.vy = speed * ty;
  } else if (std::fabs(diff - kPi) < 1.8e-6) {
    o.vx = -speed * tx;
    o.vy = -speed * ty;
  } else {
    const double vt = o.vx * tx + o.vy * ty;
    o.vx = vt * tx;
    o.vy = vt * ty;
  }
}

void CT_bounce(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  const double dt = w.step_dt;
  const double e = 1 - o.loss;
  for (int k = 0; k < KIND_CAP && ct_in_use(w, k); ++k) {
    // The arc the body rides on is left to the constraints; bouncing here would throw it off at
    // every step.
    if (sc.on_arc == 1 && k == sc.arc_index) continue;
    double phi = 0, dist = 0;
    if (!touches_arc(w, sc, k, o.x, o.y, o.r, phi, dist)) continue;
    const CT_OBJ& c = w.ct_tab[k];
    const double theta_t = arc_tangent_angle(phi);
    if (tangent_is_horizontal(theta_t)) {
      // The move is taken back with the current velocity before that is overwritten. The rebound
      // starts from the previous velocity: loss 0.2 and vy_prev = -3 give vy = 2.4.
      o.y -= o.vy * dt;
      o.vy = -e * o.vy_prev;
    } else if (tangent_is_vertical(theta_t)) {
      o.x -= o.vx * dt;
      o.vx = -e * o.vx_prev;
    } else {
      double nx = 0, ny = 0;
      arc_normal(o, c, nx, ny, dist);
      bounce_off_surface(o, nx, ny, e, dt);
    }
  }
}

void CT_constrain_xy(World& w, EngineScratch& sc, int i) {
  if (sc.on_arc != 1 || !ct_in_use(w, sc.arc_index)) return;
  const CT_OBJ& c = w.ct_tab[sc.arc_index];
  S_OBJ& o = w.s_obj_tab[i];
  double dx = o.x - c.cx, dy = o.y - c.cy;
  if (dx > 1e70) dx = 0;
  if (dy > 1e70) dy = 0;
  const double dist = std::sqrt(dx * dx + dy * dy);
  // The body touched the arc when the step began and has since gone on
  // along the tangent, which carries a body outside the circle away from it
  // (by v^2 dt^2 / 2d a step): it is put back while it is within the step's
  // travel of touching, so that it runs along the outside as along the inside.
  const double travel = std::hypot(o.vx, o.vy) * w.step_dt;
  if (!reaches_circle(c.radius, dist, o.r + travel)) return;
  // A body on the arc's centre has no direction to be put back along.
  if (dist <= 1e-20) return;
  const double nx = dx / dist, ny = dy / dist;
  if (std::fabs(nx) < 1e-12) {
    // arc_dist is the distance at contact, not the radius, so the body stays on the side of the
    // arc where it touched.
    o.y = c.cy + sc.arc_dist * ny;
  } else if (std::fabs(ny) < 1e-12) {
    o.x = c.cx + sc.arc_dist * nx;
  } else {
    o.x = c.cx + sc.arc_dist * nx;
    o.y = c.cy + sc.arc_dist * ny;
  }
}

int hit_CT(World& w, int k, int px, int py) {
  if (k < 0 || k >= KIND_CAP) return 0;
  const CT_OBJ& c = w.ct_tab[k];
  const double scx = w.origin_x + c.cx / w.metres_per_pixel;
  const double scy = w.origin_y - c.cy / w.metres_per_pixel;
  // The tolerance is 6 pixels either side of the line at any zoom.
  if (std::fabs(std::hypot(px - scx, py - scy) - c.radius / w.metres_per_pixel) > 6) return 0;
  const double u = (px - w.origin_x) * w.metres_per_pixel - c.cx;
  const double wy = (w.origin_y - py) * w.metres_per_pixel - c.cy;
  // An arc drawn smaller than 6 pixels lets its own centre pass the distance test, but no angle
  // exists there.
  if (std::hypot(u, wy) < 1e-10) return 0;
  double dist = 0;
  const double phi = arc_position_angle(u, wy, 0, 0, dist);
  // The second range serves arcs that start below zero: for -30 to 30 degrees, a position at 340
  // falls within 330 to 390.
  return ((c.start_angle <= phi && phi <= c.end_angle) ||
          (c.start_angle + 2 * kPi <= phi && phi <= c.end_angle + 2 * kPi))
             ? 1
             : 0;
}

}  // namespace mechsim
