/*
 * Sets up an engine and holds its small text helpers. The name lists are turned once into tables
 * closed by an empty entry, and each new engine copies them, so changing one engine's tables
 * leaves the others alone. Lookups walk a table up to that empty entry, which therefore has to
 * stay last.
 */
#include "geomsim/expr/math_cal.h"

#include "geomsim/expr/program.h"
#include "geomsim/ports/ports.h"

#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

const char* const ONE_ARG[] = {"sqrt", "abs",    "sin",    "cos",    "vec",    "tan", "mus", "pos", "pom",
                               "cot",  "arcsin", "arccos", "arctan", "arccot", "sec", "csc", "sgn", "sh",
                               "ch",   "th",     "exp",    "ln",     "lg",     "fac", "f",   "pd"};
const char* const TWO_ARG[] = {"add", "cub", "bus",    "lus",     "rus", "ind", "aoc", "sup", "suf",
                               "les", "ges", "lts",    "gts",     "f",   "p",   "c",   "eql", "nes",
                               "usu", "app", "inc",    "div",     "mul", "mud", "muw", "sub", "mod",
                               "ext", "log", "derive", "pderive", "upr", "par", "res", "gru", "lak"};
// "f" stands in all three lists, so finding a name in one table does not settle how many arguments
// it takes.
const char* const MULTI_ARG[] = {"con", "ing1", "ing2", "tab", "sum", "matrix", "f", "range", "prod", "lim"};

template <std::size_t N>
std::vector<AnsiString> table(const char* const (&names)[N]) {
  std::vector<AnsiString> t(names, names + N);
  t.emplace_back();
  return t;
}

// Every engine starts from copies of these.
const std::vector<AnsiString>& one_arg_table() {
  // Built on the first call and shared from then on.
  static const std::vector<AnsiString> t = table(ONE_ARG);
  return t;
}
const std::vector<AnsiString>& two_arg_table() {
  static const std::vector<AnsiString> t = table(TWO_ARG);
  return t;
}
const std::vector<AnsiString>& multi_arg_table() {
  static const std::vector<AnsiString> t = table(MULTI_ARG);
  return t;
}

// Adding or removing a name stops the build here until the count, also quoted beside the tables in
// the header, is brought into line.
static_assert(sizeof(ONE_ARG) / sizeof(ONE_ARG[0]) == 26);
static_assert(sizeof(TWO_ARG) / sizeof(TWO_ARG[0]) == 36);
static_assert(sizeof(MULTI_ARG) / sizeof(MULTI_ARG[0]) == 10);

}  // namespace

MathCal::MathCal() : MathCal(*default_ports().locale) {}

// Only the address of the port is kept, so the port must outlive the engine.
MathCal::MathCal(const LocalePort& locale)
    : one_arg_names(one_arg_table()),
      two_arg_names(two_arg_table()),
      multi_arg_names(multi_arg_table()),
      locale_(&locale) {}

// Defined here because deleting the EvalProgram needs its full type, which the header only
// declares.
MathCal::~MathCal() = default;

bool MathCal::in_table(const std::vector<AnsiString>& t, const AnsiString& name) const {
  for (const AnsiString& e : t) {
    if (e.IsEmpty()) return false;  // every search stops at the empty entry
    if (e == name) return true;
  }
  return false;
}

AnsiString lower_ascii(const AnsiString& text) {
  std::string s = text.str();
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return AnsiString(std::move(s));
}

bool text_is_number(const AnsiString& text) {
  double v = 0;
  return TryStrToFloat(text, v);
}

}  // namespace geomsim
