// Springs, strings, ropes and rods: pressed on their ends and objects.
#include "mechsim/editing/creation_steps.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

// Builds a connector over several presses, with click_phase as the state. The first press picks a
// moving object into entry 1. A hanging kind then finishes at the next press, wherever it falls; a
// linking kind needs a second object, and a rope may collect pulleys in between. Returns false
// only when no slot can be claimed.
bool place_connector(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  const int tool = w.cur_tool;
  const bool hanging = tool == TOOL_HANG_SPRING || tool == TOOL_HANG_STRING || tool == TOOL_HANG_ROD;
  if (ed.click_phase == 0) {
    const int o = pick_object(w, X, Y, -1);
    // A miss leaves click_phase at 0, so the next press tries again for the first object.
    if (o < 0) return true;
    ed.pick_index[1] = o;
    ed.click_phase = 1;
    ed.anchor_x = X;
    ed.anchor_y = Y;
    if (tool == TOOL_HANG_SPRING) status(w, 45, "用鼠标初略确定弹簧的悬挂点.");
    else if (tool == TOOL_HANG_STRING) status(w, 49, "用鼠标初略确定绳子的悬挂点.");
    else if (tool == TOOL_HANG_ROD) status(w, 50, "用鼠标初略确定刚杆的悬挂点.");
    else status(w, 46, "再用鼠标点中将被连接的另一个运动对象");
    return true;
  }
  int other = -1;
  int pulleys = 0;
  if (!hanging) {
    if (tool == TOOL_ROPE) {
      // Pulleys are tested before objects, so one lying over an object joins the rope instead of
      // ending it.
      for (int p = 0; p < HUA_LUN_CAP && w.hua_lun_tab[p].used != 0; ++p) {
        bool taken = false;
        for (int e = 2; e <= ed.click_phase && e < EditingState::kPickEntries; ++e)
          taken = taken || ed.pick_index[e] == p;
        const int px = screen_x_of(w, w.hua_lun_tab[p].x), py = screen_y_of(w, w.hua_lun_tab[p].y);
        // A pulley is hit within 6 pixels (36 is the square). One already on this rope, or one too
        // many for the path, is passed over, and the press goes on to the object test.
        if (!taken && (X - px) * (X - px) + (Y - py) * (Y - py) <= 36 &&
            ed.click_phase - 1 < static_cast<int>(std::size(E_SH_PATH{}.pulley))) {
          ed.pick_index[ed.click_phase + 1] = p;
          ++ed.click_phase;
          return true;
        }
      }
      // click_phase also counts the first object: after it and two pulleys the phase is 3, the
      // pulleys are in entries 2 and 3, and this gives 2.
      pulleys = ed.click_phase - 1;
    }
    other = pick_object(w, X, Y, ed.pick_index[1]);
    // The phase and the pulleys collected so far are kept, so a miss costs nothing.
    if (other < 0) return true;
  }
  const int first_pulley_entry = 2;
  // Reset before the slot is claimed, so that a refusal also ends the placing.
  ed.click_phase = 0;
  AnsiString name;
  const int k = claim_small_slot(w, tool, name);
  if (k < 0) return false;
  const int a = ed.pick_index[1];
  const S_OBJ& oa = w.s_obj_tab[a];
  const double hx = world_x_of(w, X), hy = world_y_of(w, Y);
  const double hang_len = dist(hx, hy, oa.x0, oa.y0);
  switch (tool) {
    // The attached object is stored as its table index, converted to double like the other fields.
    case TOOL_HANG_SPRING: w.th_tab[k] = TH_OBJ{hx, hy, hang_len, 5.0, 0, double(a)}; break;
    case TOOL_HANG_STRING: w.sh_tab[k] = SH_OBJ{hx, hy, hang_len, 0, 0, double(a)}; break;
    case TOOL_HANG_ROD: w.gan_tab[k] = GAN_OBJ{hx, hy, hang_len, 0, 0, double(a)}; break;
    case TOOL_LINK_SPRING: {
      const S_OBJ& ob = w.s_obj_tab[other];
      w.e_th_tab[k] = E_TH_OBJ{double(a), double(other), dist(oa.x0, oa.y0, ob.x0, ob.y0), 5.0, 0};
      break;
    }
    case TOOL_LINK_ROD: {
      const S_OBJ& ob = w.s_obj_tab[other];
      w.e_gan_tab[k] = E_GAN_OBJ{double(a), double(other), dist(oa.x0, oa.y0, ob.x0, ob.y0), 0, 0};
      break;
    }
    case TOOL_ROPE: {
      const S_OBJ& ob = w.s_obj_tab[other];
      E_SH_PATH& path = w.e_sh_path_tab[k];
      // Emptied first, so no pulleys of an earlier rope in this slot remain beyond the new count.
      path = E_SH_PATH{};
      // The length is the sum of the straight pieces in the order of the presses: from (0, 0) over
      // a pulley at (0, 3) to (4, 3) it is 3 + 4 = 7.
      double len = 0, px = oa.x, py = oa.y;
      for (int e = 0; e < pulleys; ++e) {
        const int p = ed.pick_index[first_pulley_entry + e];
        path.pulley[e] = p;
        len += dist(px, py, w.hua_lun_tab[p].x, w.hua_lun_tab[p].y);
        px = w.hua_lun_tab[p].x;
        py = w.hua_lun_tab[p].y;
      }
      path.count = pulleys;
      len += dist(px, py, ob.x, ob.y);
      w.e_sh_tab[k] = E_SH_OBJ{double(a), double(other), len, 0, 0};
      break;
    }
    default: break;
  }
  finish_small(w, ed, ctx, tool, k, name, false);
  for (int& p : ed.pick_index) p = 0;
  return true;
}

}  // namespace mechsim::creation
