#pragma once
// The shared drawing board with the mechanics laboratory's options, and the
// port through which the frame loop and the run control reach it.
#include <functional>

#include "common/dialogs/drawing_board.h"
#include "mechsim/ports/drawing_board.h"

namespace mechsim {

// 1200 x 900 overlay whatever the canvas size; opens 10 pixels right of and
// 100 below the main window's corner; the width and size boxes keep the
// user's last choice between shows.
common::DrawingBoardOptions mechsim_drawing_board_options();

// The board as the world's DrawingBoard port. `board` gives the board once
// it is made and null before: a board never opened has no tool chosen and
// nothing drawn, and the port does not make it. `canvas` gives the canvas the
// overlay is painted on (null: nothing is painted).
class DrawingBoardWindow : public DrawingBoard {
public:
  DrawingBoardWindow(std::function<common::TForm43*()> board, std::function<TCanvas*()> canvas)
      : board_(std::move(board)), canvas_(std::move(canvas)) {}
  int pen_mode() const override;
  int eraser_mode() const override;
  int cursor() const override;
  void draw_board_to_canvas() override;
  void mouse_down(int x, int y) override;
  // The stroke shows on the canvas as it is drawn.
  void mouse_move(int x, int y) override;
  void mouse_up(int x, int y) override;
  void Close() override;

private:
  std::function<common::TForm43*()> board_;
  std::function<TCanvas*()> canvas_;
};

}  // namespace mechsim
