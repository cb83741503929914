#include "common/interp/executor.h"

#include <algorithm>
#include <cmath>

#include "common/interp/doc_paths.h"
#include "common/interp/keywords.h"
#include "common/interp/text_scan.h"
#include "platform/vcl/sysutils.h"

cx_interpreter::cx_interpreter(const cx_host_profile& profile, allbl& bl, allcx& cx,
                               cx_error_record& error, zx_record& zx)
    : profile_(profile), bl_(bl), cx_(cx), error_(error), zx_(zx), expr_(profile.dialect) {}

void cx_interpreter::translate_cx_keywords(int decimal_separator_kind) {
  ::translate_cx_keywords(cx_, profile_, decimal_separator_kind);
}

bool cx_interpreter::eval_bl_expression(std::string_view text, double& out) {
  return expr_.eval_bl_expression(bl_, text, out);
}

// ---- conditions -------------------------------------------------------------

int cx_interpreter::compare_cx(std::string_view text) {
  const std::string_view t = strip_enclosing_parens(text);
  std::size_t at = std::string_view::npos, len = 0;
  for (std::size_t i = 0; i < t.size() && at == std::string_view::npos; i += gbk_char_len(t, i)) {
    const std::string_view two = t.substr(i, 2);
    if (two == ">=" || two == "<=" || two == "!=") at = i, len = 2;
    else if (t[i] == '>' || t[i] == '<' || t[i] == '=') at = i, len = 1;
  }
  if (at == std::string_view::npos) return -1;  // no comparison at all
  double a = 0, b = 0;
  if (!eval_bl_expression(t.substr(0, at), a) || !eval_bl_expression(t.substr(at + len), b)) return -1;
  const std::string_view op = t.substr(at, len);
  if (op == ">") return a > b;
  if (op == "<") return a < b;
  if (op == ">=") return a >= b;
  if (op == "<=") return a <= b;
  if (op == "!=") return a != b;
  return std::fabs(a - b) < 0.01;
}

int cx_interpreter::eval_cx_condition(std::string_view text) {
  // Each level of parentheses scans the rest of the text again and recurses:
  // a condition whose depth times length exceeds the budget (far beyond any
  // line a program holds) is refused before it costs that much time or
  // stack.
  constexpr std::size_t work_budget = std::size_t(1) << 22;
  std::size_t depth_now = 0, max_depth = 0;
  for (const char c : text) {
    if (c == '(' && ++depth_now > max_depth) max_depth = depth_now;
    else if (c == ')' && depth_now > 0) --depth_now;
  }
  if (max_depth * text.size() > work_budget) return -1;
  const std::string_view t = strip_enclosing_parens(text);
  const std::string_view and_w = profile_.dialect.and_word, or_w = profile_.dialect.or_word;
  if (gbk_find(t, and_w) == std::string_view::npos && gbk_find(t, or_w) == std::string_view::npos)
    return compare_cx(t);
  // Parts at depth 0, combined strictly from left to right, all evaluated.
  bool value = true, any_split = false, bad = false;
  bool op_and = true;
  int depth = 0;
  std::size_t start = 0;
  const auto take = [&](std::string_view part) {
    const int r = eval_cx_condition(part);
    if (r < 0) bad = true;
    value = op_and ? (value && r == 1) : (value || r == 1);
  };
  for (std::size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    if (depth == 0 && (t.compare(i, and_w.size(), and_w) == 0 || t.compare(i, or_w.size(), or_w) == 0)) {
      const bool is_and = t.compare(i, and_w.size(), and_w) == 0;
      any_split = true;
      take(t.substr(start, i - start));
      op_and = is_and;
      i += is_and ? and_w.size() : or_w.size();
      start = i;
      continue;
    }
    i += gbk_char_len(t, i);
  }
  // The operators all sit inside parentheses that do not enclose the whole
  // text, such as (a>1&&b>2)+1>0: it is one comparison.
  if (!any_split) return compare_cx(t);
  take(t.substr(start));
  return bad ? -1 : (value ? 1 : 0);
}

bool cx_interpreter::assign_bl(std::string_view line) {
  // Assigned in place: the record keeps its buffers from line to line.
  zx_.statement.str().assign(line);
  const std::size_t eq = line.find('=');
  zx_.target_name.str().assign(line.substr(0, eq));
  zx_.expression.str().assign(eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1));
  // A line without "=" is no assignment, even when it names a variable.
  if (eq == std::string_view::npos) return false;
  const int idx = expr_.find_variable(bl_, zx_.target_name.str());
  if (idx < 0) return false;
  zx_.target = idx;
  double v = 0;
  std::string text;
  if (!expr_.eval_bl_expression(bl_, zx_.expression.str(), v, &text)) return false;
  bl_.items[static_cast<std::size_t>(idx)].value = AnsiString(std::move(text));
  return true;
}

// ---- statements -------------------------------------------------------------

namespace {

// The text between "word(" and the first ")" of the blank-free line.
std::string_view argument_of(std::string_view bare, std::string_view word) {
  std::string_view rest = bare.substr(std::min(bare.size(), word.size()));
  if (rest.empty() || rest.front() != '(') return {};
  rest.remove_prefix(1);
  return rest.substr(0, rest.find(')'));
}

// The text between "word(" and the last ")" of the stored line: object names
// may hold blanks.
std::string_view name_argument_of(std::string_view stored, std::string_view word) {
  std::string_view t = trim_view(stored).substr(word.size());
  t = trim_view(t);
  if (t.empty() || t.front() != '(') return {};
  t.remove_prefix(1);
  const std::size_t close = t.rfind(')');
  return close == std::string_view::npos ? t : t.substr(0, close);
}

}  // namespace

cx_interpreter::line_result cx_interpreter::run_open(const std::string& bare, cx_host& host,
                                                     const cx_run_options& options) {
  if (profile_.open_does_nothing || !options.allow_open) return line_result::next;
  const std::string target(argument_of(bare, "open"));
  if (target.empty()) return line_result::next;
  if (cx_is_web_address(target)) {
    host.shell_open(target);
    return line_result::next;
  }
  const AnsiString doc = host.document_path();
  if (doc.IsEmpty()) {
    // Without a saved document there is no folder to look in.
    if (profile_.unsaved_open_message) host.show_message("请先保存当前的实验。");
    return line_result::next;
  }
  std::string file;
  if (!cx_resolve_in_folder(cx_document_folder(doc.str()), target, false, file)) return line_result::next;
  if (host.is_own_document(file)) {
    // The program belongs to the document being replaced: it ends here.
    host.open_own_document(file);
    return line_result::end_run;
  }
  if (!cx_is_executable_file(file)) host.shell_open(file);
  return line_result::next;
}

cx_interpreter::line_result cx_interpreter::run_statement(cx_statement st, int program, int line,
                                                          const std::string& stored,
                                                          const std::string& bare, cx_host& host,
                                                          const cx_run_options& options) {
  switch (st) {
    case cx_statement::playsnd: {
      const AnsiString doc = host.document_path();
      if (doc.IsEmpty()) {
        fail(cx_err_missing, program, line);
        return line_result::fail;
      }
      std::string file;
      if (cx_resolve_in_folder(cx_document_folder(doc.str()), argument_of(bare, "playsnd"), true, file))
        host.play_sound(file);
      return line_result::next;
    }
    case cx_statement::open: return run_open(bare, host, options);
    case cx_statement::flash: host.flash(AnsiString(argument_of(bare, "闪照"))); break;
    case cx_statement::beep: host.beep(); break;
    case cx_statement::pause: host.pause(); break;
    case cx_statement::stop: host.stop(); break;
    case cx_statement::rerun:
    case cx_statement::run: host.run(); break;
    case cx_statement::pauseclock: host.pause_clock(); break;
    case cx_statement::stopclock: host.stop_clock(); break;
    case cx_statement::startclock: host.start_clock(); break;
    case cx_statement::drawdot: {
      const std::string_view rest = std::string_view(bare).substr(std::string_view("drawdot").size());
      std::string_view arg = rest.empty() ? rest : rest.substr(1);
      if (!arg.empty() && arg.back() == ')') arg.remove_suffix(1);
      const std::size_t comma = arg.find(',');
      double x = 0, y = 0;
      if (comma == std::string_view::npos || !eval_bl_expression(arg.substr(0, comma), x) ||
          !eval_bl_expression(arg.substr(comma + 1), y)) {
        fail(cx_err_point, program, line);
        return line_result::fail;
      }
      host.draw_dot(x, y);
      break;
    }
    case cx_statement::hide:
    case cx_statement::show: {
      const bool visible = st == cx_statement::show;
      if (!host.set_visible(AnsiString(name_argument_of(stored, visible ? "show" : "hide")), visible)) {
        fail(cx_err_missing, program, line);
        return line_result::fail;
      }
      break;
    }
    case cx_statement::exit:
      host.exit_program();
      return line_result::end_run;
  }
  return line_result::next;
}

void cx_interpreter::fail(int code, int program, int line) {
  error_.code = code;
  error_.program = program;
  error_.line = line;
}

const cx_interpreter::line_form& cx_interpreter::form_of(int program, int line, const std::string& stored) {
  if (forms_.size() <= static_cast<std::size_t>(program)) forms_.resize(static_cast<std::size_t>(program) + 1);
  std::vector<line_form>& lines = forms_[static_cast<std::size_t>(program)];
  if (lines.size() <= static_cast<std::size_t>(line)) lines.resize(static_cast<std::size_t>(line) + 1);
  line_form& f = lines[static_cast<std::size_t>(line)];
  if (f.known && f.stored == stored) return f;
  f.known = true;
  f.stored = stored;
  f.bare = cx_without_blanks(stored);
  f.statement = -1;
  if (cx_is_if_line(f.bare)) {
    f.form = line_form::kind::if_line;
  } else if (cx_is_passive_line(f.bare)) {
    f.form = line_form::kind::passive;
  } else {
    f.form = line_form::kind::other;
    for (std::size_t k = 0; k < profile_.statements.size(); ++k) {
      if (!cx_is_statement(stored, f.bare, profile_.statements[k].word)) continue;
      f.form = line_form::kind::statement;
      f.statement = static_cast<int>(k);
      break;
    }
  }
  return f;
}

int cx_interpreter::run_cx(int n, cx_host& host, const cx_run_options& options) {
  if (n < 0 || n >= cx_.capacity()) {
    fail(cx_err_exception, n, 0);
    return 0;
  }
  if (profile_.keyword_pass_before_run) translate_cx_keywords(decimal_separator_kind_of(DecimalSeparator()));
  expr_.invalidate_names();
  int i = 0;
  try {
    for (; i < std::min(cx_.items[static_cast<std::size_t>(n)].line_count, cx_max_lines); ++i) {
      const cx_record& prog = cx_.items[static_cast<std::size_t>(n)];
      const line_form& form = form_of(n, i, prog.lines[static_cast<std::size_t>(i)].str());
      const std::string& bare = form.bare;

      if (form.form == line_form::kind::if_line) {
        const std::size_t open = bare.find('(');
        const std::size_t close = bare.rfind(')');
        const std::string marker = "end" + bare.substr(0, open);
        const int r = close == std::string::npos || close < open
                          ? -1
                          : eval_cx_condition(std::string_view(bare).substr(open + 1, close - open - 1));
        if (r < 0) {
          fail(cx_err_condition, n, i);
          return 0;
        }
        if (r == 0) {
          const int count = std::min(prog.line_count, cx_max_lines);
          int j = i;
          while (j < count && !cx_is_end_line(prog.lines[static_cast<std::size_t>(j)].str(), marker)) ++j;
          if (j >= count) {
            fail(cx_err_no_end, n, prog.line_count);
            return 0;
          }
          i = j;
        }
        continue;
      }
      if (form.form == line_form::kind::passive) continue;

      if (form.form == line_form::kind::statement) {
        // Copies: a host statement may run another program or load a document.
        const std::string stored = form.stored, bare_copy = form.bare;
        const cx_statement_word& w = profile_.statements[static_cast<std::size_t>(form.statement)];
        const line_result r = run_statement(w.statement, n, i, stored, bare_copy, host, options);
        // The host may have changed the table behind the statement.
        expr_.invalidate_names();
        if (r == line_result::fail) return 0;
        if (r == line_result::end_run || host.run_should_end()) return 1;
        continue;
      }
      if (bare.empty()) continue;
      if (!assign_bl(bare)) {
        fail(cx_err_assignment, n, i);
        return 0;
      }
    }
  } catch (...) {
    fail(cx_err_exception, n, i);
    return 0;
  }
  return 1;
}
