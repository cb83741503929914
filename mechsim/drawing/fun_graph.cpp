/*
 * Samples named world variables and joins successive samples into curves on the bitmap of each
 * slot. reset_fun_graph paints the empty frame and stores the present values as previous ones;
 * plot_fun_graph then reads new values, draws from previous to current and makes the current ones
 * previous. Reset therefore has to come before the first plot, or the first segment starts from
 * stale values. Both walk the slots of fun_graph_tab up to the first one not in use.
 */
#include "mechsim/drawing/fun_graph.h"

#include <algorithm>
#include <cmath>

#include "mechsim/drawing/fun_graph_canvas.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/ports.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

// The bitmap of curve slot i; null before the main window made the pictures.
TBitmap* fun_graph_bitmap(World& w, int i) { return w.fun_graph_bitmaps[i]; }

bool in_use(World& w, int i) { return w.fun_graph_tab[i].in_use != 0; }

// One constant-zero name is not enough: a variable plotted against zero still draws a line along
// an axis.
bool curve_empty(const FUN_GRAPH& g, int j) {
  return is_constant_zero_name(g.x_var[j]) && is_constant_zero_name(g.y_var[j]);
}

// Bitmap pixel of a plot value, plus 0.5, truncated; held within a range no
// bitmap reaches (values are not limited: the bitmap's edge cuts the line).
int to_pixel(double v) {
  // clamp would let a NaN through, and converting it to int is undefined. A zero scale with a zero
  // value gives such a 0/0.
  if (std::isnan(v)) return -1000000;
  return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}
int plot_px(const FUN_GRAPH& g, double x) {
  return to_pixel(g.plot_origin_x + x / g.x_per_grid * fun_graph_grid + 0.5);
}
// Bitmap rows count downwards, hence the subtraction from h: h = 200, origin 20 and one grid unit
// up give 200 - 20 - 30 + 0.5, cut to 150.
int plot_py(const FUN_GRAPH& g, int h, double y) {
  return to_pixel(h - g.plot_origin_y - y / g.y_per_grid * fun_graph_grid + 0.5);
}

}  // namespace

bool is_constant_zero_name(const AnsiString& name) { return name == "数值0" || name == "NULL"; }

double curve_coordinate_value(World& w, const AnsiString& name) {
  if (is_constant_zero_name(name)) return 0;
  const int k = find_bl_index(w.bl_tab, name);
  if (k < 0) return 0;
  double v = 0;
  if (!TryStrToFloat(w.bl_tab.items[static_cast<std::size_t>(k)].value, v)) return 0;
  return v;
}

void draw_fun_graph_frame(World& w, TBitmap* bitmap, int slot) {
  if (!bitmap || slot < 0 || slot >= FUN_GRAPH_CAP) return;
  const FUN_GRAPH& g = w.fun_graph_tab[slot];
  // Positional initialisation: the order must match FunGraphFrame, where swapped neighbours of the
  // same type would still compile.
  FunGraphFrame f{g.plot_origin_x, g.plot_origin_y, g.x_per_grid, g.y_per_grid,
                  g.back_colour,   g.axis_colour,   w.line_width, w.ports.main_window->curve_label_font()};
  paint_fun_graph_frame(*bitmap, f);
}

void reset_fun_graph(World& w) {
  for (int i = 0; i < FUN_GRAPH_USABLE && in_use(w, i); ++i) {
    draw_fun_graph_frame(w, fun_graph_bitmap(w, i), i);
    FUN_GRAPH& g = w.fun_graph_tab[i];
    for (int j = 0; j < 5; ++j) {
      if (curve_empty(g, j)) continue;
      g.prev_x[j] = curve_coordinate_value(w, g.x_var[j]);
      g.prev_y[j] = curve_coordinate_value(w, g.y_var[j]);
    }
  }
}

void plot_fun_graph(World& w) {
  for (int i = 0; i < FUN_GRAPH_USABLE && in_use(w, i); ++i) {
    TBitmap* bitmap = fun_graph_bitmap(w, i);
    const int h = bitmap ? bitmap_height(*bitmap) : 0;
    FUN_GRAPH& g = w.fun_graph_tab[i];
    for (int j = 0; j < 5; ++j) {
      if (curve_empty(g, j)) continue;
      g.cur_x[j] = curve_coordinate_value(w, g.x_var[j]);
      g.cur_y[j] = curve_coordinate_value(w, g.y_var[j]);
      if (bitmap)
        paint_fun_graph_segment(*bitmap, plot_px(g, g.prev_x[j]), plot_py(g, h, g.prev_y[j]), plot_px(g, g.cur_x[j]),
                                plot_py(g, h, g.cur_y[j]), g.curve_colour[j]);
      // Done even without a bitmap, so that a later segment starts from the latest sample.
      g.prev_x[j] = g.cur_x[j];
      g.prev_y[j] = g.cur_y[j];
    }
  }
}

}  // namespace mechsim
