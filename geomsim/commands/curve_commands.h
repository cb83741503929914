#pragma once
// 求导 and 积分: a function graph derived from the selected one, its
// derivative (slopes between neighbouring samples) or its integral (a
// running trapezoid sum from 0 at the first sample), over the source's
// range and samples, in the current colour and line style, with a formula
// label that shows its text.
#include "geomsim/model/world.h"

namespace geomsim {

// One function graph (any kind) selected.
bool fits_derived_curve(const World& w);
// Makes the derived graph and its label, selects the graph and returns it;
// nullptr when the selection does not fit.
Base_Transfer* derive_curve(World& w, bool integral, int canvas_height);

}  // namespace geomsim
