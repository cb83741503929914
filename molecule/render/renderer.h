#pragma once
// Draws the scene records with OpenGL 1.x and GLU: projection, light,
// spheres and cylinders (each twice, front and back faces culled in turn),
// lines, disks. The caller's GL context must be current. The labels are
// drawn on the finished frame by DrawLabels (no font lists are needed).
#include "molecule/scene/scene.h"
#include "platform/vcl/graphics.h"

namespace molecule {

// Clears to the background and draws every object of the scene.
void RenderScene(const TSence& s);
// Writes the label texts at their projected anchors on the frame.
void DrawLabels(const TSence& s, TCanvas* c);

}  // namespace molecule
