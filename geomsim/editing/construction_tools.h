#pragma once
// The canvas tools that build points, segments, rays, lines and circles with
// the mouse, and the default names of what they build. The window's mouse
// state is kept here, not in the world: a two-click construction is pending
// between the press of its first point and the press or release of its
// second.
#include "geomsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace geomsim {

class Base_Transfer;
class Dot;

enum CanvasTool : int {
  TOOL_SELECT = 0,
  TOOL_POINT = 1,
  TOOL_SEGMENT = 2,
  TOOL_RAY = 3,
  TOOL_LINE = 4,
  TOOL_CIRCLE = 5,
};

struct EditingState {
  int current_tool = TOOL_SELECT;
  bool mouse_pressed = false;
  int pointer_x = 0, pointer_y = 0;  // canvas position of the last press
  // The first point of a pending two-click construction, and whether the
  // tool made it (a right press then takes it back).
  bool construction_pending = false;
  Dot* first_point = nullptr;
  bool first_point_made = false;
  // The select tool: the selection moved since the press.
  bool drag_moved = false;
  // The move button: 0 off, 1 armed, 2 a pan drag is on; the pointer at the
  // drag's previous step.
  int pan_mode = 0;
  int pan_x = 0, pan_y = 0;
};

// A release within this many pixels of the press (in x and in y) leaves a
// two-click construction pending.
inline constexpr double kClickSlack = 3.0;

// "A".."Z" for 1..26, otherwise the decimal digits.
AnsiString letter_name(int n);
// "a".."z" for 1..26, otherwise "a" and the digits.
AnsiString small_letter_name(int n);
// Default names per kind. Each raises its counter first and goes on while
// the name is already on the page.
AnsiString new_point_name(World& w);
AnsiString new_line_name(World& w);
AnsiString new_circle_name(World& w);
AnsiString new_object_name(World& w);
// "填充1", "填充2", … for filled areas.
AnsiString new_fill_name(World& w);

// The visible point under the canvas pixel (x, y), or nullptr (the last one
// made wins).
Dot* point_at(World& w, int x, int y);

// What a mouse event did to the page.
enum class ToolOutcome { nothing, pending, changed, cancelled };

ToolOutcome tool_press(World& w, EditingState& ed, bool left_button, int x, int y);
ToolOutcome tool_release(World& w, EditingState& ed, int x, int y);
// Ends a pending construction as the right button does; true if one was.
bool cancel_pending(World& w, EditingState& ed);

// The select tool. A press selects the object under the pointer (points
// before everything else, the last made first); with `adding` it joins the
// selection, otherwise it replaces it; a press on nothing clears it. A
// move with the button down drags the selection (free points move, the
// rest follows in one update pass); the release reports a change when
// anything moved. The canvas measures texts for the hit tests.
ToolOutcome select_press(World& w, EditingState& ed, TCanvas* canvas, bool adding, int x, int y);
ToolOutcome select_drag(World& w, EditingState& ed, int x, int y);
ToolOutcome select_release(World& w, EditingState& ed);
void clear_selection(World& w);

}  // namespace geomsim
