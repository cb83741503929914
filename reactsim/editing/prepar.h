#pragma once
// The derived state of the experiment brought up to date after an edit
// (TForm1::prepar without the window's part): the amounts of every vessel,
// the bound variables, the curves back at their start points (only while
// stopped: a run's curves keep what they plotted), and the two relation
// passes. The window then sizes its picture, repaints and sets the
// zoom buttons (zoom_buttons).
#include "reactsim/model/world.h"

namespace reactsim {

void bench_prepar(World& w);

// Which zoom buttons are enabled at zoom z: in below 1.99, out above 1.01.
struct ZoomButtons {
  bool zoom_in, zoom_out;
};
ZoomButtons zoom_buttons(double z);

}  // namespace reactsim
