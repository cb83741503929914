#pragma once
// Draws the scene records with OpenGL 1.x: projection, light, spheres (front
// faces), cylinders and cones (twice, front and back faces culled in turn)
// from vertex arrays cut as finely as their size on screen needs
// (tessellation.h), lines, disks (GLU). The caller's GL context must be
// current. The labels are drawn on the finished frame by DrawLabels (no font
// lists are needed).
#include "molecule/scene/scene.h"
#include "platform/vcl/graphics.h"

namespace molecule {

// Clears to the background and draws every object of the scene.
void RenderScene(const TSence& s);
// The font of the character labels: "Arial Narrow", 9 points, as long as
// the user chose none ("字体").
TFont default_label_font();
// Writes the label texts at their projected anchors on the frame: planar
// labels in `font`, 3-D labels in its face, bold, sized by their glyph
// scale and the view's scale.
void DrawLabels(const TSence& s, TCanvas* c, const TFont& font = default_label_font());

}  // namespace molecule
