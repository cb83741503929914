#pragma once
// The context menu of the bench (PopupMenu1) and the Edit menu: which items
// fit the selection, and the bench actions on the selected object (stoppers,
// lamp, the iron stand's clamp, ring and gauze, filter paper, pouring and
// inverting). The window (and the player) show the items and call these.
#include <string>
#include <vector>

#include "reactsim/editing/creation.h"
#include "reactsim/model/world.h"

namespace reactsim {

// One item of a menu as it is to be shown.
struct MenuItemState {
  const char* name;  // component name ("N2", "PopupMenu_copy" ...)
  bool visible = true, checked = false, enabled = true;
  int caption_id = 0;  // 0: keep the caption; else a text id
  const char* caption = nullptr;
};

// The items of PopupMenu1 for the present selection, each with its state.
std::vector<MenuItemState> object_menu_rules(const World& w);
// The items of the Edit menu.
std::vector<MenuItemState> edit_menu_rules(const World& w, bool has_multi_selection, bool can_undo, bool can_redo);

// What the window does after an action.
enum class ActionResult {
  none,       // nothing changed
  redraw,     // repaint only
  relations,  // both relation passes ran: repaint
};

// Each acts on w.rq[w.sel_index]; nothing for a slot out of the table.
ActionResult toggle_rubber_stopper(World& w, const CreationServices& s);  // N2
ActionResult toggle_glass_stopper(World& w);                              // N44
ActionResult toggle_lamp(World& w);                                       // N9
ActionResult toggle_clamp(World& w);                                      // N11
ActionResult toggle_ring(World& w);                                       // N12
ActionResult toggle_gauze(World& w);                                      // N14
ActionResult toggle_filter_paper(World& w, const CreationServices& s);    // N40
// Pour (N18): upright and tilted swap; invert (N45): upright and inverted.
// The new pictures are read first: when one cannot be read the vessel stays
// as it was and the file is named.
ActionResult pour_selected(World& w, const CreationServices& s);
ActionResult invert_selected(World& w, const CreationServices& s);

}  // namespace reactsim
