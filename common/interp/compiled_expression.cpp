// Prepared expressions: the parse of the general routine, recorded with each
// leaf's source so that an evaluation folds numbers instead of texts.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/interp/expression.h"
#include "common/interp/expression_cache_p.h"
#include "common/interp/value_text_p.h"
#include "platform/vcl/sysutils.h"

namespace common {

namespace {

// 4194304, compared with nesting depth times text length: at depth 4 a text of up to 1048576 bytes
// is still folded.
constexpr std::size_t kWorkBudget = std::size_t(1) << 22;  // as split_cx_node

}  // namespace

// Parses the text once with the present values substituted, then ties each leaf to a constant or
// to a variable's value. An early return leaves fast false, which sends eval_compiled to the
// general routine; built, generation and separator are set first, so that verdict stands until the
// names or the separator change.
void Expression::compile(CompiledExpression& c, const allbl& tab) {
  c.built = true;
  c.fast = false;
  c.generation = names_.generation(tab);
  c.separator = DecimalSeparator();
  c.sites.clear();
  c.nodes.clear();
  cached_parse parse;
  const std::string parsed = substitute(tab, c.text, &parse.sites);
  parse_cx_expression(parsed);
  if (c.separator != '.' && c.separator != ',') return;
  if (!fill_cached(parse, tab, parsed)) return;
  c.parse_failed = parse.parse_failed;
  c.max_depth = parse.max_depth;
  std::size_t value_size = 0;
  for (const Site& st : parse.sites) {
    c.sites.push_back({st.variable, st.kind});
    value_size += st.size;
  }
  // Values change length between evaluations, so only the rest is kept: a parsed text of 10 bytes
  // holding one 3-byte value gives 7, and eval_compiled adds the current lengths to it.
  c.fixed_size = parsed.size() - value_size;
  c.tiny_size = std::strlen(dialect_.tiny_value);
  std::vector<bool> has_children(parse.nodes.size(), false);
  for (const cached_node& n : parse.nodes)
    if (n.parent >= 0) has_children[static_cast<std::size_t>(n.parent)] = true;
  for (std::size_t k = 0; k < parse.nodes.size(); ++k) {
    const cached_node& n = parse.nodes[k];
    CompiledExpression::node cn{n.parent, n.group, n.op, CompiledExpression::source::folded, -1, false, false, 0, 0};
    // A node with children keeps the source folded, as its number comes from the group below it.
    if (!has_children[k]) {
      const std::size_t first = n.first, end = n.first + n.size;
      cn.from = CompiledExpression::source::constant;
      for (std::size_t s = 0; s < parse.sites.size(); ++s) {
        const Site& st = parse.sites[s];
        if (st.kind == 2) continue;  // a fixed text
        // A negative value stands in the parsed text with two bytes before it and one after. For
        // -5 the site is 5 bytes long and the value covers offsets 2 and 3; a leaf that starts at
        // offset 3 holds just the 5, so it must read as the value negated.
        const std::size_t from = st.kind == 1 ? st.at + 2 : st.at,
                          to = st.kind == 1 ? st.at + st.size - 1 : st.at + st.size;
        if (first == from && end == to) {
          cn.from = CompiledExpression::source::value;
        } else if (st.kind == 1 && first == from + 1 && end == to) {
          cn.from = CompiledExpression::source::negated_value;
        } else if (first < to && from < end) {
          return;  // part of a value: left to the general routine
        } else {
          continue;
        }
        cn.site = static_cast<int>(s);
        break;
      }
      // A constant is read in both roles, because an empty text counts as 0 at the head of a group
      // but not as a later operand. An unreadable one is only recorded here and fails when the
      // fold reaches it.
      if (cn.from == CompiledExpression::source::constant) {
        const std::string_view t = std::string_view(parsed).substr(first, n.size);
        cn.child_ok = cx_read_number(t, cn.child_value);
        if (t.empty() || (dialect_.quoted_first_is_zero && t.front() == '"')) {
          cn.head_ok = true;
          cn.head_value = 0;
        } else {
          cn.head_ok = cn.child_ok;
          cn.head_value = cn.child_value;
        }
      }
    }
    c.nodes.push_back(cn);
  }
  c.fast = !c.nodes.empty();
}

bool Expression::eval_compiled(CompiledExpression& c, const allbl& tab, double& out, std::string* value_text) {
  try {
    const char sep = DecimalSeparator();
    if (!c.built || c.generation != names_.generation(tab) || c.separator != sep) compile(c, tab);
    if (!c.fast) return eval_bl_expression(tab, c.text, out, value_text);
    // Where the decimal mark is also the separator of pow's arguments, a value containing it could
    // split differently, so it goes to the general routine. Near-zero values are exempt, since the
    // dialect's fixed text replaces them.
    const bool sep_plain = sep != dialect_.pow_separator;
    for (int attempt = 0;; ++attempt) {
      c.site_values.resize(c.sites.size());
      std::size_t size = c.fixed_size;
      bool same = true;
      for (std::size_t s = 0; s < c.sites.size(); ++s) {
        const std::string& value = tab.items[static_cast<std::size_t>(c.sites[s].variable)].value.str();
        double v = 0;
        bool has_sep = false;
        if (!read_plain_decimal(value, sep, v, has_sep) || (has_sep && !sep_plain && std::fabs(v) >= 1e-20))
          return eval_bl_expression(tab, c.text, out, value_text);
        // The kind decides the form in which a value is substituted: 3 gives 0, -3 gives 1 and
        // 1e-21 gives 2. The nodes hold only while each variable keeps the kind it was parsed
        // with.
        const int kind = std::fabs(v) < 1e-20 ? 2 : v < 0 ? 1 : 0;
        if (kind != c.sites[s].kind) {
          same = false;
          break;
        }
        c.site_values[s] = v;
        // Rebuilds the length the parsed text would have now: -5 counts as 5 bytes, its own 2 plus
        // the 3 around it.
        size += kind == 2 ? c.tiny_size : kind == 1 ? value.size() + 3 : value.size();
      }
      if (!same) {
        // Values of other kinds parse differently: prepare again once.
        if (attempt > 0) return eval_bl_expression(tab, c.text, out, value_text);
        compile(c, tab);
        if (!c.fast) return eval_bl_expression(tab, c.text, out, value_text);
        continue;
      }
      if (c.max_depth * size > kWorkBudget) return eval_bl_expression(tab, c.text, out, value_text);
      break;
    }
    if (c.parse_failed) return false;
    return fold_compiled(c, out, value_text);
  } catch (...) { return false; }
}

// eval_cx_nodes over the numbers each node's text reads as.
bool Expression::fold_compiled(CompiledExpression& c, double& out, std::string* value_text) {
  using S = CompiledExpression::source;
  const char sep = c.separator;
  const std::size_t count = c.nodes.size();
  c.values.resize(count);
  c.sums.resize(count);
  // Cleared for each evaluation, so a result left from the previous one cannot pass as this one's.
  c.ok.assign(count, 0);
  const auto operand = [&](std::size_t k, bool head, double& v) {
    const CompiledExpression::node& n = c.nodes[k];
    switch (n.from) {
      case S::folded: v = c.values[k]; return c.ok[k] != 0;
      case S::constant: v = head ? n.head_value : n.child_value; return head ? n.head_ok : n.child_ok;
      case S::value: v = c.site_values[static_cast<std::size_t>(n.site)]; return true;
      case S::negated_value: v = -c.site_values[static_cast<std::size_t>(n.site)]; return true;
    }
    return false;
  };
  // Groups lie side by side and are folded from the last to the first, so a parent's number is
  // ready before its own group is reached. With four nodes and 1 to 3 in one group, i is 3, j
  // stops at 1 and the result goes to node 0, which is never a group member itself.
  int i = static_cast<int>(count) - 1;
  while (i > 0) {
    const int g = c.nodes[static_cast<std::size_t>(i)].group;
    int j = i;
    while (j - 1 > 0 && c.nodes[static_cast<std::size_t>(j - 1)].group == g) --j;
    const CompiledExpression::node& head = c.nodes[static_cast<std::size_t>(j)];
    double acc = 0;
    if (head.op != ExpressionOp::f_clock && !operand(static_cast<std::size_t>(j), true, acc)) return false;
    // A function applies to the head alone, before the operators of the rest of the group; f_clock
    // takes no operand, so its head is not read.
    if (head.op >= ExpressionOp::f_clock && !cx_apply_function(head.op, acc, acc)) return false;
    for (int k = j + 1; k <= i; ++k) {
      double v = 0;
      if (!operand(static_cast<std::size_t>(k), false, v)) return false;
      if (!cx_apply_operator(c.nodes[static_cast<std::size_t>(k)].op, acc, v)) return false;
    }
    if (!std::isfinite(acc)) return false;
    const std::size_t p = static_cast<std::size_t>(head.parent);
    // Both forms are kept: the plain sum for the final text, and the number after its passage
    // through a value text for the parent's fold.
    c.sums[p] = acc;
    c.ok[p] = through_value_text(acc, sep, c.values[p]) ? 1 : 0;
    i = j - 1;
  }
  double v = 0;
  if (!operand(0, false, v) || !std::isfinite(v)) return false;
  // Written after the last check, so a fold that fails leaves the caller's text alone. A single
  // node has no sum, hence the choice.
  if (value_text) write_value_text(count > 1 ? c.sums[0] : v, sep, *value_text);
  out = v;
  return true;
}

}  // namespace common
