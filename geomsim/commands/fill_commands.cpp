/*
 * Makes a FillArea over the selected circle, arc, curve or points. Once the selection fits,
 * add_fill names the fill, links it to its parents, puts it on the page and computes it. Fills on
 * a circle or a function graph leave the selection alone, while the others go through select_only,
 * which makes the fill the selection.
 */
#include "geomsim/commands/fill_commands.h"

#include <algorithm>
#include "geomsim/editing/construction_tools.h"
#include "geomsim/objects/fill_area.h"

namespace geomsim {

namespace {

bool one_of(const World& w, int type_code) {
  return w.selected_list.size() == 1 && w.selected_list[0]->type_code == type_code;
}

// The parents come by value because the polygon passes selected_list itself, which select_only
// empties afterwards.
FillArea* add_fill(World& w, int kind, BASE_Transfer_LIST parents) {
  auto* f = new FillArea(w, kind);
  f->name = new_fill_name(w);
  f->text = f->name;
  f->color = w.current_colour;
  f->parents = std::move(parents);
  w.object_list.push_back(f);
  // Computed once as a child of moving parents: defined when they all are.
  for (Base_Transfer* p : f->parents) p->moving = true;
  f->recompute();
  // The marks are reset to false whatever they were before the call.
  for (Base_Transfer* p : f->parents) p->moving = false;
  f->moving = false;
  return f;
}

int select_only(World& w, Base_Transfer* o) {
  clear_selection(w);
  o->selected = true;
  w.selected_list.push_back(o);
  return 1;
}

}  // namespace

bool fits_fill_area(const World& w) {
  const auto& s = w.selected_list;
  if (one_of(w, TYPE_CIRCLE)) return true;
  return s.size() >= 3 &&
         std::all_of(s.begin(), s.end(), [](const Base_Transfer* o) { return o->type_code == TYPE_DOT; });
}

bool fits_fill_arc(const World& w) { return one_of(w, TYPE_ARC); }

bool fits_fill_curve(const World& w) { return one_of(w, TYPE_STANDARD_CURVE) || one_of(w, TYPE_OTHER_CURVE); }

int fill_area(World& w) {
  if (!fits_fill_area(w)) return 0;
  if (w.selected_list[0]->type_code == TYPE_CIRCLE) {
    add_fill(w, FILL_CIRCLE, {w.selected_list[0]});
    return 1;
  }
  return select_only(w, add_fill(w, FILL_POLYGON, w.selected_list));
}

int fill_arc(World& w, bool segment) {
  if (!fits_fill_arc(w)) return 0;
  return select_only(w, add_fill(w, segment ? FILL_SEGMENT : FILL_SECTOR, {w.selected_list[0]}));
}

int fill_curve(World& w) {
  if (!fits_fill_curve(w)) return 0;
  if (w.selected_list[0]->type_code == TYPE_STANDARD_CURVE) {
    add_fill(w, FILL_UNDER_GRAPH, {w.selected_list[0]});
    return 1;
  }
  // The fit check allows exactly one object here, so the whole selection is a list of one parent.
  return select_only(w, add_fill(w, FILL_UNDER_CURVE, w.selected_list));
}

}  // namespace geomsim
