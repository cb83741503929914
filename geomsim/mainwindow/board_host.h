#pragma once
// What the drawing board asks of the main window: its repaint (which lays
// the overlay over the page), the canvas size, where the window stands and
// the canvas cursor.
#include "common/dialogs/drawing_board.h"
#include "geomsim/mainwindow/main_form.h"

namespace geomsim {

class BoardHost : public common::DrawingBoardHost {
public:
  explicit BoardHost(TForm1& form) : form_(form) {}
  void redraw() override { form_.redraw_all(); }
  int image_width() const override { return form_.Image1->Width; }
  int image_height() const override { return form_.Image1->Height; }
  TRect window_bounds() const override {
    return TRect{form_.Left, form_.Top, form_.Left + form_.Width, form_.Top + form_.Height};
  }
  void set_image_cursor(TCursor cursor) override { form_.Image1->Cursor = cursor; }
  void board_closed() override { form_.redraw_all(); }

private:
  TForm1& form_;
};

}  // namespace geomsim
