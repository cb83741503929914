/*
 * Moves liquid and solid between vessels for one simulation step. flow_step first marks the rods
 * whose tip is over a receiver, then lets tilted vessels pour from their spouts, and finally
 * drains outlets and rods. Positions are bench coordinates, with x and y at the centre of an
 * object and picture offsets multiplied by the zoom. In each transfer the solid follows only once
 * the source has practically no liquid left.
 */
#include "reactsim/engine/flow.h"

#include <algorithm>
#include <cmath>

#include "reactsim/engine/amounts.h"
#include "reactsim/engine/colours.h"
#include "reactsim/engine/transfer.h"

namespace reactsim {

// Returns false without touching sx and sy when the type or variant has no spout, so callers must
// test the result. For type 102 at x 200, width 60 and zoom 2, the left edge is 140 and the spout
// is at 142.
bool spout_of(const World& w, int i, int& sx, int& sy) {
  const RONGQI& r = w.rq[i];
  const double z = w.zoom, H = work_height(w, i), W = work_width(w, i);
  const double left = r.x - W / 2 * z, bottom = r.y + H / 2 * z;
  double x = 0, y = 0;
  switch (r.type) {
    case 101:
    case 121:
    case 290:
      x = left;
      y = bottom;
      break;
    case 102:
    case 106:
      x = left + 1 * z;
      y = bottom - 1 * z;
      break;
    case 103:
      if (r.variant == 100) {
        x = left + 12 * z;
        y = bottom - 14 * z;
      } else if (r.variant == 250) {
        x = left + 16 * z;
        y = bottom - 20 * z;
      } else return false;
      break;
    case 104:
      x = left + 9 * z;
      y = bottom - 15 * z;
      break;
    case 105:
      x = left + 9 * z;
      y = bottom - 14 * z;
      break;
    case 107:
      x = left + 1 * z;
      y = bottom - 5 * z;
      break;
    case 201:
    case 202:
      x = left + 2 * z;
      y = bottom - 7 * z;
      break;
    case 213:
      x = left + 2 * z;
      y = bottom - 1 * z;
      break;
    case 214:
      if (r.variant == 50) {
        x = r.x - 24 * z;
        y = r.y + 29 * z;
      } else if (r.variant == 100) {
        x = r.x - 39 * z;
        y = r.y + 43 * z;
      } else if (r.variant == 250) {
        x = r.x - 55 * z;
        y = r.y + 63 * z;
      } else return false;
      break;
    case 203:
      x = r.x + 90 * z;
      y = r.y + 30 * z;
      break;
    default: return false;
  }
  sx = static_cast<int>(x);
  sy = static_cast<int>(y);
  return true;
}

namespace {

void rod_tip(const World& w, int rod, int& tx, int& ty) {
  const RONGQI& r = w.rq[rod];
  tx = static_cast<int>(r.x + r.mouth_x2 * w.zoom);
  ty = static_cast<int>(r.y + r.mouth_y2 * w.zoom);
}

}  // namespace

// Liquid height in picture pixels before zoom, computed from the volume alone; types not listed
// give 0. A type 207 vessel that is half full gives 110.5 + 16 = 126.5.
double receiver_level(const World& w, int r) {
  const RONGQI& o = w.rq[r];
  const double c = o.capacity, H = work_height(w, r);
  // Must come before the clamp and the divisions, which need a positive capacity and a finite
  // volume.
  if (!(c > 0) || !std::isfinite(o.liquid_volume)) return 0;
  const double v = std::clamp(o.liquid_volume, 0.0, c);
  switch (o.type) {
    case 101:
    case 102:
    case 107:
    case 121:
    case 201:
    case 202: return H * v / c;
    case 103:
    case 104:
    case 105:
    case 214: return H - H * std::cbrt((c - v) / c);
    case 207:
    case 208: return 221 * v / c + 16;
    case 209: return 25 * std::cbrt((c - (50 - std::min(v, 50.0))) / c) + 30;
    case 210: return 0.4 * v + 76;
    case 213: return (H - 8) * v / c + 5;
    default: return 0;
  }
}

int receiver_surface_y(const World& w, int r) {
  const RONGQI& o = w.rq[r];
  // Bottom edge minus the zoomed level: y 100, height 80, level 30 and zoom 2 give 180 - 60 = 120.
  return static_cast<int>(o.y + work_height(w, r) / 2.0 * w.zoom - w.zoom * receiver_level(w, r));
}

// Only sets the contact flag and moves nothing; rod_deliver_step later resets it and searches with
// a different window table.
void rod_tip_step(World& w, int rod) {
  RONGQI& r = w.rq[rod];
  r.stopper = 0;
  int tx, ty;
  rod_tip(w, rod, tx, ty);
  if (find_receiver(w, WindowTable::rod_tip, tx, ty) >= 0) r.stopper = 1;
}

void rod_deliver_step(World& w, int rod) {
  RONGQI& r = w.rq[rod];
  r.stopper = 0;
  r.stopper2 = 0;
  int tx, ty;
  rod_tip(w, rod, tx, ty);
  const int t = find_receiver(w, WindowTable::rod_tip_with_burettes, tx, ty);
  if (t < 0 || t == rod) return;
  r.stopper = 1;
  r.stopper2 = 1;
  // Colour and surface are taken before the transfer, while the rod still holds the liquid that is
  // about to run off.
  r.aux5 = get_rq_liquid_colour(w, rod, 1);
  rod_surface_y(r) = receiver_surface_y(w, t);
  transfer_liquid(w, rod, t, 100);
  if (w.rq[rod].liquid_volume < 1e-10) transfer_solid(w, rod, t, 100);
}

void flow_step(World& w) {
  const double dt = w.sim_dt;
  for (int i = 0; i < w.rq_count; ++i)
    if (w.rq[i].type == 311) rod_tip_step(w, i);
  for (int i = 0; i < w.rq_count; ++i) {
    // Only objects in pose 2 pour, except type 203, which does so in any pose.
    if (w.rq[i].pose != 2 && w.rq[i].type != 203) continue;
    int sx, sy;
    if (!spout_of(w, i, sx, sy)) continue;
    const int r = find_receiver(w, WindowTable::stream, sx, sy);
    if (r < 0 || r == i) continue;
    transfer_liquid(w, i, r, 0.25 * dt * 100);
    if (w.rq[i].liquid_volume < 1e-10) transfer_solid(w, i, r, 0.25 * dt * 100);
  }
  // Amounts are recalculated here so that the outlets below work with the state after pouring.
  calc_all_rq_amounts(w);
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& s = w.rq[i];
    // Tilted objects and closed outlets do not drain.
    if (s.pose == 1 || s.pose == 2 || s.outlet_closed == 1) continue;
    const int t = s.type;
    if (t != 204 && t != 207 && t != 208 && t != 209 && t != 210 && t != 211 && t != 311) continue;
    if (t == 311) {
      rod_deliver_step(w, i);
      continue;
    }
    const double z = w.zoom, h = work_height(w, i) / 2.0;
    // Types 207 and 208 have their outlet 13 picture pixels left of the centre; the others drain
    // straight down from the middle.
    const int ox = (t == 207 || t == 208) ? static_cast<int>(s.x - 13 * z) : s.x;
    const int oy = static_cast<int>(s.y + h * z);
    const int r = find_receiver(w, WindowTable::outlet, ox, oy);
    if (r < 0 || r == i) continue;
    transfer_liquid(w, i, r, 0.2 * dt * 100);
    // Only type 209 with ring_mode 0 lets solid through; the other outlets hold it back.
    if (t == 209 && w.rq[i].liquid_volume < 1e-10 && s.ring_mode == 0) transfer_solid(w, i, r, 0.25 * dt * 100);
  }
}

}  // namespace reactsim
