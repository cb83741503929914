/*
 * Decides whether a vessel meets the condition text of a reaction equation. check_condition splits
 * the text at spaces and tests each recognised word against heat, temperature, ignition,
 * concentrations or catalysts, failing at the first word not met. Unrecognised words are ignored,
 * and an empty text passes.
 */
#include <string>
#include <string_view>

#include "reactsim/db/db_text.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/engine/reactions.h"
#include "reactsim/model/lookups.h"

namespace reactsim {

namespace {

// substr shortens itself to the word, so a word shorter than the prefix just compares unequal.
bool starts(std::string_view word, std::string_view prefix) { return word.substr(0, prefix.size()) == prefix; }

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

}  // namespace

bool check_condition(World& w, int v, const FANGCHENGSHI& e) {
  const std::string& text = e.condition.str();
  if (text.empty()) return true;
  RONGQI& r = w.rq[v];
  std::string_view rest(text);
  // At most ten words are examined; later ones have no effect.
  for (int n = 0; n < 10 && !rest.empty(); ++n) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const auto end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    if (word.empty()) continue;
    // All three heating words need a heat source, and the two stronger ones also need 500 or 800
    // degrees.
    if (word == "加热" || word == "加强热" || word == "高温") {
      if (r.heat_level == 0) return false;
      if (word == "加强热" && !(r.temperature >= 500)) return false;
      if (word == "高温" && !(r.temperature >= 800)) return false;
    } else if (word == "电解") {
      return false;
    } else if (word == "点燃") {
      if (ignited(r) != 1) return false;
    } else if (starts(word, "温度>") || starts(word, "温度<")) {
      double x = 0;
      // Offsets count bytes and fit text with two bytes per Chinese character, such as GBK: the
      // word fills 0 to 3, the sign is at 4 and the number starts at 5.
      if (!parse_db_real(word.substr(5), x)) {
        stop_with_message(w, 227, "反应条件中温度参数必须是一个实数");
        return false;
      }
      // Both signs include equality, so "温度>100" passes at exactly 100.
      if (word[4] == '>' ? !(r.temperature >= x) : r.temperature > x) return false;
    } else if (starts(word, "浓度")) {
      double rc[10] = {}, pc[10] = {};
      if (!calc_fcs_concentrations(w, v, e, rc, pc)) return false;
      // Without a sign, it is enough that the concentrations could be calculated. With one, every
      // reactant must meet the limit.
      if (word.size() > 4 && (word[4] == '>' || word[4] == '<')) {
        double x = 0;
        if (!parse_db_real(word.substr(5), x)) {
          stop_with_message(w, 223, "反应条件中浓度参数必须是一个实数");
          return false;
        }
        for (int j = 0; j < e.reactant_count; ++j)
          if (word[4] == '>' ? !(rc[j] >= x) : !(rc[j] <= x)) return false;
      }
    } else if (starts(word, "催化剂")) {
      const std::string catalyst = upper(word.substr(6));
      for (int k = 0; k < r.yp_count; ++k) {
        if (r.yp[k] < 0 || !(r.mol[k] > 0.001)) continue;
        // Case is folded on both sides. A match accepts the whole condition at once, so words
        // after the catalyst are not read.
        if (upper(get_yp_name_part(w.yp[r.yp[k]].yp_name).str()) == catalyst) return true;
      }
      return false;
    }
  }
  return true;
}

}  // namespace reactsim
