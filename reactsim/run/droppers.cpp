/*
 * Handles a mouse-up on a control of the selected dropper, burette or separating funnel. The
 * clicked part decides whether liquid is drawn up, let out in a fixed amount, or an outlet is
 * opened or closed. Reach is judged by windows around each vessel's centre or picture edges,
 * scaled by zoom, and every movement of liquid ends in transfer_liquid. Drops from an upright tool
 * go through drop_from, which finds the vessel, animates the fall and then transfers; an inverted
 * dropper tests inverted vessels directly and shows no falling drop.
 */
#include "reactsim/run/droppers.h"

#include <cmath>

#include "reactsim/engine/colours.h"
#include "reactsim/engine/flow.h"
#include "reactsim/engine/transfer.h"
#include "reactsim/ports/ports.h"

namespace reactsim {

namespace {

struct Box {
  double x, top, bottom, left, right, z;
};

// Screen coordinates with y growing downward: r.x and r.y are the centre, and half the work
// picture, times zoom, gives the edges. A picture 80 high at y 300 and zoom 1.5 spans 240 to 360.
Box box_of(const World& w, int i) {
  const RONGQI& r = w.rq[i];
  const double z = w.zoom, H = work_height(w, i), W = work_width(w, i);
  return {double(r.x), r.y - H / 2 * z, r.y + H / 2 * z, r.x - W / 2 * z, r.x + W / 2 * z, z};
}

// Strict at both ends, so a tip exactly on a window's edge misses.
bool between(double a, double v, double b) { return a < v && v < b; }

// x window of a kind in the drop tables; false when the kind has no row.
bool drop_x_window(const RONGQI& r, const Box& b, double tx, bool draw_up) {
  const double z = b.z;
  auto around = [&](double k) { return between(b.x - k * z, tx, b.x + k * z); };
  switch (r.type) {
    case 101: return r.variant == 0 && around(7);
    case 102: return between(b.left + 7 * z, tx, b.right - 2 * z);
    case 103: return (r.variant == 100 && around(5)) || (r.variant == 250 && around(7));
    case 104:
    case 105: return around(5);
    case 107:
    case 201: return around(7);
    case 202: return around(5);
    // This window lies wholly left of the centre. For variant 100 at x 200 and zoom 1, tx must be
    // between 176 and 195. Drawing up widens the variant 50 window by one unit on the left.
    case 213: {
      const double lo = r.variant == 50 ? (draw_up ? 19 : 18) : (r.variant == 100 ? 24 : 25);
      const double hi = r.variant == 50 ? 1 : (r.variant == 100 ? 5 : 4);
      if (r.variant != 50 && r.variant != 100 && r.variant != 250) return false;
      return between(b.x - lo * z, tx, b.x - hi * z);
    }
    default: return false;
  }
}

// Reagents in other states are left out, so they do not reduce the room a dropper has for liquid.
double liquid_only_volume(const World& w, int i) {
  const RONGQI& r = w.rq[i];
  double v = 0;
  for (int k = 0; k < r.yp_count; ++k)
    if (w.yp[r.yp[k]].state == ST_LIQUID) v += r.volume[k];
  return v;
}

void falling_drop(World& w, int tool, int target, int tx, int ty) {
  BenchPort& bench = *w.ports.bench;
  TBitmap* image = bench.image1();
  if (!image) return;
  const double surface = w.rq[target].type == 291 ? w.rq[target].y : receiver_surface_y(w, target);
  const Colour c = get_rq_liquid_colour(w, tool, 1);
  TBitmap saved(100, 100);
  double t = 0;
  // The drop falls by 0.1·t² and stops once it passes the surface. A fall of 40 needs t above 20,
  // which takes 168 drawings at steps of 0.12. A surface at or above the tip still gets one or
  // more drawings, and the guard bounds the loop.
  for (int guard = 0; guard < 100000; ++guard) {
    const double d = 0.1 * t * t;
    const TRect rect{tx - 1, static_cast<int>(ty + d - 3), tx + 2, static_cast<int>(ty + d + 2)};
    // The 3 by 5 background is saved before the ellipse is painted and put back after the update;
    // otherwise the drop would leave a trail on the picture.
    saved.Canvas->CopyRect(TRect{0, 0, 3, 5}, image->Canvas, rect);
    image->Canvas->Brush->Color = c;
    image->Canvas->Brush->Style = bsSolid;
    image->Canvas->Pen->Color = RGB(red_of(c) / 2, green_of(c) / 2, blue_of(c) / 2);
    image->Canvas->Ellipse(rect);
    bench.update_image1();
    image->Canvas->CopyRect(rect, saved.Canvas, TRect{0, 0, 3, 5});
    if (surface - ty < d) break;
    t += 0.12;
  }
}

// Stores the spot in the paper's mouth fields as a rectangle 10 wide and 4 high, centred on half
// the paper's height and placed by the dropper's offset from the left edge.
void wet_spot(World& w, int dropper, int paper) {
  RONGQI& p = w.rq[paper];
  const double W = work_width(w, paper), H = work_height(w, paper);
  const double dx = w.rq[dropper].x - (p.x - W / 2);
  p.mouth_x1 = static_cast<int>(dx - 5);
  p.mouth_y1 = static_cast<int>(H / 2 - 2);
  p.mouth_x2 = static_cast<int>(dx + 5);
  p.mouth_y2 = static_cast<int>(H / 2 + 2);
  p.pressure = 10.0;
}

void drop_from(World& w, int tool, int tx, int ty, double ml, bool portion) {
  // The tool cannot become its own target: types 204 and 211 have no row in the table, and 207 and
  // 208 call with portion set, which shuts their rows out. With no target nothing leaves the tool.
  const int target = find_drop_target(w, tx, ty, portion);
  if (target < 0) return;
  if (w.rq[tool].liquid_volume > 1e-10) {
    if (w.rq[target].type == 291 && w.rq[tool].type == 204) wet_spot(w, tool, target);
    // Runs before the transfer because the drop's colour is read from the liquid still in the
    // tool.
    falling_drop(w, tool, target, tx, ty);
  }
  transfer_liquid(w, tool, target, ml);
}

// The inverted vessels an inverted dropper reaches: test tube (variant 0),
// round-bottom flask and gas jar.
bool inverted_reach(const RONGQI& r, const Box& b, double tx) {
  if (r.pose != 1) return false;
  if (r.type == 101) return r.variant == 0 && between(b.x - 7 * b.z, tx, b.x + 7 * b.z);
  if (r.type == 104) return between(b.x - 5 * b.z, tx, b.x + 5 * b.z);
  if (r.type == 107) return between(b.x - 7 * b.z, tx, b.x + 7 * b.z);
  return false;
}

}  // namespace

// Among the vessels hit, the one whose window top lies furthest above the tip wins. With the tip
// at y 100, zoom 1 and M 50, tops at 110 and 130 give depths 40 and 20, so the first is kept.
int find_drop_target(const World& w, int tx, int ty, bool portion) {
  int best = -1;
  int kept = 0;
  for (int i = 0; i < w.rq_count; ++i) {
    const RONGQI& r = w.rq[i];
    if (work_width(w, i) == 0 || work_height(w, i) == 0) continue;  // no picture: catches nothing
    const Box b = box_of(w, i);
    const double z = b.z;
    // M must equal the height above the top edge at which the row's own y window starts, since
    // depth is measured from there; rows 214 and 291 therefore set their own.
    double M = 50;
    bool hit = false;
    const double standard_lo = b.top - 50 * z, standard_hi = b.bottom - 3 * z;
    switch (r.type) {
      case 101:
      case 102:
      case 103:
      case 104:
      case 105:
      case 107:
      case 201:
      case 202: hit = drop_x_window(r, b, tx, false) && between(standard_lo, ty, standard_hi); break;
      case 207:
      case 208:
        hit = !portion && between(b.x - 19 * z, tx, b.x - 7 * z) && between(b.top - 50 * z, ty, b.top + 15 * z);
        break;
      case 213: hit = !portion && drop_x_window(r, b, tx, false) && between(b.top - 50 * z, ty, b.top + 15 * z); break;
      case 214: {
        M = 20;
        const double hi = r.variant == 50 ? 4 : (r.variant == 100 ? 5 : 6);
        const double ylo = r.variant == 50 ? 15 : (r.variant == 100 ? 40 : 65);
        hit = (r.variant == 50 || r.variant == 100 || r.variant == 250) && between(b.x - 3 * z, tx, b.x + hi * z) &&
              between(b.top - 20 * z, ty, r.y - ylo * z);
        break;
      }
      case 291:
        M = 60;
        hit = !portion && between(b.left + 1 * z, tx, b.right - 1 * z) && between(b.top - 60 * z, ty, b.top - 3 * z);
        break;
      default: break;
    }
    if (!hit) continue;
    const double depth = ty - (b.top - M * z);
    if (depth > kept) {
      best = i;
      kept = static_cast<int>(depth);
    }
  }
  return best;
}

void mouseup_transfer(World& w) {
  // The selection may no longer match the vessel list, so both index and type are checked before
  // the vessel is used.
  if (w.sel_index < 0 || w.sel_index >= w.rq_count) return;
  const int tool = w.sel_index;
  RONGQI& r = w.rq[tool];
  if (r.type != w.sel_type) return;
  const Box b = box_of(w, tool);
  const int part = w.sel_part;
  if (r.type == 204 && (r.pose == 0 || r.pose == 1)) {
    const int tx = r.x;
    // A dropper fills up to 2 of liquid in total: one holding 0.6 draws 1.4.
    const double amount = 2 - liquid_only_volume(w, tool);
    if (r.pose == 0) {
      const int ty = static_cast<int>(b.bottom);
      if (part == 1) {
        for (int i = 0; i < w.rq_count; ++i) {
          const RONGQI& v = w.rq[i];
          if (v.pose != 0 || i == tool) continue;
          const Box vb = box_of(w, i);
          const double m = v.type == 213 ? 5 : 3;
          if (!drop_x_window(v, vb, tx, true)) continue;
          // The tip must be under the liquid surface yet clear of the bottom. With the bottom at
          // 400, liquid height 60 and zoom 1, ty must lie between 340 and 397.
          if (!between(vb.bottom - v.liquid_height * vb.z, ty, vb.bottom - m * vb.z)) continue;
          if (amount > 0) transfer_liquid(w, i, tool, amount);
          // The first vessel reached ends the search, even when the dropper is already full.
          return;
        }
      } else if (part == 2) {
        drop_from(w, tool, tx, ty, 0.2, false);
      }
    } else {
      // Turned over, the dropper has its tip at the top edge of its picture.
      const int ty = static_cast<int>(b.top);
      for (int i = 0; i < w.rq_count; ++i) {
        const RONGQI& v = w.rq[i];
        const Box vb = box_of(w, i);
        if (i == tool || !inverted_reach(v, vb, tx)) continue;
        if (part == 1) {
          if (!between(vb.bottom - v.liquid_height * vb.z, ty, vb.bottom - 3 * vb.z)) continue;
          if (amount > 0) transfer_liquid(w, i, tool, amount);
          return;
        }
        if (part == 2) {
          if (!between(vb.top, ty, vb.bottom)) continue;
          transfer_liquid(w, tool, i, 0.2);
          return;
        }
      }
    }
    return;
  }
  if (r.type == 207 || r.type == 208 || r.type == 211) {
    if (part == 1) r.outlet_closed = 0;
    if (part == 2) r.outlet_closed = 1;
    // Part 3 also shuts the outlet, then lets out a single portion: 0.25 for types 207 and 208,
    // 1.0 for 211.
    if (part == 3) {
      r.outlet_closed = 1;
      const bool burette = r.type != 211;
      // The tip of 207 and 208 is 13 units left of the picture's centre; that of 211 is on the
      // centre line.
      const int tx = burette ? static_cast<int>(r.x - 13 * b.z) : r.x;
      drop_from(w, tool, tx, static_cast<int>(b.bottom), burette ? 0.25 : 1.0, true);
    }
  }
}

}  // namespace reactsim
