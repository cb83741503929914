#pragma once
// Scenes built straight into a world, for the benchmarks.
#include "lenssim/model/world.h"
#include "platform/vcl/graphics.h"

namespace lenssim::testing_scenes {

// Every class once, placed side by side in rows of six, with a 3-line white
// beam and a 50-point fibre.
void BuildReferenceScene(World& world, TCanvas* canvas);

}  // namespace lenssim::testing_scenes
