#pragma once
// The one flame painter of the bench: outer flame, inner flame and core as
// three filled outlines in a box, with soft edge strokes, a tip that flickers
// at most every 50 ms and an outer colour that flickers on every call.
#include <array>

#include "platform/vcl/graphics.h"

namespace reactsim {

inline constexpr int FLAME_POINTS = 95;

// The tip flicker shared by every flame of a bench (offset 0..3 and the
// clock time of its last change).
struct FlameFlicker {
  int tip_offset = 0;
  int changed_ms = 0;
};

// The flame outline of `shape` (0 spread, 1 free, 2 flattened, 3 bent)
// scaled into box, before the tip offset; the outer polygon of draw_flame.
std::array<TPoint, FLAME_POINTS> flame_outline(const TRect& box, int shape);

// Paints the flame into box on c: c1 core, c2 inner, c3 outer, c4 halo
// colour, d the weight (0.5 everywhere), shape 0..3. Reads clock_ms() and
// random() (held still by the platform's test seams).
void draw_flame(const TRect& box, TColor c1, TColor c2, TColor c3, TColor c4, TCanvas& c, double d, int shape,
                FlameFlicker& flicker);

}  // namespace reactsim
