/*
 * Runs a stored event program line by line, straight from its text. run_program_old holds the line
 * index; Run::step sorts each line by its opening word and returns the next index, or -1 after
 * fail has filled w.cx_error. Block heads either enter their block or search forward for the
 * matching end line, and a loop's end line searches back for its head, whose condition is then
 * evaluated again. Lines that match no known word go to the interpreter as assignments.
 */
#include "reactplay/executor/run_program_old.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "common/interp/executor.h"
#include "common/interp/keywords.h"
#include "platform/win/misc.h"
#include "reactsim/scripting/script_profile.h"

namespace reactplay {

namespace {

using reactsim::World;

const common::ScriptProfile& executor_profile() {
  static const common::ScriptProfile p{
      .name = "reactplay",
      .capacity = reactsim::PLAYER_SCRIPT_CAPACITY,
      .dialect = reactsim::player_dialect(),
  };
  return p;
}

constexpr std::string_view kIf = "判断";
constexpr std::string_view kLoop = "循环";
constexpr std::string_view kEnd = "结束";
constexpr std::string_view kEndIf = "结束判断";
constexpr std::string_view kEndLoop = "结束循环";
constexpr std::string_view kBeep = "简单发声";
constexpr std::string_view kIgnored[] = {"暂停", "停止", "重新运行", "退出"};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text begins with the label, and the label's digits end where the
// label ends (结束判断1 does not begin 结束判断12).
bool begins_with_label(std::string_view text, std::string_view label) {
  if (!common::cx_starts_with(text, label)) return false;
  if (text.size() == label.size() || label.empty()) return true;
  return !(is_digit(label.back()) && is_digit(text[label.size()]));
}

// Leading and trailing blanks and control characters removed.
std::string_view trimmed(std::string_view s) {
  // The cast matters: UTF-8 bytes of Chinese text are negative where char is signed and would
  // otherwise be trimmed as blanks.
  auto weak = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!s.empty() && weak(s.front())) s.remove_prefix(1);
  while (!s.empty() && weak(s.back())) s.remove_suffix(1);
  return s;
}

struct Run {
  World& w;
  int program;
  const common::cx_record& rec;
  common::Interpreter& interp;
  int count;  // the line count, within the stored lines

  // Returns -1 so that step and block_head can pass it on directly as the next index.
  int fail(int code, int line) {
    w.cx_error.code = code;
    w.cx_error.program = program;
    w.cx_error.line = line;
    return -1;
  }

  // The next line index after a block head at `line`, or -1 on failure.
  int block_head(std::string_view bare, int line, bool loop) {
    const int bad = loop ? EXEC_LOOP_CONDITION : EXEC_IF_CONDITION;
    const std::size_t colon = bare.find(':');
    if (colon == std::string_view::npos) return fail(bad, line);
    const std::size_t open = bare.find('(', colon + 1);
    if (open == std::string_view::npos) return fail(bad, line);
    // Taking the last ')' keeps inner brackets within the condition: 判断1:((a+1)>2) yields (a+1)>2.
    const std::size_t close = bare.rfind(')');
    if (close == std::string_view::npos || close <= open) return fail(bad, line);
    // For 判断1:(...) the label is 判断1 and the end line sought is 结束判断1. Nested blocks are passed
    // over only because their labels differ.
    const std::string end_label = std::string(kEnd) + std::string(bare.substr(0, colon));
    const int r = interp.eval_cx_condition(bare.substr(open + 1, close - open - 1));
    if (r < 0) return fail(bad, line);
    // A true condition enters the block; a false one continues after the end line, so leaving a
    // loop this way does not count as a jump.
    if (r == 1) return line + 1;
    for (int m = line + 1; m < count; ++m)
      if (begins_with_label(trimmed(rec.lines[static_cast<std::size_t>(m)].str()), end_label)) return m + 1;
    return fail(loop ? EXEC_LOOP_NO_END : EXEC_IF_NO_END, line);
  }

  // Where a loop's end line at `line` continues: its head, or line 0.
  int loop_end(std::string_view bare, int line) const {
    // 结束循环2 leaves 循环2. The search may start at the end line itself, since that begins with 结束 and
    // cannot match.
    const std::string_view label = bare.substr(kEnd.size());
    for (int m = line; m >= 0; --m)
      if (begins_with_label(rec.lines[static_cast<std::size_t>(m)].str(), label)) return m;
    return 0;
  }

  // The next line index, or -1 when the line failed.
  int step(int line, int& jumps) {
    const AnsiString& stored = rec.lines[static_cast<std::size_t>(line)];
    if (stored.str().size() > EXEC_MAX_LINE) return fail(EXEC_EXCEPTION, line);
    // Blanks are removed in a copy, leaving the stored program as it is. bare points into work, so
    // it is valid only while work lives and is unchanged.
    AnsiString work = stored;
    common::cx_remove_blanks(work);
    const std::string_view bare = work.str();
    const std::string_view text = stored.str();
    if (common::cx_starts_with(bare, kIf)) return block_head(bare, line, false);
    if (common::cx_starts_with(bare, kLoop)) return block_head(bare, line, true);
    if (common::cx_starts_with(bare, kEndIf)) return line + 1;
    if (common::cx_starts_with(bare, kEndLoop)) {
      // jumps belongs to the whole run, so nested and successive loops draw on the same bound.
      if (++jumps > EXEC_MAX_JUMPS) return fail(EXEC_LOOP_CONDITION, line);
      return loop_end(bare, line);
    }
    if (common::cx_starts_with(bare, "//") || common::cx_starts_with(bare, "注释")) return line + 1;
    if (common::cx_is_statement(text, bare, kBeep)) {
      MessageBeep(0);
      return line + 1;
    }
    for (std::string_view word : kIgnored)
      if (common::cx_is_statement(text, bare, word)) return line + 1;
    if (bare.empty()) return line + 1;
    if (!interp.assign_bl(bare)) return fail(EXEC_ASSIGNMENT, line);
    return line + 1;
  }
};

}  // namespace

int run_program_old(World& w, int program) {
  if (program < 0 || program >= w.cx_tab.capacity()) return 1;
  const common::cx_record& rec = w.cx_tab.items[static_cast<std::size_t>(program)];
  common::zx_record zx;
  common::Interpreter interp(executor_profile(), w.bl_tab, w.cx_tab, w.cx_error, zx);
  interp.set_prepared_lines(false);
  // Limits the count to both sources: a line_count of 50 with 40 stored lines gives 40, and a
  // negative one gives 0, which runs nothing and succeeds.
  const int count = std::max(0, std::min<int>(rec.line_count, static_cast<int>(rec.lines.size())));
  Run run{w, program, rec, interp, count};
  int jumps = 0;
  for (int line = 0; line < count;) {
    // Stays -1 when step throws, so the run ends below with EXEC_EXCEPTION recorded for this line.
    int next = -1;
    try {
      next = run.step(line, jumps);
    } catch (...) { run.fail(EXEC_EXCEPTION, line); }
    if (next < 0) return 0;
    line = next;
  }
  return 1;
}

}  // namespace reactplay
