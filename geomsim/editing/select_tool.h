#pragma once
// The select tool on the canvas, and every right press whatever the tool.
// A press grabs, in this order: an end of a function curve's interval, a
// point lying on an object, any point, any other object, a filled area or
// picture, a unit tick or an axis, a name label; a press on nothing starts
// a rubber-band selection. A plain press on an object adds it to the
// selection; only a press on the empty canvas empties it. The pointer
// movement drags what was grabbed and the release finishes the drag.
#include "geomsim/editing/construction_tools.h"
#include "platform/vcl/controls.h"

namespace geomsim {

// `toggle` is Shift or Ctrl held with the left button: a press on a
// selected object deselects it at once, and on the empty canvas keeps the
// selection. A right press only selects. In run mode a press on an object
// that is not a point leaves it in ed.clicked for its click program.
ToolOutcome select_press(World& w, EditingState& ed, TCanvas* canvas, bool right, bool toggle, int x, int y);
// The object a select press at canvas (x, y) takes first, in the order
// above (a curve's end and the axes aside); null on the empty canvas.
Base_Transfer* hit_object(World& w, TCanvas* canvas, int x, int y);
// One step of the drag the press armed; `pending` when the canvas needs a
// repaint (the rubber band is drawn by the caller from region_rectangle).
ToolOutcome select_drag(World& w, EditingState& ed, int x, int y, bool recompute = true);
// Whether the next select_drag moves the selected objects (not the axes, a
// unit tick, a curve's end or a name label). With recompute false that
// drag leaves the recompute pass to the caller, the moved objects' guards
// raised.
bool drags_selection(const World& w, const EditingState& ed);
// Finishes the drag: `changed` when the page changed (one undo step),
// `pending` when only the selection or the view's look did.
ToolOutcome select_release(World& w, EditingState& ed, TCanvas* canvas, int x, int y);
// The slots of the canvas's own cursors, drawn by the main window.
enum CanvasCursor : int {
  CURSOR_POINT = 1,          // "DIAN": the point tool
  CURSOR_LINE = 2,           // "XIAN": segment, ray, line
  CURSOR_CIRCLE = 3,         // "YUAN"
  CURSOR_TEXT = 4,           // "TEXT": over a text label
  CURSOR_PICTURE = 5,        // "TUPIAN"
  CURSOR_BUTTON = 6,         // "ANNIU"
  CURSOR_SELECT_POINT = 7,   // the select tool over a point …
  CURSOR_SELECT_LINE = 8,    // … a segment, line or ray
  CURSOR_SELECT_CIRCLE = 9,  // … a circle
  CURSOR_SELECT_ARC = 10,    // … an arc
  CURSOR_SELECT_GRAPH = 11,  // … a function curve
  CURSOR_SELECT_CURVE = 12,  // … another curve
  CURSOR_POINT_ON = 13,      // "DIANLIMIT": the point tool over a line or circle
  CURSOR_POINT_LABEL = 14,   // the select tool over a name label of a point …
  CURSOR_LINE_LABEL = 15,    // … of a line
  CURSOR_CIRCLE_LABEL = 16,  // … of a circle
  CURSOR_ARC_LABEL = 17,     // … of an arc
};

// The canvas cursor for the pointer at (x, y): a CanvasCursor for what a press with the tool
// would make or grab, the split cursors over a unit tick, or crDefault.
TCursor canvas_cursor(World& w, const EditingState& ed, TCanvas* canvas, int x, int y);
// The rubber band from its start to (x, y), smaller coordinates first.
TRect region_rectangle(const EditingState& ed, int x, int y);

}  // namespace geomsim
