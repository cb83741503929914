#pragma once
// The drawing board over the geometry canvas: what the board asks of the
// main window (the redraw, the canvas size, where the window stands, the
// canvas cursor).
#include "common/dialogs/drawing_board.h"

namespace geomsim {

class TForm1;

// The geometry laboratory's options of the drawing board: the overlay is the
// canvas plus 50 by 100 pixels, the board opens at the window's right edge
// 50 pixels below the tool bar, the eraser is centred on the pointer.
common::DrawingBoardOptions geometry_board_options(int tool_bar_height);

class GeometryBoardHost : public common::DrawingBoardHost {
public:
  explicit GeometryBoardHost(TForm1& form) : form_(form) {}
  void redraw() override;
  int image_width() const override;
  int image_height() const override;
  TRect window_bounds() const override;
  void set_image_cursor(TCursor cursor) override;

private:
  TForm1& form_;
};

}  // namespace geomsim
