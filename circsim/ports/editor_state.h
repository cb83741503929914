#pragma once
// The main window's editing state that the solver, the tick and the
// apparatus drawing read: view, selection, drag flags, program folder, the
// canvas and the fonts of its labels. Each world holds its own (World::editor)
// until the main window exists to own it; the editor sets it, and until then
// the defaults stand (no canvas: nothing is drawn).
#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"

class TForm;

namespace circsim {

struct EditorState {
  // View: a model point (mx, my) lies on screen at
  // (trunc(mx * view_zoom + view_dx), trunc(my * view_zoom + view_dy)).
  double view_zoom = 1.0;
  double view_dx = 0;
  double view_dy = 0;

  // Selected object: type code and slot.
  int sel_type = 0;
  int sel_index = -1;
  // The slot of an object just made (a part, a box, a note, a curve, a
  // picture), which its dialogs work on. It is no slot of the selected
  // kind's table, so nothing stays selected: the commands on the selection
  // would otherwise act on another object of that kind.
  void take_new_object(int slot) {
    sel_type = 0;
    sel_index = slot;
  }
  // A press with a placing tool: whatever it makes or refuses, the object
  // clicked before is no longer the selection.
  void select_nothing() { take_new_object(-1); }

  // Mouse flags of the canvas, set on press and cleared on release.
  bool mouse_down = false;         // any press or drag
  bool wire_drawing = false;       // a wire is being drawn
  bool slider_drag = false;        // a rheostat slider
  bool gauge_drag = false;         // the level of a water-level gauge or thermometer
  bool magnet_drag = false;        // the magnet of a coil apparatus
  bool obj_moving = false;         // an object was grabbed and follows the pointer
  bool curve_origin_drag = false;  // the origin of curve curve_drag_index
  int curve_drag_index = 0;
  // The pointer's offset (pixels) from the grabbed object's reference point.
  int grab_dx = 0;
  int grab_dy = 0;
  // The pointer where the drag outline (or the curve origin) was last drawn.
  int drag_x = 0;
  int drag_y = 0;
  int gauge_index = 0;  // the gauge whose level is dragged
  // The part of a double-throw switch the last press found: 0 the blade's
  // top, 1 its left half, 2 its right half; a double click throws it there.
  int spdt_pick = 0;
  int slider_index = 0;        // the rheostat whose slider is dragged
  int magnet_index = 0;        // the coil apparatus whose magnet is dragged
  int magnet_grab_y = 0;       // pointer y of the magnet drag's last step
  bool wire_selected = false;  // a wire is selected: sel_wire
  int sel_wire = 0;
  int wire_slot = -1;  // the wire being drawn (its own slot, not sel_index)
  int wire_x0 = 0;     // the fixed end of the rubber band (pixels)
  int wire_y0 = 0;
  bool panning = false;  // a select press on nothing drags the view
  int pan_x = 0;         // the pan's previous pointer position
  int pan_y = 0;

  // Where the magnifier looks (canvas pixels), stored by the mouse press.
  int magnifier_x = 0;
  int magnifier_y = 0;

  // A message box of the solver or the tick is open: the steps that run
  // inside its message loop show no further box.
  bool solver_message_open = false;
  // The variable editor is open from the 程序 menu: a failing event program
  // waits to open the program editor until it is closed, since that editor's
  // 变量编辑器 button would have to show the variable editor a second time.
  bool variable_editor_open = false;

  // A ringing bell's sound plays on while the circuit runs; it is started
  // again only once it has ended (clock_ms() at bell_ends_ms).
  bool bell_sounding = false;
  int bell_ends_ms = 0;

  AnsiString exe_dir;          // program folder, no trailing separator
  TCanvas* canvas = nullptr;   // the main form's Image1 canvas
  TForm* main_form = nullptr;  // owner of the modal windows
  TFont label2_font = [] {     // the parts' value texts, the texts beside the rod
    TFont f;
    f.Name = "宋体";
    f.Height = -12;
    f.Color = clBlue;
    return f;
  }();
  TFont label6_font = [] {  // the rod's current letter
    TFont f;
    f.Name = "宋体";
    f.Height = -13;
    f.Color = clBlue;
    return f;
  }();
  TFont label1_font = [] {  // meter digits and scale numbers
    TFont f;
    f.Name = "Arial";
    f.Height = -13;
    f.Style << fsBold;
    f.Color = clYellow;
    return f;
  }();
  TFont label5_font = [] {  // letters of the meter symbols
    TFont f;
    f.Name = "Arial";
    f.Height = -24;
    f.Color = clBlack;
    return f;
  }();
  bool show_current_dir = false;  // arrows of the current direction on the wires
  long repaints = 0;              // full repaints of the canvas so far
};

}  // namespace circsim
