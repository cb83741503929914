/*
 * Paints a moving object's ball from its radius and colour, doing nothing for a slot outside the
 * table.
 */
#include "mechsim/drawing/ball_bitmap.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"

namespace mechsim {

void make_ball_bitmap(World& w, int slot) {
  if (slot < 0 || slot >= S_OBJ_CAP || !w.obj_bitmaps[slot]) return;
  const S_OBJ& o = w.s_obj_tab[slot];
  paint_ball_bitmap(*w.obj_bitmaps[slot], o.r, w.metres_per_pixel, o.red, o.green, o.blue);
}

}  // namespace mechsim
