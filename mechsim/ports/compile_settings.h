#pragma once
// The window settings of a packed experiment, written into the executable
// as eight 32-bit values in this order after the experiment.
#include <array>
#include <cstdint>

namespace mechsim {

struct CompileSettings {
  std::int32_t full_screen = 0;   // 1 full screen, 0 with tool bar
  std::int32_t with_toolbar = 1;  // 1 with tool bar, 0 full screen
  std::int32_t settings_button = 1;
  std::int32_t realtime_button = 1;
  std::int32_t curve_button = 1;
  std::int32_t run_buttons = 1;  // run, stop and pause
  std::int32_t show_time = 1;
  std::int32_t exit_button = 1;

  // Full screen was chosen, or no tool bar: the player shows the experiment alone.
  bool shows_full_screen() const { return full_screen != 0 || with_toolbar == 0; }

  // The eight values in their stored order, and back.
  std::array<std::int32_t, 8> values() const {
    return {full_screen,  with_toolbar, settings_button, realtime_button,
            curve_button, run_buttons,  show_time,       exit_button};
  }
  static CompileSettings of_values(const std::array<std::int32_t, 8>& v) {
    return CompileSettings{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
  }
};
static_assert(sizeof(CompileSettings) == 32);

}  // namespace mechsim
