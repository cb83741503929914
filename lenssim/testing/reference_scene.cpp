/*
 * Takes an object of each known type name through creation, a drag and a first draw, then hands it
 * to the world's scene list, laid out on a grid.
 */
#include "lenssim/testing/reference_scene.h"

#include "lenssim/objects/factory.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/media.h"

namespace lenssim::testing_scenes {

void BuildReferenceScene(World& world, TCanvas* canvas) {
  int i = 0;
  for (const auto& name : KnownTypeNames()) {
    auto o = CreateObjectByName(name, canvas, world);
    // For i = 7 this is column 1 of row 1: x = 220, y = 230.
    const int x = 60 + (i % 6) * 160, y = 60 + (i / 6) * 170;
    o->BeginCreate(x, y);
    o->DragCreate(x + 60, y + 90);
    o->EndCreate(x + 60, y + 90);
    o->Draw(2);  // clears the first-draw flag
    if (auto* w = dynamic_cast<ComplexlH*>(o.get())) w->RayCount = 3;
    // A fibre is drawn a second time: the press and 49 drags account for its 50 points.
    if (auto* f = dynamic_cast<RayFibre*>(o.get())) {
      f->BeginCreate(x, y);
      for (int k = 1; k < 50; ++k) f->DragCreate(x + 3 * k, y + (k % 10));
      f->EndCreate(x + 150, y + 10);
    }
    world.SceneList.Append(o.release());
    ++i;
  }
}

}  // namespace lenssim::testing_scenes
