// Parsed forms of expressions kept between evaluations.
//
// A frame's programs evaluate the same texts over and over with new values.
// After the replacement of variables, a value that is a plain decimal (or
// the near-zero text) is never split by the parse: the nodes are the same
// for any values of the same kinds, only their ends move with the lengths of
// the values. So the nodes are kept with their ends tied to the text around
// the values, and a later evaluation puts the current values in, cuts the
// node texts from that and folds them as usual. Anything else (a value with
// an exponent, a changed kind, changed names) parses the text afresh.
#include <cmath>

#include "common/interp/expression.h"
#include "common/interp/expression_cache_p.h"

namespace common {

namespace {

constexpr std::size_t kCachedTexts = 4096;                 // kept texts before the cache starts over
constexpr std::size_t kWorkBudget = std::size_t(1) << 22;  // as split_cx_node

std::size_t max_paren_depth(std::string_view s) {
  std::size_t depth = 0, max_depth = 0;
  for (const char c : s) {
    if (c == '(' && ++depth > max_depth) max_depth = depth;
    else if (c == ')' && depth > 0) --depth;
  }
  return max_depth;
}

}  // namespace

// Records the parse just made of `parsed` (the text with the values of
// `sites` in place) into `c`; false when it cannot stand for other values.
bool Expression::fill_cached(cached_parse& c, const allbl&, std::string_view parsed) {
  const std::vector<Site>& sites = c.sites;
  c.pieces.clear();
  c.nodes.clear();
  std::size_t at = 0;
  for (const Site& st : sites) {
    if (st.kind < 0 || st.at < at || st.at + st.size > parsed.size()) return false;
    c.pieces.emplace_back(parsed.substr(at, st.at - at));
    at = st.at + st.size;
  }
  c.pieces.emplace_back(parsed.substr(at));
  // Each end of a node text is tied to the sites before it; an end inside a
  // negative value's "(0" ... ")" to the start or the end of that value.
  const auto shift_of = [&](std::size_t pos, int& shift) {
    int n = 0;
    while (n < static_cast<int>(sites.size()) &&
           sites[static_cast<std::size_t>(n)].at + sites[static_cast<std::size_t>(n)].size <= pos)
      ++n;
    shift = n;
    if (n == static_cast<int>(sites.size())) return true;
    const Site& st = sites[static_cast<std::size_t>(n)];
    if (pos <= st.at) return true;
    if (st.kind == 2) return true;                      // a fixed text
    if (st.kind == 1 && pos - st.at <= 3) return true;  // within "(0-"
    if (st.kind == 1 && pos == st.at + st.size - 1) {   // before ")"
      shift = n + 1;
      return true;
    }
    return false;
  };
  for (int k = 0; k < node_count_; ++k) {
    const ExpressionNode& n = nodes_[static_cast<std::size_t>(k)];
    const auto [first, size] = spans_[static_cast<std::size_t>(k)];
    cached_node cn{n.parent, n.group, n.op, first, size, 0, 0};
    if (!shift_of(first, cn.first_shift) || !shift_of(first + size, cn.end_shift)) return false;
    c.nodes.push_back(cn);
  }
  c.group_count = group_count_;
  c.parse_failed = parse_failed_;
  c.max_depth = max_paren_depth(parsed);
  return true;
}

Expression::cache_answer Expression::eval_cached(const allbl& tab, std::string_view text, double& out,
                                                 std::string* value_text) {
  const unsigned generation = names_.generation(tab);
  auto it = cache_.find(text);
  bool replay = it != cache_.end() && it->second.generation == generation && !it->second.nodes.empty();
  if (replay) {
    cached_parse& c = it->second;
    // The current values, of the kinds the parse was made with.
    shifts_.assign(c.sites.size() + 1, 0);
    assembled_.clear();
    std::ptrdiff_t shift = 0;
    for (std::size_t s = 0; s < c.sites.size() && replay; ++s) {
      const Site& st = c.sites[s];
      const std::string& value = tab.items[static_cast<std::size_t>(st.variable)].value.str();
      double v = 0;
      if (!cx_read_number(value, v)) return cache_answer::not_cached;
      const int kind = cx_site_kind(dialect_, value, v);
      if (kind < 0) return cache_answer::not_cached;
      if (kind != st.kind) {
        replay = false;  // parse again with the new kinds
        break;
      }
      assembled_ += c.pieces[s];
      const std::size_t before = assembled_.size();
      if (kind == 2) {
        assembled_ += dialect_.tiny_value;
      } else if (kind == 1) {
        assembled_ += "(0";
        assembled_ += value;
        assembled_ += ')';
      } else {
        assembled_ += value;
      }
      shift += static_cast<std::ptrdiff_t>(assembled_.size() - before) - static_cast<std::ptrdiff_t>(st.size);
      shifts_[s + 1] = shift;
    }
    if (replay) {
      assembled_ += c.pieces.back();
      if (c.max_depth * assembled_.size() > kWorkBudget) return cache_answer::not_cached;
      node_count_ = static_cast<int>(c.nodes.size());
      group_count_ = c.group_count;
      parse_failed_ = c.parse_failed;
      if (nodes_.size() < c.nodes.size()) nodes_.resize(c.nodes.size());
      for (std::size_t k = 0; k < c.nodes.size(); ++k) {
        const cached_node& cn = c.nodes[k];
        ExpressionNode& n = nodes_[k];
        n.parent = cn.parent;
        n.group = cn.group;
        n.op = cn.op;
        const std::size_t first =
            cn.first + static_cast<std::size_t>(shifts_[static_cast<std::size_t>(cn.first_shift)]);
        const std::size_t end =
            cn.first + cn.size + static_cast<std::size_t>(shifts_[static_cast<std::size_t>(cn.end_shift)]);
        n.text.assign(assembled_, first, end - first);
      }
    }
  }
  if (!replay) {
    // Parse afresh, as the plain path does, and keep the parse when it can
    // stand for other values.
    if (it == cache_.end()) {
      if (cache_.size() >= kCachedTexts) cache_.clear();
      it = cache_.emplace(std::string(text), cached_parse{}).first;
    }
    cached_parse& c = it->second;
    const std::string replaced = substitute(tab, text, &c.sites);
    parse_cx_expression(replaced);
    c.generation = generation;
    if (!fill_cached(c, tab, replaced)) c.nodes.clear();
  }
  double v = 0;
  if (!eval_cx_nodes(v)) return cache_answer::failed;
  if (value_text) {
    // A folded result already is in the value form: formatting the number
    // read back from 15 digits gives the same text again.
    if (node_count_ > 1) *value_text = nodes_[0].text;
    else *value_text = cx_value_text(v).str();
  }
  out = v;
  return cache_answer::evaluated;
}

}  // namespace common
