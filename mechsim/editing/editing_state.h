#pragma once
// The main window's editing state: mouse, drag, pick and the in-place value
// editor. Not part of the world: nothing of it is stored or simulated.
#include <cstdint>
#include <memory>

#include "platform/vcl/ansistring.h"

class TBitmap;

namespace mechsim {

struct EditingState {
  int drag_handle = 0;
  int anchor_x = 0, anchor_y = 0;
  int grab_dx = 0, grab_dy = 0;
  std::uint8_t left_down = 0, world_open = 0, placing_origin = 0, creating = 0, box_open = 0;
  std::uint8_t click_phase = 0;
  // Where the left button went down, and whether the pointer has left that
  // point since: a release without it was a click, which moves nothing.
  int press_x = 0, press_y = 0;
  std::uint8_t dragged = 0;
  double first_x = 0, first_y = 0, second_x = 0, second_y = 0;
  // Entries from 1: the picks of the measuring tools (1 to 3); the first
  // object of a spring, string, rope or rod; a rope's pulleys from entry 2,
  // as many as its path holds, then its last object.
  static constexpr int kPickEntries = 2 + 20 + 1;
  int pick_index[kPickEntries]{}, pick_kind[kPickEntries]{};
  double pick_x = 0, pick_y = 0;
  int last_mouse_x = 0, last_mouse_y = 0;
  int mouse_skip_count = 0;
  int main_closing = 0;
  AnsiString edit_var_name{};
  int body_kind = 1;  // sub-kind tool 1 places: 1 body, 2 slider, 3 plate, 4 slope
  // Wood textures of a plate or slope resize, from the press to the release.
  std::shared_ptr<TBitmap> wood_bitmap1, wood_bitmap2;
  // The object picked by the measurement tools 101 and 104.
  int measure_target = 0;
};

}  // namespace mechsim
