#pragma once
// Runs one event program of the program table, line by line, once: if
// blocks, comments, the statements of the profile and assignments. The first failing
// line ends the run with the error record filled in.
#include <string>
#include <string_view>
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
  // The host changed the variable names between runs.
  void names_changed() { expr_.invalidate_names(); }

private:
  void fail(int code, int program, int line);

  // What each stored line is, kept while its text stays the same: its
  // blank-free copy, its form and the first statement word it matches.
  struct line_form {
    std::string stored, bare;
    enum class kind { if_line, passive, statement, other } form = kind::other;
    int statement = -1;  // index into the profile's statements
    bool known = false;
  };
  const line_form& form_of(int program, int line, const std::string& stored);

  std::vector<std::vector<line_form>> forms_;
  const ScriptProfile& profile_;
  allbl& bl_;
  allcx& cx_;
  cx_error_record& error_;
  zx_record& zx_;
  Expression expr_;
};

}  // namespace common
