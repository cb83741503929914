#pragma once
// The drawing board over the circuit canvas: what the board asks of the
// main window (the redraw, the canvas size, where the window stands, the
// canvas cursor, the tick stopped while it is shown) and the overlay the
// repaint draws (the renderer's board port).
#include "circsim/ports/neighbours.h"
#include "common/dialogs/drawing_board.h"

namespace circsim {

class TForm1;

// The circuits' options of the drawing board.
common::DrawingBoardOptions circuit_board_options();

class MainWindowBoardHost : public common::DrawingBoardHost, public BoardPort {
public:
  // The board is the window's own, drawn only once it has been made.
  explicit MainWindowBoardHost(TForm1& form) : form_(form) {}
  void redraw() override;
  int image_width() const override;
  int image_height() const override;
  TRect window_bounds() const override;
  void set_image_cursor(TCursor cursor) override;
  void board_shown() override;
  void board_closed() override;
  void draw_board_bmp(TCanvas& canvas) override;

private:
  TForm1& form_;
};

}  // namespace circsim
