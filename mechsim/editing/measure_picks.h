#pragma once
// The presses of the measuring tools (101 a quantity of a moving object, 102
// a distance, 103 an angle, 104 a quantity of an auxiliary point) and of the
// pick for the real-time data panel (60): which objects a press picks, the
// free measurement slot, and which dialog the window opens next.
#include "mechsim/editing/editing_state.h"

namespace mechsim {

struct World;

enum class MeasureNext {
  nothing,       // the press hit nothing, waits for another pick, or was refused
  quantity,      // TF_duliangqj on ed.measure_target (a moving object)
  aux_quantity,  // TF_duliangfzd on ed.measure_target (an auxiliary point)
  distance,      // TF_duliangjl on the slot cur_index
  angle,         // TF_duliangjd on the slot cur_index
  realtime,      // TForm26 with cur_index the picked moving object or -1
};

// Measurement slots the tools may fill: 0 to 98.
inline constexpr int MEASURE_SLOT_LIMIT = 98;

// A press at (X, Y) with w.cur_tool one of 60, 101 to 104.
MeasureNext measure_press(World& w, EditingState& ed, int X, int Y);

// What the window does after the distance and angle dialogs: the picks are
// dropped and the arrow comes back.
void end_measure_picks(World& w, EditingState& ed);

}  // namespace mechsim
