/*
 * Applies the pointer's movement to the selected item or group and brings along what hangs on it.
 * The hit test has already put sel_type, sel_index and sel_part into the world and the grab offset
 * into EditingState; drag_step then tries the group move and falls back to the single one. Steps
 * are worked out from the item's present place, so each builds on the result of the one before.
 * Held objects, tube ends and weights follow through helpers that both paths share. set_can_move
 * marks the group beforehand, and pan_workbench shifts the whole bench without either path.
 */
#include "reactsim/editing/dragging.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "reactsim/relations/attachment.h"

namespace reactsim {

namespace {

int trunc_i(double v) { return static_cast<int>(v); }

bool balance_family(int type) { return type == 305 || type == 306; }

// Corner resize of a box of size (W, H): the new size and centre, or false
// when the new size is below 10 pixels.
bool corner_resize(const EditingState& e, int corner, int W, int H, int dx, int dy, int& nw, int& nh, int& cx,
                   int& cy) {
  // Corners count 1 top left, 2 top right, 3 bottom left and 4 bottom right, the numbers corner_at
  // gives. Pulling a left or top corner outwards is a negative step, hence the minus sign for
  // those sides.
  const bool left = corner == 1 || corner == 3, top = corner == 1 || corner == 2;
  nw = left ? W - dx : W + dx;
  nh = top ? H - dy : H + dy;
  // On refusal nw and nh already hold the rejected size while cx and cy are untouched, so callers
  // may use the results only after true.
  if (nw < 10 || nh < 10) return false;
  // The opposite corner stays where it was at the press.
  const double gx = left ? e.grab_x + e.grab_width : e.grab_x;
  const double gy = top ? e.grab_y + e.grab_height : e.grab_y;
  // Half the new size is measured from the fixed edge. With W and grab_width 80, grab_x 100 and
  // corner 1 pulled 10 to the right, nw is 70, gx is 180 and cx becomes 145, so the box runs from
  // 110 to 180.
  cx = trunc_i(left ? gx - nw / 2.0 : gx + nw / 2.0);
  cy = trunc_i(top ? gy - nh / 2.0 : gy + nh / 2.0);
  return true;
}

// Puts a stretched copy in the slot instead of changing the bitmap, because the slot is a shared
// pointer and another holder must keep its picture. Each step stretches the result of the step
// before, not the picture as it was at the press. An empty slot stays empty.
void resize_work_picture(World& w, int i, int nw, int nh) {
  auto& pic = w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + i)];
  if (!pic) return;
  auto resized = std::make_shared<TBitmap>(nw, nh);
  resized->Canvas->StretchDraw(TRect(0, 0, nw, nh), pic.get());
  resized->SetTransparent(pic->Transparent());
  pic = resized;
}

// Puts tube t in order after its coordinates changed: shape 3 stays level and shape 4 upright by
// copying the first end's coordinate to the second. The moved marks of all tubes are cleared so
// that the snapping starts with none set.
void after_tube_step(World& w, int t) {
  DAOGUAN& d = w.dg[t];
  if (d.shape == 3) d.y2 = d.y1;
  if (d.shape == 4) d.x2 = d.x1;
  for (int k = 0; k < w.dg_count; ++k) w.dg[k].end1_moved = w.dg[k].end2_moved = 0;
  // The tubes joined to it keep their joints on its ends.
  const AnsiString name = d.name;
  snap_joined_dg(w, name);
}

// Limits a step of the band's group so that no member's place (an object's
// centre, a tube's ends, an annotation's or a curve's position) leaves the
// page; a group already partly off it may still move back.
void keep_group_on_page(const World& w, const EditingState& e, int& dx, int& dy) {
  // The extents start inverted, so without any member x_lo stays above x_hi and the step is left
  // as it is.
  int x_lo = INT32_MAX, x_hi = INT32_MIN, y_lo = INT32_MAX, y_hi = INT32_MIN;
  auto take = [&](int x, int y) {
    x_lo = std::min(x_lo, x), x_hi = std::max(x_hi, x);
    y_lo = std::min(y_lo, y), y_hi = std::max(y_hi, y);
  };
  for (int k = 0; k < w.rq_count; ++k)
    if (w.rq[k].multi_selected) take(w.rq[k].x, w.rq[k].y);
  for (int k = 0; k < w.dg_count; ++k)
    if (w.dg[k].multi_selected) take(w.dg[k].x1, w.dg[k].y1), take(w.dg[k].x2, w.dg[k].y2);
  for (const auto& n : w.zhu_shi_s_tab)
    if (n.in_use && n.multi_selected) take(n.x, n.y);
  for (const auto& g : w.fun_graph_tab)
    if (g.in_use && g.multi_selected) take(g.x, g.y);
  if (x_lo > x_hi) return;
  auto limit = [](int& d, int lo, int hi, int size) {
    if (size <= 0) return;
    // Zero lies within the bounds in every case, so clamp gets them in order even for a group
    // wider than the page. On a page 800 wide with members from 50 to 700, dx is held to -50..99;
    // with the leftmost member at -20 the lower bound is 0 and the group can only go right.
    d = std::clamp(d, std::min(-lo, 0), std::max(size - 1 - hi, 0));
  };
  limit(dx, x_lo, x_hi, e.page_width);
  limit(dy, y_lo, y_hi, e.page_height);
}

// Returns false when the current item is not a member, so that drag_step moves it alone. For
// objects and tubes part 0 is required too: a member's caption or tube end still drags by itself.
bool move_group(World& w, EditingState& e, int X, int Y) {
  const int type = w.sel_type, i = w.sel_index;
  int rx = 0, ry = 0;
  if (type >= 101 && type <= 399 && i < w.rq_count && w.rq[i].multi_selected && w.sel_part == 0) {
    rx = w.rq[i].x, ry = w.rq[i].y;
  } else if (type == 1001 && i < w.dg_count && w.dg[i].multi_selected && w.sel_part == 0) {
    rx = w.dg[i].x1, ry = w.dg[i].y1;
  } else if (type == 1000 && w.zhu_shi_s_tab[i].multi_selected) {
    rx = w.zhu_shi_s_tab[i].x, ry = w.zhu_shi_s_tab[i].y;
  } else if (type == 3000 && w.fun_graph_tab[i].multi_selected) {
    rx = w.fun_graph_tab[i].x, ry = w.fun_graph_tab[i].y;
  } else {
    return false;
  }
  // The step is measured from the held item's present place and the grab offset is not changed.
  // Travel cut off by the page limit therefore leaves no lasting shift: the group waits at the
  // edge until the pointer comes back to the point it grabbed.
  int dx = X - e.drag_dx - rx, dy = Y - e.drag_dy - ry;
  keep_group_on_page(w, e, dx, dy);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (!r.multi_selected) continue;
    r.x += dx;
    r.y += dy;
    move_attached_rq(w, k, dx, dy);
    // Weights are kept as page positions in fields of their own, so the balance family needs
    // move_weights; the other types have tube ends to bring along instead.
    if (balance_family(r.type)) move_weights(w, k, dx, dy);
    else move_dg_ends(w, k, dx, dy);
  }
  // Member tubes move whole; the tubes joined end to end with one (and not
  // members themselves) keep their joints on its ends.
  for (int k = 0; k < w.dg_count; ++k) w.dg[k].end1_moved = w.dg[k].end2_moved = 0;
  for (int k = 0; k < w.dg_count; ++k) {
    DAOGUAN& d = w.dg[k];
    if (!d.multi_selected) continue;
    d.x1 += dx, d.y1 += dy, d.x2 += dx, d.y2 += dy;
    const AnsiString name = d.name;
    snap_joined_dg(w, name);
  }
  for (auto& n : w.zhu_shi_s_tab)
    if (n.in_use && n.multi_selected) n.x += dx, n.y += dy;
  for (auto& g : w.fun_graph_tab)
    if (g.in_use && g.multi_selected) g.x += dx, g.y += dy;
  return true;
}

// Part numbers mean something different for each type, so the branches for single parts must stay
// ahead of the whole-object move, which is reached only with part 0.
void move_single(World& w, EditingState& e, int X, int Y) {
  const int type = w.sel_type, i = w.sel_index, part = w.sel_part;
  const double z = w.zoom;
  const int tx = X - e.drag_dx, ty = Y - e.drag_dy;
  if (type >= 101 && type <= 399) {
    if (i < 0 || i >= w.rq_count) return;
    RONGQI& r = w.rq[i];
    const int hh = work_height(w, i) / 2;
    if (type == 301 && (part == 1 || part == 2)) {
      int32_t& height = part == 1 ? r.aux2 : r.aux4;
      const int old = height;
      // aux2 and aux4 are heights above the picture's foot in unzoomed pixels, and the stored
      // offset makes the press point give the old height. With zoom 1, hh 150, r.y 300 and height
      // 100, a press at 355 stores -5; moving to 335 gives 150 - 335 + 300 + 5 = 120 and a step of
      // -20, which lifts the load by 20.
      height = std::clamp(trunc_i((hh * z - Y + r.y - e.drag_dy) / z), 30, 200);
      // Taken from the clamped height, so at 30 or 200 the load stops together with its holder.
      const int step = trunc_i((old - height) * z);
      // The load of that part: what the stand holds there.
      const int holder = part == 1 ? 3011 : 3012;
      for (int k = 0; k < w.rq_count; ++k) {
        if (w.rq[k].holder_name != r.name || w.rq[k].holder_type != holder) continue;
        w.rq[k].y += step;
        move_attached_rq(w, k, 0, step);
        move_dg_ends(w, k, 0, step);
      }
      return;
    }
    if ((type == 316 || type == 318) && part >= 1 && part <= 4) {
      const int W = work_width(w, i), H = work_height(w, i);
      int nw = 0, nh = 0, cx = r.x, cy = r.y;
      // As the offset is renewed after each step, dx and dy are the pointer's travel since the
      // last one, which matches W and H being the present size.
      const int dx = tx - r.x, dy = ty - r.y;
      const int ox = r.x, oy = r.y;
      if (corner_resize(e, part, W, H, dx, dy, nw, nh, cx, cy)) {
        resize_work_picture(w, i, nw, nh);
        r.x = cx;
        r.y = cy;
      }
      // A resize shifts the centre by only about half the pointer's travel, so the offset must be
      // taken afresh. This happens after a refused step too: its travel is dropped, not added to
      // the next.
      e.drag_dx = X - r.x;
      e.drag_dy = Y - r.y;
      if (type == 316) {
        move_attached_rq(w, i, r.x - ox, r.y - oy);
        move_dg_ends(w, i, r.x - ox, r.y - oy);
      }
      return;
    }
    if (type == 306 && part >= 1 && part <= 6) {
      // Each weight's position sits in a pair of fields with unrelated names. The order must match
      // weight_of in the hit test, or a press on one weight would move another.
      int32_t* pos[6][2] = {{&r.mouth_x1, &r.mouth_y1},   {&r.mouth_x2, &r.mouth_y2}, {&r.mouth2_x1, &r.mouth2_y1},
                            {&r.mouth2_x2, &r.mouth2_y2}, {&r.aux1, &r.aux2},         {&r.aux3, &r.aux4}};
      *pos[part - 1][0] = tx;
      *pos[part - 1][1] = ty;
      return;
    }
    if (type == 305 && part == 1) {
      // The press stored X minus the value, so one pixel is one unit: 40 grabbed at 500 stores
      // 460, and a pointer at 600 gives 140, held to 112.
      r.outlet_closed = std::clamp(X - e.drag_dx, 0, 112);
      return;
    }
    if (part == 1 && type != 301 && type != 316 && type != 318 && !balance_family(type)) {
      // A caption's place is an unzoomed offset from its object's centre. At zoom 2 an offset of
      // 15 grabbed at 400 stores 370, and a pointer at 410 gives 40 / 2 = 20.
      r.caption.x = trunc_i((X - e.drag_dx) / z);
      r.caption.y = trunc_i((Y - e.drag_dy) / z);
      return;
    }
    // Other parts, such as part 2 set by a press on a control panel, must not move the object.
    if (part != 0) return;
    const int dx = tx - r.x, dy = ty - r.y;
    r.x = tx;
    r.y = ty;
    move_attached_rq(w, i, dx, dy);
    if (balance_family(type)) move_weights(w, i, dx, dy);
    else move_dg_ends(w, i, dx, dy);
    return;
  }
  if (type == 1001) {
    if (i < 0 || i >= w.dg_count) return;
    DAOGUAN& d = w.dg[i];
    if (part == 0) {
      const int dx = tx - d.x1, dy = ty - d.y1;
      d.x1 = tx, d.y1 = ty, d.x2 += dx, d.y2 += dy;
    } else if (part == 1) {
      // A shape 4 tube is upright and a shape 3 tube level, so a dragged end moves only along the
      // tube.
      if (d.shape != 4) d.x1 = tx;
      if (d.shape != 3) d.y1 = ty;
    } else if (part == 2) {
      if (d.shape != 4) d.x2 = tx;
      if (d.shape != 3) d.y2 = ty;
    }
    after_tube_step(w, i);
    return;
  }
  if (type == 2000) {
    BUTTON& b = w.button_tab[i];
    if (part == 0) {
      b.x = tx, b.y = ty;
      return;
    }
    int nw = 0, nh = 0, cx = b.x, cy = b.y;
    if (corner_resize(e, part, b.button_width, b.button_height, tx - b.x, ty - b.y, nw, nh, cx, cy)) {
      b.button_width = nw, b.button_height = nh, b.x = cx, b.y = cy;
    }
    e.drag_dx = X - b.x;
    e.drag_dy = Y - b.y;
    return;
  }
  if (type == 1000) {
    w.zhu_shi_s_tab[i].x = tx, w.zhu_shi_s_tab[i].y = ty;
    return;
  }
  if (type == 3000) w.fun_graph_tab[i].x = tx, w.fun_graph_tab[i].y = ty;
}

bool box_meets_band(int l, int t, int r, int b, const std::array<int32_t, 4>& band) {
  // The band may be pulled in any direction, so its corners are put in order first. A box that
  // merely touches the band's edge does not meet it.
  const int x1 = std::min(band[0], band[2]), x2 = std::max(band[0], band[2]);
  const int y1 = std::min(band[1], band[3]), y2 = std::max(band[1], band[3]);
  return x1 < r && y1 < b && l < x2 && t < y2;
}

}  // namespace

void move_attached_rq(World& w, int i, int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  const AnsiString name = w.rq[i].name;
  move_attached_rq(w, name, dx, dy);
}

void move_dg_ends(World& w, int i, int dx, int dy) {
  const AnsiString name = w.rq[i].name;
  move_dg_ends(w, name, dx, dy);
}

// Box and balance look for different states, so a weight is not moved twice when a group holds
// both.
void move_weights(World& w, int i, int dx, int dy) {
  RONGQI& r = w.rq[i];
  if (r.type == 306) {
    // Weights in the box move with the box; those on a pan move with the balance.
    int32_t* pos[6][2] = {{&r.mouth_x1, &r.mouth_y1},   {&r.mouth_x2, &r.mouth_y2}, {&r.mouth2_x1, &r.mouth2_y1},
                          {&r.mouth2_x2, &r.mouth2_y2}, {&r.aux1, &r.aux2},         {&r.aux3, &r.aux4}};
    for (int k = 0; k < 6; ++k)
      if (r.state[k] == 306) *pos[k][0] += dx, *pos[k][1] += dy;
    return;
  }
  if (r.type != 305) return;
  r.mouth_x1 += dx, r.mouth_y1 += dy;
  r.mouth2_x1 += dx, r.mouth2_y1 += dy;
  r.mouth2_x2 += dx, r.mouth2_y2 += dy;
  r.aux1 += dx, r.aux2 += dy;
  // The weight box lies in the slot before its balance: its weights on the pans.
  if (i > 0 && w.rq[i - 1].type == 306) {
    RONGQI& box = w.rq[i - 1];
    int32_t* pos[6][2] = {{&box.mouth_x1, &box.mouth_y1},   {&box.mouth_x2, &box.mouth_y2},
                          {&box.mouth2_x1, &box.mouth2_y1}, {&box.mouth2_x2, &box.mouth2_y2},
                          {&box.aux1, &box.aux2},           {&box.aux3, &box.aux4}};
    for (int k = 0; k < 6; ++k)
      if (box.state[k] == 3051 || box.state[k] == 3052) *pos[k][0] += dx, *pos[k][1] += dy;
  }
}

void drag_step(World& w, EditingState& e, int X, int Y) {
  if (!move_group(w, e, X, Y)) move_single(w, e, X, Y);
  // Cleared for every tube, since a step can also reshape tubes that only follow the dragged item.
  for (int k = 0; k < w.dg_count; ++k) w.dg[k].straightened = 0;
}

// Everything gets the same shift directly; the helpers that bring held objects and tube ends along
// would move those twice. Captions need no shift, being offsets from their object's centre,
// whereas balance parts and weights are page positions.
void pan_workbench(World& w, int dx, int dy) {
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& r = w.rq[i];
    r.x += dx;
    r.y += dy;
    if (r.type == 305) {
      r.mouth_x1 += dx, r.mouth_y1 += dy;
      r.mouth2_x1 += dx, r.mouth2_y1 += dy;
      r.mouth2_x2 += dx, r.mouth2_y2 += dy;
      r.aux1 += dx, r.aux2 += dy;
    }
    if (r.type == 306) {
      // Every weight moves once, wherever it lies.
      r.mouth_x1 += dx, r.mouth_y1 += dy, r.mouth_x2 += dx, r.mouth_y2 += dy;
      r.mouth2_x1 += dx, r.mouth2_y1 += dy, r.mouth2_x2 += dx, r.mouth2_y2 += dy;
      r.aux1 += dx, r.aux2 += dy, r.aux3 += dx, r.aux4 += dy;
    }
  }
  for (int k = 0; k < w.dg_count; ++k) {
    DAOGUAN& d = w.dg[k];
    d.x1 += dx, d.y1 += dy, d.x2 += dx, d.y2 += dy;
  }
  for (auto& n : w.zhu_shi_s_tab)
    if (n.in_use) n.x += dx, n.y += dy;
  for (auto& g : w.fun_graph_tab)
    if (g.in_use) g.x += dx, g.y += dy;
  for (auto& b : w.button_tab)
    if (b.in_use) b.x += dx, b.y += dy;
}

bool segments_cross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  // The sign tells on which side of the line from O to P the point Q lies.
  auto cross = [](double ox, double oy, double px, double py, double qx, double qy) {
    return (px - ox) * (qy - oy) - (py - oy) * (qx - ox);
  };
  // A point on the other line gives 0, so mere touching is no crossing. For A (0,0), B (10,0), C
  // (5,-5) and D (5,5) the products are -50 * 50 and 50 * -50, both negative. Doubles matter here:
  // 50000 * 50000 would already overflow a 32-bit int.
  return cross(ax, ay, bx, by, cx, cy) * cross(ax, ay, bx, by, dx, dy) < 0 &&
         cross(cx, cy, dx, dy, ax, ay) * cross(cx, cy, dx, dy, bx, by) < 0;
}

void set_can_move(World& w, const std::array<int32_t, 4>& band, int mode) {
  // The old group is dropped in either mode, so a new band replaces it and does not add to it.
  for (int i = 0; i < w.rq_count; ++i) w.rq[i].multi_selected = 0;
  for (int k = 0; k < w.dg_count; ++k) w.dg[k].multi_selected = 0;
  for (auto& n : w.zhu_shi_s_tab)
    if (n.in_use) n.layer = n.multi_selected = 0;
  for (auto& g : w.fun_graph_tab)
    if (g.in_use) g.layer = g.multi_selected = 0;
  if (mode != 1) return;
  for (int i = 0; i < w.rq_count; ++i) {
    const RONGQI& r = w.rq[i];
    const int hw = work_width(w, i) / 2, hh = work_height(w, i) / 2;
    if (box_meets_band(r.x - hw, r.y - hh, r.x + hw, r.y + hh, band)) w.rq[i].multi_selected = 1;
  }
  const int x1 = std::min(band[0], band[2]), x2 = std::max(band[0], band[2]);
  const int y1 = std::min(band[1], band[3]), y2 = std::max(band[1], band[3]);
  for (int k = 0; k < w.dg_count; ++k) {
    DAOGUAN& d = w.dg[k];
    auto inside = [&](int x, int y) { return x1 < x && x < x2 && y1 < y && y < y2; };
    // An end strictly inside, or a leg of the drawn path crossing an edge.
    bool meets = inside(d.x1, d.y1) || inside(d.x2, d.y2);
    std::vector<std::array<double, 4>> legs;
    // Shape 1 leaves its first end vertically and turns at (x1, y2); shape 2 leaves horizontally
    // and turns at (x2, y1). find_dg_at follows the same paths, so both must change together.
    if (d.shape == 1)
      legs = {{1.0 * d.x1, 1.0 * d.y1, 1.0 * d.x1, 1.0 * d.y2}, {1.0 * d.x1, 1.0 * d.y2, 1.0 * d.x2, 1.0 * d.y2}};
    else if (d.shape == 2)
      legs = {{1.0 * d.x1, 1.0 * d.y1, 1.0 * d.x2, 1.0 * d.y1}, {1.0 * d.x2, 1.0 * d.y1, 1.0 * d.x2, 1.0 * d.y2}};
    else legs = {{1.0 * d.x1, 1.0 * d.y1, 1.0 * d.x2, 1.0 * d.y2}};
    const double edges[4][4] = {{1.0 * x1, 1.0 * y1, 1.0 * x2, 1.0 * y1},
                                {1.0 * x2, 1.0 * y1, 1.0 * x2, 1.0 * y2},
                                {1.0 * x2, 1.0 * y2, 1.0 * x1, 1.0 * y2},
                                {1.0 * x1, 1.0 * y2, 1.0 * x1, 1.0 * y1}};
    // A tube with both ends outside can still pass through the band, which only this edge test
    // finds.
    for (const auto& l : legs)
      for (const auto& e : edges) meets = meets || segments_cross(l[0], l[1], l[2], l[3], e[0], e[1], e[2], e[3]);
    if (meets) d.multi_selected = 1;
  }
  for (auto& n : w.zhu_shi_s_tab)
    if (n.in_use && box_meets_band(n.x, n.y, n.x + n.width, n.y + n.height, band)) n.layer = n.multi_selected = 1;
  // Curves are placed by their centre and reach 120 to each side, as in the hit test; notes are
  // placed by their top left corner.
  for (auto& g : w.fun_graph_tab)
    if (g.in_use && box_meets_band(g.x - 120, g.y - 120, g.x + 120, g.y + 120, band)) g.layer = g.multi_selected = 1;
}

}  // namespace reactsim
