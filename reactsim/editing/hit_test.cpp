/*
 * Finds what lies under the pointer and records it for the drag that follows. A press fills
 * sel_type, sel_index and sel_part in the world and the grab offset in EditingState, which
 * drag_step then reads; a right release fills the same fields, while the cursor function only
 * looks. Each of the three walks the kinds of item in a fixed order and stops at the first hit, so
 * that order decides which of two overlapping items is taken. They share the small geometric tests
 * at the top, so a margin changed there shows in more than one of them.
 */
#include "reactsim/editing/hit_test.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace reactsim {

namespace {

struct Box {
  double x1, y1, x2, y2;
  // Edges do not count as inside, so a box without width or height holds no point.
  bool inside(int X, int Y) const { return x1 < X && X < x2 && y1 < Y && Y < y2; }
};

// The half is a whole number, 20 for a width of 41, and the zoom is applied to it afterwards.
int half_w(const World& w, int i) { return work_width(w, i) / 2; }
int half_h(const World& w, int i) { return work_height(w, i) / 2; }

// The centre is a page position and is not scaled, only the size is: a picture 100 wide at x 200
// with zoom 1.5 runs from 125 to 275. The margin grow is added after the zoom and so stays the
// same number of screen pixels.
Box picture_box(const World& w, int i, double grow = 0) {
  const RONGQI& r = w.rq[i];
  const double z = w.zoom;
  return {r.x - half_w(w, i) * z - grow, r.y - half_h(w, i) * z - grow, r.x + half_w(w, i) * z + grow,
          r.y + half_h(w, i) * z + grow};
}

bool is_slanted_rod(const RONGQI& r) { return r.type == 311 && r.variant == 2; }

// Stores the selection and the pointer's distance from the reference point (rx, ry). The drag
// subtracts that distance again, so the item does not jump to the pointer at the first move.
void take(World& w, EditingState& e, int type, int index, int part, int X, int Y, int rx, int ry) {
  w.sel_type = type;
  w.sel_index = index;
  w.sel_part = part;
  e.drag_dx = X - rx;
  e.drag_dy = Y - ry;
}

// Corner windows (±6 px, strict) of a box; later corners win at a press.
int corner_at(const Box& b, int X, int Y, bool first_wins) {
  // The order gives 1 top left, 2 top right, 3 bottom left and 4 bottom right, as corner_resize
  // expects; 0 means no corner and makes the press a plain move. The windows overlap only when a
  // side is shorter than 12 pixels, and only then does first_wins matter.
  const double cx[4] = {b.x1, b.x2, b.x1, b.x2};
  const double cy[4] = {b.y1, b.y1, b.y2, b.y2};
  int found = 0;
  for (int k = 0; k < 4; ++k) {
    if (std::fabs(X - cx[k]) < 6 && std::fabs(Y - cy[k]) < 6) {
      found = k + 1;
      if (first_wins) return found;
    }
  }
  return found;
}

// Keeps the item's edges as they were at the press. corner_resize takes the fixed corner from them
// at each step, so rounding of the centre cannot make that corner creep. The values are not read
// when no corner was hit.
void store_grab(EditingState& e, const Box& b) {
  e.grab_width = static_cast<int>(b.x2 - b.x1);
  e.grab_height = static_cast<int>(b.y2 - b.y1);
  e.grab_x = static_cast<int>(b.x1);
  e.grab_y = static_cast<int>(b.y1);
}

double dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

bool on_slanted_rod(const RONGQI& r, int X, int Y) {
  const double ax = r.x + r.mouth_x1, ay = r.y + r.mouth_y1, bx = r.x + r.mouth_x2, by = r.y + r.mouth_y2;
  // On the segment itself the two distances add up to its length, so the allowance of 2 gives a
  // narrow ellipse around it. For a rod 100 pixels long it reaches about 10 pixels to each side at
  // the middle but only 1 beyond the ends.
  return std::fabs(dist(X, Y, ax, ay) + dist(X, Y, bx, by) - dist(ax, ay, bx, by)) <= 2.0;
}

// Clamp (1) or ring (2) of iron stand i under the point, 0 none; dy is the
// grab offset the drag keeps.
int stand_part_at(const World& w, int i, int X, int Y, bool zoomed_offset, int& dy) {
  const RONGQI& r = w.rq[i];
  const double z = w.zoom;
  const double hw = half_w(w, i), hh = half_h(w, i);
  const int c = r.aux2, ring = r.aux4;
  // outlet_closed and ring_mode serve as switches here: at 0 the clamp or the ring cannot be hit.
  // The clamp is tried first and wins where the two overlap, and dy is written only on a hit.
  if (r.outlet_closed != 0) {
    Box b = r.variant == 0 ? Box{r.x - hw * z, r.y + (hh - c) * z, r.x + (hw - 24) * z, r.y + (hh - c + 15) * z}
                           : Box{r.x - (hw - 14) * z, r.y + (hh - c) * z, r.x - (hw - 36) * z, r.y + (hh - c + 22) * z};
    if (b.inside(X, Y)) {
      // The zoomed form is the one move_single undoes, so that the press point gives back the
      // height c. The other leaves the zoom out; the two agree at zoom 1.
      dy = zoomed_offset ? static_cast<int>(hh * z - Y + r.y - c * z) : static_cast<int>(hh + r.y - Y - c);
      return 1;
    }
  }
  if (r.ring_mode != 0) {
    Box b{r.x - hw * z, r.y + (hh - ring + 4) * z, r.x + (hw - 4) * z, r.y + (hh - ring + 12) * z};
    if (b.inside(X, Y)) {
      dy = zoomed_offset ? static_cast<int>(hh * z - Y + r.y - ring * z) : static_cast<int>(hh + r.y - Y - ring);
      return 2;
    }
  }
  return 0;
}

bool on_caption(const World& w, int i, int X, int Y) {
  const RONGQI& r = w.rq[i];
  const double z = w.zoom;
  const ZHU_SHI_S& c = r.caption;
  const double x0 = r.x + c.x * z, y0 = r.y + c.y * z;
  return x0 < X && X < x0 + c.width && y0 < Y && Y < y0 + c.height * z;
}

// Button sizes are used without the zoom, unlike those of pictures. The halves are exact, so an
// odd width puts the edges between two pixels.
Box button_box(const BUTTON& b, double margin) {
  return {b.x - b.button_width / 2.0 - margin, b.y - b.button_height / 2.0 - margin,
          b.x + b.button_width / 2.0 + margin, b.y + b.button_height / 2.0 + margin};
}

// Weight k (1..6) of weight box i: its position and picture slot.
void weight_of(const RONGQI& r, int k, int& x, int& y, int& slot) {
  // Weights 3 and 4 share a picture: weight 4 has slot 9 + 3 = 12 while its state is 306, and 14 +
  // 3 = 17 otherwise.
  static const int m[6] = {1, 2, 3, 3, 4, 5};
  const int* pos[6][2] = {{&r.mouth_x1, &r.mouth_y1},   {&r.mouth_x2, &r.mouth_y2}, {&r.mouth2_x1, &r.mouth2_y1},
                          {&r.mouth2_x2, &r.mouth2_y2}, {&r.aux1, &r.aux2},         {&r.aux3, &r.aux4}};
  x = *pos[k - 1][0];
  y = *pos[k - 1][1];
  slot = (r.state[k - 1] == 306 ? 9 : 14) + m[k - 1];
}

bool inside_centred(const World& w, const std::shared_ptr<TBitmap>& pic, int cx, int cy, int X, int Y) {
  if (!pic) return false;
  const double z = w.zoom;
  Box b{cx - pic->Width() / 2 * z, cy - pic->Height() / 2 * z, cx + pic->Width() / 2 * z, cy + pic->Height() / 2 * z};
  return b.inside(X, Y);
}

int panel_band(const World& w, int i, int X, int Y) {
  const RONGQI& r = w.rq[i];
  const int hw = half_w(w, i), hh = half_h(w, i);
  // The panel stands beside the picture, from 10 to 45 pixels past its right edge, and does not
  // follow the zoom.
  if (!(r.x + hw + 10 < X && X < r.x + hw + 45)) return 0;
  const int top = r.y - hh, bottom = r.y + hh;
  auto band = [&](int a, int b) { return a < Y && Y < b; };
  // Gives the place in the list of the band that holds Y, counted from 1. For type 211 with top
  // 100, Y 130 lies between 123 and 143 and gives 2, while 121 falls into the gap and gives 0.
  auto first = [&](std::initializer_list<std::pair<int, int>> bands) {
    int k = 0;
    for (const auto& [a, b] : bands) {
      ++k;
      if (band(a, b)) return k;
    }
    return 0;
  };
  switch (r.type) {
    case 204: return first({{top, top + 20}, {top + 23, top + 43}});
    case 207:
    case 208: return first({{bottom - 70, bottom - 50}, {bottom - 47, bottom - 27}, {bottom - 24, bottom - 4}});
    case 211: return first({{top, top + 20}, {top + 23, top + 43}, {top + 46, top + 66}});
    default: return 0;
  }
}

bool in_control_panel(const World& w, int i, int X, int Y) { return panel_band(w, i, X, Y) != 0; }

// Strict limits leave 3 whole pixels to each side of the end.
bool near_end(int ex, int ey, int X, int Y) { return ex - 4 < X && X < ex + 4 && ey - 4 < Y && Y < ey + 4; }

// Reaches 4 whole pixels to each side and past both ends, so the zones of two legs overlap at a
// bend and leave no gap. The ends may come in either order.
bool on_vertical(int xa, int ya, int yb, int X, int Y) {
  return xa - 5 < X && X < xa + 5 && std::min(ya, yb) - 5 < Y && Y < std::max(ya, yb) + 5;
}
bool on_horizontal(int ya, int xa, int xb, int X, int Y) {
  return ya - 5 < Y && Y < ya + 5 && std::min(xa, xb) - 5 < X && X < std::max(xa, xb) + 5;
}

}  // namespace

TRect object_rect(const World& w, int i) {
  const Box b = picture_box(w, i);
  return TRect(static_cast<int>(b.x1), static_cast<int>(b.y1), static_cast<int>(b.x2), static_cast<int>(b.y2));
}

// A note is placed by its top left corner, so only its size is scaled.
TRect note_rect(const World& w, int k) {
  const ZHU_SHI_S& n = w.zhu_shi_s_tab[k];
  return TRect(n.x, n.y, n.x + static_cast<int>(n.width * w.zoom), n.y + static_cast<int>(n.height * w.zoom));
}

// Where tubes overlap the lowest index wins; -1 means none. A shape outside 1 to 5 is not hit at
// all.
int find_dg_at(const World& w, int X, int Y) {
  for (int i = 0; i < w.dg_count; ++i) {
    const DAOGUAN& d = w.dg[i];
    bool hit = false;
    switch (d.shape) {
      case 1: hit = on_vertical(d.x1, d.y1, d.y2, X, Y) || on_horizontal(d.y2, d.x1, d.x2, X, Y); break;
      case 2: hit = on_horizontal(d.y1, d.x1, d.x2, X, Y) || on_vertical(d.x2, d.y1, d.y2, X, Y); break;
      case 3: hit = on_horizontal(d.y1, d.x1, d.x2, X, Y); break;
      case 4: hit = on_vertical(d.x1, d.y1, d.y2, X, Y); break;
      case 5:
        // The same ellipse test as for a slanted rod, but narrower: about 7 pixels to each side at
        // the middle of a tube 100 long.
        hit = std::fabs(dist(X, Y, d.x1, d.y1) + dist(X, Y, d.x2, d.y2) - dist(d.x1, d.y1, d.x2, d.y2)) < 1.0;
        break;
      default: break;
    }
    if (hit) return i;
  }
  return -1;
}

// Small targets come before the larger ones they lie on: tube ends before tubes, stand parts
// before stands, weights before the balance. Moving a block changes what a press takes where items
// overlap, and mouse_cursor_at has to be changed with it.
void mousedown_left_uncreate(World& w, EditingState& e, int X, int Y) {
  // Step 0: the control panel of the current dropper, burette or funnel.
  if (w.sel_type == 204 || w.sel_type == 207 || w.sel_type == 208 || w.sel_type == 211) {
    // The selection is left from earlier, so its index and type are checked before the panel is
    // read. Only sel_part changes, and part 2 keeps drag_step from moving the object.
    if (w.sel_index >= 0 && w.sel_index < w.rq_count && w.rq[w.sel_index].type == w.sel_type &&
        in_control_panel(w, w.sel_index, X, Y)) {
      w.sel_part = 2;
      return;
    }
  }
  w.sel_type = w.sel_index = w.sel_part = 0;
  const int n = w.rq_count;
  for (int i = 0; i < w.dg_count; ++i) {
    const DAOGUAN& d = w.dg[i];
    // The ends of all tubes are tried before any tube's body, since the end windows lie largely on
    // the bodies, which would take the press first.
    if (near_end(d.x1, d.y1, X, Y)) return take(w, e, 1001, i, 1, X, Y, d.x1, d.y1);
    if (near_end(d.x2, d.y2, X, Y)) return take(w, e, 1001, i, 2, X, Y, d.x2, d.y2);
  }
  if (const int t = find_dg_at(w, X, Y); t >= 0) return take(w, e, 1001, t, 0, X, Y, w.dg[t].x1, w.dg[t].y1);
  for (int i = 0; i < n; ++i) {
    if (w.rq[i].type != 301) continue;
    int dy = 0;
    if (const int part = stand_part_at(w, i, X, Y, true, dy)) {
      w.sel_type = 301;
      w.sel_index = i;
      w.sel_part = part;
      // Only the vertical offset is stored because a clamp or ring just slides up and down;
      // drag_dx keeps its old value.
      e.drag_dy = dy;
      return;
    }
  }
  for (int i = 0; i < n; ++i)
    if (is_slanted_rod(w.rq[i]) && on_slanted_rod(w.rq[i], X, Y))
      return take(w, e, 311, i, 0, X, Y, w.rq[i].x, w.rq[i].y);
  // The search ends at the first free slot, so the buttons in use must stand without gaps. The
  // notes further down are searched past gaps.
  for (int k = 0; k < MAX_NOTES - 2 && w.button_tab[k].in_use; ++k) {
    const BUTTON& b = w.button_tab[k];
    // The margin equals the corner window, so a corner can also be caught from just outside the
    // button.
    const Box box = button_box(b, 6);
    if (!box.inside(X, Y)) continue;
    take(w, e, 2000, k, corner_at(button_box(b, 0), X, Y, false), X, Y, b.x, b.y);
    store_grab(e, button_box(b, 0));
    return;
  }
  for (int i = 0; i < n; ++i) {
    const RONGQI& r = w.rq[i];
    // The types left out have blocks of their own. A held 320 is passed over, so the press goes on
    // to what else lies there, though its caption can still be caught below.
    if (r.type == 301 || r.type == 316 || r.type == 318 || r.type == 305 || r.type == 306 || is_slanted_rod(r) ||
        (r.type == 320 && r.holder_type != 0))
      continue;
    if (picture_box(w, i).inside(X, Y)) return take(w, e, r.type, i, 0, X, Y, r.x, r.y);
  }
  for (int i = 0; i < n; ++i) {
    const RONGQI& r = w.rq[i];
    if (r.type != 316 || !picture_box(w, i, 6).inside(X, Y)) continue;
    take(w, e, 316, i, corner_at(picture_box(w, i), X, Y, false), X, Y, r.x, r.y);
    store_grab(e, picture_box(w, i));
    return;
  }
  // The stand's body comes after the other pictures, so that objects standing in front of its
  // large box can be taken.
  for (int i = 0; i < n; ++i)
    if (w.rq[i].type == 301 && picture_box(w, i).inside(X, Y)) return take(w, e, 301, i, 0, X, Y, w.rq[i].x, w.rq[i].y);
  for (int i = 0; i < n; ++i) {
    const RONGQI& r = w.rq[i];
    if (r.type == 301 || r.type == 316 || r.type == 318 || is_slanted_rod(r) || !on_caption(w, i, X, Y)) continue;
    w.sel_type = r.type;
    w.sel_index = i;
    w.sel_part = 1;
    // The offset is scaled to screen pixels before it is subtracted; move_single divides by the
    // zoom to get it back.
    e.drag_dx = static_cast<int>(X - r.caption.x * w.zoom);
    e.drag_dy = static_cast<int>(Y - r.caption.y * w.zoom);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const RONGQI& r = w.rq[i];
    if (r.type == 306) {
      // Weights are tried before the picture they may lie on. This also works for those on a pan,
      // because the box has the slot before its balance and is reached first.
      for (int k = 1; k <= 6; ++k) {
        int wx = 0, wy = 0, slot = 0;
        weight_of(r, k, wx, wy, slot);
        if (inside_centred(w, w.bitmap[static_cast<std::size_t>(slot)], wx, wy, X, Y))
          return take(w, e, 306, i, k, X, Y, wx, wy);
      }
    } else if (r.type == 305) {
      if (inside_centred(w, w.bitmap[static_cast<std::size_t>(BMP_RQ_EXTRA + i)], r.aux1, r.aux2, X, Y)) {
        w.sel_type = 305;
        w.sel_index = i;
        w.sel_part = 1;
        // The offset is taken from the value outlet_closed, not from a position, so X - drag_dx
        // gives that value back during the drag. The rider moves sideways only, and drag_dy is not
        // set.
        e.drag_dx = X - r.outlet_closed;
        return;
      }
    } else {
      continue;
    }
    if (picture_box(w, i).inside(X, Y)) return take(w, e, r.type, i, 0, X, Y, r.x, r.y);
  }
  for (int k = 0; k < MAX_NOTES - 2; ++k) {
    const ZHU_SHI_S& t = w.zhu_shi_s_tab[k];
    if (!t.in_use) continue;
    if (t.x < X && X < t.x + t.width * w.zoom && t.y < Y && Y < t.y + t.height * w.zoom)
      return take(w, e, 1000, k, 0, X, Y, t.x, t.y);
  }
  for (int k = 0; k < MAX_FUN_GRAPHS; ++k) {
    const FUN_GRAPH& g = w.fun_graph_tab[k];
    if (g.in_use && std::abs(X - g.x) < 120 && std::abs(Y - g.y) < 120) return take(w, e, 3000, k, 0, X, Y, g.x, g.y);
  }
  // Tried last, so a 318 acts as a background: whatever lies on it is taken first.
  for (int i = 0; i < n; ++i) {
    const RONGQI& r = w.rq[i];
    if (r.type != 318 || !picture_box(w, i, 6).inside(X, Y)) continue;
    take(w, e, 318, i, corner_at(picture_box(w, i), X, Y, false), X, Y, r.x, r.y);
    store_grab(e, picture_box(w, i));
    return;
  }
  // Marks a press that hit nothing, as distinct from the 0 that a right release leaves in that
  // case.
  w.sel_type = -1;
}

// Takes whole items, without the press's tests for control panels, tube ends, corners and single
// weights, so sel_part stays 0 except for stand parts and captions.
void right_release_hit(World& w, EditingState& e, int X, int Y) {
  w.sel_type = w.sel_index = w.sel_part = 0;
  const int n = w.rq_count;
  if (const int t = find_dg_at(w, X, Y); t >= 0) return take(w, e, 1001, t, 0, X, Y, w.dg[t].x1, w.dg[t].y1);
  for (int i = 0; i < n; ++i) {
    if (w.rq[i].type != 301) continue;
    int dy = 0;
    if (const int part = stand_part_at(w, i, X, Y, false, dy)) {
      w.sel_type = 301;
      w.sel_index = i;
      w.sel_part = part;
      e.drag_dy = dy;
      return;
    }
  }
  for (int i = 0; i < n; ++i)
    if (is_slanted_rod(w.rq[i]) && on_slanted_rod(w.rq[i], X, Y))
      return take(w, e, 311, i, 0, X, Y, w.rq[i].x, w.rq[i].y);
  for (int k = 0; k < MAX_NOTES - 2 && w.button_tab[k].in_use; ++k)
    if (button_box(w.button_tab[k], 0).inside(X, Y))
      return take(w, e, 2000, k, 0, X, Y, w.button_tab[k].x, w.button_tab[k].y);
  // Selects the first object that passes pred and has the point in its picture, and tells whether
  // there was one, so the calls below can be chained in order of priority.
  auto family = [&](auto pred) {
    for (int i = 0; i < n; ++i)
      if (pred(w.rq[i]) && picture_box(w, i).inside(X, Y)) {
        take(w, e, w.rq[i].type, i, 0, X, Y, w.rq[i].x, w.rq[i].y);
        return true;
      }
    return false;
  };
  // Balances and weight boxes belong to this first group, as their weights are not tried
  // separately here.
  if (family([](const RONGQI& r) { return r.type != 301 && r.type != 316 && r.type != 318 && !is_slanted_rod(r); }))
    return;
  if (family([](const RONGQI& r) { return r.type == 316; })) return;
  if (family([](const RONGQI& r) { return r.type == 301; })) return;
  for (int i = 0; i < n; ++i) {
    const RONGQI& r = w.rq[i];
    if (r.type == 301 || r.type == 316 || r.type == 318 || is_slanted_rod(r) || !on_caption(w, i, X, Y)) continue;
    w.sel_type = r.type;
    w.sel_index = i;
    w.sel_part = 1;
    e.drag_dx = static_cast<int>(X - r.caption.x * w.zoom);
    e.drag_dy = static_cast<int>(Y - r.caption.y * w.zoom);
    return;
  }
  for (int k = 0; k < MAX_NOTES - 2; ++k) {
    const ZHU_SHI_S& t = w.zhu_shi_s_tab[k];
    if (t.in_use && t.x < X && X < t.x + t.width * w.zoom && t.y < Y && Y < t.y + t.height * w.zoom)
      return take(w, e, 1000, k, 0, X, Y, t.x, t.y);
  }
  for (int k = 0; k < MAX_FUN_GRAPHS; ++k) {
    const FUN_GRAPH& g = w.fun_graph_tab[k];
    if (g.in_use && std::abs(X - g.x) < 120 && std::abs(Y - g.y) < 120) return take(w, e, 3000, k, 0, X, Y, g.x, g.y);
  }
  family([](const RONGQI& r) { return r.type == 318; });
}

// Follows the order of the press without changing the selection, so the cursor tells beforehand
// what a press would do. HitCursor::keep means that nothing was hit.
HitCursor mouse_cursor_at(const World& w, int X, int Y) {
  if ((w.sel_type == 204 || w.sel_type == 207 || w.sel_type == 208 || w.sel_type == 211) && w.sel_index >= 0 &&
      w.sel_index < w.rq_count && in_control_panel(w, w.sel_index, X, Y))
    return HitCursor::hand;
  for (int i = 0; i < w.dg_count; ++i)
    if (near_end(w.dg[i].x1, w.dg[i].y1, X, Y) || near_end(w.dg[i].x2, w.dg[i].y2, X, Y)) return HitCursor::hand;
  if (find_dg_at(w, X, Y) >= 0) return HitCursor::hand;
  auto corner_cursor = [&](const Box& b) {
    const int c = corner_at(b, X, Y, true);
    // Corners 1 and 4 lie on one diagonal, 2 and 3 on the other, and the cursor shows the
    // direction of the pull. Away from the corners the item would move whole, hence the hand.
    if (c == 1 || c == 4) return HitCursor::size_nwse;
    if (c == 2 || c == 3) return HitCursor::size_nesw;
    return HitCursor::hand;
  };
  const int n = w.rq_count;
  for (int i = 0; i < n; ++i) {
    int dy = 0;
    if (w.rq[i].type == 301 && stand_part_at(w, i, X, Y, true, dy)) return HitCursor::hand;
    if (is_slanted_rod(w.rq[i]) && on_slanted_rod(w.rq[i], X, Y)) return HitCursor::hand;
  }
  for (int k = 0; k < MAX_NOTES - 2 && w.button_tab[k].in_use; ++k)
    if (button_box(w.button_tab[k], 6).inside(X, Y)) return corner_cursor(button_box(w.button_tab[k], 0));
  auto plain = [](const RONGQI& r) { return r.type != 301 && r.type != 316 && r.type != 318 && !is_slanted_rod(r); };
  for (int i = 0; i < n; ++i)
    if (plain(w.rq[i]) && picture_box(w, i).inside(X, Y)) return HitCursor::hand;
  for (int i = 0; i < n; ++i)
    if (w.rq[i].type == 316 && picture_box(w, i, 6).inside(X, Y)) return corner_cursor(picture_box(w, i));
  for (int i = 0; i < n; ++i)
    if (w.rq[i].type == 301 && picture_box(w, i).inside(X, Y)) return HitCursor::hand;
  for (int i = 0; i < n; ++i)
    if (plain(w.rq[i]) && on_caption(w, i, X, Y)) return HitCursor::hand;
  for (int k = 0; k < MAX_NOTES - 2; ++k) {
    const ZHU_SHI_S& t = w.zhu_shi_s_tab[k];
    if (t.in_use && t.x < X && X < t.x + t.width * w.zoom && t.y < Y && Y < t.y + t.height * w.zoom)
      return HitCursor::hand;
  }
  for (const FUN_GRAPH& g : w.fun_graph_tab)
    if (g.in_use && std::abs(X - g.x) < 120 && std::abs(Y - g.y) < 120) return HitCursor::hand;
  for (int i = 0; i < n; ++i)
    if (w.rq[i].type == 318 && picture_box(w, i, 6).inside(X, Y)) return corner_cursor(picture_box(w, i));
  return HitCursor::keep;
}

// Gives the number of the panel band under the point, or 0 for a gap, a type without a panel or an
// index out of range, so callers need no check of their own.
int control_band(const World& w, int i, int X, int Y) {
  if (i < 0 || i >= w.rq_count) return 0;
  return panel_band(w, i, X, Y);
}

}  // namespace reactsim
