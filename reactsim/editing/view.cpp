/*
 * Rescales the stored bench positions by the ratio of new to old zoom, then records the new zoom.
 */
#include "reactsim/editing/view.h"

namespace reactsim {

namespace {

// Rounds non-negative values to the nearest pixel: 103 from zoom 1.0 to 1.1 gives 113. Repeated
// zooming can therefore shift positions slightly.
void scale(int32_t& v, double z, double nz) { v = static_cast<int32_t>(v / z * nz + 0.5); }

}  // namespace

bool zoom_bench(World& w, EditingState& e, bool in) {
  const double z = w.zoom;
  if (in ? !(z < 2.0) : !(z > 1.05)) return false;
  const double nz = in ? z + 0.1 : z - 0.1;
  e.rubber_band = {0, 0, 0, 0};
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& r = w.rq[i];
    scale(r.x, z, nz);
    scale(r.y, z, nz);
    // Type 306 keeps bench positions in these fields. Elsewhere mouths are unzoomed offsets,
    // multiplied by the zoom when used, and scaling them here would apply it twice.
    if (r.type != 306) continue;
    for (int32_t* v : {&r.mouth_x1, &r.mouth_y1, &r.mouth_x2, &r.mouth_y2, &r.mouth2_x1, &r.mouth2_y1, &r.mouth2_x2,
                       &r.mouth2_y2, &r.aux1, &r.aux2, &r.aux3, &r.aux4})
      scale(*v, z, nz);
  }
  for (int k = 0; k < w.dg_count; ++k) {
    DAOGUAN& d = w.dg[k];
    for (int32_t* v : {&d.x1, &d.y1, &d.x2, &d.y2}) scale(*v, z, nz);
  }
  for (int k = 0; k < 100 && w.zhu_shi_s_tab[k].in_use; ++k) {
    scale(w.zhu_shi_s_tab[k].x, z, nz);
    scale(w.zhu_shi_s_tab[k].y, z, nz);
  }
  for (int k = 0; k < 100 && w.button_tab[k].in_use; ++k) {
    scale(w.button_tab[k].x, z, nz);
    scale(w.button_tab[k].y, z, nz);
  }
  for (int k = 0; k < 10 && k < MAX_FUN_GRAPHS && w.fun_graph_tab[k].in_use; ++k) {
    scale(w.fun_graph_tab[k].x, z, nz);
    scale(w.fun_graph_tab[k].y, z, nz);
  }
  w.zoom = nz;
  return true;
}

}  // namespace reactsim
