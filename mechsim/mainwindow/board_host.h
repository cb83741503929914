#pragma once
// What the drawing board asks of the main window: the scene's redraw (after
// the board is cleared), the canvas size, where the window stands (the board
// opens beside it) and the canvas cursor.
#include "common/dialogs/drawing_board.h"

namespace mechsim {

class TForm1;

class MainWindowBoardHost : public common::DrawingBoardHost {
public:
  explicit MainWindowBoardHost(TForm1& form) : form_(form) {}
  void redraw() override;
  int image_width() const override;
  int image_height() const override;
  TRect window_bounds() const override;
  void set_image_cursor(TCursor cursor) override;

private:
  TForm1& form_;
};

}  // namespace mechsim
