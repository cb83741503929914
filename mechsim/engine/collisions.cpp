// Impacts of moving bodies with nails and with each other.
#include "mechsim/engine/collisions.h"

#include <cmath>

#include "mechsim/engine/engine_support.h"

namespace mechsim {

void ding_zi_bounce(World& w, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  for (int k = 0; k < DING_ZI_CAP && w.ding_zi_tab[k].used != 0; ++k) {
    const double dx = w.ding_zi_tab[k].x - o.x, dy = w.ding_zi_tab[k].y - o.y;
    if (!(std::fabs(dx) <= o.r && std::fabs(dy) <= o.r && dx * dx + dy * dy <= o.r * o.r)) continue;
    const double dist = std::sqrt(dx * dx + dy * dy);
    // A nail at the very centre gives no line of impact: it is passed over
    // rather than stopping the ball.
    if (dist <= 1e-20) continue;
    const double nx = dx / dist, ny = dy / dist;
    const double vn = o.vx * nx + o.vy * ny;
    const double vt = -ny * o.vx + nx * o.vy;
    if (vn < 0) return;  // already moving away from this nail: the scan ends
    const double e = std::fabs(1.0 - o.loss);
    o.vx = -e * vn * nx - vt * ny;
    o.vy = -e * vn * ny + vt * nx;
  }
}

void collide_obj(World& w, int a, int b) {
  S_OBJ& oa = w.s_obj_tab[a];
  S_OBJ& ob = w.s_obj_tab[b];
  const double dx = ob.x - oa.x, dy = ob.y - oa.y;
  const double dist = std::sqrt(dx * dx + dy * dy);
  // Coincident centres give no line of impact: the pair is left alone rather
  // than stopped.
  if (dist <= 1e-20) return;
  const double nx = dx / dist, ny = dy / dist;
  const double na = oa.vx * nx + oa.vy * ny, ta = -ny * oa.vx + nx * oa.vy;
  const double nb = ob.vx * nx + ob.vy * ny, tb = -ny * ob.vx + nx * ob.vy;
  if (nb > na) {
    // Overlapping but already separating: set b apart to just beyond touching.
    const double gap = (oa.r + ob.r) * 1.001;
    ob.x = oa.x + gap * nx;
    ob.y = oa.y + gap * ny;
    return;
  }
  const double e = std::fabs((1.0 - oa.loss) * (1.0 - ob.loss));
  const double ma = oa.m, mb = ob.m;
  const double nb2 = (mb * nb + ma * na + e * ma * (na - nb)) / (ma + mb);
  const double na2 = nb2 + e * (nb - na);
  ob.vx = nb2 * nx - tb * ny;
  ob.vy = nb2 * ny + tb * nx;
  oa.vx = na2 * nx - ta * ny;
  oa.vy = na2 * ny + ta * nx;
}

}  // namespace mechsim
