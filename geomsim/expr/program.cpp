/*
 * Flattens a parsed tree into a list of steps that can be run for many x without walking the tree.
 * compile emits operands before the operations that use them, giving each intermediate result a
 * numbered slot, and then turns slots into addresses. run follows the steps in order and writes
 * each value back to its node, so the tree must outlive the program, and compile must have
 * succeeded first.
 */
#include "geomsim/expr/program.h"

#include <numbers>

#include "geomsim/expr/apply_op.h"

namespace geomsim {

bool EvalProgram::leaf_operand(TreeNode* n, Operand& operand) {
  if (n->second || n->third || n->op != NodeOp::Leaf || n->broken) return false;
  switch (n->leaf) {
    case LeafKind::X: operand = {Operand::X, 0}; return true;
    case LeafKind::Pi:
      operand = {Operand::Constant, constants_.size()};
      constants_.push_back(std::numbers::pi);
      return true;
    case LeafKind::Other:
      if (n->number_kind < 0) return false;  // not a converted number
      operand = {Operand::Constant, constants_.size()};
      constants_.push_back(n->number);
      return true;
  }
  return false;
}

bool EvalProgram::compile(TreeNode* root) {
  steps_.clear();
  slots_.clear();
  constants_.clear();
  leaf_root_ = {};
  root_ = root;
  // A root with siblings is a list, which has no single operation to end on.
  if (!root || root->next) return false;
  if (!root->first) return leaf_operand(root, leaf_root_);
  std::vector<Draft> drafts;
  if (!emit(root, 0, 0, drafts)) {
    constants_.clear();
    return false;
  }
  std::size_t slots = 1;
  for (const Draft& d : drafts) slots = std::max(slots, d.out + 1);
  // Sized once, before any address is taken: growing slots_ or constants_ after this point could
  // move them and leave the steps pointing at freed memory.
  slots_.assign(slots, 0.0);
  auto resolve = [this](const Operand& o) -> const double* {
    switch (o.kind) {
      case Operand::Slot: return &slots_[o.index];
      case Operand::X: return &x_;
      case Operand::Constant: return &constants_[o.index];
      case Operand::None: break;
    }
    return &zero_;
  };
  for (const Draft& d : drafts)
    steps_.push_back({d.op, d.has_b, {resolve(d.in[0]), resolve(d.in[1])}, &slots_[d.out], d.node});
  return true;
}

// Emits the steps of n, whose value goes to `slot`; its operands computed by
// steps use the slots above it.
bool EvalProgram::emit(TreeNode* n, int depth, std::size_t slot, std::vector<Draft>& drafts) {
  if (depth > 1000 || n->broken) return false;
  if (n->op == NodeOp::Integral || n->op == NodeOp::NoValue || n->op == NodeOp::AlwaysFails || n->op == NodeOp::Leaf)
    return false;
  Draft d{n->op, n->second != nullptr, {}, slot, n};
  std::size_t next_slot = slot;
  int k = 0;
  for (TreeNode* child : {n->first, n->second, n->third}) {
    const int index = k++;
    if (!child) continue;
    if (child->next) return false;  // lists are walked as trees
    Operand o;
    if (!child->first) {
      if (!leaf_operand(child, o)) return false;
    } else {
      if (!emit(child, depth + 1, next_slot, drafts)) return false;
      // For add(mul(x,2),sub(x,1)) mul writes slot 0 and sub slot 1; add reads both and writes
      // slot 0. Reuse is possible because a step reads its inputs before it stores its result.
      o = {Operand::Slot, next_slot};
      ++next_slot;
    }
    // A third operand is not an input of the step, but its own steps are still emitted, so a
    // failure there fails the run as it does in the tree walk.
    if (index < 2) d.in[index] = o;
  }
  drafts.push_back(d);
  return true;
}

bool EvalProgram::run(double x) {
  // After a successful compile, no steps means the root is a lone leaf, x or a constant.
  if (steps_.empty()) {
    root_->value = leaf_root_.kind == Operand::X ? x : constants_[leaf_root_.index];
    return true;
  }
  x_ = x;
  for (const Step& s : steps_) {
    // Starts from the node's last value, as eval_node does.
    double v = s.node->value;
    if (!apply_op(s.op, *s.in[0], *s.in[1], s.has_b, v)) return false;
    s.node->value = v;
    *s.out = v;
  }
  return true;
}

}  // namespace geomsim
