#pragma once
// Placing new objects with the tools of the object box and the "创建" menu:
// the tool codes, the steps every creation shares (free slot below the last,
// unique name, record defaults, display entry, the kind's property dialog,
// variables from the dialog's parameter grid) and the presses of the
// one-press and multi-press kinds.
#include <vector>

#include "mechsim/editing/editing_state.h"
#include "mechsim/ports/object_dialogs.h"
#include "platform/vcl/ansistring.h"

class TComponent;

namespace mechsim {

struct World;

// Tool codes (cur_tool); the kind codes of the objects they place are the same.
enum Tool : int {
  TOOL_ARROW = 0,
  TOOL_MOVING = 1,
  TOOL_CHARGE = 2,
  TOOL_E_FIELD = 3,
  TOOL_B_FIELD = 5,
  TOOL_GRAVITY = 6,
  TOOL_DAMPING = 7,
  TOOL_HANG_SPRING = 12,
  TOOL_LINK_SPRING = 13,
  TOOL_TRACK = 14,
  TOOL_ARC = 15,
  TOOL_HANG_STRING = 16,
  TOOL_ROPE = 17,
  TOOL_HANG_ROD = 18,
  TOOL_LINK_ROD = 19,
  TOOL_NAIL = 20,
  TOOL_PULLEY = 21,
  TOOL_POINT = 51,
  TOOL_REALTIME = 60,
  TOOL_NOTE = 62,
  TOOL_MEASURE_OBJ = 101,
  TOOL_MEASURE_DIST = 102,
  TOOL_MEASURE_ANGLE = 103,
  TOOL_MEASURE_POINT = 104,
  TOOL_CURVE = 300,
  TOOL_TEXT_BOX = 1000
};

// What the creating press needs of the main window.
struct CreationContext {
  TComponent* owner = nullptr;                 // owner of the property dialogs
  void (*tool_changed)(void* self) = nullptr;  // the object box shows cur_tool again
  void* self = nullptr;
};

// World point of a canvas pixel.
double world_x_of(const World& w, int X);
double world_y_of(const World& w, int Y);

// A placing press at canvas pixel (X, Y) with w.cur_tool (not the arrow).
// Returns true when the press ends with the scene prepared again (every press
// but a capacity refusal and the slope refusal).
bool place_with_tool(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y);

// The picture of a moving object as its dialog makes it when it is not
// registered: a shaded ball, or a plain slider, plate or slope, with the
// picture extents (pic_left .. pic_bottom) around (sx, sy). Also sets a
// slope's base from its height and angle. `textures`, when given, holds the
// wood textures already loaded.
void make_default_obj_picture(World& w, int slot, const EditingState* textures = nullptr);

// Every object's picture again at the current scale (after a zoom), the
// wood textures read once for all of them.
void remake_obj_pictures(World& w);

// How the property dialog of a new object ended.
struct DialogOutcome {
  bool shown = false;  // the kind has a dialog and it was shown
  int modal_result = 0;
  std::vector<DialogGridRow> variables;  // its grid, when the object was kept
};

// Shows the registered dialog of `kind` on the new object at w.cur_index.
// An object the dialog did not keep is removed with what the dialog left of
// it; a kind without a dialog gives an outcome that was not shown.
DialogOutcome run_creation_dialog(World& w, int kind);

// Registers the variables the dialog's grid named for a new object. Returns
// the number registered; shows "变量数量溢出。" once when the table is full.
int add_object_variables(World& w, int kind, const AnsiString& owner, const DialogOutcome& outcome);

}  // namespace mechsim
