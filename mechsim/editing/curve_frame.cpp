#include "mechsim/editing/curve_frame.h"

#include <algorithm>

#include "mechsim/drawing/fun_graph.h"
#include "mechsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

bool in_square(int X, int Y, double px, double py) { return px - 8 < X && X < px + 8 && py - 8 < Y && Y < py + 8; }

// The picture's box: the centre minus and plus its halves, truncated.
struct Frame {
  int left = 0, top = 0, right = 0, bottom = 0;
};
bool frame_of(const World& w, int slot, Frame& f) {
  if (slot < 0 || slot >= FUN_GRAPH_CAP || w.fun_graph_tab[slot].in_use == 0) return false;
  const TBitmap* bm = w.fun_graph_bitmaps[slot];
  if (!bm) return false;
  const FUN_GRAPH& g = w.fun_graph_tab[slot];
  f = {g.centre_x - bm->Width() / 2, g.centre_y - bm->Height() / 2, g.centre_x + bm->Width() / 2,
       g.centre_y + bm->Height() / 2};
  return true;
}

}  // namespace

int curve_origin_handle_at(const World& w, int slot, int X, int Y) {
  Frame f;
  if (!frame_of(w, slot, f)) return 0;
  const FUN_GRAPH& g = w.fun_graph_tab[slot];
  const bool inside = f.left < X && X < f.right && f.top < Y && Y < f.bottom;
  return inside && in_square(X, Y, f.left + g.plot_origin_x, f.bottom - g.plot_origin_y) ? 5 : 0;
}

int curve_corner_handle_at(const World& w, int slot, int X, int Y) {
  Frame f;
  if (!frame_of(w, slot, f)) return 0;
  const int cx[4] = {f.left, f.right, f.left, f.right}, cy[4] = {f.top, f.top, f.bottom, f.bottom};
  for (int c = 0; c < 4; ++c)
    if (in_square(X, Y, cx[c], cy[c])) return c + 1;
  return 0;
}

void curve_frame_step(World& w, EditingState& ed, int X, int Y) {
  const int i = w.cur_index;
  if (i < 0 || i >= FUN_GRAPH_CAP) return;
  TBitmap* bm = w.fun_graph_bitmaps[i];
  if (!bm) return;
  FUN_GRAPH& g = w.fun_graph_tab[i];
  const int handle = ed.drag_handle;
  if (handle == 5) {
    g.plot_origin_x += X - ed.anchor_x;
    g.plot_origin_y -= Y - ed.anchor_y;
    ed.anchor_x = X;
    ed.anchor_y = Y;
  } else if (handle >= 1 && handle <= 4) {
    // A left corner grows the picture as the pointer goes left, a top corner
    // as it goes up; the step is cut where the side would leave its limits,
    // and the anchor keeps the part of the move that was taken.
    const bool left = handle == 1 || handle == 3, top = handle == 1 || handle == 2;
    const int sx = left ? 1 : -1, sy = top ? 1 : -1;
    const int W = bm->Width(), H = bm->Height();
    const int new_w = std::clamp(W + sx * (ed.anchor_x - X), 1, CURVE_FRAME_MAX_SIDE);
    const int new_h = std::clamp(H + sy * (ed.anchor_y - Y), 1, CURVE_FRAME_MAX_SIDE);
    const int dx = sx * (new_w - W), dy = sy * (new_h - H);
    ed.anchor_x -= dx;
    ed.anchor_y -= dy;
    // The opposite corner stays where it was; the plot origin keeps its
    // place relative to the centre.
    const int fixed_x = left ? g.centre_x + W / 2 : g.centre_x - W / 2;
    const int fixed_y = top ? g.centre_y + H / 2 : g.centre_y - H / 2;
    g.centre_x = left ? fixed_x - new_w / 2 : fixed_x + new_w / 2;
    g.centre_y = top ? fixed_y - new_h / 2 : fixed_y + new_h / 2;
    g.plot_origin_x += sx * dx / 2.0;
    g.plot_origin_y += sy * dy / 2.0;
    bm->SetSize(new_w, new_h);
  } else {
    return;
  }
  draw_fun_graph_frame(w, bm, i);
}

}  // namespace mechsim
