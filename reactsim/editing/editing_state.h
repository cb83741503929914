#pragma once
// The bench editor's own state beside the world: what a press, a drag and
// the second press of a tube need to remember. The main window and the
// player both keep one next to their world and hand it to the editing
// routines.
#include <array>
#include <cstdint>

namespace reactsim {

struct EditingState {
  int32_t tube_pending = 0;          // 1 between the two presses that lay a tube
  int32_t drag_dx = 0, drag_dy = 0;  // grab point relative to the object's centre
  // A grabbed corner of a button, wood block or picture: the size and
  // position of the item at the press.
  int32_t grab_width = 0, grab_height = 0, grab_x = 0, grab_y = 0;
  int32_t screen_move_mode = 0;      // 1: a drag pans the whole bench
  int32_t press_x = 0, press_y = 0;  // where the left button went down
  int32_t last_x = 0, last_y = 0;    // the previous point of the drag
  int32_t moved = 0;                 // the held button has moved since the press
  int32_t snapshot_pending = 0;      // the release takes an undo snapshot
  // The bench picture's size: a drag keeps the point it holds, and every
  // member of a dragged band, on it (0: no limit).
  int32_t page_width = 0, page_height = 0;
  // The rubber band of a press that hit nothing: x1, y1, x2, y2.
  std::array<int32_t, 4> rubber_band{};
  // Significant digits of variable values shown in annotation texts.
  int32_t bl_show_digits = 3;
};

}  // namespace reactsim
