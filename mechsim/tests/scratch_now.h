#pragma once
// Engine routines read the world through the frame copy of their scratch,
// which a frame reads once. A test changes the world between the routines it
// calls, so it hands them the scratch with the copy read again.
#include "mechsim/engine/engine_scratch.h"
#include "mechsim/engine/frame_copy.h"

namespace mechsim {

inline EngineScratch& now(World& w, EngineScratch& sc) {
  read_frame_copy(w, sc.frame);
  return sc;
}

}  // namespace mechsim
