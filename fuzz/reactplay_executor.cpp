// Event programs of a packed experiment through the player's executor: every
// run ends, with success or one of the executor's error codes at a line of
// the program.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "reactplay/executor/run_program_old.h"
#include "reactplay/mainwindow/player_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<reactsim::World> w = reactplay::make_player_world();
  if (size == 0) return 0;
  const int program = data[0] % 3;
  const std::string_view text = fuzz_support::bytes_of(data + 1, size - 1);
  reactsim::reset_variables(w->bl_tab);
  reactsim::reset_programs(w->cx_tab);
  const char* names[] = {"n", "m", "停止计数"};
  for (int i = 0; i < 3; ++i) {
    w->bl_tab.items[static_cast<std::size_t>(i + 1)].name = names[i];
    w->bl_tab.items[static_cast<std::size_t>(i + 1)].value = "0";
  }
  w->bl_tab.count = 4;
  // Few lines, so that the bound on jumps back keeps a run short.
  auto& rec = w->cx_tab.items[static_cast<std::size_t>(program)];
  int lines = 0;
  for (std::size_t at = 0; at <= text.size() && lines < 12;) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    rec.lines[static_cast<std::size_t>(lines++)] = AnsiString(std::string(text.substr(at, end - at)));
    at = end + 1;
  }
  rec.line_count = lines;
  w->cx_error = {};
  const int r = reactplay::run_program_old(*w, program);
  if (r != 0 && r != 1) fuzz_support::broken("result neither 0 nor 1");
  if (r == 0) {
    const int c = w->cx_error.code;
    if (c != 1 && c != 5 && c != 30 && c != 31 && c != 40 && c != 41) fuzz_support::broken("unknown error code");
    if (w->cx_error.program != program || w->cx_error.line < 0 || w->cx_error.line >= lines)
      fuzz_support::broken("error outside the program");
  }
  return 0;
}
