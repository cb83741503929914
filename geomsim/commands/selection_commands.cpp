#include "geomsim/commands/selection_commands.h"

#include <algorithm>
#include <unordered_set>
#include "geomsim/model/base_transfer.h"

namespace geomsim {

namespace {

void take(World& w, Base_Transfer* o) {
  o->selected = true;
  w.selected_list.push_back(o);
}

// Clears the flags of the former selection (its first n entries) and, once
// the new one has been appended, drops those entries. A former object that
// was appended again keeps its flag.
void drop_former(World& w, std::size_t n) {
  w.selected_list.erase(w.selected_list.begin(), w.selected_list.begin() + long(n));
}

}  // namespace

bool selectable_by_graph(const Base_Transfer* o) { return o->visible && o->defined && o->type_code != TYPE_VAR; }

void select_all(World& w) {
  for (Base_Transfer* o : w.object_list)
    if (selectable_by_graph(o) && !o->selected) take(w, o);
}

void select_parents(World& w) {
  const std::size_t n = w.selected_list.size();
  for (std::size_t i = 0; i < n; ++i) w.selected_list[i]->selected = false;
  for (std::size_t i = 0; i < n; ++i) {
    // The list grows while we walk it: copy the parents of entry i first.
    const BASE_Transfer_LIST parents = w.selected_list[i]->parents;
    for (Base_Transfer* p : parents)
      if (selectable_by_graph(p) && !p->selected) take(w, p);
  }
  drop_former(w, n);
}

void select_children(World& w, bool all_descendants) {
  const std::size_t n = w.selected_list.size();
  std::unordered_set<const Base_Transfer*> from(w.selected_list.begin(), w.selected_list.end());
  for (Base_Transfer* o : w.selected_list) o->selected = false;
  // Children are found in one walk. Descendants are too when every object
  // follows its parents; further walks catch one that stands before an
  // ancestor, until a walk adds none.
  for (;;) {
    bool grew = false;
    for (Base_Transfer* o : w.object_list) {
      if (!selectable_by_graph(o) || o->selected) continue;
      if (!std::any_of(o->parents.begin(), o->parents.end(), [&](Base_Transfer* p) { return from.count(p) != 0; }))
        continue;
      take(w, o);
      if (all_descendants) {
        from.insert(o);
        grew = true;
      }
    }
    if (!grew) break;
  }
  drop_former(w, n);
}

}  // namespace geomsim
