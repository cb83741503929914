#include "mechsim/dialogs/data/drawing_board_port.h"

namespace mechsim {

common::DrawingBoardOptions mechsim_drawing_board_options() {
  common::DrawingBoardOptions o;
  o.overlay_from_image = false;
  o.overlay_min_height = 900;
  o.place_dx = 10;
  o.place_dy = 100;
  o.select_boxes_on_show = false;
  return o;
}

void DrawingBoardWindow::draw_board_to_canvas() {
  TCanvas* c = canvas_ ? canvas_() : nullptr;
  if (c) board_.draw_board_to(c);
}

void DrawingBoardWindow::mouse_move(int x, int y) {
  if (!board_.is_stroking()) return;
  board_.board_mouse_move(x, y);
  draw_board_to_canvas();
}

}  // namespace mechsim
