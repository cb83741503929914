#pragma once
// The canvas repaint the main window installs until the part pictures and
// symbols are drawn by their own renderer: a white canvas, every wire as its
// polyline, every part, rheostat, meter, switch and relay as an outline with
// its name and terminals, annotation boxes with their text, black boxes
// filled, the selection in red; the electromagnetic apparatus draws itself
// (engine/apparatus.h).
#include "circsim/ports/neighbours.h"

namespace circsim {

class SchematicOutline : public RendererPort {
public:
  bool Draw_obj(World& w) override;
};

}  // namespace circsim
