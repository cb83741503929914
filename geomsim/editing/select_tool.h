#pragma once
// The select tool on the canvas, and every right press whatever the tool.
// A press grabs, in this order: an end of a function curve's interval, a
// point lying on an object, any point, any other object, a filled area or
// picture, a unit tick or an axis, a name label; a press on nothing starts
// a rubber-band selection. A plain press on an object adds it to the
// selection; only a press on the empty canvas empties it. The pointer
// movement drags what was grabbed and the release finishes the drag.
#include "geomsim/editing/construction_tools.h"

namespace geomsim {

// `toggle` is Shift or Ctrl held with the left button: a press on a
// selected object deselects it at once, and on the empty canvas keeps the
// selection. A right press only selects. In run mode a press on an object
// that is not a point leaves it in ed.clicked for its click program.
ToolOutcome select_press(World& w, EditingState& ed, TCanvas* canvas, bool right, bool toggle, int x, int y);
// One step of the drag the press armed; `pending` when the canvas needs a
// repaint (the rubber band is drawn by the caller from region_rectangle).
ToolOutcome select_drag(World& w, EditingState& ed, int x, int y);
// Finishes the drag: `changed` when the page changed (one undo step),
// `pending` when only the selection or the view's look did.
ToolOutcome select_release(World& w, EditingState& ed, TCanvas* canvas, int x, int y);
// The rubber band from its start to (x, y), smaller coordinates first.
TRect region_rectangle(const EditingState& ed, int x, int y);

}  // namespace geomsim
