/*
 * Turns world positions and radii into whole canvas pixels, with one guarded cast behind every
 * conversion.
 */
#include "mechsim/drawing/screen.h"

#include <cmath>

#include "mechsim/model/screen_mapping.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

int to_pixel(double v) {
  // The negated test also stops NaN, and the limit keeps the cast within int.
  if (!(std::fabs(v) < 2.0e9)) return 0;
  return static_cast<int>(v);
}

}  // namespace

int screen_x_of(World& w, double x) { return to_pixel(screen_px(w, x)); }
int screen_y_of(World& w, double y) { return to_pixel(screen_py(w, y)); }

int screen_radius_of(World& w, double r) {
  // A radius rejected by to_pixel becomes 0 here, then 3.
  const int sr = to_pixel(r / w.metres_per_pixel + 0.5);
  return sr < 3 ? 3 : sr;
}

void update_screen_positions(World& w) {
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    w.s_obj_tab[i].sx = screen_x_of(w, w.s_obj_tab[i].x);
    w.s_obj_tab[i].sy = screen_y_of(w, w.s_obj_tab[i].y);
  }
}

}  // namespace mechsim
