#pragma once
// The simulation step (TForm1::Timer1Timer): the order of the bench steps
// within one tick, the exchange with the clock program, the vessel dialog's
// refresh, the curves, the redraw and the recorded frame.
#include "reactsim/model/world.h"

namespace reactsim {

void timer_tick(World& w);
// The bench steps of one processed tick without program, dialog and redraw
// (steps 2..11); what the benchmark measures.
void bench_steps(World& w);
// Paints every vessel's liquid into its work picture, which fixes its
// liquid height and caps its liquid volume.
void refresh_liquid_levels(World& w);
// Text of an amount in the vessel dialog: 4 significant digits.
AnsiString dialog_number(double v);

}  // namespace reactsim
