/*
 * Edits the experiment through the current selection, kept in w.editor as sel_type and sel_index.
 * Deleting a part takes its dependents first, wires and then bound variables, and afterwards frees
 * the record and compacts its table, so that scans can stop at the first free slot. Rotation,
 * repair and switching change the selected record in place. The switch toggle raises need_solve
 * itself; the other commands leave that to the caller, who goes by the returned bool.
 */
#include "circsim/editing/object_commands.h"

#include <algorithm>

#include "circsim/editing/canvas_editing.h"
#include "circsim/model/maintenance.h"
#include "circsim/variables/part_variables.h"

namespace circsim {

void remove_attached_wires(World& w, const std::vector<int>& terminals) {
  auto on = [&](int id) { return std::find(terminals.begin(), terminals.end(), id) != terminals.end(); };
  for (int k = 0; k < DIANXIAN_CAP && w.dianxian_tab[static_cast<std::size_t>(k)].kind != 0;) {
    DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(k)];
    // Internal wires stay even when an end matches; they are the links placement makes inside a
    // part.
    if (d.kind != WIRE_INTERNAL && (on(d.end1) || on(d.end2))) {
      d.kind = 0;
      compact_dianxian(w);  // the next wire moves into slot k
    } else {
      ++k;
    }
  }
}

void remove_variables_of(World& w, const AnsiString& name) {
  allbl& t = w.bl_tab;
  const BindingWords words(w);
  // k moves on only past a record that stays, because a deletion brings the next record into slot
  // k.
  for (int k = 0; k < std::min(t.count, t.capacity());) {
    bl_record& v = t.items[static_cast<std::size_t>(k)];
    if (bound_word(words, v, name).empty()) {
      ++k;
      continue;
    }
    // Curves are stopped before the deletion: v refers into the table, so afterwards v.name could
    // be another variable's name.
    for (int g = 0; g < fun_graph_count(w); ++g) {
      FUN_GRAPH& f = w.fun_graph_tab[g];
      for (int j = 0; j < CURVE_PAIRS; ++j)
        if (f.x_name[j] == v.name || f.y_name[j] == v.name) f.state = 0;
    }
    delete_bl(t, k);
  }
}

bool delete_selected(World& w) {
  EditorState& ed = w.editor;
  const int k = ed.sel_index;
  if (k < 0 || ed.sel_type == 0 || ed.sel_type == -1 || ed.sel_type == TOOL_BLACK_BOX) return false;
  const auto s = static_cast<std::size_t>(k);
  switch (ed.sel_type) {
    case TOOL_ANNOTATION:
      if (k >= zhu_shi_s_count(w)) return false;
      w.zhu_shi_s_tab[s].in_use = 0;
      compact_zhu_shi_s(w);
      break;
    case TOOL_CURVE:
      if (k >= fun_graph_count(w)) return false;
      w.fun_graph_tab[s].in_use = 0;
      compact_fun_graph(w);
      break;
    case TOOL_PICTURE:
      if (k >= PIC_CAP || w.pic_tab[s].in_use == 0) return false;
      w.pic_tab[s].in_use = 0;
      compact_pic(w);
      break;
    // The terminals are read while the part still sits in its slot; the second switch below frees
    // that slot.
    default: remove_attached_wires(w, selected_terminals(w)); break;
  }
  switch (ed.sel_type) {
    case TOOL_ANNOTATION:
    case TOOL_CURVE:
    case TOOL_PICTURE: break;
    case T_RHEOSTAT:
      // The name must be used before compaction, which can move another part into slot s.
      remove_variables_of(w, w.hdbzq_tab[s].name);
      w.hdbzq_tab[s].state = 0;
      compact_hdbzq(w);
      break;
    case T_DUAL_VOLTMETER:
      remove_variables_of(w, w.fact_3_15vbiao_tab[s].name);
      w.fact_3_15vbiao_tab[s].state = 0;
      compact_3_15vbiao(w);
      break;
    case T_DUAL_AMMETER:
      remove_variables_of(w, w.fact_06_3abiao_tab[s].name);
      w.fact_06_3abiao_tab[s].state = 0;
      compact_06_3abiao(w);
      break;
    case T_DOUBLE_SWITCH:
      w.ddszkg_tab[s].state = 0;
      compact_ddszkg(w);
      break;
    case T_RELAY:
      w.dcjdq_tab[s].state = 0;
      compact_dcjdq(w);
      break;
    default:
      remove_variables_of(w, w.fact_two_obj_tab[s].name);
      w.fact_two_obj_tab[s].state = 0;
      compact_fact_two_obj(w);
      break;
  }
  // After compaction the old index may point at a different object, so the selection is dropped.
  ed.sel_type = 0;
  ed.sel_index = -1;
  return true;
}

bool rotate_selected(World& w) {
  EditorState& ed = w.editor;
  if (ed.sel_index < 0 || ed.sel_type <= 0 || ed.sel_type >= TOOL_ANNOTATION) return false;
  switch (ed.sel_type) {
    case T_RHEOSTAT:
    case T_DUAL_VOLTMETER:
    case T_DUAL_AMMETER:
    case T_DOUBLE_SWITCH:
    case T_RELAY: return false;
    default: break;
  }
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(ed.sel_index)];
  static constexpr int turning[] = {1, 2, 6, 7, 8, 13, 14, 21, 23, 25, 61, 62, 82, 83};
  bool changed = false;
  if (std::find(std::begin(turning), std::end(turning), p.type) != std::end(turning)) {
    p.state = p.state >= 7 ? 1 : p.state + 2;
    changed = true;
  } else if (p.type == T_STORAGE || p.type == T_STORAGE_PACK) {
    // A storage battery in a state other than 1 or 3 keeps it, and the result is false.
    if (p.state == 1 || p.state == 3) {
      p.state = p.state == 1 ? 3 : 1;
      changed = true;
    }
  }
  rotate_two_obj_terminals(w);
  return changed;
}

bool repair_selected(World& w) {
  EditorState& ed = w.editor;
  if (ed.sel_index < 0 || (ed.sel_type != T_LAMP && ed.sel_type != T_FUSE)) return false;
  // The same field holds the open contact of a single-throw switch, so the type test above keeps
  // Repair from closing one.
  w.fact_two_obj_tab[static_cast<std::size_t>(ed.sel_index)].broken = 0;
  return true;
}

bool toggle_selected_switch(World& w) {
  EditorState& ed = w.editor;
  // Record 0 is the time variable. It is reset before the selection is looked at, so the reset
  // holds even when the call returns false.
  if (w.bl_tab.count > 0) w.bl_tab.items[0].value = "0";
  if (ed.sel_type == T_DOUBLE_SWITCH && ed.sel_index >= 0 && ed.sel_index < ddszkg_count(w)) {
    w.ddszkg_tab[static_cast<std::size_t>(ed.sel_index)].pos = ed.spdt_pick;
    w.need_solve = 1;
    return true;
  }
  if (ed.sel_type != T_SWITCH || ed.sel_index < 0) return false;
  ed.mouse_down = false;
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(ed.sel_index)];
  // 1 is open. A closed switch (0) becomes 1, and an open one becomes 0.
  p.broken = p.broken == 1 ? 0 : 1;
  w.need_solve = 1;
  return true;
}

}  // namespace circsim
