#pragma once
// MathCal: the laboratory's expression engine, made for one job and deleted
// afterwards. A job: optionally check the infix text, convert it to prefix
// notation (to_function_notation, and flatten_systems for sampled
// functions), parse it into a tree stored in `root`, link the parents, then
// evaluate the tree for any number of x or typeset it, and free the tree.
//
// Texts are GBK byte strings; positions in messages count bytes from 1.
// Nothing raises out of the checks, conversion, parse, evaluate, measuring
// or drawing: failures are results.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geomsim/expr/tree_node.h"
#include "geomsim/expr/variable_table.h"
#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

class TCanvas;
class TFont;

namespace geomsim {

class EvalProgram;
class LocalePort;

class MathCal {
public:
  static constexpr int VARIABLE_CAPACITY = 1024;
  // Deeper bracket nesting fails the parse instead of exhausting the stack.
  static constexpr int MAX_NESTING = 200;

  // The engine reads numbers under the separator the locale port names: an
  // object's engine takes its world's (`w.ports.locale`); the default one
  // reads the platform's.
  MathCal();
  explicit MathCal(const LocalePort& locale);
  ~MathCal();
  MathCal(const MathCal&) = delete;
  MathCal& operator=(const MathCal&) = delete;

  // Variable table, looked up by exact name during evaluation.
  std::int32_t variable_count = 0;
  VariableTable<AnsiString, VARIABLE_CAPACITY> variable_names;
  VariableTable<double, VARIABLE_CAPACITY> variable_values;

  // Typesetting pen: x of the next thing drawn, and its vertical centre line.
  std::int32_t cursor_x = 0, cursor_y = 0;
  double font_size = 8.0;                    // clipboard export
  AnsiString font_name = "Times New Roman";  // clipboard export
  TreeNode* root = nullptr;
  // Bracket pairs the width pass reserved since the caller reset it.
  std::int32_t bracket_count = 0;
  TColor text_color = 0, bracket_color = 0, condition_color = 0, operator_color = 0, function_color = 0,
         script_color = 0;

  // Name tables, each ending with an empty entry.
  std::vector<AnsiString> one_arg_names;    // 26 + ""
  std::vector<AnsiString> two_arg_names;    // 36 + ""
  std::vector<AnsiString> multi_arg_names;  // 10 + ""

  // ---- syntax checks (true: the text passes; quiet: show nothing)
  static AnsiString remove_spaces(const AnsiString& text);
  bool check_brackets(const AnsiString& text, int quiet);
  bool check_functions(const AnsiString& text, int quiet);
  bool check_separators(const AnsiString& text, int quiet);
  bool check_after_brackets(const AnsiString& text, int quiet);
  bool check_special_forms(const AnsiString& text, int quiet);

  // ---- conversion
  // Infix signs to prefix forms, in passes from the tightest sign ("!") to
  // the relations; in time growing with the text.
  AnsiString to_function_notation(const AnsiString& text) const;
  // Replaces each lak and con by a sum of pd-weighted pieces and converts
  // the result. A count that is no whole number makes the job fail.
  AnsiString flatten_systems(const AnsiString& text);

  // ---- trees
  TreeNode* parse(const AnsiString& text);
  void link_parents(TreeNode* node);
  // True when every node succeeded; the result is in node->value.
  bool evaluate(TreeNode* node, double x);
  void free_tree(TreeNode* node);
  // A bad count or too deep a nesting met by flatten_systems or parse: the
  // job's evaluations fail and its typesetting draws nothing.
  bool job_failed() const { return job_failed_; }

  // ---- typesetting: measuring (heights first, then widths)
  int measure_heights(TreeNode* node, TCanvas* canvas);
  int measure_widths(TreeNode* node, TCanvas* canvas);
  static AnsiString display_symbol(const AnsiString& name);
  int needs_brackets(const AnsiString& name);

  // ---- typesetting: drawing
  void draw_tree(TreeNode* node, TCanvas* canvas);
  void draw_text(const AnsiString& text, TCanvas* canvas);
  void draw_open_bracket(TreeNode* node, TCanvas* canvas);
  void draw_close_bracket(TreeNode* node, TCanvas* canvas);
  static int bracket_level(const TreeNode* node);
  int glyph_ink_row(const TreeNode* node, int direction, const TFont& font);
  void draw_fraction_bar(TreeNode* node, TCanvas* canvas);
  void draw_root_sign(TreeNode* node, TCanvas* canvas);
  void draw_double_arrow(TreeNode* node, TCanvas* canvas, int kind);
  void draw_vector_arrow(TreeNode* node, TCanvas* canvas);
  void draw_matrix_brackets(TreeNode* node, TCanvas* canvas);
  void draw_determinant_bars(TreeNode* node, TCanvas* canvas);
  void draw_upper_script(TreeNode* node, const AnsiString& text, TCanvas* canvas);
  void draw_lower_script(TreeNode* node, const AnsiString& text, TCanvas* canvas);
  // Typesets an infix text into a picture of (width + 10) x (height + 10)
  // with a white outline and puts it on the clipboard. False when the text
  // gives no formula.
  bool copy_to_clipboard(const AnsiString& text, TColor colour);

private:
  struct EvalContext;
  class NodeDrawing;  // one node of the drawing pass (typeset/draw.cpp)
  struct ParseText;   // the text with its bracket pairs (expr/tree.cpp)
  TreeNode* parse_at(const ParseText& text, std::size_t first, std::size_t last, int depth);
  bool eval_chain(TreeNode* node, EvalContext& ctx);
  bool eval_node(TreeNode* node, EvalContext& ctx);
  bool eval_leaf(TreeNode* node, EvalContext& ctx);
  bool eval_integral(TreeNode* node, EvalContext& ctx);
  void report_unknown_name();
  bool in_table(const std::vector<AnsiString>& table, const AnsiString& name) const;

  int measure_heights_at(TreeNode* node, TCanvas* canvas, int depth);
  int measure_widths_at(TreeNode* node, TCanvas* canvas, int depth);
  void draw_at(TreeNode* node, TCanvas* canvas, int depth);

  const LocalePort* locale_;
  bool job_failed_ = false;
  bool unknown_reported_ = false;  // message 454 once per job
  // The root last evaluated, flattened after its first success; dropped
  // whenever a tree is freed.
  std::unique_ptr<EvalProgram> program_;
  TreeNode* program_root_ = nullptr;
  TreeNode* program_tried_ = nullptr;
  int program_kind_ = -1;
};

// True when the text converts to a number under the locale's separator.
bool text_is_number(const AnsiString& text);

// ASCII letters lowered; other bytes (GBK pairs) unchanged.
AnsiString lower_ascii(const AnsiString& text);

// The conversion in its plainest form: rewrites the first sign of the lowest
// pass and starts again from the text's beginning, until no sign is left
// (time growing with the square of the text). to_function_notation gives
// the same text; where its splicing cannot follow a rewrite's effect on the
// rest of the text, it takes that one step this way.
std::string function_notation_by_rescanning(std::string text);

}  // namespace geomsim
