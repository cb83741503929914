#pragma once
// Drawing of curve objects on their bitmaps, apart from the world tables
// (the canvas header and the world headers are kept out of each other's way).
#include "platform/vcl/types.h"

class TBitmap;
class TFont;

namespace mechsim {

struct FunGraphFrame {
  double plot_origin_x;  // pixels from the bitmap's left edge to (0, 0)
  double plot_origin_y;  // pixels from the bitmap's bottom edge to (0, 0)
  double x_per_grid;
  double y_per_grid;
  TColor back_colour;
  TColor axis_colour;
  int line_width;           // pen width of the grid
  const TFont* label_font;  // null keeps the bitmap's font
};

// Background, grid, axes and scale labels of an empty plot.
void paint_fun_graph_frame(TBitmap& bitmap, const FunGraphFrame& frame);
// Grid colour: per byte (background div 4) x 3 + (axis div 4); the fourth
// byte is the background's.
TColor fun_graph_grid_colour(TColor back, TColor axis);
int bitmap_height(const TBitmap& bitmap);
// One curve segment between two bitmap pixels, pen 2 pixels wide.
void paint_fun_graph_segment(TBitmap& bitmap, int x0, int y0, int x1, int y1, TColor colour);

}  // namespace mechsim
