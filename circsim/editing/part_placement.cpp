/*
 * Creates parts at a canvas position. The pointer is converted to model units, then the tool code
 * picks either a row of the value table, for ordinary two-terminal parts, or a function of its own
 * for parts with more terminals. Those functions take a free slot, draw fresh ids from the world's
 * counter, add internal wires where the part needs them, and make the part the selection. A full
 * table brings a message and -1. Names come from a search over the placed parts and the variables,
 * which is why a record gets its state after its name.
 */
#include "circsim/editing/part_placement.h"

#include <cmath>
#include <limits>

#include "circsim/engine/view.h"
#include "circsim/model/maintenance.h"
#include "circsim/model/placement.h"
#include "platform/vcl/sysutils.h"

namespace circsim {
namespace {

// NaN can mark a value as not given because no real setting equals it; 0 could not, since many
// rows write 0 on purpose. It must be tested with isnan, as NaN compares unequal even to itself.
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

// One part code: its word, the capacity message, whether it is numbered,
// and the values written ("unset" leaves the free slot's 0).
struct PartRow {
  int type;
  const char* word;
  int word_id;  // 0: the word is never translated
  int message;
  const char* message_text;
  bool numbered;
  int open;  // -1: not written
  double r, emf, p1, p2, p3, p4, p5;
};

constexpr double U = kUnset;
// The numbers after the text are open, r, emf and p1 to p5. The lamp row, for example, writes
// broken = 0, r = 10, p1 = 1.5, p2 = 10, p3 = 8 and p4 = 10, and leaves emf and p5 alone.
const PartRow kParts[] = {
    {1, "电阻", 240, 21, "实验室中的电阻已经用完了。", true, 0, 1.0, 0.0, U, U, U, U, U},
    {2, "电源", 213, 26, "实验室中的电源已经用完了。", true, 0, 0.0, 1.0, U, U, U, U, U},
    {4, "数字电压表", 190, 32, "实验室中的数字电压表已经用完了。", true, 0, 1.0e12, 0.0, U, U, U, U, U},
    {5, "数字电流表", 192, 35, "实验室中的数字电流表已经用完了。", true, 0, 1.0e-50, 0.0, U, U, U, U, U},
    {6, "灯泡", 181, 42, "实验室中的电灯已经用完了。", true, 0, 10.0, U, 1.5, 10.0, 8.0, 10.0, U},
    {7, "单刀单掷开关", 200, 45, "实验室中的单刀单掷开关已经用完了。", false, 1, 1.0e-80, U, U, U, U, U, U},
    {8, "保险丝", 0, 48, "实验室中的保险丝已经用完了。", false, 0, 1.0e-80, U, 1.0, U, U, U, U},
    {13, "电阻丝", 183, 24, "实验室中的电阻丝已经用完了。", true, 0, 1.0, U, U, 1.0e-6, 1.0, 1.0e-6, U},
    {14, "变阻箱", 184, 25, "实验室中的变阻箱已经用完了。", true, 0, 9999.99, U, U, U, U, U, U},
    {21, "干电池", 185, 27, "实验室中的干电池已经用完了。", true, 0, 0.0, 1.5, U, U, U, U, U},
    {22, "蓄电池", 186, 28, "实验室中的蓄电池已经用完了。", true, 0, U, 2.0, U, U, U, U, U},
    {23, "干电池组", 187, 29, "实验室中的干电池组已经用完了。", true, 0, 0.0, 6.0, U, 4.0, 0.0, U, U},
    {24, "蓄电池组", 188, 30, "实验室中的蓄电池组已经用完了。", true, 0, 0.0, 6.0, U, 3.0, 0.0, U, U},
    {25, "九伏电池", 189, 31, "实验室中的九伏电池已经用完了。", true, 0, U, 9.0, U, U, U, U, U},
    {52, "灵敏电流计", 194, 38, "实验室中的灵敏电流计已经用完了。", true, 0, 95.0, U, U, 1.0, U, U, U},
    {53, "数字欧姆表", 195, 39, "实验室中的数字欧姆表已经用完了。", true, 0, 10.0, 1.0, U, U, U, U, U},
    {54, "万用表", 196, 40, "实验室中的万用表已经用完了。", false, 1, 0.0, 0.0, U, 6.0, U, U, U},
    {55, "微安表", 197, 41, "实验室中的灵敏电流计已经用完了。", true, -1, 100.0, 0.0, U, 1.0, U, U, U},
    {61, "信号灯", 198, 43, "实验室中的信号灯已经用完了。", true, 0, 1.0, U, U, 0.1, 1.0, U, U},
    {62, "电铃", 199, 44, "实验室中的电铃已经用完了。", true, 0, 20.0, U, U, 0.5, U, U, U},
    {82, "二极管", 203, 50, "实验室中的二极管已经用完了。", false, 0, 0.0, U, U, U, U, U, U},
    {83, "引出线", 204, 50, "实验室中的二极管已经用完了。", false, 0, 0.0, 0.0, U, U, U, U, U},
    {84, "水位计", 205, 51, "实验室中的水位计已经用完了。", true, 1, 1.0e-80, U, U, 4.0, 18.0, U, U},
    {85, "温度计", 206, 52, "实验室中的温度计已经用完了。", true, 1, 1.0e-80, U, U, -31.0, 50.0, U, U},
    {91, "线圈与磁铁", 207, 53, "实验室中线圈和磁铁已经用完了。", false, 0, 1.0, 0.0, U, 195.0, 6.0, 6.0, U},
    {92, "金属杆切割磁力线", 208, 54, "实验室中的器件已经用完了。", false, 0, 0.1, 0.0, U, 135.0, 0.1, 0.0, 0.5},
};

// Null means that the code has no row. is_part_tool uses that as a plain yes or no, and place_part
// turns it into -1.
const PartRow* part_row(int type) {
  for (const PartRow& r : kParts)
    if (r.type == type) return &r;
  return nullptr;
}

void set_if(double& field, double v) {
  if (!std::isnan(v)) field = v;
}

// With id 0 the text is used as it stands, as for the fuse's word.
AnsiString tr(const World& w, int id, const char* text) { return id ? w.ports.prompts->translate(id, text) : text; }
void refuse(const World& w, int id, const char* text) { w.ports.prompts->message_box(tr(w, id, text)); }

// An internal wire (kind 2) between two terminals, with a fresh id.
void internal_wire(World& w, int slot, int end1, int end2) {
  // Overwrites the slot without a check, so the caller must first make sure that it is free and
  // within the table.
  DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(slot)];
  d.kind = WIRE_INTERNAL;
  d.end1 = end1;
  d.end2 = end2;
  d.count = 0;
  d.id = w.next_id();
}

int place_two_terminal(World& w, const PartRow& row, Pair at, PlacementChoices& choices) {
  const int k = two_obj_count(w);
  // Slots 0 to 197 are open to the parts placed here, and slot 198 to the level gauge and
  // thermometer alone. The test comes before the first write, so a refusal changes nothing.
  const int limit = (row.type == T_LEVEL_GAUGE || row.type == T_THERMOMETER) ? 199 : 198;
  if (k >= limit) {
    refuse(w, row.message, row.message_text);
    return -1;
  }
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(k)];
  p.type = row.type;
  p.x = at.x;
  p.y = at.y;
  const AnsiString word = tr(w, row.word_id, row.word);
  p.name = row.numbered ? numbered_name(w, word) : word;
  p.term_a = w.next_id();
  p.term_b = w.next_id();
  p.id = w.next_id();
  if (row.open >= 0) p.broken = row.open;
  set_if(p.r, row.r);
  set_if(p.emf, row.emf);
  set_if(p.p1, row.p1);
  set_if(p.p2, row.p2);
  set_if(p.p3, row.p3);
  set_if(p.p4, row.p4);
  set_if(p.p5, row.p5);
  const bool dial = row.type == T_VOLTMETER || row.type == T_AMMETER || row.type == T_GALVANOMETER;
  // An answer other than 2 counts as variant 1. Parts without a dial start in state 1 and are not
  // asked about.
  p.state = dial ? (choices.dial_variant(w, row.type) == 2 ? 2 : 1) : 1;
  w.editor.take_new_object(k);
  // The bulb is chosen last because the choice works on the slot, which by now holds the table's
  // values and is selected.
  if (row.type == T_LAMP) choices.choose_bulb(w, k);
  return k;
}

int place_rheostat(World& w, Pair at) {
  const int k = first_free(w.hdbzq_tab);
  // Slots 0 to 48 can be used, which makes 49 rheostats.
  if (k > 48) {
    refuse(w, 22, "实验室中的滑动变阻器已经用完了。");
    return -1;
  }
  FACT_HDBZQ& h = w.hdbzq_tab[static_cast<std::size_t>(k)];
  h.x = at.x;
  h.y = at.y;
  h.name = numbered_name(w, tr(w, 212, "可变电阻"));
  h.r_total = 50.0;
  h.slider = 0.5;
  for (int e = 0; e < 4; ++e) {
    h.ends[e].a = w.next_id();
    h.ends[e].b = w.next_id();
    h.branch_id[e] = w.next_id();
  }
  const int wire = wire_count(w);
  // Refuses when fewer than five wire slots are left, though three are used. The record is partly
  // filled by now, but its state has not been set, so the slot does not count as taken.
  if (wire > DIANXIAN_CAP - 5) {
    refuse(w, 23, "器件已经用完了。");
    return -1;
  }
  const int slider = h.ends[3].a;
  // The three wires join one terminal of each of the first three branches to ends[3].a, so the
  // four branches meet in a single node.
  internal_wire(w, wire, h.ends[0].b, slider);
  internal_wire(w, wire + 1, h.ends[1].a, slider);
  internal_wire(w, wire + 2, h.ends[2].b, slider);
  w.editor.take_new_object(k);
  h.state = 1;
  return k;
}

int place_double_switch(World& w, Pair at) {
  const int k = first_free(w.ddszkg_tab);
  if (k > 48) {
    refuse(w, 46, "实验室中的单刀双掷开关已经用完了。");
    return -1;
  }
  FACT_DDSZKG& s = w.ddszkg_tab[static_cast<std::size_t>(k)];
  s.x = at.x;
  s.y = at.y;
  s.name = tr(w, 201, "单刀双掷开关");
  s.pos = 0;
  s.t1.id = w.next_id();
  s.t2.id = w.next_id();
  s.branch1_id = w.next_id();
  s.link_term = w.next_id();
  s.t3.id = w.next_id();
  s.branch2_id = w.next_id();
  const int wire = wire_count(w);
  if (wire > DIANXIAN_CAP - 5) {
    refuse(w, 47, "器件已经用完了。");
    return -1;
  }
  // t2 and link_term are separate terminals, and this wire makes them one node for the two
  // branches.
  internal_wire(w, wire, s.t2.id, s.link_term);
  w.editor.take_new_object(k);
  // State is set at the end, so the refusal above leaves no half-made switch in use.
  s.state = 1;
  return k;
}

int place_relay(World& w, Pair at) {
  const int k = first_free(w.dcjdq_tab);
  if (k > 48) {
    refuse(w, 49, "实验室中的电磁继电器已经用完了。");
    return -1;
  }
  FACT_dcjdq& r = w.dcjdq_tab[static_cast<std::size_t>(k)];
  r.x = at.x;
  r.y = at.y;
  r.name = tr(w, 202, "电磁继电器");
  r.closed = 0;
  // Coil and contact get separate terminals and branch ids with no wire between them, so no room
  // in the wire table is needed.
  r.c1.id = w.next_id();
  r.c2.id = w.next_id();
  r.coil_id = w.next_id();
  r.k1.id = w.next_id();
  r.k2.id = w.next_id();
  r.contact_id = w.next_id();
  r.coil_r = 1.0;
  r.pull_in = 0.1;
  w.editor.take_new_object(k);
  r.state = 1;
  return k;
}

int place_dual_meter(World& w, int type, Pair at, PlacementChoices& choices) {
  const bool volt = type == T_DUAL_VOLTMETER;
  // Both meters use the same record type, so one reference serves either table, and volt picks the
  // words and messages.
  auto& tab = volt ? w.fact_3_15vbiao_tab : w.fact_06_3abiao_tab;
  const int k = first_free(tab);
  if (k >= 198) {
    volt ? refuse(w, 33, "实验室中的电压表已经用完了。") : refuse(w, 36, "实验室中的电流表已经用完了。");
    return -1;
  }
  FACT_3_15VBIAO& m = tab[static_cast<std::size_t>(k)];
  m.x = at.x;
  m.y = at.y;
  m.name = numbered_name(w, volt ? tr(w, 191, "电压表") : tr(w, 193, "电流表"));
  m.t_com.id = w.next_id();
  m.link_term = w.next_id();
  m.branch1_id = w.next_id();
  m.t_r1.id = w.next_id();
  m.t_r2.id = w.next_id();
  m.branch2_id = w.next_id();
  const int wire = wire_count(w);
  if (wire > DIANXIAN_CAP - 5) {
    volt ? refuse(w, 34, "器件已经用完了。") : refuse(w, 37, "器件已经用完了。");
    return -1;
  }
  internal_wire(w, wire, m.link_term, m.t_r1.id);
  w.editor.take_new_object(k);
  // The dial is asked for after both capacity checks, so a refused placement does not trouble the
  // user with a choice.
  const int variant = choices.dial_variant(w, type) == 2 ? 2 : 1;
  m.state = variant;
  set_dual_meter_offsets(m, volt);
  // A new meter (both kinds) starts in its larger range.
  m.range = 4;
  m.state = variant;
  return k;
}

}  // namespace

Pair model_point(const World& w, int X, int Y) {
  const EditorState& e = w.editor;
  // Undoes the view: with offset 10 and zoom 2, X = 131 gives 60.5, which is cut to 60. The zoom
  // must not be 0.
  return {trunc_int((X - e.view_dx) / e.view_zoom), trunc_int((Y - e.view_dy) / e.view_zoom)};
}

bool name_in_use(const World& w, const AnsiString& name) {
  auto scan = [&](const auto& tab) {
    for (const auto& r : tab) {
      // Ends the scan of this one table, whose used records stand at the front; the next table is
      // still searched.
      if (r.state == 0) return false;
      if (r.name == name) return true;
    }
    return false;
  };
  return scan(w.fact_two_obj_tab) || scan(w.ddszkg_tab) || scan(w.dcjdq_tab) || scan(w.hdbzq_tab) ||
         scan(w.fact_3_15vbiao_tab) || scan(w.fact_06_3abiao_tab);
}

AnsiString numbered_name(const World& w, const AnsiString& word) {
  // Takes the lowest free number, so the number of a deleted part can come back.
  for (int n = 1;; ++n) {
    const AnsiString name = word + IntToStr(n);
    if (name_in_use(w, name)) continue;
    // The dot keeps 电阻1 from matching a variable of 电阻10. If 电阻1 is placed and a variable starts
    // with "电阻2.", the result is 电阻3.
    const std::string prefix = name.str() + ".";
    bool variable = false;
    for (int k = 0; k < w.bl_tab.count && !variable; ++k)
      variable = w.bl_tab.items[static_cast<std::size_t>(k)].name.str().rfind(prefix, 0) == 0;
    if (!variable) return name;
  }
}

bool is_part_tool(int tool) {
  // This list must match the cases in place_part, or a tool would be accepted here and then place
  // nothing.
  return part_row(tool) || tool == T_RHEOSTAT || tool == T_DOUBLE_SWITCH || tool == T_RELAY ||
         tool == T_DUAL_VOLTMETER || tool == T_DUAL_AMMETER || tool == T_AC_GENERATOR || tool == T_DC_MOTOR ||
         tool == T_DC_GENERATOR;
}

int place_part(World& w, int tool, int X, int Y, PlacementChoices& choices) {
  const Pair at = model_point(w, X, Y);
  switch (tool) {
    case T_RHEOSTAT: return place_rheostat(w, at);
    case T_DOUBLE_SWITCH: return place_double_switch(w, at);
    case T_RELAY: return place_relay(w, at);
    case T_DUAL_VOLTMETER:
    case T_DUAL_AMMETER: return place_dual_meter(w, tool, at, choices);
    case T_AC_GENERATOR:
    case T_DC_MOTOR:
    case T_DC_GENERATOR: {
      const int k = place_machine(w, tool, at.x, at.y);
      // The machine is made the selection here, as the other placing functions do for their own
      // parts, and only when a slot was found.
      if (k >= 0) w.editor.take_new_object(k);
      return k;
    }
    default: break;
  }
  const PartRow* row = part_row(tool);
  return row ? place_two_terminal(w, *row, at, choices) : -1;
}

}  // namespace circsim
