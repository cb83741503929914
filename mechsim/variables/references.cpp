/*
 * Turns names inside texts into values. parse_reference splits a reference into its three parts,
 * reference_value looks the object up and reads the property, and reduced rounds the result to the
 * output precision. text_obj_bl returns that number, while str_bl_to_str replaces names in braces,
 * trying the variable table first and object references second.
 */
#include "mechsim/variables/references.h"

#include <cmath>
#include <numbers>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/reference_chars.h"
#include "mechsim/model/world.h"
#include "mechsim/variables/value_text.h"

namespace mechsim {

namespace {

constexpr double RAD_TO_DEG = 180.0 / std::numbers::pi;

// Both conditions are needed: time alone is still 0 when a run has been started but has not
// advanced.
bool before_run(const World& w) { return w.sim_time == 0 && w.run_state == 0; }

// Before a run, position and velocity, and the lengths and directions made from them, come from
// the initial values; acceleration and force are read from the current fields in either case. An
// unknown property returns false and leaves v untouched.
bool moving_object_value(World& w, const S_OBJ& o, const std::string& p, double& v) {
  const bool initial = before_run(w);
  const double x = initial ? o.x0 : o.x, y = initial ? o.y0 : o.y;
  const double vx = initial ? o.vx0 : o.vx, vy = initial ? o.vy0 : o.vy;
  auto length = [](double a, double b) { return std::sqrt(a * a + b * b); };
  auto angle = [](double a, double b) { return angle_of_xy(a, b) * RAD_TO_DEG; };
  if (p == "x") v = x;
  else if (p == "y") v = y;
  else if (p == "r") v = length(x, y);
  else if (p == "deg") v = angle(x, y);
  else if (p == "vx") v = vx;
  else if (p == "vy") v = vy;
  else if (p == "|v|") v = length(vx, vy);
  else if (p == "v_deg") v = angle(vx, vy);
  else if (p == "ax") v = o.ax;
  else if (p == "ay") v = o.ay;
  else if (p == "|a|") v = length(o.ax, o.ay);
  else if (p == "a_deg") v = angle(o.ax, o.ay);
  else if (p == "fx") v = o.fx_ext;
  else if (p == "fy") v = o.fy_ext;
  else if (p == "|f|") v = length(o.fx_ext, o.fy_ext);
  else if (p == "f_deg") v = angle(o.fx_ext, o.fy_ext);
  else return false;
  return true;
}

// The reference's value before its reduction; false when it names nothing.
bool reference_value(World& w, const ObjectReference& ref, double& v) {
  if (ref.separators < 2) return false;
  const std::string p = ref.property.str();
  // Kind word and property must match exactly; no blanks are trimmed here.
  if (ref.kind_word == "运动对象") {
    const int i = find_obj_by_name(w, 1, ref.name);
    return i >= 0 && moving_object_value(w, w.s_obj_tab[i], p, v);
  }
  if (ref.kind_word == "辅助点") {
    const int i = find_obj_by_name(w, 2, ref.name);
    if (i < 0) return false;
    if (p == "x") v = w.gu_ding_dian_tab[i].x;
    else if (p == "y") v = w.gu_ding_dian_tab[i].y;
    else return false;
    return true;
  }
  return false;
}

// Rounds by way of text, so the number equals what is displayed: 3.14159 at 3 digits becomes 3.14.
// If the text cannot be read back, v is returned unrounded.
double reduced(World& w, double v) {
  double back = v;
  return value_number(significant_text(v, w.data_digits), back) ? back : v;
}

}  // namespace

ObjectReference parse_reference(const AnsiString& text) {
  ObjectReference ref;
  const std::string& s = text.str();
  AnsiString* parts[3] = {&ref.kind_word, &ref.name, &ref.property};
  std::string current;
  std::size_t i = 0;
  while (i < s.size()) {
    // Advances by whole characters, so a byte inside a wide character is not taken for a
    // separator. The width must be at least 1 or the loop would not end.
    const auto [width, separator] = reference_char_at(s, i);
    // After two separators, further ones are ordinary text: "运动对象,A,x,y" has the property "x,y".
    // The limit also keeps the index into parts at 2 or below.
    if (separator && ref.separators < 2) {
      *parts[ref.separators] = AnsiString(current);
      current.clear();
      ++ref.separators;
    } else {
      current.append(s, i, width);
    }
    i += width;
  }
  *parts[ref.separators] = AnsiString(current);
  return ref;
}

double text_obj_bl(World& w, const AnsiString& reference) {
  double v = 0;
  if (!reference_value(w, parse_reference(reference), v)) return 0;
  return reduced(w, v);
}

AnsiString str_bl_to_str(World& w, const AnsiString& text) {
  std::string s = text.str();
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = s.find('{', from);
    if (open == std::string::npos) break;
    // An opening brace without a closing one ends the scan, and the rest of the text stays as
    // written.
    const std::size_t close = s.find('}', open + 1);
    if (close == std::string::npos) break;
    const AnsiString name(s.substr(open + 1, close - open - 1));
    AnsiString replacement;
    bool replace = false;
    const int k = find_bl_index(w.bl_tab, name);
    if (k >= 0) {
      const AnsiString& value = w.bl_tab.items[std::size_t(k)].value;
      replacement = value;
      replace = true;
      // Precision 2 shows 3.14159 as 3.1 (significant digits), -2 shows it as 3.14 (decimals).
      if (w.data_digits != 0) {
        double v;
        if (!value_number(value, v)) {
          w.ports.variables->report_once("show:" + name,
                                         "变量 " + name + " 的值 \"" + value + "\" 不是有效的数值,按原样显示。");
        } else if (w.data_digits > 0) {
          replacement = significant_text(v, w.data_digits);
        } else {
          replacement = format_decimals(v, -w.data_digits);
        }
      }
    } else {
      double v = 0;
      if (reference_value(w, parse_reference(name), v)) {
        replacement = value_text(reduced(w, v));
        replace = true;
      }
    }
    if (!replace) {
      // Moves on by just the brace, so a name nested in unknown text is still found: in "{a{b}}"
      // the name "a{b" fails first, then "b" is tried.
      from = open + 1;
      continue;
    }
    // Scanning goes on after the value, so a value that itself holds braces
    // is shown as it is rather than expanded again and again.
    s.replace(open, close - open + 1, replacement.str());
    from = open + replacement.str().size();
  }
  return AnsiString(s);
}

}  // namespace mechsim
