/*
 * Holds the steps that placing shares between kinds: pixel to world conversion, choosing the
 * placing function, running the property dialog and making default pictures. place_with_tool hands
 * the press to a creation function by cur_tool and prepares the scene unless that function returns
 * false. run_creation_dialog collects the grid rows of a kept object, which add_object_variables
 * then registers. remake_obj_pictures repeats make_default_obj_picture over the whole moving
 * object table.
 */
#include "mechsim/editing/object_creation.h"

#include <algorithm>
#include <cmath>

#include "mechsim/drawing/ball_bitmap.h"
#include "mechsim/drawing/screen.h"
#include "mechsim/editing/creation_steps.h"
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

namespace mechsim {

using creation::kPi;
// With origin_x 300 and 0.01 metres per pixel, pixel 450 is world x 1.5. The y version subtracts
// the other way round because screen rows grow downward.
double world_x_of(const World& w, int X) { return (X - w.origin_x) * w.metres_per_pixel; }
double world_y_of(const World& w, int Y) { return (w.origin_y - Y) * w.metres_per_pixel; }

DialogOutcome run_creation_dialog(World& w, int kind) {
  DialogOutcome out;
  std::unique_ptr<ObjectDialog> d = w.ports.object_dialogs->create(kind, w, DialogOpening{kind, true});
  if (!d) return out;
  out.shown = true;
  out.modal_result = d->show_modal();
  // The dialog must still exist when it discards its placing. The outcome then says it was shown
  // but has no variables, so there is nothing to register.
  if (!d->object_kept()) {
    d->discard_placing();
    return out;
  }
  out.variables = grid_rows(*d);
  return out;
}

int add_object_variables(World& w, int kind, const AnsiString& owner, const DialogOutcome& outcome) {
  return register_obj_bl(w, kind, owner, outcome.variables);
}

void make_default_obj_picture(World& w, int slot, const EditingState* textures) {
  if (slot < 0 || slot >= S_OBJ_CAP) return;
  S_OBJ& o = w.s_obj_tab[slot];
  const double z = w.view_zoom > 0 ? w.view_zoom : 1.0;
  const double mpp = w.metres_per_pixel;
  if (o.sub_kind == SK_SLOPE) {
    const double deg = o.slope_side == 1 ? o.slope_angle_right : o.slope_angle_left;
    // The base follows from height and angle: height 2 at 30 degrees gives about 3.46. Outside 0
    // to 90 the tangent gives no usable base, so the old length stays.
    if (deg > 0 && deg < 90) o.length = o.height / std::tan(deg * kPi / 180.0);
  }
  TBitmap* bm = w.obj_bitmaps[slot];
  if (o.sub_kind == SK_BODY && o.pic_mode == 0) {
    // Half the picture's side in pixels, rounded and at least 3: r 0.2 at 0.01 metres per pixel
    // and zoom 2 gives 40.
    const int b = std::max(3, static_cast<int>(o.r / mpp * z + 0.5));
    if (bm) {
      // At the pixels of the scale before the zoom, as the box above: the
      // canvas draws the picture divided by the zoom.
      paint_ball_bitmap(*bm, o.r, mpp / z, o.red, o.green, o.blue);
      bm->SetTransparent(true);
      bm->SetTransparentColor(0);
    }
    o.pic_left = -b;
    o.pic_top = -b;
    o.pic_right = b;
    o.pic_bottom = b;
    o.back_color = 0;
    o.transparent = 1;
    return;
  }
  // A body showing a picture of the user's own keeps it at every scale;
  // plates, slopes and sliders are drawn in wood.
  if (textures ? make_wood_picture(w, slot, *textures) : make_wood_picture(w, slot)) {
    o.back_color = static_cast<std::int32_t>(clWhite);
    o.transparent = 1;
  }
}

void remake_obj_pictures(World& w) {
  // This local state serves only to carry the textures through the loop.
  EditingState textures;
  load_wood_textures(w, textures, true);
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) make_default_obj_picture(w, i, &textures);
}

bool place_with_tool(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  ed.creating = 1;
  bool prepare = true;
  switch (w.cur_tool) {
    case TOOL_MOVING: prepare = creation::place_moving(w, ed, ctx, X, Y); break;
    case TOOL_CHARGE:
    case TOOL_GRAVITY:
    case TOOL_NAIL:
    case TOOL_PULLEY:
    case TOOL_POINT:
    case TOOL_NOTE:
    case TOOL_TEXT_BOX:
    case TOOL_CURVE: prepare = creation::place_point_kind(w, ed, ctx, X, Y); break;
    case TOOL_E_FIELD:
    case TOOL_B_FIELD:
    case TOOL_DAMPING: prepare = creation::place_area(w, ed, ctx, X, Y); break;
    case TOOL_TRACK:
    case TOOL_ARC: prepare = creation::place_track(w, ed, ctx, X, Y); break;
    case TOOL_HANG_SPRING:
    case TOOL_LINK_SPRING:
    case TOOL_HANG_STRING:
    case TOOL_ROPE:
    case TOOL_HANG_ROD:
    case TOOL_LINK_ROD: prepare = creation::place_connector(w, ed, ctx, X, Y); break;
    default: break;
  }
  // A tool without a case above leaves `prepare` true, so the scene is prepared for it as well.
  if (prepare) prepar_obj(w);
  return prepare;
}

}  // namespace mechsim
