/*
 * Writes ready-made records straight into the world tables: display entries are appended through
 * append_sub_struct, while moving objects and tracks go into a slot the caller picks, which must
 * lie within its table.
 */
#include "mechsim/testing/scene_builders.h"

#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"

namespace mechsim {

int add_display_entry(World& w, int kind_code, const AnsiString& name, int enable) {
  SUB_STRUCT entry;
  entry.kind = kind_code;
  entry.enable = enable;
  entry.visible = 1;
  entry.name = name;
  return append_sub_struct(w, entry);
}

S_OBJ& place_object(World& w, int slot, int sub_kind, double x, double y, double vx, double vy, double m, double r,
                    const AnsiString& name) {
  S_OBJ& o = w.s_obj_tab[slot];
  o = S_OBJ{};  // creation sets every field
  o.sub_kind = sub_kind;
  o.enable = 1;
  o.visible = 1;
  // Start, current and previous values agree, so the object begins with no movement behind it.
  o.x = o.x0 = o.x_prev = x;
  o.y = o.y0 = o.y_prev = y;
  o.vx = o.vx0 = o.vx_prev = vx;
  o.vy = o.vy0 = o.vy_prev = vy;
  o.m = o.m0 = m;
  o.r = r;
  o.name = name;
  return o;
}

void place_straight_track(World& w, int k, double x1, double y1, double x2, double y2, double mu, double mu_static,
                          const AnsiString& name) {
  TB_OBJ& t = w.tb_tab[k];
  t.x1 = x1;
  t.y1 = y1;
  t.x2 = x2;
  t.y2 = y2;
  t.mu = mu;
  t.mu_static = mu_static;
  // The line belongs to the track's end points, so they must be in the record first.
  set_TB_line(w, k);
  w.tb_names[k] = name;
  add_display_entry(w, DK_STRAIGHT_TRACK, name);
}

}  // namespace mechsim
