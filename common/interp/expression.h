#pragma once
// Arithmetic expressions of event programs: variable names are replaced by
// their value texts, the text is split into a tree of nodes and folded from
// the leaves up. Every intermediate value passes through its 15-digit text
// form, as the values in the variable table do.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/interp/compiled_expression.h"
#include "common/interp/host.h"
#include "common/interp/vars.h"

namespace common {

// First-match index of the names of a variable table, with the same answers
// as find_bl_index; rebuilt whenever the table may have changed.
class NameIndex {
public:
  void invalidate() { valid_ = false; }
  int find(const allbl& tab, std::string_view name, bool keep_commas);
  // Changes whenever a lookup may answer differently from before.
  unsigned generation(const allbl& tab) {
    if (!valid_) rebuild(tab);
    return generation_;
  }

private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void rebuild(const allbl& tab);

  bool valid_ = false;
  unsigned generation_ = 0;
  std::unordered_map<std::string, int, Hash, std::equal_to<>> map_;
  std::vector<std::string> names_;  // the names the map was built from
  std::string scratch_;
};

enum class ExpressionOp {
  none,
  add,
  sub,
  mul,
  div,
  power,
  f_clock,
  f_cos,
  f_acos,
  f_sin,
  f_asin,
  f_tan,
  f_atan,
  f_sign,
  f_exp,
  f_abs,
  f_log10,
  f_log,
  f_random,
  f_sqrt,
};

struct ExpressionNode {
  int parent = -1;
  int group = 0;
  ExpressionOp op = ExpressionOp::none;
  std::string text;
};

class Expression {
public:
  explicit Expression(const Dialect& dialect = {}) : dialect_(dialect) {}

  // The value of an expression over the table; false when it cannot be
  // evaluated (a text that is no number, a domain error, a division by zero,
  // an overflow). No partial result is left in `out`. `value_text`, when
  // given, receives the value as the table stores it.
  bool eval_bl_expression(const allbl& tab, std::string_view text, double& out, std::string* value_text = nullptr);

  // The steps, public for the tests.
  std::string substitute_variables(const allbl& tab, std::string_view text);
  void parse_cx_expression(std::string_view text);
  bool eval_cx_nodes(double& out);

  const std::vector<ExpressionNode>& nodes() const { return nodes_; }
  int node_count() const { return node_count_; }
  void invalidate_names() { names_.invalidate(); }
  // Changes whenever a name lookup may answer differently from before.
  unsigned names_generation(const allbl& tab) { return names_.generation(tab); }
  // The same answers as eval_bl_expression(tab, c.text, ...), through the
  // prepared form `c` (prepared again when it no longer fits).
  bool eval_compiled(CompiledExpression& c, const allbl& tab, double& out, std::string* value_text = nullptr);
  // find_bl_index through the index of names.
  int find_variable(const allbl& tab, std::string_view name) { return names_.find(tab, name, dialect_.keep_commas); }

private:
  void compile(CompiledExpression& c, const allbl& tab);
  bool fold_compiled(CompiledExpression& c, double& out, std::string* value_text);
  void split_cx_node(int k);
  ExpressionNode& add_node(int parent, ExpressionOp op, std::string_view text);
  bool fold_group(int first, int last);
  // Parsed forms kept between evaluations (expression_cache.cpp): the nodes
  // of a text with its variables' values in place, valid for any values of
  // the same sign class while the names stay as they were.
  struct Site {
    std::size_t at, size;  // the replaced text in the parsed text
    int variable;
    int kind;  // 0 positive, 1 negative, 2 near zero
  };
  struct cached_node {
    int parent, group;
    ExpressionOp op;
    std::size_t first, size;     // in the parsed text
    int first_shift, end_shift;  // sites whose change of length moves each end
  };
  struct cached_parse {
    unsigned generation = 0;
    std::vector<Site> sites;
    std::vector<std::string> pieces;  // the text around the sites
    std::vector<cached_node> nodes;
    int group_count = 0;
    bool parse_failed = false;
    std::size_t max_depth = 0;
  };
  struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  enum class cache_answer { evaluated, failed, not_cached };
  cache_answer eval_cached(const allbl& tab, std::string_view text, double& out, std::string* value_text);
  bool fill_cached(cached_parse& c, const allbl& tab, std::string_view text);
  std::string substitute(const allbl& tab, std::string_view text, std::vector<Site>* sites);

  const Dialect dialect_;
  NameIndex names_;
  std::vector<ExpressionNode> nodes_;  // reused: grows, never shrinks
  int node_count_ = 0;
  int group_count_ = 0;
  bool parse_failed_ = false;
  std::string copy_;
  // Where each node's text lies in the parsed text (first, size).
  std::vector<std::pair<std::size_t, std::size_t>> spans_;
  std::unordered_map<std::string, cached_parse, text_hash, std::equal_to<>> cache_;
  std::string assembled_;
  std::vector<std::ptrdiff_t> shifts_;
};

// The general float-to-text form used for every value the interpreter writes.
AnsiString cx_value_text(double v);
// A value text read as a number with the locale's separator.
bool cx_read_number(std::string_view text, double& out);

}  // namespace common
