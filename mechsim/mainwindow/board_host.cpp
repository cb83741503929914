/*
 * Forwards the drawing board's requests to the main window's canvas control and to its world's
 * renderer; sizes and bounds are read afresh on each call, so a resize needs no notice here.
 */
#include "mechsim/mainwindow/board_host.h"

#include "mechsim/mainwindow/main_form.h"

namespace mechsim {

void MainWindowBoardHost::redraw() {
  if (form_.world) form_.world->ports.renderer->redraw();
}

int MainWindowBoardHost::image_width() const { return form_.Image1->Width; }

int MainWindowBoardHost::image_height() const { return form_.Image1->Height; }

TRect MainWindowBoardHost::window_bounds() const {
  return Rect(form_.Left, form_.Top, form_.Left + form_.Width, form_.Top + form_.Height);
}

void MainWindowBoardHost::set_image_cursor(TCursor cursor) { form_.Image1->Cursor = cursor; }

}  // namespace mechsim
