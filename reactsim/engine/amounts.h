#pragma once
// Masses, volumes and phase totals derived from the amounts, and the slot
// helpers every step shares.
#include "reactsim/model/world.h"

namespace reactsim {

void calc_rq_amounts(World& w, int v);
void calc_all_rq_amounts(World& w);

// Appends a slot for reagent y in the full form (everything zero, unbound);
// -1 when the object already holds 100 reagents.
int add_yp_slot(World& w, int v, int y);
// The slot of reagent y in object v, appended when missing. When the object
// is full, or the append fills it, the run stops with message 224 (id is
// 224, or 54 on the gas paths); -1 when the reagent cannot be held.
int slot_for_transfer(World& w, int v, int y, int message_id = 224);

// Speed factor of a vessel's speed setting (0..20): 0.1 .. 1 .. 10.
double speed_factor(int speed_setting);

// Stops the run and shows message id: failures inside a step end the run
// before anything is shown, so a nested tick returns at once.
void stop_with_message(World& w, int id, const char* def);

inline bool is_vessel(int type) { return type > 100 && type < 300; }

}  // namespace reactsim
