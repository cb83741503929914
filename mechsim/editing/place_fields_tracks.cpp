// The kinds placed with two presses: uniform fields and damping media by
// their corners, straight and arc tracks by their ends.
#include "mechsim/editing/creation_steps.h"

#include <algorithm>
#include <cmath>

#include "mechsim/drawing/ball_bitmap.h"
#include "mechsim/drawing/screen.h"
#include "mechsim/editing/free_slots.h"
#include "mechsim/editing/resizing.h"
#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/object_dialogs.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/variables/object_properties.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace mechsim::creation {

// ---- multi-press kinds --------------------------------------------------------

bool place_area(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  // The first press only stores a corner; the second completes the box and creates the object.
  const int tool = w.cur_tool;
  if (ed.click_phase == 0) {
    ed.click_phase = 1;
    ed.first_x = world_x_of(w, X);
    ed.first_y = world_y_of(w, Y);
    ed.anchor_x = X;
    ed.anchor_y = Y;
    return true;
  }
  ed.click_phase = 0;
  ed.second_x = world_x_of(w, X);
  ed.second_y = world_y_of(w, Y);
  // Each axis is sorted by itself, so the corners may be pressed in any order: (3, 1) and (1, 4)
  // become (1, 1) and (3, 4).
  if (ed.first_x > ed.second_x) std::swap(ed.first_x, ed.second_x);
  if (ed.first_y > ed.second_y) std::swap(ed.first_y, ed.second_y);
  // Both refusals come before make_name is handed the kind's counter, so a refused press takes no
  // name.
  const int k = free_small_slot(w, tool);
  if (k < 0) {
    used_up(w);
    return false;
  }
  // An electric field needs two free places in the display list: with a capacity of 100, 98
  // entries still pass and 99 are refused.
  if (tool == TOOL_E_FIELD && w.sub_struct_count > SUB_STRUCT_CAP - 2) {
    message_box(w, 44, "您已经创建了太多的对象。");
    return false;
  }
  w.cur_index = k;
  SmallKind sk = small_kind(w, tool);
  const AnsiString name = make_name(w, *sk.counter, sk.id, sk.word, true);
  // The four values are written through a pointer to `left`, so in all three records `left` must
  // be followed directly by the fields for low y, high x and high y, in that order.
  double* box = tool == TOOL_E_FIELD ? &w.ea_tab[k].left : tool == TOOL_B_FIELD ? &w.ba_tab[k].left : &w.z_tab[k].left;
  box[0] = ed.first_x;
  box[1] = ed.first_y;
  box[2] = ed.second_x;
  box[3] = ed.second_y;
  if (tool == TOOL_E_FIELD) w.ea_tab[k].strength = 10.0;
  if (tool == TOOL_B_FIELD) {
    w.ba_tab[k].strength = 3.0;
    // A shape already in the record is kept; only 0 is replaced.
    if (w.ba_tab[k].shape == 0) w.ba_tab[k].shape = 1;
  }
  if (tool == TOOL_DAMPING) {
    w.z_tab[k].coef_n = 0.1;
    w.z_tab[k].exp_k = 2.0;
    w.z_tab[k].method = 0;
  }
  ed.first_x = ed.first_y = ed.second_x = ed.second_y = 0;
  finish_small(w, ed, ctx, tool, k, name, false);
  return true;
}

// The first press gives one end of a straight track or the centre of an arc track; the second
// gives the other end or a point at the radius.
bool place_track(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  const int tool = w.cur_tool;
  if (ed.click_phase == 0) {
    ed.first_x = world_x_of(w, X);
    ed.first_y = world_y_of(w, Y);
    ed.click_phase = 1;
    ed.anchor_x = X;
    ed.anchor_y = Y;
    if (tool == TOOL_TRACK) status(w, 47, "再用鼠标确定它的另一个端点.");
    else status(w, 48, "再用鼠标初略确定它的半径.");
    return true;
  }
  ed.second_x = world_x_of(w, X);
  ed.second_y = world_y_of(w, Y);
  ed.click_phase = 0;
  // Two presses on one point would make a track without length or an arc of radius 0, the value
  // that marks an arc slot free. The placing is dropped before a slot is claimed.
  if (ed.first_x == ed.second_x && ed.first_y == ed.second_y) {
    ed.first_x = ed.first_y = ed.second_x = ed.second_y = 0;
    return true;
  }
  AnsiString name;
  const int k = claim_small_slot(w, tool, name);
  if (k < 0) return false;
  if (tool == TOOL_TRACK) {
    TB_OBJ& t = w.tb_tab[k];
    t.x1 = ed.first_x;
    t.y1 = ed.first_y;
    t.x2 = ed.second_x;
    t.y2 = ed.second_y;
    // Keeps x1 at or below x2. Equal x values are swapped too, so a vertical track pressed from
    // (2, 0) to (2, 5) is stored from (2, 5) to (2, 0).
    if (!(t.x2 > t.x1)) {
      std::swap(t.x1, t.x2);
      std::swap(t.y1, t.y2);
    }
  } else {
    CT_OBJ& c = w.ct_tab[k];
    c.cx = ed.first_x;
    c.cy = ed.first_y;
    // Centre (1, 1) and a second press at (4, 5) give radius 5.
    c.radius = dist(ed.first_x, ed.first_y, ed.second_x, ed.second_y);
  }
  ed.first_x = ed.first_y = ed.second_x = ed.second_y = 0;
  finish_small(w, ed, ctx, tool, k, name, false);
  return true;
}

}  // namespace mechsim::creation
