#pragma once

namespace mechsim {

// What the engine asks of the drawing board, the free-hand overlay window.
class DrawingBoard {
public:
  virtual ~DrawingBoard() = default;

  // 0 off, 1 armed, 2 a stroke in progress.
  virtual int pen_mode() const { return 0; }
  virtual int eraser_mode() const { return 0; }
  // The cursor the canvas shows while a tool is chosen (0: the default).
  virtual int cursor() const { return 0; }
  // Paints the board's overlay over the canvas; nothing without an overlay.
  virtual void draw_board_to_canvas() {}
  // The canvas's mouse (canvas pixels) while one of the board's tools is
  // chosen: a press starts a stroke, a move continues it, a release ends it.
  virtual void mouse_down(int /*x*/, int /*y*/) {}
  virtual void mouse_move(int /*x*/, int /*y*/) {}
  virtual void mouse_up(int /*x*/, int /*y*/) {}
  virtual void Close() {}

  bool tool_chosen() const { return pen_mode() != 0 || eraser_mode() != 0; }
  bool stroke_in_progress() const { return pen_mode() == 2 || eraser_mode() == 2; }
};

}  // namespace mechsim
