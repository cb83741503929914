// Parsing prefix-notation texts into trees, parent links and release.
#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geomsim/expr/counts.h"
#include "geomsim/expr/math_cal.h"

namespace geomsim {

namespace {

bool is_opener(char c) { return c == '(' || c == '[' || c == '{'; }
bool is_closer(char c) { return c == ')' || c == ']' || c == '}'; }

NodeOp op_of(const AnsiString& lowered) {
  static const std::unordered_map<std::string, NodeOp> ops = {
      {"add", NodeOp::Add},
      {"(", NodeOp::Bracket},
      {"[", NodeOp::Bracket},
      {"{", NodeOp::Bracket},
      {"sub", NodeOp::Sub},
      {"mul", NodeOp::Mul},
      {"muw", NodeOp::Mul},
      {"mud", NodeOp::Mul},
      {"div", NodeOp::Div},
      {"sqrt", NodeOp::Sqrt},
      {"sin", NodeOp::Sin},
      {"cos", NodeOp::Cos},
      {"tan", NodeOp::Tan},
      {"cot", NodeOp::Cot},
      {"abs", NodeOp::Abs},
      {"mus", NodeOp::Mus},
      {"pos", NodeOp::Pos},
      {"arcsin", NodeOp::Arcsin},
      {"arccos", NodeOp::Arccos},
      {"arctan", NodeOp::Arctan},
      {"arccot", NodeOp::Arccot},
      {"sec", NodeOp::Sec},
      {"csc", NodeOp::Csc},
      {"sgn", NodeOp::Sgn},
      {"sh", NodeOp::Sh},
      {"ch", NodeOp::Ch},
      {"th", NodeOp::Th},
      {"exp", NodeOp::Exp},
      {"ln", NodeOp::Ln},
      {"lg", NodeOp::Lg},
      {"log", NodeOp::Log},
      {"fac", NodeOp::Fac},
      {"pd", NodeOp::Pd},
      {"les", NodeOp::Les},
      {"ges", NodeOp::Ges},
      {"lts", NodeOp::Lts},
      {"gts", NodeOp::Gts},
      {"eql", NodeOp::Eql},
      {"nes", NodeOp::Nes},
      {"c", NodeOp::Comb},
      {"p", NodeOp::Perm},
      {"cub", NodeOp::Power},
      {"ind", NodeOp::Power},
      {"ext", NodeOp::Root},
      {"ing1", NodeOp::Integral},
      {"pom", NodeOp::AlwaysFails},
      {"aoc", NodeOp::AlwaysFails},
      {"usu", NodeOp::AlwaysFails},
      {"app", NodeOp::AlwaysFails},
      {"inc", NodeOp::AlwaysFails},
      {"derive", NodeOp::AlwaysFails},
      {"pderive", NodeOp::AlwaysFails},
      {"sum", NodeOp::AlwaysFails},
      {"matrix", NodeOp::AlwaysFails},
      {"range", NodeOp::AlwaysFails},
      {"prod", NodeOp::AlwaysFails},
      {"lim", NodeOp::AlwaysFails},
  };
  auto it = ops.find(lowered.str());
  return it == ops.end() ? NodeOp::NoValue : it->second;
}

}  // namespace

// The text being parsed with each bracket's partner, every kind of bracket
// counting alike as the scans count them (npos: it pairs with nothing). The
// content of a pair is balanced, so a scan that meets a pair nested below
// its own level steps to the partner at once: each level reads only its own
// bytes, and a deeply nested text parses in time growing with its length
// rather than its length times its depth.
struct MathCal::ParseText {
  const std::string& s;
  std::vector<std::size_t> mate;

  explicit ParseText(const std::string& text) : s(text), mate(text.size(), std::string::npos) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (is_opener(s[i])) {
        open.push_back(i);
      } else if (is_closer(s[i]) && !open.empty()) {
        mate[open.back()] = i;
        mate[i] = open.back();
        open.pop_back();
      }
    }
  }
  // Where a scan standing on the opener at i with `depth` (counted with it)
  // goes on: its partner when the pair is nested (depth 1 or more) and ends
  // before `end`, else i itself.
  std::size_t skip(std::size_t i, int depth, std::size_t end) const {
    const std::size_t m = mate[i];
    return depth >= 1 && m != std::string::npos && m < end ? m : i;
  }
};

namespace {

using Range = std::pair<std::size_t, std::size_t>;  // [first, last) of the text being parsed

// Pieces of a list separated by ":" at depth 0 (at least one, maybe empty).
template <class Text>
std::vector<Range> list_pieces(const Text& t, Range r) {
  std::vector<Range> out;
  int depth = 0;
  std::size_t start = r.first;
  for (std::size_t i = r.first; i < r.second; ++i) {
    const char c = t.s[i];
    if (is_opener(c)) {
      ++depth;
      const std::size_t to = t.skip(i, depth, r.second);
      if (to != i) {
        i = to;
        --depth;
      }
    } else if (is_closer(c)) {
      --depth;
    } else if (c == ':' && depth == 0) {
      out.push_back({start, i});
      start = i + 1;
    }
  }
  out.push_back({start, r.second});
  return out;
}

}  // namespace

TreeNode* MathCal::parse(const AnsiString& text) {
  const std::string& s = text.str();
  const ParseText t(s);
  return parse_at(t, 0, s.size(), 0);
}

TreeNode* MathCal::parse_at(const ParseText& t, std::size_t first, std::size_t last, int depth_level) {
  TreeNode* node = new TreeNode;
  if (depth_level > MAX_NESTING) {
    node->broken = true;
    job_failed_ = true;
    return node;
  }
  const std::string& s = t.s;
  constexpr std::size_t npos = std::string::npos;
  std::string name;
  bool named = false;
  std::size_t args = 0, semi1 = npos, semi2 = npos;
  int depth = -1;
  for (std::size_t i = first; i + 1 < last; ++i) {
    const char c = s[i];
    if (is_opener(c)) {
      ++depth;
      const std::size_t to = t.skip(i, depth, last - 1);
      if (to != i) {  // a nested pair: nothing in it names the node or separates its arguments
        i = to;
        --depth;
        continue;
      }
    } else if (is_closer(c)) {
      --depth;
    }
    if (!named) {
      if (i == first && is_opener(c)) {
        name = std::string(1, c);
        named = true;
        args = i + 1;
      } else if (i > first && c == '(' && depth < 1) {
        name = s.substr(first, i - first);
        named = true;
        args = i + 1;
      }
    } else if (c == ';' && depth < 1) {
      if (semi1 == npos) semi1 = i;
      else if (semi2 == npos) semi2 = i;
    }
  }
  if (!named) {
    const std::string leaf = s.substr(first, last - first);
    node->text = AnsiString(leaf);
    const AnsiString low = lower_ascii(node->text);
    node->leaf = low == "x" ? LeafKind::X : (leaf == "\xA6\xD0" ? LeafKind::Pi : LeafKind::Other);  // "π"
    return node;
  }
  node->text = AnsiString(name);
  const AnsiString low = lower_ascii(node->text);
  node->op = op_of(low);
  const std::size_t end = last - 1;  // the closing bracket is dropped
  Range a1{args, end}, a2{end, end}, a3{end, end};
  bool has2 = false;
  if (semi1 != npos) {
    a1.second = semi1;
    has2 = true;
    if (semi2 == npos) {
      a2 = {semi1 + 1, end};
    } else {
      a2 = {semi1 + 1, semi2};
      a3 = {semi2 + 1, end};
    }
  }
  const int inner = depth_level + 1;
  const bool swapped = low == "cub" || low == "ext" || low == "c" || low == "p" || low == "ind";
  auto parse_range = [&](Range r) { return parse_at(t, r.first, r.second, inner); };

  // first
  if (name == "ing1") {
    const std::size_t colon = s.find(':', a1.first);
    if (colon != npos && colon < a1.second) {
      node->first = parse_range({a1.first, colon});
      node->first->next = parse_range({colon + 1, a1.second});
    } else {
      node->first = parse_range(a1);
    }
  } else if (swapped) {
    node->second = parse_range(a1);
  } else {
    node->first = parse_range(a1);
  }

  // second
  if (name == "lak") {
    long long count = 0;
    if (!read_count(node->first->text.str(), count)) {
      node->broken = true;
      job_failed_ = true;
    } else if (has2) {
      const std::vector<Range> pieces = list_pieces(t, a2);
      const std::size_t take = std::min<std::size_t>(std::size_t(count), pieces.size());
      TreeNode** link = &node->second;
      for (std::size_t k = 0; k < take; ++k) {
        *link = parse_range(pieces[k]);
        link = &(*link)->next;
      }
      node->list_count = std::int32_t(take);
    }
  } else if (has2) {
    TreeNode* n2 = parse_range(a2);
    (swapped ? node->first : node->second) = n2;
  }

  // third
  if (name == "matrix" || name == "range" || name == "con") {
    long long rows = 0, columns = 1;
    bool ok = read_count(node->first->text.str(), rows);
    const std::vector<Range> pieces = list_pieces(t, a3);
    std::size_t take = 0;
    if (name != "con") {
      ok = ok && node->second && read_count(node->second->text.str(), columns);
      // The counts are bounded by the cells present: rows × columns more
      // than the text holds is a bad count.
      ok = ok && rows <= (long long)pieces.size() && columns <= (long long)pieces.size() &&
           std::size_t(rows * columns) <= pieces.size();
      if (ok) take = std::size_t(rows * columns);
    } else if (ok) {
      take = std::min<std::size_t>(std::size_t(rows), pieces.size());
    }
    if (!ok) {
      node->broken = true;
      job_failed_ = true;
    } else {
      node->rows = std::int32_t(rows);
      node->columns = std::int32_t(columns);
      TreeNode** link = &node->third;
      for (std::size_t k = 0; k < take; ++k) {
        *link = parse_range(pieces[k]);
        link = &(*link)->next;
      }
      node->list_count = std::int32_t(take);
    }
  } else if (a3.second > a3.first) {
    node->third = parse_range(a3);
  }
  return node;
}

namespace {

void link_chain(TreeNode* owner, TreeNode* child, int depth);

void link_node(TreeNode* node, int depth) {
  link_chain(node, node->first, depth);
  link_chain(node, node->second, depth);
  link_chain(node, node->third, depth);
}

// The head of a chain belongs to its owner; each further element to the
// element before it.
void link_chain(TreeNode* owner, TreeNode* child, int depth) {
  for (TreeNode* prev = owner; child; prev = child, child = child->next) {
    child->parent = prev;
    link_node(child, depth + 1);
  }
}

void free_chain(TreeNode* node) {
  while (node) {
    TreeNode* next = node->next;
    free_chain(node->first);
    free_chain(node->second);
    free_chain(node->third);
    delete node;
    node = next;
  }
}

}  // namespace

void MathCal::link_parents(TreeNode* node) {
  if (root) root->parent = nullptr;
  if (node) link_node(node, 0);
}

void MathCal::free_tree(TreeNode* node) {
  if (!node) return;
  program_root_ = program_tried_ = nullptr;
  const bool was_root = node == root;
  // The node's own list (its next) goes with it, as its slots do.
  free_chain(node);
  if (was_root) root = nullptr;
}

}  // namespace geomsim
