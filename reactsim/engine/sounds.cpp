/*
 * Plays a file by joining its relative path to the program folder; a null name stops the sound.
 */
#include "reactsim/engine/sounds.h"

#include "platform/win/sound.h"

namespace reactsim {

void play_bench_sound(const World& w, const char* relative) {
  const AnsiString path = w.program_folder + relative;
  PlaySound(path.c_str(), nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT);
}

void stop_all_sounds() { PlaySound(nullptr, nullptr, 0); }

}  // namespace reactsim
