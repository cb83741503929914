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
  // The tool that began it: another two-click tool chosen meanwhile
  // completes what was begun.
  int pending_tool = TOOL_SELECT;
  // The select tool: the selection moved since the press.
  bool drag_moved = false;
  // The move button: 0 off, 1 armed, 2 a pan drag is on; the pointer at the
  // drag's previous step.
  int pan_mode = 0;
  int pan_x = 0, pan_y = 0;
  // What a select press grabbed (geomsim/editing/select_tool.h): the object
  // it hit, whether that object was already selected among others, an end
  // of a function curve's interval (1 first, 2 last), an axis, a unit tick
  // (1 x, 2 y), a name label (its position in the page), or the empty
  // canvas, where a rubber band starts.
  Base_Transfer* press_target = nullptr;
  bool press_on_selected = false;
  int curve_end_drag = 0;
  bool axes_drag = false;
  int scale_drag = 0;
  int label_drag_index = -1;
  bool region_selecting = false;
  int region_start_x = 0, region_start_y = 0;
  // An object whose click program a press in run mode runs.
  Base_Transfer* clicked = nullptr;
};

// The canvas state once the page's objects have been replaced (a document
// opened, an undo step, another page shown, the run stopped): the tool
// chosen, the place of the last press and an armed move button stay; what
// the last press grabbed and a pending construction went with the objects.
EditingState kept_across_pages(const EditingState& e);

// A release within this many pixels of the first point (in x and in y)
// leaves a two-click construction pending.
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
// "填充1", "填充2", … for filled areas; "标签1" … for labels, "图片1" … for
// pictures, "其他函数1" … for other curves.
AnsiString new_fill_name(World& w);
AnsiString new_label_name(World& w);
AnsiString new_picture_name(World& w);
AnsiString new_other_curve_name(World& w);

// The visible point under the canvas pixel (x, y), or nullptr (the first in
// page order wins).
Dot* point_at(World& w, int x, int y);

// What a mouse event did to the page.
enum class ToolOutcome { nothing, pending, changed, cancelled };

ToolOutcome tool_press(World& w, EditingState& ed, bool left_button, int x, int y);
ToolOutcome tool_release(World& w, EditingState& ed, int x, int y);
// Ends a pending construction as the right button does; true if one was.
bool cancel_pending(World& w, EditingState& ed);

// Empties the selection.
void clear_selection(World& w);

}  // namespace geomsim
