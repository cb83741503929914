#pragma once
// Sounds of the bench, played without waiting from the program folder's
// "sound" folder; a missing file is silent.
#include "reactsim/model/world.h"

namespace reactsim {

void play_bench_sound(const World& w, const char* relative);  // e.g. "\\sound\\pop.wav"
void stop_all_sounds();

}  // namespace reactsim
