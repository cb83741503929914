#include "circsim/run/publish.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "circsim/variables/part_variables.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/clock.h"

namespace circsim {

namespace {

// A quantity word as the variable definitions write it: the Chinese word, or
// its text in the active language file.
struct Word {
  int id;
  const char* chinese;
};
constexpr Word VOLTAGE{136, "电压"}, CURRENT{137, "电流"};
constexpr Word LEFT_V{147, "左电压"}, LEFT_I{148, "左电流"}, LEFT_R{149, "左电阻"};
constexpr Word RIGHT_V{150, "右电压"}, RIGHT_I{151, "右电流"}, RIGHT_R{152, "右电阻"};

// The words' texts in the active language, looked up once per pass over the
// table (a lookup per published entry was a tenth of a recording tick).
class QuantityWords {
public:
  explicit QuantityWords(const World& w) {
    for (std::size_t k = 0; k < COUNT; ++k) translated_[k] = w.ports.prompts->translate(ALL[k].id, ALL[k].chinese);
  }
  bool matches(const Word& which, const AnsiString& word) const {
    for (std::size_t k = 0; k < COUNT; ++k)
      if (ALL[k].id == which.id) return word == which.chinese || word == translated_[k];
    return false;
  }

private:
  static constexpr std::size_t COUNT = 8;
  static constexpr Word ALL[COUNT] = {VOLTAGE, CURRENT, LEFT_V, LEFT_I, LEFT_R, RIGHT_V, RIGHT_I, RIGHT_R};
  AnsiString translated_[COUNT];
};

enum class Quantity { voltage, current, other };

Quantity quantity_of(const QuantityWords& q, const AnsiString& word) {
  if (q.matches(VOLTAGE, word)) return Quantity::voltage;
  if (q.matches(CURRENT, word)) return Quantity::current;
  return Quantity::other;
}

void publish_part(const QuantityWords& words, const FACT_TWO_OBJ& p, bl_record& rec, const AnsiString& word) {
  const double va = p.va, vb = p.vb, i = p.i;
  {
    const Quantity q = quantity_of(words, word);
    double value;
    switch (p.type) {
      case T_RESISTOR:
      case T_LAMP:
      case T_RES_WIRE:
      case T_RES_BOX:
      case T_SIGNAL_LAMP:
      case T_BELL:
        value = q == Quantity::voltage ? va - vb : q == Quantity::current ? i : std::fabs(va - vb) * std::fabs(i);
        break;
      case T_SUPPLY:
      case T_DRY_CELL:
      case T_STORAGE:
      case T_DRY_PACK:
      case T_STORAGE_PACK:
      case T_BATTERY_9V:
      case T_OHMMETER: value = q == Quantity::voltage ? vb - va : q == Quantity::current ? i : (vb - va) * i; break;
      case T_VOLTMETER: value = vb - va; break;
      case T_AMMETER: value = -i; break;
      case T_GALVANOMETER:
      case T_MILLIAMMETER:
        value = q == Quantity::voltage ? vb - va : q == Quantity::current ? -i : -(vb - va) * i;
        break;
      default: return;
    }
    rec.value = FloatToStr(value);
  }
}

void publish_meter(const QuantityWords& words, const FACT_3_15VBIAO& m, bl_record& rec, const AnsiString& word) {
  double u, r;
  if (std::fabs(m.v_r1 - m.v_r2) >= 1e-10) {  // the second range terminal is wired
    u = m.v_r2 - m.v_com;
    r = m.r1 + m.r2;
  } else {
    u = m.v_link - m.v_com;
    r = m.r1;
  }
  const Quantity q = quantity_of(words, word);
  rec.value = FloatToStr(q == Quantity::voltage ? u : q == Quantity::current ? u / r : u * u / r);
}

void publish_rheostat(const QuantityWords& words, const FACT_HDBZQ& h, bl_record& rec, const AnsiString& word) {
  // Visible terminals: A end a, B end b, C end a, D end b.
  const double va = h.v[0], vb = h.v[3], vc = h.v[4], vd = h.v[7];
  const double ul = vc - va, ur = vd - vb;
  const double rl = h.r_left, rr = h.r_right;
  {
    if (words.matches(LEFT_V, word)) rec.value = FloatToStr(ul);
    else if (words.matches(LEFT_I, word)) rec.value = rl >= 1e-10 ? FloatToStr(ul / rl) : AnsiString("0");
    else if (words.matches(LEFT_R, word)) rec.value = FloatToStr(rl);
    else if (words.matches(RIGHT_V, word)) rec.value = FloatToStr(ur);
    else if (words.matches(RIGHT_I, word)) rec.value = rr >= 1e-10 ? FloatToStr(ur / rr) : AnsiString("0");
    else if (words.matches(RIGHT_R, word)) rec.value = FloatToStr(rr);
    else if (rl >= 1e-10 && rr >= 1e-10) rec.value = FloatToStr(ul * ul / rl + ur * ur / rr);
    else if (rl >= 1e-10 || rr >= 1e-10) rec.value = FloatToStr((ul + ur) * (ul + ur) / (rl + rr));
    else rec.value = "0";
  }
}

// A part that publishes: which table, which slot, by name. Kept sorted by
// name, stably, so parts of one name publish in table order (the later
// part's value stands, as when each part walked the whole table).
struct Publisher {
  std::string_view name;
  int table;  // 0 parts, 1 and 2 the meters, 3 the rheostats
  int slot;
};

}  // namespace

void update_v(World& w) {
  // Time: a value text that is not a number counts as 0.
  bl_record& t = w.bl_tab.items[0];
  double tv = 0;
  if (!TryStrToFloat(t.value, tv) || !std::isfinite(tv)) tv = 0;
  // The time passed is counted in whole milliseconds: the difference of two
  // clock readings in seconds would carry the binary remainder of both, which
  // shows in the text once the clock has run long and the time is small.
  const int now = clock_ms();
  const double elapsed = static_cast<double>(now - std::llround(w.last_clock * 1000)) / 1000;
  t.value = FloatToStr(tv + elapsed);
  for (int k = 0; k < FUN_GRAPH_CAP && w.fun_graph_tab[k].in_use != 0; ++k) w.fun_graph_tab[k].time += elapsed;
  w.last_clock = now / 1000.0;

  // One pass over the table: each entry's key names its part (the text
  // before its last blank) and a word; the parts are found by name.
  std::vector<Publisher> parts;
  parts.reserve(TWO_OBJ_CAP + 2 * METER_CAP + HDBZQ_CAP);
  for (int k = 0; k < TWO_OBJ_CAP && w.fact_two_obj_tab[k].state != 0; ++k)
    parts.push_back({w.fact_two_obj_tab[k].name.str(), 0, k});
  for (int k = 0; k < METER_CAP && w.fact_3_15vbiao_tab[k].state != 0; ++k)
    parts.push_back({w.fact_3_15vbiao_tab[k].name.str(), 1, k});
  for (int k = 0; k < METER_CAP && w.fact_06_3abiao_tab[k].state != 0; ++k)
    parts.push_back({w.fact_06_3abiao_tab[k].name.str(), 2, k});
  for (int k = 0; k < HDBZQ_CAP && w.hdbzq_tab[k].state != 0; ++k) parts.push_back({w.hdbzq_tab[k].name.str(), 3, k});
  std::stable_sort(parts.begin(), parts.end(), [](const Publisher& a, const Publisher& b) { return a.name < b.name; });

  const int n = std::min(w.bl_tab.count, w.bl_tab.capacity());
  const BindingWords words(w);
  const QuantityWords quantities(w);
  AnsiString part, word;
  for (int e = 0; e < n; ++e) {
    bl_record& rec = w.bl_tab.items[static_cast<std::size_t>(e)];
    if (!split_key(words, rec.obj_name, part, word)) continue;
    const std::string_view name = part.str();
    auto it = std::lower_bound(parts.begin(), parts.end(), name,
                               [](const Publisher& p, std::string_view v) { return p.name < v; });
    for (; it != parts.end() && it->name == name; ++it) {
      switch (it->table) {
        case 0: publish_part(quantities, w.fact_two_obj_tab[it->slot], rec, word); break;
        case 1: publish_meter(quantities, w.fact_3_15vbiao_tab[it->slot], rec, word); break;
        case 2: publish_meter(quantities, w.fact_06_3abiao_tab[it->slot], rec, word); break;
        default: publish_rheostat(quantities, w.hdbzq_tab[it->slot], rec, word); break;
      }
    }
  }
}

}  // namespace circsim
