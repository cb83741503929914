/*
 * Places function curves on the canvas, answers presses on their buttons and lets the user drag
 * their origin. A press on an origin handle stores the curve's index and the pointer in the editor
 * state, and the drag steps then work from that state. Positions are canvas pixels, with a curve's
 * x and y at the centre of its picture.
 */
#include "circsim/editing/curve_tool.h"

#include <algorithm>

#include "circsim/variables/curves.h"

namespace circsim {

int place_curve(World& w, int X, int Y) {
  int k = 0;
  while (k < FUN_GRAPH_CAP && w.fun_graph_tab[static_cast<std::size_t>(k)].in_use != 0) ++k;
  if (k > 7) {
    w.ports.prompts->message_box(w.ports.prompts->translate(18, "您已经用完了实验室中的函数对象。"));
    return -1;
  }
  FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
  g.in_use = 1;
  g.x = X;
  g.y = Y;
  // The origin is an offset from the centre, here 60 px left and 60 px down.
  g.origin_dx = -60.0f;
  g.origin_dy = 60.0f;
  OwnedBitmap& own = w.fun_graph_bmp[static_cast<std::size_t>(k)];
  own.reset();
  TBitmap* b = own.make();
  b->SetSize(240, 240);
  w.editor.take_new_object(k);
  draw_fun_graph_frame(w, b, k);
  return k;
}

// True only when an origin drag starts; a button press acts but returns false, and the loop goes
// on to later curves.
bool press_curves(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  for (int k = 0; k < fun_graph_count(w); ++k) {
    FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
    ed.curve_origin_drag = false;
    const double ox = g.x + g.origin_dx, oy = g.y + g.origin_dy;
    if (X > ox - 4 && X < ox + 4 && Y > oy - 4 && Y < oy + 4) {
      ed.curve_origin_drag = true;
      ed.drag_x = X;
      ed.drag_y = Y;
      ed.curve_drag_index = k;
      return true;
    }
    TBitmap* bmp = w.fun_graph_bmp[static_cast<std::size_t>(k)].get();
    const int bw = bmp ? bmp->Width() : 240, bh = bmp ? bmp->Height() : 240;
    // A 240 px picture centred at (300, 200) has top 80 and right 420, so the clear button spans x
    // 384 to 412 and y 80 to 97.
    const int top = g.y - bh / 2, right = g.x + (bw - bw / 2);
    if (Y < top || Y > top + 17) continue;
    const int dx = X - right;
    if (dx >= -36 && dx <= -8) {
      g.state = 3;  // 清除
      reset_fun_graph(w, k);
    } else if (dx >= -68 && dx <= -40) {
      g.state = 2;  // 停止
    } else if (dx >= -100 && dx <= -72) {
      g.state = 1;  // 记录: the clock starts again from 0
      if (w.bl_tab.count > 0) {
        w.bl_tab.items[0].value = "0";
        w.bl_tab.items[0].init_value = "0";
      }
      g.time = 0.0;
      draw_fun_graph_frame(w, bmp, k);
      reset_fun_graph(w, k);
    }
  }
  return false;
}

void curve_origin_drag_to(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  if (!ed.curve_origin_drag || ed.curve_drag_index < 0 || ed.curve_drag_index >= fun_graph_count(w)) return;
  FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(ed.curve_drag_index)];
  TBitmap* bmp = w.fun_graph_bmp[static_cast<std::size_t>(ed.curve_drag_index)].get();
  // The origin stays on the curve's picture, where its handle is drawn and
  // can be grabbed again, however far the pointer goes.
  const float half_w = static_cast<float>(bmp ? bmp->Width() / 2 : 120);
  const float half_h = static_cast<float>(bmp ? bmp->Height() / 2 : 120);
  // Adds the step since the last call. From -60 a step of 200 gives 140, held at 120; moving back
  // 10 then gives 110 at once.
  g.origin_dx = std::clamp(g.origin_dx + static_cast<float>(X - ed.drag_x), -half_w, half_w);
  g.origin_dy = std::clamp(g.origin_dy + static_cast<float>(Y - ed.drag_y), -half_h, half_h);
  ed.drag_x = X;
  ed.drag_y = Y;
  draw_fun_graph_frame(w, bmp, ed.curve_drag_index);
}

}  // namespace circsim
