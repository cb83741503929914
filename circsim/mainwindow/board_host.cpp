/*
 * Answers the drawing board from the main window's position and canvas image, and passes the
 * renderer's overlay call on to the board. Showing the board stops the main window's tick and
 * closing it starts the tick again.
 */
#include "circsim/mainwindow/board_host.h"

#include "circsim/mainwindow/main_form.h"

namespace circsim {

common::DrawingBoardOptions circuit_board_options() {
  common::DrawingBoardOptions o;
  o.overlay_min_width = 0;
  o.overlay_min_height = 0;
  o.erasers = {{"大", 14}, {"中", 9}, {"小", 3}};
  o.eraser_shape = common::EraserShape::centred;
  o.eraser_dot_on_press = false;
  o.arm_pen_on_show = false;
  o.redraw_on_close = true;
  o.show_strokes_caption = "    显示笔迹";
  return o;
}

void MainWindowBoardHost::redraw() { form_.redraw(); }

int MainWindowBoardHost::image_width() const { return form_.Image1->Width; }

int MainWindowBoardHost::image_height() const { return form_.Image1->Height; }

TRect MainWindowBoardHost::window_bounds() const {
  return TRect{form_.Left, form_.Top, form_.Left + form_.Width, form_.Top + form_.Height};
}

void MainWindowBoardHost::set_image_cursor(TCursor cursor) { form_.Image1->Cursor = cursor; }

void MainWindowBoardHost::board_shown() { form_.Timer1->Enabled = false; }

void MainWindowBoardHost::board_closed() {
  // FormClose has set `closing` and stopped the tick by then; starting it again would run ticks on
  // a window being taken down.
  if (!form_.closing) form_.Timer1->Enabled = true;
}

// Form43 stays null until TForm1::drawing_board makes it, so earlier repaints draw no overlay.
void MainWindowBoardHost::draw_board_bmp(TCanvas& canvas) {
  // During a stroke the canvas handlers put the board over the repainted circuit.
  if (form_.Form43 && !form_.Form43->is_stroking()) form_.Form43->draw_board_to(&canvas);
}

}  // namespace circsim
