/*
 * Runs one program of the table line by line. run_cx has form_of classify each line, then passes
 * over it, jumps to a block's end, calls a host statement or assigns a variable. With prepared_
 * set, conditions and assignments go through prepare, eval_prepared and assign_prepared, which
 * take the same steps as eval_cx_condition, compare_cx and assign_bl without splitting the text
 * again. The prepared path holds back the assignment record in zx_, so flush_assignment must run
 * before a host statement and before the run returns. Errors go to error_ through fail.
 */
#include "common/interp/executor.h"

#include <algorithm>
#include <cmath>

#include "common/interp/keywords.h"
#include "common/interp/text_scan.h"
#include "platform/vcl/sysutils.h"

namespace common {

Interpreter::Interpreter(const ScriptProfile& profile, allbl& bl, allcx& cx, cx_error_record& error, zx_record& zx)
    : profile_(profile), bl_(bl), cx_(cx), error_(error), zx_(zx), expr_(profile.dialect) {}

void Interpreter::translate_cx_keywords(int decimal_separator_kind) {
  common::translate_cx_keywords(cx_, profile_, decimal_separator_kind);
}

bool Interpreter::eval_bl_expression(std::string_view text, double& out) {
  return expr_.eval_bl_expression(bl_, text, out);
}

// ---- conditions -------------------------------------------------------------

namespace {

// Each level of parentheses scans the rest of the text again and recurses: a
// condition whose depth times length exceeds the budget (far beyond any line
// a program holds) is refused before it costs that much time or stack.
bool beyond_work_budget(std::string_view text) {
  // 4194304: depth 64 in a text of 65536 bytes just passes, and one byte more is refused.
  constexpr std::size_t work_budget = std::size_t(1) << 22;
  std::size_t depth_now = 0, max_depth = 0;
  for (const char c : text) {
    if (c == '(' && ++depth_now > max_depth) max_depth = depth_now;
    else if (c == ')' && depth_now > 0) --depth_now;
  }
  return max_depth * text.size() > work_budget;
}

// The first comparison operator of t (">=", "<=", "!=", ">", "<", "="):
// its place and length, or npos when there is none.
std::size_t find_comparison(std::string_view t, std::size_t& len) {
  // Moves by whole GBK characters, so no match can begin at the second byte of one.
  for (std::size_t i = 0; i < t.size(); i += gbk_char_len(t, i)) {
    // The two-character operators come first; otherwise "a>=3" would split at ">" and leave "=3"
    // as its right side.
    const std::string_view two = t.substr(i, 2);
    if (two == ">=" || two == "<=" || two == "!=") return len = 2, i;
    if (t[i] == '>' || t[i] == '<' || t[i] == '=') return len = 1, i;
  }
  return std::string_view::npos;
}

// Splits a condition at the "and" and "or" words that stand outside every
// parenthesis, handing each part with the word before it (and for the first
// part) to take(part, op_and), strictly from left to right, the last part
// included. False, with no part taken, when no word stands at that depth.
template <class Take>
bool split_condition(std::string_view t, std::string_view and_w, std::string_view or_w, Take take) {
  // op_and starts true to suit a caller that starts its value at true: the first part then decides
  // the value alone.
  bool op_and = true, any_split = false;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    if (depth == 0 && (t.compare(i, and_w.size(), and_w) == 0 || t.compare(i, or_w.size(), or_w) == 0)) {
      const bool is_and = t.compare(i, and_w.size(), and_w) == 0;
      any_split = true;
      take(t.substr(start, i - start), op_and);
      op_and = is_and;
      i += is_and ? and_w.size() : or_w.size();
      start = i;
      continue;
    }
    i += gbk_char_len(t, i);
  }
  if (any_split) take(t.substr(start), op_and);
  return any_split;
}

}  // namespace

// Gives 1 for true, 0 for false and -1 when there is no operator or a side cannot be evaluated.
// Callers must test for -1 before treating the result as a truth value.
int Interpreter::compare_cx(std::string_view text) {
  const std::string_view t = strip_enclosing_parens(text);
  std::size_t len = 0;
  const std::size_t at = find_comparison(t, len);
  if (at == std::string_view::npos) return -1;  // no comparison at all
  double a = 0, b = 0;
  if (!eval_bl_expression(t.substr(0, at), a) || !eval_bl_expression(t.substr(at + len), b)) return -1;
  const std::string_view op = t.substr(at, len);
  if (op == ">") return a > b;
  if (op == "<") return a < b;
  if (op == ">=") return a >= b;
  if (op == "<=") return a <= b;
  if (op == "!=") return a != b;
  // Equality allows a tolerance: 3.005=3 holds, 3.02=3 does not.
  return std::fabs(a - b) < 0.01;
}

// Returns 1, 0 or -1 and calls itself for each part, so nested parentheses are resolved from the
// outside in. "and" does not bind tighter than "or": with a true, b true and c false, "a or b and
// c" is (a or b) and c, hence false.
int Interpreter::eval_cx_condition(std::string_view text) {
  if (beyond_work_budget(text)) return -1;
  const std::string_view t = strip_enclosing_parens(text);
  const std::string_view and_w = profile_.dialect.and_word, or_w = profile_.dialect.or_word;
  if (gbk_find(t, and_w) == std::string_view::npos && gbk_find(t, or_w) == std::string_view::npos) return compare_cx(t);
  // Parts at depth 0, combined strictly from left to right, all evaluated.
  bool value = true, bad = false;
  const bool split = split_condition(t, and_w, or_w, [&](std::string_view part, bool op_and) {
    const int r = eval_cx_condition(part);
    // A part that fails does not stop the others, but it makes the whole condition -1 even where
    // an "or" has already been satisfied.
    if (r < 0) bad = true;
    value = op_and ? (value && r == 1) : (value || r == 1);
  });
  // The operators all sit inside parentheses that do not enclose the whole
  // text, such as (a>1&&b>2)+1>0: it is one comparison.
  if (!split) return compare_cx(t);
  return bad ? -1 : (value ? 1 : 0);
}

bool Interpreter::assign_bl(std::string_view line) {
  // Assigned in place: the record keeps its buffers from line to line.
  zx_.statement.str().assign(line);
  // The first "=" divides the line, so the expression may contain further ones. The texts are
  // recorded before any check and therefore also describe a line that fails.
  const std::size_t eq = line.find('=');
  zx_.target_name.str().assign(line.substr(0, eq));
  zx_.expression.str().assign(eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1));
  // A line without "=" is no assignment, even when it names a variable.
  if (eq == std::string_view::npos) return false;
  const int idx = expr_.find_variable(bl_, zx_.target_name.str());
  if (idx < 0) return false;
  // Set only once the name is found; after an unknown name the record still holds the earlier
  // target.
  zx_.target = idx;
  double v = 0;
  std::string text;
  if (!expr_.eval_bl_expression(bl_, zx_.expression.str(), v, &text)) return false;
  // The variable changes only after the expression has succeeded, so a failed line leaves its old
  // value.
  bl_.items[static_cast<std::size_t>(idx)].value = AnsiString(std::move(text));
  return true;
}

void Interpreter::fail(int code, int program, int line) {
  error_.code = code;
  error_.program = program;
  error_.line = line;
}

// Finds or builds the kept form of a line. It is reused while the stored text is the same; an
// edited line, or another document's program in the same place, differs in text and is classified
// again. Program and line must not be negative.
Interpreter::line_form& Interpreter::form_of(int program, int line, const std::string& stored) {
  if (forms_.size() <= static_cast<std::size_t>(program)) forms_.resize(static_cast<std::size_t>(program) + 1);
  std::vector<line_form>& lines = forms_[static_cast<std::size_t>(program)];
  // Sized once, so a form stays where it is while the run goes on.
  if (lines.size() <= static_cast<std::size_t>(line))
    lines.resize(std::max<std::size_t>(static_cast<std::size_t>(line) + 1, cx_max_lines));
  line_form& f = lines[static_cast<std::size_t>(line)];
  if (f.known && f.stored == stored) return f;
  f.known = true;
  // Conditions and expressions prepared from the old text no longer apply, so prepare must run
  // again for this line.
  f.prepared = false;
  f.stored = stored;
  f.bare = cx_without_blanks(stored);
  f.statement = -1;
  if (cx_is_if_line(f.bare)) {
    f.form = line_form::kind::if_line;
  } else if (cx_is_passive_line(f.bare)) {
    f.form = line_form::kind::passive;
  } else {
    f.form = line_form::kind::other;
    // The first matching word wins, so the order of the profile's statements matters where two
    // could match. A line that matches none stays "other" and is run as an assignment.
    for (std::size_t k = 0; k < profile_.statements.size(); ++k) {
      if (!cx_is_statement(stored, f.bare, profile_.statements[k].word)) continue;
      f.form = line_form::kind::statement;
      f.statement = static_cast<int>(k);
      break;
    }
  }
  return f;
}

// ---- prepared lines -------------------------------------------------------

void Interpreter::prepare(line_form& f) {
  // Everything below is reset because the same form may have served a different text before.
  f.prepared = true;
  f.conditions.clear();
  f.expressions.clear();
  f.condition = -1;
  f.target = -1;
  f.target_generation = 0;
  const std::string& bare = f.bare;
  if (f.form == line_form::kind::if_line) {
    const std::size_t open = bare.find('(');
    const std::size_t close = bare.rfind(')');
    // The text before the first "(" names the block's end: "if(a>1)" looks for "endif".
    f.marker = "end" + bare.substr(0, open);
    // With a parenthesis missing or the pair reversed, condition stays -1, and run_cx reports the
    // error when the line is run rather than here.
    if (!(close == std::string::npos || close < open))
      f.condition = prepare_condition(f, std::string_view(bare).substr(open + 1, close - open - 1));
  } else if (f.form == line_form::kind::other) {
    const std::size_t eq = bare.find('=');
    f.has_eq = eq != std::string::npos;
    f.target_name = bare.substr(0, eq);
    f.expression = f.has_eq ? bare.substr(eq + 1) : std::string();
    // An assignment has exactly one expression, which assign_prepared takes from the front.
    f.expressions.emplace_back();
    f.expressions.back().text = f.expression;
  }
}

// The steps of eval_cx_condition, recorded instead of taken.
int Interpreter::prepare_condition(line_form& f, std::string_view text) {
  if (beyond_work_budget(text)) {
    f.conditions.emplace_back();
    return static_cast<int>(f.conditions.size()) - 1;
  }
  const std::string_view t = strip_enclosing_parens(text);
  const std::string_view and_w = profile_.dialect.and_word, or_w = profile_.dialect.or_word;
  if (gbk_find(t, and_w) == std::string_view::npos && gbk_find(t, or_w) == std::string_view::npos)
    return prepare_comparison(f, t);
  // Sub-conditions are stored before the one that combines them, and parts refers to them by
  // index, since the list may move in memory as it grows.
  std::vector<std::pair<bool, int>> parts;
  if (!split_condition(t, and_w, or_w, [&](std::string_view part, bool op_and) {
        parts.emplace_back(op_and, prepare_condition(f, part));
      }))
    return prepare_comparison(f, t);
  condition_part p;
  p.form = condition_part::kind::combine;
  p.parts = std::move(parts);
  f.conditions.push_back(std::move(p));
  return static_cast<int>(f.conditions.size()) - 1;
}

int Interpreter::prepare_comparison(line_form& f, std::string_view text) {
  const std::string_view t = strip_enclosing_parens(text);
  std::size_t len = 0;
  const std::size_t at = find_comparison(t, len);
  condition_part p;
  if (at != std::string_view::npos) {
    const std::string_view op = t.substr(at, len);
    p.form = condition_part::kind::compare;
    // The numbers must agree with the switch in eval_prepared; 5, for "=", falls to its default
    // case.
    p.op = op == ">" ? 0 : op == "<" ? 1 : op == ">=" ? 2 : op == "<=" ? 3 : op == "!=" ? 4 : 5;
    // The index is taken before the element is added, so it names the new element, and it stays
    // valid when the next addition moves the list.
    p.left = static_cast<int>(f.expressions.size());
    f.expressions.emplace_back();
    f.expressions.back().text = t.substr(0, at);
    p.right = static_cast<int>(f.expressions.size());
    f.expressions.emplace_back();
    f.expressions.back().text = t.substr(at + len);
  }
  f.conditions.push_back(std::move(p));
  return static_cast<int>(f.conditions.size()) - 1;
}

// Returns 1, 0 or -1 as eval_cx_condition does. The form is not const because eval_compiled may
// prepare an expression again when names, value kinds or the separator change.
int Interpreter::eval_prepared(line_form& f, int part) {
  const condition_part& p = f.conditions[static_cast<std::size_t>(part)];
  switch (p.form) {
    case condition_part::kind::refused: return -1;
    case condition_part::kind::compare: {
      double a = 0, b = 0;
      if (!expr_.eval_compiled(f.expressions[static_cast<std::size_t>(p.left)], bl_, a) ||
          !expr_.eval_compiled(f.expressions[static_cast<std::size_t>(p.right)], bl_, b))
        return -1;
      switch (p.op) {
        case 0: return a > b;
        case 1: return a < b;
        case 2: return a >= b;
        case 3: return a <= b;
        case 4: return a != b;
        default: return std::fabs(a - b) < 0.01;
      }
    }
    case condition_part::kind::combine: {
      bool value = true, bad = false;
      for (const auto& [op_and, sub] : p.parts) {
        // Every part is evaluated, even when the value is already settled, so that a failing part
        // is noticed just as on the direct path.
        const int r = eval_prepared(f, sub);
        if (r < 0) bad = true;
        value = op_and ? (value && r == 1) : (value || r == 1);
      }
      return bad ? -1 : (value ? 1 : 0);
    }
  }
  return -1;
}

bool Interpreter::assign_prepared(line_form& f) {
  // Noted before any check, so that a failing line is also the one flush_assignment records.
  pending_assignment_ = &f;
  if (!f.has_eq) return false;
  const unsigned generation = expr_.names_generation(bl_);
  // The name is looked up again only when the table's names have changed or the last lookup found
  // nothing.
  if (f.target_generation != generation || f.target < 0) {
    f.target = expr_.find_variable(bl_, f.target_name);
    f.target_generation = generation;
  }
  if (f.target < 0) return false;
  // Set before the evaluation, as assign_bl sets its target, so a failing expression still leaves
  // its target on record.
  pending_target_ = f.target;
  double v = 0;
  return expr_.eval_compiled(f.expressions.front(), bl_, v, &bl_.items[static_cast<std::size_t>(f.target)].value.str());
}

void Interpreter::flush_assignment() {
  if (pending_assignment_) {
    zx_.statement.str().assign(pending_assignment_->bare);
    zx_.target_name.str().assign(pending_assignment_->target_name);
    zx_.expression.str().assign(pending_assignment_->expression);
  }
  if (pending_target_ >= 0) zx_.target = pending_target_;
  // Cleared so that a second call writes nothing and no pointer to a form outlives its use.
  pending_assignment_ = nullptr;
  pending_target_ = -1;
}

// Returns 1 when the program ran to its end or was ended early, and 0 after a failure, with code,
// program and line in error_. Programs count from 0 to capacity minus 1.
int Interpreter::run_cx(int n, cx_host& host, const RunOptions& options) {
  if (n < 0 || n >= cx_.capacity()) {
    fail(cx_err_exception, n, 0);
    return 0;
  }
  if (profile_.keyword_pass_before_run) translate_cx_keywords(decimal_separator_kind_of(DecimalSeparator()));
  // The table may have been edited since the last run, so name lookups kept from then cannot be
  // relied on.
  expr_.invalidate_names();
  // Declared outside the try block so that the handler can report the line reached.
  int i = 0;
  const allcx& programs = cx_;  // read only: reading makes no storage
  try {
    // The line count is read anew on each pass, because a host statement may have replaced the
    // program meanwhile.
    for (; i < std::min(programs.items[static_cast<std::size_t>(n)].line_count, cx_max_lines); ++i) {
      const cx_record& prog = programs.items[static_cast<std::size_t>(n)];
      line_form& form = form_of(n, i, prog.lines[static_cast<std::size_t>(i)].str());
      const std::string& bare = form.bare;
      // Done when a line is first reached, so lines inside a skipped block cost nothing.
      if (prepared_ && !form.prepared) prepare(form);

      if (prepared_ && form.form == line_form::kind::if_line) {
        const int r = form.condition < 0 ? -1 : eval_prepared(form, form.condition);
        if (r < 0) {
          flush_assignment();
          fail(cx_err_condition, n, i);
          return 0;
        }
        if (r == 0) {
          const int count = std::min(prog.line_count, cx_max_lines);
          int j = i;
          while (j < count && !cx_is_end_line(prog.lines[static_cast<std::size_t>(j)].str(), form.marker)) ++j;
          if (j >= count) {
            flush_assignment();
            // A missing end line is reported at the program's line count, not at the line of the
            // condition.
            fail(cx_err_no_end, n, prog.line_count);
            return 0;
          }
          // The loop's own step then moves past the end line: with the end at index 5, the run
          // goes on at 6.
          i = j;
        }
        continue;
      }
      if (form.form == line_form::kind::if_line) {
        const std::size_t open = bare.find('(');
        const std::size_t close = bare.rfind(')');
        const std::string marker = "end" + bare.substr(0, open);
        // Checks the parentheses first, so that the substring's length cannot come out negative.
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
        flush_assignment();
        const std::string stored = form.stored, bare_copy = form.bare;
        const Statement& st = profile_.statements[static_cast<std::size_t>(form.statement)];
        StatementCall call{*this, host, options, st.word, stored, bare_copy};
        const StatementResult r = st.action.run(call);
        // The host may have changed the table behind the statement.
        expr_.invalidate_names();
        if (r.kind == StatementResult::Kind::fail) {
          // The statement chooses its own error code; the line is still the one that called it.
          fail(r.error_code, n, i);
          return 0;
        }
        // Asked after each successful statement; ending this way counts as success.
        if (r.kind == StatementResult::Kind::end_run || host.run_should_end()) return 1;  // nothing pending
        continue;
      }
      // A blank line is classified as "other" and would otherwise fail as an assignment without
      // "=".
      if (bare.empty()) continue;
      if (prepared_) {
        if (!assign_prepared(form)) {
          flush_assignment();
          fail(cx_err_assignment, n, i);
          return 0;
        }
        continue;
      }
      if (!assign_bl(bare)) {
        fail(cx_err_assignment, n, i);
        return 0;
      }
    }
  } catch (...) {
    flush_assignment();
    fail(cx_err_exception, n, i);
    return 0;
  }
  // The program's last assignments may still be pending when the loop ends.
  flush_assignment();
  return 1;
}

}  // namespace common
