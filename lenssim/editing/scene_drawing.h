#pragma once
// The full drawing of the scene into the drawing image's picture: the
// environment colour, every visible object, the object being created, the
// rays while the run mode is on, and the selection's handles.
#include "lenssim/editing/editor.h"
#include "lenssim/engine/tracer.h"

namespace lenssim {

struct SceneScratch {
  SurfaceList surfaces;
  RayList rays;
  TraceScratch trace;
};

void DrawScene(World& w, const Editor& e, TCanvas* canvas, int width, int height, bool rays, SceneScratch& scratch);

}  // namespace lenssim
