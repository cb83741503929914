/*
 * Supplies ready actions for script statements and the keyword pairs that turn Chinese words into
 * the interpreter's English ones. An action receives a StatementCall, takes its argument either
 * from the blank-free line or from the line as written, calls the host, and returns a result: go
 * on to the next line, end the run, or fail with a code. The actions keep no state of their own;
 * what they need comes in through the call. The keyword lists are built afresh on each call, and
 * the order of their pairs matters.
 */
#include "common/interp/statements.h"

#include <algorithm>

#include "common/interp/doc_paths.h"
#include "common/interp/executor.h"
#include "common/interp/text_scan.h"

namespace common {

// Reads the blank-free line and stops at the first ")", so it suits arguments without parentheses
// of their own. Without a ")" it runs to the end of the line; it is empty when no "(" directly
// follows the word.
std::string_view StatementCall::argument() const {
  std::string_view rest = bare.substr(std::min(bare.size(), word.size()));
  if (rest.empty() || rest.front() != '(') return {};
  rest.remove_prefix(1);
  return rest.substr(0, rest.find(')'));
}

// Reads the line as written, because names may hold blanks, and cuts at the last ")", so they may
// hold parentheses too: hide(ball (2)) gives "ball (2)", where argument() would give "ball(2". The
// trimmed line must be at least as long as the word, or substr throws.
std::string_view StatementCall::name_argument() const {
  std::string_view t = trim_view(stored).substr(word.size());
  t = trim_view(t);
  if (t.empty() || t.front() != '(') return {};
  t.remove_prefix(1);
  const std::size_t close = t.rfind(')');
  return close == std::string_view::npos ? t : t.substr(0, close);
}

namespace {

using R = StatementResult;

// A missing document is an error, but a file that cannot be resolved is passed over and the run
// goes on.
R play_sound(StatementCall& c) {
  const AnsiString doc = c.host.document_path();
  if (doc.IsEmpty()) return R::fail(cx_err_missing);
  std::string file;
  if (cx_resolve_in_folder(cx_document_folder(doc.str()), c.argument(), true, file)) c.host.play_sound(file);
  return R::next();
}

// The order of the tests matters: a web address is opened before the document path is asked for,
// so it works in an unsaved document too. Empty or unresolved targets and executable files are
// skipped without an error code.
R open_target(StatementCall& c) {
  if (!c.options.allow_open) return R::next();
  const std::string target(c.argument());
  if (target.empty()) return R::next();
  if (cx_is_web_address(target)) {
    c.host.shell_open(target);
    return R::next();
  }
  const AnsiString doc = c.host.document_path();
  if (doc.IsEmpty()) {
    // Without a saved document there is no folder to look in.
    if (c.interpreter.profile().unsaved_open_message) c.host.show_message("请先保存当前的实验。");
    return R::next();
  }
  std::string file;
  if (!cx_resolve_in_folder(cx_document_folder(doc.str()), target, false, file)) return R::next();
  if (c.host.is_own_document(file)) {
    // The program belongs to the document being replaced: it ends here.
    c.host.open_own_document(file);
    return R::end_run();
  }
  if (!cx_is_executable_file(file)) c.host.shell_open(file);
  return R::next();
}

// Cannot use argument(), which stops at the first ")". For drawdot(2*(1+1),3) only the final ")"
// is dropped, and the first comma splits the rest into "2*(1+1)" and "3".
R draw_dot(StatementCall& c) {
  const std::string_view rest = c.bare.substr(std::min(c.bare.size(), c.word.size()));
  std::string_view arg = rest.empty() ? rest : rest.substr(1);
  if (!arg.empty() && arg.back() == ')') arg.remove_suffix(1);
  const std::size_t comma = arg.find(',');
  double x = 0, y = 0;
  if (comma == std::string_view::npos || !c.interpreter.eval_bl_expression(arg.substr(0, comma), x) ||
      !c.interpreter.eval_bl_expression(arg.substr(comma + 1), y))
    return R::fail(cx_err_point);
  c.host.draw_dot(x, y);
  return R::next();
}

R set_visible(StatementCall& c, bool visible) {
  if (!c.host.set_visible(AnsiString(c.name_argument()), visible)) return R::fail(cx_err_missing);
  return R::next();
}

}  // namespace

// constinit guarantees that these actions are set up before any dynamic initialisation, so a
// static object in another source file can refer to them while it is being built.
constinit const StatementAction PLAY_SOUND{.run = &play_sound, .arguments = ArgumentText::names};
constinit const StatementAction OPEN_TARGET{.run = &open_target, .arguments = ArgumentText::names};
constinit const StatementAction IGNORE_OPEN{.run = [](StatementCall&) { return R::next(); },
                                            .arguments = ArgumentText::names};
constinit const StatementAction BEEP{.run = [](StatementCall& c) {
  c.host.beep();
  return R::next();
}};
constinit const StatementAction PAUSE{.run = [](StatementCall& c) {
  c.host.pause();
  return R::next();
}};
constinit const StatementAction STOP{.run = [](StatementCall& c) {
  c.host.stop();
  return R::next();
}};
constinit const StatementAction RUN{.run = [](StatementCall& c) {
  c.host.run();
  return R::next();
}};
constinit const StatementAction FLASH{.run =
                                          [](StatementCall& c) {
                                            c.host.flash(AnsiString(c.argument()));
                                            return R::next();
                                          },
                                      .arguments = ArgumentText::names};
constinit const StatementAction START_CLOCK{.run = [](StatementCall& c) {
  c.host.start_clock();
  return R::next();
}};
constinit const StatementAction PAUSE_CLOCK{.run = [](StatementCall& c) {
  c.host.pause_clock();
  return R::next();
}};
constinit const StatementAction STOP_CLOCK{.run = [](StatementCall& c) {
  c.host.stop_clock();
  return R::next();
}};
constinit const StatementAction DRAW_DOT{.run = &draw_dot, .arguments = ArgumentText::point};
constinit const StatementAction HIDE{.run = [](StatementCall& c) { return set_visible(c, false); },
                                     .arguments = ArgumentText::names};
constinit const StatementAction SHOW{.run = [](StatementCall& c) { return set_visible(c, true); },
                                     .arguments = ArgumentText::names};
// Ending the run as well keeps later lines from executing after the host was told to exit.
constinit const StatementAction EXIT_PROGRAM{.run = [](StatementCall& c) {
  c.host.exit_program();
  return R::end_run();
}};

std::vector<Keyword> core_keywords() {
  using P = KeywordPlace;
  // 结束判断 contains 判断, so its pair has to come first; the other way round would leave 结束if.
  return {
      {"结束判断", "endif", P::statement},
      {"判断", "if", P::statement},
      {":如果", "", P::if_label},
      {"则执行", "", P::if_tail},
      {"和", "&&", P::condition},
      {"或", "||", P::condition},
      {"播放声音", "playsnd", P::statement},
      {"打开", "open", P::statement},
      {"简单发声", "beep", P::statement},
  };
}

std::vector<Keyword> run_control_keywords() {
  using P = KeywordPlace;
  std::vector<Keyword> k = core_keywords();
  k.insert(k.end(), {{"暂停", "pause", P::statement},
                     {"停止", "stop", P::statement},
                     {"重新运行", "rerun", P::statement},
                     {"退出", "exit", P::statement}});
  return k;
}

}  // namespace common
