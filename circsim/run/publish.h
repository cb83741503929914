#pragma once
// Publishing the solved values into the variable table (TForm1::update_v):
// the time, the curves' own clocks, and every part's, meter's and
// rheostat's voltage, current, power or resistance, by the binding text of
// each variable (part name, a blank, quantity word).
#include "circsim/model/world.h"

namespace circsim {

void update_v(World& w);

}  // namespace circsim
