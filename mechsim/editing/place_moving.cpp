// Placing a moving object: a body, or a slider on a plate, a slope or alone.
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

// ---- tool 1 ---------------------------------------------------------------

int slider_support_at(const World& w, int X, int Y) {
  // The pic_ offsets are in zoomed pixels while sx, sy and the press are not, hence the division
  // by z; a zoom of zero or less counts as 1.
  const double z = w.view_zoom > 0 ? w.view_zoom : 1.0;
  // The scan ends at the first empty slot, so the table has to stay without gaps. Where two
  // supports overlap, the lower index wins.
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    const S_OBJ& p = w.s_obj_tab[i];
    if (p.sub_kind == SK_PLATE && p.sx + p.pic_left / z < X && X < p.sx + p.pic_right / z && p.sy + p.pic_top / z < Y &&
        Y < p.sy + p.pic_bottom / z)
      return i;
    if (p.sub_kind == SK_SLOPE && inside_slope(p, z, X, Y, false)) return i;
  }
  return -1;
}

bool slope_has_slider(const World& w, int support) {
  // A plate gives false here, so the limit of one slider holds for slopes only.
  if (support < 0 || support >= S_OBJ_CAP || w.s_obj_tab[support].sub_kind != SK_SLOPE) return false;
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != 0; ++j)
    if (w.s_obj_tab[j].sub_kind == SK_SLIDER && w.s_obj_tab[j].support == support) return true;
  return false;
}

bool place_moving(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  int support = -1;
  if (ed.body_kind == SK_SLIDER) {
    support = slider_support_at(w, X, Y);
    if (support < 0) return true;  // nothing to rest on: the tool waits
    if (slope_has_slider(w, support)) {
      w.ports.main_window->show_message(42, "斜面上只能放一个滑块。");
      w.cur_tool = 0;
      w.sel_kind = 0;
      return false;
    }
  }
  // The search comes after the support checks, so a refused slider takes no slot.
  const int n = first_free_slot(S_OBJ_CAP, [&](int s) { return w.s_obj_tab[s].sub_kind == 0; });
  if (n < 0) {
    used_up(w);
    return false;
  }
  w.cur_index = n;
  static const int ids[] = {334, 335, 336, 337};
  static const char* words[] = {"运动对象", "滑块", "平板", "斜面"};
  // An unknown body kind falls back to 1, which keeps bk - 1 within the two four-entry tables
  // below.
  const int bk = ed.body_kind >= 1 && ed.body_kind <= 4 ? ed.body_kind : 1;
  S_OBJ& o = w.s_obj_tab[n];
  o.sub_kind = bk;  // the slot is taken before the name test skips it
  o.name = make_name(w, w.s_obj_count, ids[bk - 1], words[bk - 1], true, n);
  if (bk == SK_SLIDER) o.support = support;
  o.m0 = 1.0;
  const double mpp = w.metres_per_pixel;
  switch (bk) {
    case SK_BODY: o.r = 10 * mpp; break;
    case SK_SLIDER: o.length = o.height = 40 * mpp; break;
    case SK_PLATE:
      o.length = 400 * mpp;
      o.height = 20 * mpp;
      break;
    case SK_SLOPE:
      // The slope gets only an angle and a height here; its length is not set in this step.
      o.slope_angle_left = 30.0;
      o.height = 150 * mpp;
      break;
  }
  o.x0 = o.x = world_x_of(w, X);
  o.y0 = o.y = world_y_of(w, Y);
  o.enable = 1;
  o.visible = 1;
  // A record whose three parts are all 0 counts as having no colour yet; a reused slot with a
  // colour keeps it. The default packs to 255 + 256 * 64 + 65536 * 64 = 4210943, red in the lowest
  // byte.
  if (o.red == 0 && o.green == 0 && o.blue == 0) {
    o.red = 255;
    o.green = 64;
    o.blue = 64;
    o.color = o.red + 256 * o.green + 65536 * o.blue;
  }
  status(w, 0, "");
  w.cur_tool = 0;
  tool_changed(ctx);
  ed.creating = 1;
  const DialogOutcome outcome = run_creation_dialog(w, TOOL_MOVING);
  // Without a dialog the screen position is worked out here from x0 and y0, before the default
  // picture is made.
  if (!outcome.shown) {
    o.sx = screen_x_of(w, o.x0);
    o.sy = screen_y_of(w, o.y0);
    make_default_obj_picture(w, n);
  }
  // The slot is read again because it may have been emptied during the dialog; an empty one gets
  // no variables. The name is also taken from the table, so that a changed one counts.
  if (w.s_obj_tab[n].sub_kind != 0) add_object_variables(w, TOOL_MOVING, w.s_obj_tab[n].name, outcome);
  set_link_length(w);
  return true;
}

}  // namespace mechsim::creation
