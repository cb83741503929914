#pragma once
// An expression text prepared once for repeated evaluation: its variables
// resolved to records, its nodes kept with each leaf tied to a constant or
// to a variable's value, so that an evaluation reads the values, folds
// numbers and writes only the final value text. Whatever such a form cannot
// stand for (a value in another form, renamed variables, another decimal
// separator) is prepared again or evaluated by the general routine, so the
// answers are always the general routine's.
#include <cstdint>
#include <string>
#include <vector>

namespace common {

enum class ExpressionOp;

struct CompiledExpression {
  std::string text;  // the expression as written

  // Set by Expression::compile.
  struct site {
    int variable;
    int kind;  // as the kept parses: 0 positive, 1 negative, 2 near zero
  };
  enum class source : std::uint8_t { folded, constant, value, negated_value };
  struct node {
    int parent, group;
    ExpressionOp op;
    source from;
    int site;
    bool child_ok, head_ok;  // the constant's reading as an operand and as a group's first
    double child_value, head_value;
  };
  bool built = false;
  bool fast = false;  // false: evaluated by the general routine
  bool parse_failed = false;
  unsigned generation = 0;
  char separator = 0;
  std::size_t fixed_size = 0;  // the parsed text's length without the values
  std::size_t max_depth = 0;
  std::size_t tiny_size = 0;  // the dialect's near-zero text
  std::vector<site> sites;
  std::vector<node> nodes;

  // Scratch of an evaluation.
  std::vector<double> site_values;
  std::vector<double> values, sums;
  std::vector<std::uint8_t> ok;
};

}  // namespace common
