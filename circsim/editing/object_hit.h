#pragma once
// What a press on the canvas picks up with the select tool: a wire's bend
// point, a whole wire, an annotation, a curve, a meter, a rheostat, a relay,
// a double-throw switch, a two-terminal part or a picture, tested in that
// order; the first hit wins. Boxes are strict: a pointer on an edge is
// outside. Circuit objects are kept in model units and taken through the
// view; annotations, curves and pictures are kept in screen pixels.
#include <vector>

#include "circsim/model/world.h"
#include "platform/vcl/types.h"

namespace circsim {

// The selection kind of a wire's bend point and of a selected whole wire;
// annotations, curves and pictures are selected as TOOL_ANNOTATION,
// TOOL_CURVE and TOOL_PICTURE.
inline constexpr int SEL_BEND_POINT = -1;

// A box around an object's reference point: model units for circuit
// objects, pixels for annotations, curves and pictures.
struct HitBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The box a press must fall in and the box outlined while the object is
// dragged (they differ only for the dual-range meters).
HitBox hit_box(const World& w, int sel_type, int slot);
HitBox outline_box(const World& w, int sel_type, int slot);

// Whether sel_type is kept in screen pixels (annotation, curve, picture).
bool kept_in_pixels(int sel_type);
// The stored position of object (sel_type, slot) and where it lies on the
// screen (pixels), the reference point of its boxes.
TPoint stored_position(const World& w, int sel_type, int slot);
TPoint screen_reference(const World& w, int sel_type, int slot);

// The screen rectangle of a box whose reference point lies at `ref`.
TRect screen_rect(const World& w, int sel_type, const HitBox& b, TPoint ref);

// The hit test of a left press at (X, Y): -1 when a bend point was picked
// up, 0 when a whole wire was selected or nothing was hit, otherwise the
// kind of the object picked up (the new sel_type). A pick-up sets the grab
// offset, obj_moving and the drag point; a double-throw switch also
// spdt_pick, the part of it under the pointer.
int find_obj_to_move(World& w, int X, int Y);

// The screen points a wire runs through: first end, bend points, second
// end (truncated). Empty when an end's terminal is missing.
std::vector<TPoint> wire_screen_points(const World& w, const DIANXIAN& d);
// Whether a curved wire with bend points covers (X, Y): the region of its
// Bezier curve and its polyline through the same point list.
bool curved_wire_hit(const std::vector<TPoint>& pts, TPoint m);

// What the right-button release found under the pointer.
enum class RightHit {
  nothing,    // the pop-up shows the selection the press left
  black_box,  // sel_type 2000: the black box's own menu
  wire,       // a wire selected: the pop-up
  object,     // an object selected: the pop-up
  knob,       // a multimeter's range knob stepped up: no pop-up
};
RightHit right_button_hit(World& w, int X, int Y);

// The knob box of multimeter `slot` (x-48 < X < x+24, y+49 < Y < y+121
// units through the view).
bool on_multimeter_knob(const World& w, int slot, int X, int Y);

}  // namespace circsim
