/*
 * Sets the drawing board's size and placement options, and answers its calls by reading or
 * changing the main form directly, so sizes and position are current at each call.
 */
#include "geomsim/mainwindow/board_host.h"

#include "geomsim/mainwindow/main_form.h"

namespace geomsim {

common::DrawingBoardOptions geometry_board_options(int tool_bar_height) {
  common::DrawingBoardOptions o;
  o.overlay_min_width = 0;
  o.overlay_min_height = 0;
  o.overlay_extra_width = 50;
  o.overlay_extra_height = 100;
  o.place_from_right = true;
  o.place_dx = 0;
  // A tool bar 30 px high gives 80, leaving a 50 px gap.
  o.place_dy = tool_bar_height + 50;
  o.eraser_shape = common::EraserShape::centred;
  o.redraw_on_close = true;
  return o;
}

void GeometryBoardHost::redraw() { form_.redraw_all(); }

int GeometryBoardHost::image_width() const { return form_.Image1->Width; }

int GeometryBoardHost::image_height() const { return form_.Image1->Height; }

TRect GeometryBoardHost::window_bounds() const {
  // TRect takes edges, not sizes: Left 100 with Width 800 gives a right edge of 900.
  return TRect{form_.Left, form_.Top, form_.Left + form_.Width, form_.Top + form_.Height};
}

void GeometryBoardHost::set_image_cursor(TCursor cursor) { form_.Image1->Cursor = cursor; }

}  // namespace geomsim
