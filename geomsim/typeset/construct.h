#pragma once
// How the typesetter reads a node: its construct, fixed by its lowered name.
#include "geomsim/expr/tree_node.h"
#include "platform/vcl/ansistring.h"

class TCanvas;

namespace geomsim::typeset {

enum class Construct {
  None,
  Leaf,
  Underscored,
  System,
  Conditional,
  Fraction,
  Derivative,
  DoubleArrow,
  Integral,
  Vector,
  Power,
  Exponential,
  PrefixSign,
  NamedFunction,
  Logarithm,
  Limit,
  BigOperator,
  Absolute,
  Factorial,
  SquareRoot,
  NthRoot,
  Infix,
  Bracket,
  Matrix,
  Indices,
  PermComb,
  UserFunction
};

Construct construct_of(const TreeNode* node);
bool is_compound(const TreeNode* node);
bool has_underscore(const AnsiString& text);

// base_upper_lower (also base_lower and base__lower).
struct ScriptParts {
  AnsiString base, upper, lower;
};
ScriptParts split_scripts(const AnsiString& text);

// Text metrics as absolute values.
int tw(TCanvas* c, const AnsiString& s);
int th(TCanvas* c, const AnsiString& s);

// Script size for one part: trunc(0.6 × the node's size), restored after.
class SmallFont {
public:
  SmallFont(TCanvas* c, int node_size);
  ~SmallFont();
  SmallFont(const SmallFont&) = delete;
  SmallFont& operator=(const SmallFont&) = delete;

private:
  TCanvas* canvas_;
  int saved_height_;
};

// Walks the cells of a matrix in row-major order; where the chain is
// shorter than rows × columns the last cell is used again.
class CellWalker {
public:
  explicit CellWalker(TreeNode* node) : cell_(node->third) {}
  TreeNode* take() {
    TreeNode* c = cell_;
    if (cell_ && cell_->next) cell_ = cell_->next;
    return c;
  }

private:
  TreeNode* cell_;
};

}  // namespace geomsim::typeset
