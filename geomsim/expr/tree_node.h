#pragma once
// One node of a parsed expression. Built only by MathCal::parse and owned by
// the tree; released with MathCal::free_tree.
#include <cstdint>

#include "platform/vcl/ansistring.h"

namespace geomsim {

// What a node computes, fixed when the node is parsed from its lowered name,
// so that evaluation does not compare texts.
enum class NodeOp : std::uint8_t {
  Leaf,
  Bracket,
  Add,
  Sub,
  Mul,
  Div,
  Sqrt,
  Sin,
  Cos,
  Tan,
  Cot,
  Abs,
  Mus,
  Pos,
  Arcsin,
  Arccos,
  Arctan,
  Arccot,
  Sec,
  Csc,
  Sgn,
  Sh,
  Ch,
  Th,
  Exp,
  Ln,
  Lg,
  Log,
  Fac,
  Pd,
  Les,
  Ges,
  Lts,
  Gts,
  Eql,
  Nes,
  Comb,
  Perm,
  Power,
  Root,
  Integral,
  AlwaysFails,
  NoValue
};

// How a leaf is read.
enum class LeafKind : std::uint8_t { X, Pi, Other };

struct TreeNode {
  AnsiString text;
  // Typesetting layout, in canvas pixels.
  std::int32_t pos_x = 0, pos_y = 0, head_height = 0, head_width = 0, box_height = 0, box_width = 0;
  double value = 0.0;
  TreeNode* first = nullptr;
  TreeNode* second = nullptr;
  TreeNode* third = nullptr;
  TreeNode* next = nullptr;
  TreeNode* parent = nullptr;

  // Engine state below: fixed by the parser or kept between evaluations.
  NodeOp op = NodeOp::Leaf;
  LeafKind leaf = LeafKind::Other;
  // A node the parser could not build (bad count, nesting too deep): it
  // fails evaluation and makes the job draw nothing.
  bool broken = false;
  // Number of list elements present on `next` for lak, con (equations,
  // conditions) and matrix, range (cells); rows and columns of a matrix.
  std::int32_t list_count = 0;
  std::int32_t rows = 0, columns = 0;
  // A number leaf's value once converted, and the separator kind it was
  // converted under (-1: not yet).
  double number = 0.0;
  std::int8_t number_kind = -1;
  // ing1: the integral is computed once for the life of the tree.
  bool integral_done = false;
  bool integral_ok = false;
};

}  // namespace geomsim
