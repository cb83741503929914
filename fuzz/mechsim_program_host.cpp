// The mechanics laboratory's program host running a document's clock and
// click programs. The first byte picks the program kind; the rest is the
// program. Every service is a no-op (the default exit ends the process).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "mechsim/scripting/program_host.h"
#include "mechsim/scripting/program_keywords.h"

using namespace common;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  allbl bl(512);  // the laboratory has 10001; a small table keeps the runs fast
  allcx cx(4);
  reset_bl_tab(bl);
  reset_cx_tab(cx);
  cx_error_record error;
  zx_record zx;
  mechsim::ProgramHost host(bl, cx, error, zx);
  host.exit_fn = [] {};
  host.show_editor_fn = [](int, int, const AnsiString&) { return true; };
  host.document_path_fn = [] { return AnsiString("/lab/docs/one.mec"); };

  const int n = data[0] & 1;
  std::string_view text = fuzz_support::bytes_of(data + 1, size - 1);
  cx_record& prog = cx.items[static_cast<std::size_t>(n)];
  prog.line_count = 0;
  while (!text.empty() && prog.line_count < cx_max_lines) {
    const std::size_t end = text.find('\n');
    prog.lines[static_cast<std::size_t>(prog.line_count++)] = AnsiString(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  if (cx.count <= n) cx.count = n + 1;
  mechsim::translate_program_keywords(cx);
  if (n == 0) host.run_frame_program();
  else host.run_click_program(0, true);
  return 0;
}
