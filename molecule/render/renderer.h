#pragma once
// Draws the scene records with OpenGL 1.x: projection, light, spheres (front
// faces), cylinders and cones (twice, front and back faces culled in turn)
// from vertex arrays cut as finely as their size on screen needs
// (tessellation.h), lines, disks (GLU), and the labels in the frame: 3-D
// letters of extruded glyph outlines and planar letters of glyph bitmaps
// (platform/gl/gl_fonts.h), turned and depth-tested with the molecule. The
// caller's GL context must be current.
#include "molecule/scene/scene.h"
#include "platform/vcl/graphics.h"

namespace molecule {

// The font of the character labels: "Arial Narrow", 9 points, aqua, as long
// as the user chose none ("字体").
TFont default_label_font();
// Clears to the background and draws every object and label of the scene,
// the labels in the glyphs of `labelFont` (their size and colour are the
// labels' own, given them when they were built).
void RenderScene(const TSence& s, const TFont& labelFont = default_label_font());

}  // namespace molecule
