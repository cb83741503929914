#pragma once
// The window settings of a packed experiment, written into the executable
// as eight 32-bit values in this order after the experiment.
#include <cstdint>

namespace mechsim {

struct CompileSettings {
  std::int32_t full_screen = 0;      // 1 full screen, 0 with tool bar
  std::int32_t with_toolbar = 1;     // 1 with tool bar, 0 full screen
  std::int32_t settings_button = 1;
  std::int32_t realtime_button = 1;
  std::int32_t curve_button = 1;
  std::int32_t run_buttons = 1;      // run, stop and pause
  std::int32_t show_time = 1;
  std::int32_t exit_button = 1;
};
static_assert(sizeof(CompileSettings) == 32);

}  // namespace mechsim
