#pragma once
// How finely a round shape is cut for drawing, from the size it takes on
// screen, so that a ball of a few pixels is not drawn with the hundreds of
// triangles a ball filling the view needs. Two bounds, the larger wins:
// - the outline: a polygon of n sides inscribed in a circle of r pixels
//   strays r (1 - cos(pi / n)) from it, kept within OUTLINE_TOLERANCE_PX
//   (this decides below about 16 pixels);
// - the shading: the corners, where GL lights the shape, lie at most
//   CORNER_SPACING_PX apart along the outline, so a large ball keeps the
//   corners its highlight is drawn from.
// The user's precision stays the most a shape is ever cut into; at the
// default (25) a ball of 32 pixels' radius or more is cut as before. No GL
// here.
#include "molecule/scene/scene.h"

namespace molecule {

inline constexpr float OUTLINE_TOLERANCE_PX = 0.5f;
inline constexpr float CORNER_SPACING_PX = 8.0f;
// The fewest cuts of a round shape (a smaller one turns blotchy) and the
// most, whatever the settings ask for.
inline constexpr int MIN_ROUND_SLICES = 8;
inline constexpr int MAX_ROUND_SLICES = 100;

// Screen pixels per scene unit at the view's zoom and the largest of its
// scales (the projection is orthographic, so depth does not matter).
float PixelsPerUnit(const TSence& s);
// Cuts around a round shape of `radius_px` on screen: what the two bounds
// ask, at least MIN_ROUND_SLICES (or `precision` when that is fewer) and at
// most `precision` (at least 3, at most MAX_ROUND_SLICES).
int RoundSlices(float radius_px, float precision);

}  // namespace molecule
