#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"
#include "mechsim/drawing/ball_bitmap.h"

void make_ball_bitmap(int slot) {
  if (slot < 0 || slot >= S_OBJ_CAP || !obj_bitmaps[slot]) return;
  const S_OBJ& o = s_obj_tab[slot];
  paint_ball_bitmap(*obj_bitmaps[slot], o.r, metres_per_pixel, o.red, o.green, o.blue);
}
