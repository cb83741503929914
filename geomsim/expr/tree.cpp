// Parsing prefix-notation texts into trees, parent links and release.
#include <string>
#include <unordered_map>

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

// Pieces of a list separated by ":" at depth 0 (at least one, maybe empty).
std::vector<std::string> list_pieces(const std::string& s) {
  std::vector<std::string> out;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (is_opener(s[i])) ++depth;
    else if (is_closer(s[i])) --depth;
    else if (s[i] == ':' && depth == 0) {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(s.substr(start));
  return out;
}

}  // namespace

TreeNode* MathCal::parse(const AnsiString& text) { return parse_at(text.str(), 0); }

TreeNode* MathCal::parse_at(const std::string& s, int depth_level) {
  TreeNode* node = new TreeNode;
  if (depth_level > MAX_NESTING) {
    node->broken = true;
    job_failed_ = true;
    return node;
  }
  const std::size_t n = s.size();
  std::string name;
  bool named = false;
  std::size_t args = 0, semi1 = std::string::npos, semi2 = std::string::npos;
  int depth = -1;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const char c = s[i];
    if (is_opener(c)) ++depth;
    else if (is_closer(c)) --depth;
    if (!named) {
      if (i == 0 && is_opener(c)) {
        name = std::string(1, c);
        named = true;
        args = 1;
      } else if (i > 0 && c == '(' && depth < 1) {
        name = s.substr(0, i);
        named = true;
        args = i + 1;
      }
    } else if (c == ';' && depth < 1) {
      if (semi1 == std::string::npos) semi1 = i;
      else if (semi2 == std::string::npos) semi2 = i;
    }
  }
  if (!named) {
    node->text = AnsiString(s);
    const AnsiString low = lower_ascii(node->text);
    node->leaf = low == "x" ? LeafKind::X : (s == "\xA6\xD0" ? LeafKind::Pi : LeafKind::Other);  // "π"
    return node;
  }
  node->text = AnsiString(name);
  const AnsiString low = lower_ascii(node->text);
  node->op = op_of(low);
  const std::size_t end = n - 1;  // the closing bracket is dropped
  std::string a1, a2, a3;
  bool has2 = false;
  if (semi1 == std::string::npos) {
    a1 = s.substr(args, end - args);
  } else {
    a1 = s.substr(args, semi1 - args);
    has2 = true;
    if (semi2 == std::string::npos) {
      a2 = s.substr(semi1 + 1, end - semi1 - 1);
    } else {
      a2 = s.substr(semi1 + 1, semi2 - semi1 - 1);
      a3 = s.substr(semi2 + 1, end - semi2 - 1);
    }
  }
  const int inner = depth_level + 1;
  const bool swapped = low == "cub" || low == "ext" || low == "c" || low == "p" || low == "ind";

  // first
  if (name == "ing1") {
    const std::size_t colon = a1.find(':');
    node->first = parse_at(a1.substr(0, colon), inner);
    if (colon != std::string::npos) node->first->next = parse_at(a1.substr(colon + 1), inner);
  } else if (swapped) {
    node->second = parse_at(a1, inner);
  } else {
    node->first = parse_at(a1, inner);
  }

  // second
  if (name == "lak") {
    long long count = 0;
    if (!read_count(node->first->text.str(), count)) {
      node->broken = true;
      job_failed_ = true;
    } else if (has2) {
      const std::vector<std::string> pieces = list_pieces(a2);
      const std::size_t take = std::min<std::size_t>(std::size_t(count), pieces.size());
      TreeNode** link = &node->second;
      for (std::size_t k = 0; k < take; ++k) {
        *link = parse_at(pieces[k], inner);
        link = &(*link)->next;
      }
      node->list_count = std::int32_t(take);
    }
  } else if (has2) {
    TreeNode* t = parse_at(a2, inner);
    (swapped ? node->first : node->second) = t;
  }

  // third
  if (name == "matrix" || name == "range" || name == "con") {
    long long rows = 0, columns = 1;
    bool ok = read_count(node->first->text.str(), rows);
    const std::vector<std::string> pieces = list_pieces(a3);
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
        *link = parse_at(pieces[k], inner);
        link = &(*link)->next;
      }
      node->list_count = std::int32_t(take);
    }
  } else if (!a3.empty()) {
    node->third = parse_at(a3, inner);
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
