/*
 * Maps the internal names of operators to the text shown for them, and tells which names call for
 * brackets while keeping a running count of them.
 */
#include <string>
#include <unordered_map>

#include "geomsim/expr/math_cal.h"

namespace geomsim {

AnsiString MathCal::display_symbol(const AnsiString& name) {
  static const std::unordered_map<std::string, const char*> symbols = {
      {"add", "+"},    {"pos", "+"},     {"mul", "×"},  {"mud", "·"},  {"muw", ""},  {"sub", "-"}, {"mus", "-"},
      {"derive", "d"}, {"pderive", "δ"}, {"mod", "%"},  {"pom", "±"},  {"aoc", "±"}, {"abs", "|"}, {"eql", "="},
      {"par", "∥"},    {"sum", "Σ"},     {"p", "P"},    {"ing1", "∫"}, {"usu", "≡"}, {"app", "≈"}, {"inc", "→"},
      {"exp", "e"},    {"fac", "!"},     {"les", "≤"},  {"ges", "≥"},  {"lts", "<"}, {"gts", ">"}, {"nes", "≠"},
      {"upr", "⊥"},    {"res", "≌"},     {"prod", "П"}, {"c", "C"},    {"gru", "∽"},
  };
  // A name without an entry comes back unchanged, so "sin" is shown as itself. The lookup is
  // case-sensitive, which is why the measuring passes lower the name first.
  auto it = symbols.find(name.str());
  return it == symbols.end() ? name : AnsiString(it->second);
}

int MathCal::needs_brackets(const AnsiString& name) {
  static const char* const names[] = {"add", "sub",    "mul",    "mus",    "pom",    "pos", "(",   "[",   "{",   "aoc",
                                      "muw", "mud",    "upr",    "par",    "res",    "gru", "sin", "cos", "log", "tan",
                                      "cot", "arcsin", "arccos", "arctan", "arccot", "ln",  "lg",  "lak", "con"};
  for (const char* n : names)
    if (name == n) {
      // Every hit changes the shared counter, so asking twice about the same child counts it
      // twice.
      ++bracket_count;
      return 1;
    }
  return 0;
}

}  // namespace geomsim
