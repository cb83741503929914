/*
 * Turns reagent, vessel and tube names into table indices and stores the reagent indices in the
 * equations, so that later steps can compare numbers instead of text. The single look-ups scan a
 * table and return the first match or -1. The bulk paths build a hash index once and hand it to
 * resolve_with, which fills an equation's derived fields with whichever look-up it is given. The
 * stored indices go stale when the reagent table changes, until they are resolved again.
 */
#include "reactsim/model/lookups.h"

#include <cmath>
#include <string>
#include <unordered_map>

namespace reactsim {

AnsiString get_yp_state_part(const AnsiString& name) {
  const std::string& s = name.str();
  const auto open = s.rfind('(');
  if (open == std::string::npos) return AnsiString();
  const auto blank = s.find(' ', open);
  return AnsiString(s.substr(open, blank == std::string::npos ? std::string::npos : blank - open));
}

AnsiString get_yp_name_part(const AnsiString& name) {
  const std::string& s = name.str();
  const auto open = s.rfind('(');
  if (open == std::string::npos || open == 0) return AnsiString();
  return AnsiString(s.substr(0, open));
}

int find_yp_index(const World& w, const AnsiString& name) {
  for (int i = 0; i < w.yp_count; ++i)
    if (w.yp[i].yp_name == name) return i;
  return -1;
}

int find_rq_index(const World& w, const AnsiString& name) {
  for (int i = 0; i < w.rq_count; ++i)
    if (w.rq[i].name == name) return i;
  return -1;
}

int find_dg_index(const World& w, const AnsiString& name) {
  for (int i = 0; i < w.dg_count; ++i)
    if (w.dg[i].name == name) return i;
  return -1;
}

int find_yp_in_rq(const World& w, int v, const AnsiString& name) {
  const RONGQI& r = w.rq[v];
  // The result is the slot within the object, not the table index; a negative entry is passed over
  // before it could index the table.
  for (int k = 0; k < r.yp_count; ++k)
    if (r.yp[k] >= 0 && w.yp[r.yp[k]].yp_name == name) return k;
  return -1;
}

int state_of_suffix(const AnsiString& suffix) {
  static const char* const suffixes[] = {"(固体)", "(液体)", "(气体)", "(溶解)", "(离子)", "(指示剂)"};
  // The suffixes stand in the order of the ST_ codes: "(溶解)" at position 3 gives 4, ST_DISSOLVED.
  for (int i = 0; i < 6; ++i)
    if (suffix == suffixes[i]) return i + 1;
  return 0;
}

namespace {

template <class Find>
void resolve_with(FANGCHENGSHI& e, Find find) {
  e.reactant_mask = e.product_mask = 0;
  for (int j = 0; j < MAX_FCS_TERMS; ++j) {
    // Terms past the count get NO_YP as well, which clears indices left by an earlier resolve and
    // adds no bit to the mask.
    e.reactant_yp[j] = static_cast<int16_t>(j < e.reactant_count ? find(e.reactants[j]) : NO_YP);
    e.product_yp[j] = static_cast<int16_t>(j < e.product_count ? find(e.products[j]) : NO_YP);
    // The bit is the index modulo 64, so records 3 and 67 share one: a clear bit proves a reagent
    // absent, a set bit does not prove it present.
    e.reactant_mask |= yp_bit(e.reactant_yp[j]);
    e.product_mask |= yp_bit(e.product_yp[j]);
  }
  e.complete = true;
  for (int j = 0; j < e.reactant_count; ++j) e.complete = e.complete && e.reactant_yp[j] != NO_YP;
  for (int j = 0; j < e.product_count; ++j) e.complete = e.complete && e.product_yp[j] != NO_YP;
  e.ionic = e.fcs_type == "离子";
  e.one_way = e.mode == "单向";
  e.mode_reversible = e.mode == "可逆";
  // One-way mode overrides the tag, so a "水的电离" equation marked "单向" is not reversible.
  e.reversible = !e.one_way && (e.mode == "可逆" || e.fcs_text4 == "水的电离");
  e.burning = e.condition == "点燃" && e.reactant_count == 2;
  e.resolved = true;
}

}  // namespace

void resolve_fcs_keys(const World& w, FANGCHENGSHI& e) {
  resolve_with(e, [&](const AnsiString& n) { return find_yp_index(w, n); });
}

void resolve_all_keys(World& w) {
  std::unordered_map<std::string, int> index;
  index.reserve(static_cast<std::size_t>(w.yp_count) * 2);
  for (int i = w.yp_count - 1; i >= 0; --i) index[w.yp[i].yp_name.str()] = i;  // first wins
  auto find = [&](const AnsiString& n) {
    const auto it = index.find(n.str());
    return it == index.end() ? NO_YP : it->second;
  };
  for (int i = 0; i < w.fcs_count; ++i) resolve_with(w.fcs[i], find);
  for (int v = 0; v < w.rq_count; ++v)
    for (int e = 0; e < w.rq[v].fcs_count; ++e) resolve_with(w.rq[v].fcs[e], find);
  w.water_yp = find("H2O(液体)");
  w.water_colour = w.water_yp >= 0 ? w.yp[w.water_yp].colour : 0;
  w.inert_yp = find("惰性气体(气体)");
  for (int i = 0; i < w.yp_count; ++i) {
    const AnsiString formula = get_yp_name_part(w.yp[i].yp_name);
    w.solid_form[i] = static_cast<int16_t>(find(formula + "(固体)"));
    w.gas_form[i] = static_cast<int16_t>(find(formula + "(气体)"));
    w.dissolved_form[i] = static_cast<int16_t>(find(formula + "(溶解)"));
  }
}

YpKeyIndex::YpKeyIndex(const World& w) {
  map_.reserve(static_cast<std::size_t>(w.yp_count) * 2);
  // Going backwards lets the lowest index overwrite later duplicates, which agrees with
  // find_yp_index.
  for (int i = w.yp_count - 1; i >= 0; --i) {
    const AnsiString& n = w.yp[static_cast<std::size_t>(i)].yp_name;
    map_[std::string_view(n.c_str(), static_cast<std::size_t>(n.Length()))] = i;
  }
}

int YpKeyIndex::find(std::string_view key) const {
  const auto it = map_.find(key);
  return it == map_.end() ? NO_YP : it->second;
}

void resolve_fcs_keys(const YpKeyIndex& index, FANGCHENGSHI& e) {
  resolve_with(e, [&](const AnsiString& n) {
    return index.find(std::string_view(n.c_str(), static_cast<std::size_t>(n.Length())));
  });
}

bool amount_fits(const YAOPIN& y, double mol) {
  const double mass = mol * y.mol_weight;
  // Stays 0 for the other states and for a zero density, so no division by zero occurs; 0.5 mol of
  // gas gives 11200 ml.
  double volume = 0;
  if (y.state == ST_GAS) volume = mol * 22.4 * 1000;
  else if ((y.state == ST_SOLID || y.state == ST_LIQUID) && y.density != 0) volume = mass / y.density;
  return std::isfinite(mol) && std::isfinite(mass) && std::isfinite(volume);
}

}  // namespace reactsim
