/*
 * Sets up the shared state and converts between axis and screen coordinates, where screen y grows
 * downward from the origin.
 */
#include "lenssim/model/world.h"

#include "lenssim/model/draw_object_unit.h"

namespace lenssim {

World::World() : DefaultPropertiesForm(std::make_unique<TShowPropertiesFrm>()), ports(DefaultPorts()) {
  // The port borrows the form; the world keeps ownership.
  ports.PropertiesForm = DefaultPropertiesForm.get();
}

void SetAxisOrigin(World& w, int x, int y) { w.AxisOrigin = {x, y}; }

int AxisToScreen(const World& w, int v, int which) {
  if (which == 1) return w.AxisOrigin.x + v;
  // With the origin at y = 300, axis value 50 is row 250, and ScreenToAxis turns 250 back into 50.
  if (which == 2) return w.AxisOrigin.y - v;
  return -1;
}

int ScreenToAxis(const World& w, int v, int which) {
  if (which == 1) return v - w.AxisOrigin.x;
  if (which == 2) return w.AxisOrigin.y - v;
  return -1;
}

DrawObjectUnit* FindObjectByName(World& w, const AnsiString& type_name) {
  for (auto* n = w.SceneList.Head(); n; n = n->Next)
    if (n->Object && n->Object->TypeName == type_name) return n->Object;
  return nullptr;
}

void ShowAxesAsPageSays(World& w) {
  if (DrawObjectUnit* frame = FindObjectByName(w, "ReferenceFrame")) frame->Visible = w.Page.ShowAxes != 0;
}

}  // namespace lenssim
