/*
 * Publishes the quantities of circuit parts as entries of the shared table w.bl_tab and keeps them
 * consistent through renames. variables_of_type says what a part type offers, dingyibl appends
 * those entries, and the key it stores in obj_name is what bound_word later matches to find them
 * again. rename_part_variables does not look for clashing names; rename_collides answers that and
 * has to be called before it. Curves and notes refer to variables by name text, so
 * follow_renamed_variable rewrites them too.
 */
#include "circsim/variables/part_variables.h"

#include <cstring>
#include <string>
#include <string_view>

#include "common/interp/text_scan.h"

namespace circsim {

namespace {

// Stands before the two lists below because they copy its entries while the file's globals are
// initialized, in order of definition.
const std::vector<VariableDef> THREE{
    {".u", KEY_VOLTAGE, 136, "电压"}, {".i", KEY_CURRENT, 137, "电流"}, {".p", KEY_POWER, 138, "功率"}};
const std::vector<VariableDef> VOLTAGE_ONLY{THREE[0]};
const std::vector<VariableDef> CURRENT_ONLY{THREE[1]};
// The section words are the rheostat's own and stay untranslated.
const std::vector<VariableDef> RHEOSTAT{{".lu", "左电压", 0, "左电压"}, {".li", "左电流", 0, "左电流"},
                                        {".lr", "左电阻", 0, "左电阻"}, {".ru", "右电压", 0, "右电压"},
                                        {".ri", "右电流", 0, "右电流"}, {".rr", "右电阻", 0, "右电阻"},
                                        {".p", KEY_POWER, 138, "功率"}};
const std::vector<VariableDef> NONE;

struct KnownWord {
  int id;
  const char* chinese;
};
constexpr KnownWord KNOWN_WORDS[] = {{136, "电压"},   {137, "电流"},   {138, "功率"},
                                     {147, "左电压"}, {148, "左电流"}, {149, "左电阻"},
                                     {150, "右电压"}, {151, "右电流"}, {152, "右电阻"}};

// The text after `prefix` when `text` starts with it followed by `sep`.
bool has_prefix(const std::string& text, const std::string& prefix, char sep) {
  return text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0 && text[prefix.size()] == sep;
}

}  // namespace

// The lists live as long as the program, so callers may keep the reference. dingyibl takes an
// empty list as nothing to do.
const std::vector<VariableDef>& variables_of_type(int type) {
  switch (type) {
    case T_RESISTOR:
    case T_SUPPLY:
    case T_LAMP:
    case T_RES_WIRE:
    case T_RES_BOX:
    case T_DRY_CELL:
    case T_STORAGE:
    case T_DRY_PACK:
    case T_STORAGE_PACK:
    case T_BATTERY_9V:
    case T_DUAL_VOLTMETER:
    case T_DUAL_AMMETER:
    case T_GALVANOMETER:
    case T_OHMMETER:
    case T_MILLIAMMETER:
    case T_SIGNAL_LAMP:
    case T_BELL: return THREE;
    case T_VOLTMETER: return VOLTAGE_ONLY;
    case T_AMMETER: return CURRENT_ONLY;
    case T_RHEOSTAT: return RHEOSTAT;
    default: return NONE;
  }
}

AnsiString part_name_for(const World& w, int slot, int type) {
  if (slot < 0) return {};
  const auto s = static_cast<std::size_t>(slot);
  switch (type) {
    case T_RHEOSTAT: return slot < HDBZQ_CAP ? w.hdbzq_tab[s].name : AnsiString();
    case T_DUAL_VOLTMETER: return slot < METER_CAP ? w.fact_3_15vbiao_tab[s].name : AnsiString();
    case T_DUAL_AMMETER: return slot < METER_CAP ? w.fact_06_3abiao_tab[s].name : AnsiString();
    default: return slot < TWO_OBJ_CAP ? w.fact_two_obj_tab[s].name : AnsiString();
  }
}

BindingWords::BindingWords(const World& w) {
  for (const KnownWord& k : KNOWN_WORDS) {
    words_.emplace_back(k.chinese);
    const std::string t = w.ports.prompts->translate(k.id, k.chinese).str();
    // A translation equal to the fixed word is already in the list. One holding a blank is dropped
    // because split_key takes the text after the last blank, so it could never match there.
    if (t != k.chinese && !t.empty() && t.find(' ') == std::string::npos) words_.push_back(t);
  }
}

bool BindingWords::known(std::string_view word) const {
  for (const std::string& k : words_)
    if (word == k) return true;
  return false;
}

bool split_key(const BindingWords& words, const AnsiString& key, AnsiString& part, AnsiString& word) {
  const std::string& k = key.str();
  const std::size_t blank = k.rfind(' ');
  if (blank == std::string::npos) return false;
  const std::string_view w = std::string_view(k).substr(blank + 1);
  if (!words.known(w)) return false;
  part = AnsiString(std::string_view(k).substr(0, blank));
  word = AnsiString(w);
  return true;
}

// The view points into rec.obj_name and is good only until that string changes. For "R1", the key
// "R1 电压" gives "电压"; "R1 A 电压" leaves "A 电压", no known word, so the view is empty.
std::string_view bound_word(const BindingWords& words, const bl_record& rec, const AnsiString& name) {
  const std::string& k = rec.obj_name.str();
  const std::string& n = name.str();
  if (!has_prefix(k, n, ' ')) return {};
  const std::string_view w = std::string_view(k).substr(n.size() + 1);
  return words.known(w) ? w : std::string_view{};
}

bool dingyibl(World& w, int slot, int type) {
  const std::vector<VariableDef>& defs = variables_of_type(type);
  if (defs.empty()) return true;
  allbl& t = w.bl_tab;
  // Checked for the whole set before the first write, so a part never ends up with half its
  // variables: with 98 entries in a table of 100, a resistor's three are refused.
  if (t.count < 0 || t.count + static_cast<int>(defs.size()) > t.capacity()) {
    w.ports.prompts->message_box(w.ports.prompts->translate(0, "变量表已满,不能再添加变量。"));
    return false;
  }
  const AnsiString n = part_name_for(w, slot, type);
  for (const VariableDef& d : defs) {
    bl_record& r = t.items[static_cast<std::size_t>(t.count++)];
    r.name = n + d.suffix;
    const AnsiString word = d.explain_id ? w.ports.prompts->translate(d.explain_id, d.explain) : AnsiString(d.explain);
    r.explain = n + " " + word;
    r.kind = 1;
    r.value_kind = 0;
    // The key takes the fixed word even when the explanation above is translated, so the binding
    // does not depend on the language active when the part was added.
    r.obj_name = n + " " + d.key;
  }
  return true;
}

void follow_renamed_variable(World& w, const AnsiString& old_name, const AnsiString& new_name) {
  for (int g = 0; g < fun_graph_count(w); ++g) {
    FUN_GRAPH& curve = w.fun_graph_tab[static_cast<std::size_t>(g)];
    for (int j = 0; j < CURVE_PAIRS; ++j)
      for (AnsiString* side : {&curve.x_name[j], &curve.y_name[j]})
        if (*side == old_name) *side = new_name;
  }
  // The braces are part of the search text, so renaming R1.u leaves {R1.u2} and a bare R1.u in a
  // note as they are.
  const std::string from = "{" + old_name.str() + "}", to = "{" + new_name.str() + "}";
  for (int k = 0; k < zhu_shi_s_count(w); ++k) {
    TStrings& lines = *w.zhu_shi_s_tab[static_cast<std::size_t>(k)].lines;
    for (int j = 0; j < lines.Count(); ++j) {
      std::string line = lines.Strings(j).str();
      if (common::gbk_replace_all(line, from, to)) lines.SetStrings(j, AnsiString(line));
    }
  }
}

void rename_part_variables(World& w, const AnsiString& old_name, const AnsiString& new_name) {
  allbl& t = w.bl_tab;
  const BindingWords words(w);
  const std::string& o = old_name.str();
  const int n = std::min(t.count, t.capacity());
  for (int k = 0; k < n; ++k) {
    bl_record& r = t.items[static_cast<std::size_t>(k)];
    const std::string_view word = bound_word(words, r, old_name);
    if (word.empty()) continue;
    // The word still views the old obj_name here; the right side is built into a new string before
    // the assignment replaces it, and word must not be read afterwards.
    r.obj_name = new_name + " " + AnsiString(word);
    // An entry whose name does not begin with the part's name and a dot keeps that name, although
    // its key now binds it to the renamed part.
    if (has_prefix(r.name.str(), o, '.')) {
      const AnsiString renamed = new_name + AnsiString(r.name.str().substr(o.size()).c_str());
      // Has to run before r.name is overwritten, since r.name is the old name being searched for.
      follow_renamed_variable(w, r.name, renamed);
      r.name = renamed;
    }
    if (has_prefix(r.explain.str(), o, ' '))
      r.explain = new_name + AnsiString(r.explain.str().substr(o.size()).c_str());
  }
}

// Renaming R1 to R2 turns R1.u into R2.u, which collides when an entry not bound to R1 already
// bears that name. An unchanged name is answered at once.
bool rename_collides(const World& w, const AnsiString& old_name, const AnsiString& new_name) {
  if (old_name == new_name) return false;
  const allbl& t = w.bl_tab;
  const BindingWords words(w);
  const std::string& o = old_name.str();
  const int n = std::min(t.count, t.capacity());
  for (int k = 0; k < n; ++k) {
    const bl_record& r = t.items[static_cast<std::size_t>(k)];
    if (bound_word(words, r, old_name).empty() || !has_prefix(r.name.str(), o, '.')) continue;
    const std::string renamed = new_name.str() + r.name.str().substr(o.size());
    for (int j = 0; j < n; ++j) {
      const bl_record& other = t.items[static_cast<std::size_t>(j)];
      if (j != k && bound_word(words, other, old_name).empty() && other.name.str() == renamed) return true;
    }
  }
  return false;
}

void delete_bl(allbl& tab, int i) {
  if (i < 0 || i >= tab.count || i >= tab.capacity()) return;
  const int last = std::min(tab.count, tab.capacity()) - 1;
  for (int j = i; j < last; ++j) tab.items[static_cast<std::size_t>(j)] = tab.items[static_cast<std::size_t>(j + 1)];
  bl_record& freed = tab.items[static_cast<std::size_t>(last)];
  // After the move this slot still holds a copy of its neighbour below, or the deleted entry
  // itself if that was the last, so it is reset.
  freed = bl_record{};
  freed.value = "0";
  freed.init_value = "0";
  --tab.count;
}

int find_variable(const World& w, const AnsiString& name) { return common::find_bl_index(w.bl_tab, name); }

}  // namespace circsim
