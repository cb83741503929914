#pragma once
#include "common/dialogs/drawing_board.h"
#include "reactsim/mainwindow/main_form.h"

namespace reactsim {

// What the drawing board asks of the window: the full repaint (which lays
// the strokes over the bench), the bench's size, where the window stands.
class BoardHost : public common::DrawingBoardHost {
public:
  explicit BoardHost(TForm1& form) : f(form) {}
  void redraw() override { f.redraw(); }
  int image_width() const override { return f.Image1->Width; }
  int image_height() const override { return f.Image1->Height; }
  TRect window_bounds() const override { return Rect(f.Left, f.Top, f.Left + f.Width, f.Top + f.Height); }
  void set_image_cursor(TCursor cursor) override { f.Image1->Cursor = cursor; }

private:
  TForm1& f;
};

}  // namespace reactsim
