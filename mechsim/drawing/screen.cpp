#include "mechsim/drawing/screen.h"

#include <cmath>

#include "mechsim/model/world.h"

namespace {

int to_pixel(double v) {
  if (!(std::fabs(v) < 2.0e9)) return 0;
  return static_cast<int>(v);
}

}  // namespace

int screen_x_of(double x) { return to_pixel(origin_x + x / metres_per_pixel + 0.5); }
int screen_y_of(double y) { return to_pixel(origin_y - y / metres_per_pixel + 0.5); }

int screen_radius_of(double r) {
  const int sr = to_pixel(r / metres_per_pixel + 0.5);
  return sr < 3 ? 3 : sr;
}

void update_screen_positions() {
  for (int i = 0; i < S_OBJ_CAP && s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    s_obj_tab[i].sx = screen_x_of(s_obj_tab[i].x);
    s_obj_tab[i].sy = screen_y_of(s_obj_tab[i].y);
  }
}
