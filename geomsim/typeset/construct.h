#pragma once
// How the typesetter reads a node: its construct, fixed by its lowered name.
#include <cstdint>

#include "geomsim/expr/tree_node.h"
#include "platform/vcl/ansistring.h"

class TCanvas;
class TFont;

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
// The pen and the brush both in `colour` (an RGB colour value).
void pen_and_brush(TCanvas* c, std::int32_t colour);
// The first (direction > 0) or last row with ink of `text` drawn at the
// top-left of a width x height picture in `font`; 0 without any.
int ink_row(const AnsiString& text, int width, int height, int direction, const TFont& font);

// Sets a colour role as the text colour for one scope.
class TextColorScope {
public:
  TextColorScope(std::int32_t& text_color, std::int32_t role) : text_(text_color), saved_(text_color) { text_ = role; }
  ~TextColorScope() { text_ = saved_; }
  TextColorScope(const TextColorScope&) = delete;
  TextColorScope& operator=(const TextColorScope&) = delete;

private:
  std::int32_t& text_;
  std::int32_t saved_;
};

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
