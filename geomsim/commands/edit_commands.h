#pragma once
// Edit and display commands on the selection: delete (with everything that
// depends on it), hide, show all. Each returns how many objects it changed.
#include "geomsim/model/world.h"

namespace geomsim {

int delete_selection(World& w);
int hide_selection(World& w);
// Shows every hidden object of the page (variables have no picture).
int show_all(World& w);

}  // namespace geomsim
