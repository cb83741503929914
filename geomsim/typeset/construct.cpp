/*
 * Sorts each formula node into the construct that the drawing pass switches on, judging by its
 * lowered text and by whether it has a first child. The name table behind this is built on the
 * first lookup and is read-only afterwards. The other helpers split underscore names into base and
 * scripts, take text sizes as absolute values, set pen and brush together, and shrink the font for
 * a script until the scope ends.
 */
#include "geomsim/typeset/construct.h"

#include <cstdlib>
#include <string>
#include <unordered_map>

#include "geomsim/expr/math_cal.h"
#include "platform/vcl/graphics.h"

namespace geomsim::typeset {

// The child test comes before the name lookup, so "sin" without a child is a Leaf and "x_1"
// without one is Underscored. A node with a child whose name is not in the table gives None, for
// which nothing is drawn.
Construct construct_of(const TreeNode* node) {
  if (!node->first) return has_underscore(node->text) ? Construct::Underscored : Construct::Leaf;
  static const std::unordered_map<std::string, Construct> by_name = [] {
    std::unordered_map<std::string, Construct> m;
    auto put = [&m](std::initializer_list<const char*> names, Construct c) {
      for (const char* n : names) m.emplace(n, c);
    };
    put({"lak"}, Construct::System);
    put({"con"}, Construct::Conditional);
    put({"div"}, Construct::Fraction);
    put({"derive", "pderive"}, Construct::Derivative);
    put({"bus", "lus", "rus"}, Construct::DoubleArrow);
    put({"ing1"}, Construct::Integral);
    put({"vec"}, Construct::Vector);
    put({"cub", "ind"}, Construct::Power);
    put({"exp"}, Construct::Exponential);
    put({"mus", "pom", "pos"}, Construct::PrefixSign);
    put({"sin", "cos", "tan", "cot", "arcsin", "arccos", "arctan", "arccot", "sec", "csc", "sgn", "sh", "ch", "th",
         "ln", "lg"},
        Construct::NamedFunction);
    put({"log"}, Construct::Logarithm);
    put({"lim"}, Construct::Limit);
    put({"sum", "prod"}, Construct::BigOperator);
    put({"abs"}, Construct::Absolute);
    put({"fac"}, Construct::Factorial);
    put({"sqrt"}, Construct::SquareRoot);
    put({"ext"}, Construct::NthRoot);
    put({"add", "sub", "mul", "mod", "les", "ges", "lts", "gts", "nes", "eql",
         "upr", "par", "res", "gru", "usu", "app", "inc", "aoc", "mud", "muw"},
        Construct::Infix);
    put({"(", "[", "{"}, Construct::Bracket);
    put({"matrix", "range"}, Construct::Matrix);
    put({"tab"}, Construct::Indices);
    put({"p", "c"}, Construct::PermComb);
    put({"f"}, Construct::UserFunction);
    return m;
  }();
  // The text is lowered before the search, so table keys must be written in lower case or they
  // can't match.
  auto it = by_name.find(lower_ascii(node->text).str());
  return it == by_name.end() ? Construct::None : it->second;
}

bool is_compound(const TreeNode* node) { return node && node->first; }

bool has_underscore(const AnsiString& text) { return text.str().find('_') != std::string::npos; }

// "a_2_1" gives base a, upper 2, lower 1; "a_1" gives a lower part alone, and "a__1" an empty
// upper part. Further underscores stay in the lower part: "a_b_c_d" ends with lower "c_d".
ScriptParts split_scripts(const AnsiString& text) {
  const std::string& s = text.str();
  ScriptParts p;
  const std::size_t u = s.find('_');
  if (u == std::string::npos) {
    p.base = text;
    return p;
  }
  p.base = AnsiString(s.substr(0, u));
  const std::string rest = s.substr(u + 1);
  const std::size_t v = rest.find('_');
  if (v == std::string::npos) {
    p.lower = AnsiString(rest);
  } else {
    p.upper = AnsiString(rest.substr(0, v));
    p.lower = AnsiString(rest.substr(v + 1));
  }
  return p;
}

int tw(TCanvas* c, const AnsiString& s) { return std::abs(c->TextWidth(s)); }
int th(TCanvas* c, const AnsiString& s) { return std::abs(c->TextHeight(s)); }

void pen_and_brush(TCanvas* c, std::int32_t colour) {
  c->Pen->Color = colour;
  c->Brush->Color = colour;
}

// The size comes from the caller's node, not from the current font: 14 gives 8, and a script
// nested in that one gives 4. Results below 1 become 1.
SmallFont::SmallFont(TCanvas* c, int node_size) : canvas_(c), saved_height_(c->Font->Height) {
  const int small = int(0.6 * node_size);
  c->Font->SetSize(small < 1 ? 1 : small);
}

SmallFont::~SmallFont() { canvas_->Font->Height = saved_height_; }

}  // namespace geomsim::typeset
