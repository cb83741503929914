/*
 * Passes mouse, drawing and state calls on to the drawing board, asking for the board afresh each
 * time. While there is none, the state queries answer 0 and the other calls do nothing. A move
 * during a stroke reaches the board first and is then painted on the canvas.
 */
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

int DrawingBoardWindow::pen_mode() const {
  const common::TForm43* b = board_();
  return b ? b->pen_state : 0;
}

int DrawingBoardWindow::eraser_mode() const {
  const common::TForm43* b = board_();
  return b ? b->eraser_state : 0;
}

int DrawingBoardWindow::cursor() const {
  const common::TForm43* b = board_();
  return b ? b->cursor_id : 0;
}

void DrawingBoardWindow::draw_board_to_canvas() {
  const common::TForm43* b = board_();
  // The canvas function is called only when there is a board and the function is set, since
  // calling an empty std::function throws.
  TCanvas* c = b && canvas_ ? canvas_() : nullptr;
  if (c) b->draw_board_to(c);
}

void DrawingBoardWindow::mouse_down(int x, int y) {
  if (common::TForm43* b = board_()) b->board_mouse_down(x, y);
}

void DrawingBoardWindow::mouse_move(int x, int y) {
  common::TForm43* b = board_();
  // Moves outside a stroke end here and cost no repaint.
  if (!b || !b->is_stroking()) return;
  b->board_mouse_move(x, y);
  draw_board_to_canvas();
}

void DrawingBoardWindow::mouse_up(int x, int y) {
  if (common::TForm43* b = board_()) b->board_mouse_up(x, y);
}

void DrawingBoardWindow::Close() {
  if (common::TForm43* b = board_()) b->Close();
}

}  // namespace mechsim
