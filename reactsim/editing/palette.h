#pragma once
// The parts box: its two groups of part buttons, what each one chooses, and
// the size choices of the parts that come in several sizes or styles.
#include <cstdint>
#include <vector>

#include "reactsim/model/world.h"

namespace reactsim {

struct SizeChoice {
  int32_t type, variant;
  const char* hint;
};

struct PaletteButton {
  const char* hint;
  int32_t type, variant;  // set on click (type 0: the button opens sizes)
  std::vector<SizeChoice> sizes;
};

struct PaletteGroup {
  const char* caption;
  std::vector<PaletteButton> buttons;
};

// "反应器件" and "辅助器件", in the order of their buttons.
const std::vector<PaletteGroup>& palette_groups();

// Width and height of the size palette of a button with sizes.
void size_palette_extent(const PaletteButton& b, int& width, int& height);

// A click on a part button without sizes, or a choice of the size palette.
inline void choose_part(World& w, int32_t type, int32_t variant) {
  w.palette_type = type;
  w.palette_variant = variant;
}

// The arrow button: nothing chosen.
inline void clear_palette(World& w) { w.palette_type = w.palette_variant = 0; }

// Where the size palette of a part button opens. Positions are screen
// pixels for the main window and the floating window, and parent-relative
// for the rest: `container` is the bar or window holding the parts box,
// `box` the parts box in it, `bar_top` the outlook bar in the box and
// `button` the part button in its group.
struct SizePalettePlace {
  bool docked = true;
  int main_left = 0, main_top = 0, main_width = 0;
  int container_left = 0, container_top = 0;
  int box_left = 0, box_top = 0;
  int bar_top = 0;
  int button_left = 0, button_top = 0;
  bool second_group = false;  // the iron stand, glass rod and pH paper
  int palette_width = 0;
};
struct PalettePoint {
  int left, top;
};
// Right of the button; left of it (its right edge 28 px short of that place)
// when that place lies right of the main window's middle.
PalettePoint size_palette_position(const SizePalettePlace& p);

}  // namespace reactsim
