#pragma once
// A parsed tree flattened once into a postfix program, for the callers that
// sample one tree many times (function graphs). Only trees of plain
// operations on x, π and numbers compile; the others are walked as trees.
// Each operation runs the same computation as the tree walk and stores its
// value in its node, so results are identical; leaves are read in place.
#include <cstddef>
#include <vector>

#include "geomsim/expr/tree_node.h"

namespace geomsim {

class EvalProgram {
public:
  // False (and an empty program) when the tree holds a list, an integral, a
  // name without a value, or a leaf that is not x, π or a converted number.
  bool compile(TreeNode* root);
  bool run(double x);
  bool empty() const { return steps_.empty(); }

private:
  // An operation reads its operands in place: a stack slot fixed when the
  // program is built, the sample x, or a constant (x, π and numbers are not
  // pushed); it writes its value to its own slot.
  struct Step {
    NodeOp op;
    bool has_b;
    const double* in[2];
    double* out;
    TreeNode* node;
  };
  struct Operand {
    enum Kind : unsigned char { Slot, X, Constant, None } kind = None;
    std::size_t index = 0;  // slot or constant
  };
  struct Draft {
    NodeOp op;
    bool has_b;
    Operand in[2];
    std::size_t out;
    TreeNode* node;
  };
  bool emit(TreeNode* node, int depth, std::size_t slot, std::vector<Draft>& drafts);
  bool leaf_operand(TreeNode* leaf, Operand& operand);

  std::vector<Step> steps_;
  std::vector<double> slots_;
  std::vector<double> constants_;
  double x_ = 0.0;
  double zero_ = 0.0;
  TreeNode* root_ = nullptr;
  Operand leaf_root_;  // a tree that is a single leaf
};

}  // namespace geomsim
