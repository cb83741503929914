// Event programs as documents bring them, run by the interpreter under
// every laboratory's profile. The first byte picks the profile; the rest
// is the program, one line per line of text (at most the table's lines).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "circsim/scripting/script_profile.h"
#include "common/interp/executor.h"
#include "common/interp/expression.h"
#include "common/interp/host.h"
#include "common/interp/keywords.h"
#include "common/interp/vars.h"
#include "fuzz/fuzz_support.h"
#include "geomsim/scripting/script_profile.h"
#include "mechsim/scripting/script_profile.h"
#include "reactsim/scripting/script_profile.h"

using namespace common;

namespace {

// A host that offers every service and does nothing with it.
class quiet_host : public cx_host {
public:
  AnsiString document_path() override { return "/lab/docs/one.exp"; }
  bool set_visible(const AnsiString& name, bool) override { return name == "A"; }
};

void add_variable(allbl& t, const char* name, const char* value) {
  bl_record& r = t.items[static_cast<std::size_t>(t.count++)];
  r.name = name;
  r.value = value;
  r.init_value = value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const ScriptProfile* const profiles[] = {&geomsim::script_profile(), &mechsim::script_profile(),
                                           &circsim::script_profile(), &reactsim::script_profile()};
  const ScriptProfile& profile = *profiles[data[0] % 4];
  allbl bl(64);
  allcx cx(4);
  reset_bl_tab(bl);
  reset_cx_tab(cx);
  add_variable(bl, "x", "-3");
  add_variable(bl, "y", "2.5");
  add_variable(bl, "A.x", "1E-25");
  add_variable(bl, "v", "1.79769313486232E308");
  add_variable(bl, "s", "abc");

  std::string_view text = fuzz_support::bytes_of(data + 1, size - 1);
  cx_record& prog = cx.items[0];
  prog.line_count = 0;
  while (!text.empty() && prog.line_count < cx_max_lines) {
    const std::size_t end = text.find('\n');
    prog.lines[static_cast<std::size_t>(prog.line_count++)] = AnsiString(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  cx_error_record error;
  zx_record zx;
  Interpreter it(profile, bl, cx, error, zx);
  it.translate_cx_keywords(decimal_separator_kind_of(data[0] & 4 ? ',' : '.'));
  quiet_host host;
  const int r = it.run_cx(0, host);
  if (r != 0 && r != 1) fuzz_support::broken("run_cx gave neither 1 nor 0");
  if (r == 0 && error.code == 0) fuzz_support::broken("a failed run without an error code");

  // The chemistry player's expression dialect over the same lines.
  Expression chem(reactsim::player_dialect());
  for (int i = 0; i < prog.line_count && i < 16; ++i) {
    double v = 0;
    chem.eval_bl_expression(bl, prog.lines[static_cast<std::size_t>(i)].str(), v);
  }
  return 0;
}
