#pragma once
// The 编辑 menu's selection commands along the page's dependency graph:
// select all, the parents, the children, all descendants. They change only
// the selection (no undo snapshot, the document stays unmodified); variables
// and hidden or undefined objects are never selected by them.
#include "geomsim/model/world.h"

namespace geomsim {

// Whether these commands may select o.
bool selectable_by_graph(const Base_Transfer* o);

// Adds every selectable object not yet selected, in creation order.
void select_all(World& w);
// The selection becomes the selectable parents of the selected objects.
void select_parents(World& w);
// The selection becomes the selectable objects with a selected parent; with
// all_descendants their children and so on as well.
void select_children(World& w, bool all_descendants);

}  // namespace geomsim
