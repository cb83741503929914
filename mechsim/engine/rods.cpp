// Rigid rods: hanging rods to a fixed pivot and connecting rods between two
// moving objects.
#include "mechsim/engine/rods.h"
#include "mechsim/engine/engine_scratch.h"

#include <cmath>

#include "mechsim/engine/engine_support.h"

namespace mechsim {

using engine_support::asin_direction;
using engine_support::kPi;
using engine_support::release_slider;

namespace {

bool hanging_rod_of(const EngineScratch& sc, int k, int i) { return sc.frame.gan_slot[k] == i && sc.frame.gan[k]; }
bool hanging_rod_used(World& w, int k) { return k < KIND_CAP && static_cast<int>(w.gan_tab[k].active) != 0; }
bool connecting_rod_used(World& w, int k) { return k < KIND_CAP && static_cast<int>(w.e_gan_tab[k].active) != 0; }

// The other end of connecting rod k when i is one of its ends, else -1.
int other_end(const EngineScratch& sc, int k, int i) {
  if (!sc.frame.e_gan[k]) return -1;
  const int a = sc.frame.e_gan_a[k], b = sc.frame.e_gan_b[k];
  if (a < 0 || b < 0) return -1;
  if (a == i) return b;
  if (b == i) return a;
  return -1;
}

}  // namespace

void gan_constrain_v(World& w, EngineScratch& sc, int i) {
  if (!sc.frame.may_name(sc.frame.named_by_gan, i)) return;
  S_OBJ& o = w.s_obj_tab[i];
  for (int k = 0; hanging_rod_used(w, k); ++k) {
    if (!hanging_rod_of(sc, k, i)) continue;
    double dx = o.x - w.gan_tab[k].hang_x, dy = o.y - w.gan_tab[k].hang_y;
    if (dx > 1e100) dx = 0;
    if (dy > 1e100) dy = 0;
    const double dist = std::sqrt(dx * dx + dy * dy);
    // At the pivot the rod has no direction to keep the velocity across.
    if (dist < 1e-20) continue;
    const double speed = std::sqrt(o.vx * o.vx + o.vy * o.vy);
    if (speed <= 1e-100) continue;
    const double ts = asin_direction(dx, dy, 1e-50);
    const double tv = asin_direction(o.vx, o.vy, 1e-50);
    // A rod pushes as well as pulls: the radial part goes either way.
    const double t = speed * std::cos(tv - (ts + kPi / 2.0));
    o.vx = -t * dy / dist;
    o.vy = t * dx / dist;
  }
}

void gan_constrain_xy(World& w, EngineScratch& sc, int i) {
  if (!sc.frame.may_name(sc.frame.named_by_gan, i)) return;
  S_OBJ& o = w.s_obj_tab[i];
  for (int k = 0; hanging_rod_used(w, k); ++k) {
    if (!hanging_rod_of(sc, k, i)) continue;
    const GAN_OBJ& rod = w.gan_tab[k];
    double dx = o.x - rod.hang_x, dy = o.y - rod.hang_y;
    if (dx > 1e70) dx = 0;
    if (dy > 1e70) dy = 0;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist > 1e-8) {
      o.x = rod.hang_x + rod.length * dx / dist;
      o.y = rod.hang_y + rod.length * dy / dist;
    }
    release_slider(o);
  }
}

void e_gan_constrain_v(World& w, EngineScratch& sc, int i) {
  if (!sc.frame.may_name(sc.frame.named_by_e_gan, i)) return;
  for (int k = 0; connecting_rod_used(w, k); ++k) {
    const int j = other_end(sc, k, i);
    if (j < 0) continue;
    S_OBJ& oi = w.s_obj_tab[i];
    S_OBJ& oj = w.s_obj_tab[j];
    const double nx = oj.x - oi.x, ny = oj.y - oi.y;
    const double dist = std::sqrt(nx * nx + ny * ny);
    if (dist <= 1e-20) continue;
    const double ux = nx / dist, uy = ny / dist;
    // Both ends share one velocity along the rod (momentum kept) and keep
    // their own motion across it.
    const double wn = (oi.m * (oi.vx * ux + oi.vy * uy) + oj.m * (oj.vx * ux + oj.vy * uy)) / (oi.m + oj.m);
    const double ti = -uy * oi.vx + ux * oi.vy, tj = -uy * oj.vx + ux * oj.vy;
    oi.vx = wn * ux - ti * uy;
    oi.vy = wn * uy + ti * ux;
    oj.vx = wn * ux - tj * uy;
    oj.vy = wn * uy + tj * ux;
  }
}

void e_gan_constrain_xy(World& w, EngineScratch& sc, int i) {
  if (!sc.frame.may_name(sc.frame.named_by_e_gan, i)) return;
  for (int k = 0; connecting_rod_used(w, k); ++k) {
    const int j = other_end(sc, k, i);
    if (j < 0) continue;
    S_OBJ& oi = w.s_obj_tab[i];
    S_OBJ& oj = w.s_obj_tab[j];
    const double nx = oj.x - oi.x, ny = oj.y - oi.y;
    const double dist = std::sqrt(nx * nx + ny * ny);
    // Coincident ends give the correction no direction.
    if (dist <= 1e-20) continue;
    const double e = dist - w.e_gan_tab[k].length;  // positive when too long
    if (std::fabs(e) <= 1e-12) continue;
    const double ux = nx / dist, uy = ny / dist;
    const double mi = oi.m, mj = oj.m;
    const double share_i = e * mj / (mi + mj), share_j = e * mi / (mi + mj);
    oi.x += share_i * ux;
    oi.y += share_i * uy;
    release_slider(oi);
    // An end held by a track or a hanging link is not moved by the other end.
    if (on_TB(w, sc, j) != 0 || on_CT(w, sc, j) != 0 || is_hung(w, sc, j) != 0) continue;
    oj.x -= share_j * ux;
    oj.y -= share_j * uy;
    release_slider(oj);
  }
}

}  // namespace mechsim
