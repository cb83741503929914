#pragma once
// Runs one event program of the program table, line by line, once: if
// blocks, comments, the statements of the profile and assignments. The first failing
// line ends the run with the error record filled in.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/interp/expression.h"
#include "common/interp/host.h"
#include "common/interp/vars.h"

namespace common {

struct RunOptions {
  // The run that follows the reading of a document opens nothing: merely
  // opening a document must not open further documents or pages.
  bool allow_open = true;
};

class Interpreter {
public:
  Interpreter(const ScriptProfile& profile, allbl& bl, allcx& cx, cx_error_record& error, zx_record& zx);

  // 1 when the program ran to its end (or ended by exit or by opening a
  // document in place), 0 when a line failed; then the error record holds the
  // code, the program and the line.
  int run_cx(int program, cx_host& host, const RunOptions& options = {});

  // The keyword pass over every stored program.
  void translate_cx_keywords(int decimal_separator_kind);

  // 1 true, 0 false, -1 cannot be evaluated.
  int eval_cx_condition(std::string_view text);
  int compare_cx(std::string_view text);
  // Executes an assignment line "name=expression"; fills in the current assignment.
  bool assign_bl(std::string_view line);
  bool eval_bl_expression(std::string_view text, double& out);

  const ScriptProfile& profile() const { return profile_; }
  // Runs keep each line prepared (its conditions and expressions resolved to
  // records) unless this is turned off; the answers are the same either way.
  void set_prepared_lines(bool on) { prepared_ = on; }
  // The host changed the variable names between runs.
  void names_changed() { expr_.invalidate_names(); }

private:
  void fail(int code, int program, int line);

  // What each stored line is, kept while its text stays the same: its
  // blank-free copy, its form and the first statement word it matches.
  // A condition as eval_cx_condition takes it apart; expressions index the
  // line's prepared expressions.
  struct condition_part {
    enum class kind { refused, compare, combine } form = kind::refused;
    int op = 0;  // compare: 0 >, 1 <, 2 >=, 3 <=, 4 !=, 5 =
    int left = -1, right = -1;
    std::vector<std::pair<bool, int>> parts;  // combine: (joined by and, part)
  };
  struct line_form {
    std::string stored, bare;
    enum class kind { if_line, passive, statement, other } form = kind::other;
    int statement = -1;  // index into the profile's statements
    bool known = false;
    // Prepared on first use.
    bool prepared = false;
    std::string marker;  // if lines: "end" + label
    int condition = -1;  // if lines: the root of `conditions`, -1 when it cannot be evaluated
    std::vector<condition_part> conditions;
    std::vector<CompiledExpression> expressions;
    // Assignments: the texts of the current-assignment record and the target.
    std::string target_name, expression;
    bool has_eq = false;
    int target = -1;
    unsigned target_generation = 0;
  };
  line_form& form_of(int program, int line, const std::string& stored);
  void prepare(line_form& f);
  int prepare_condition(line_form& f, std::string_view text);
  int prepare_comparison(line_form& f, std::string_view text);
  int eval_prepared(line_form& f, int part);
  bool assign_prepared(line_form& f);
  void flush_assignment();

  bool prepared_ = true;
  // The current-assignment record is written when someone may look at it:
  // before a statement, on failure and at the end of a run.
  const line_form* pending_assignment_ = nullptr;
  int pending_target_ = -1;
  std::vector<std::vector<line_form>> forms_;
  const ScriptProfile& profile_;
  allbl& bl_;
  allcx& cx_;
  cx_error_record& error_;
  zx_record& zx_;
  Expression expr_;
};

}  // namespace common
