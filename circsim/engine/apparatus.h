#pragma once
// The electromagnetic apparatus: each routine first moves its apparatus by
// the time that passed (the rod slides, the rotors turn) and then draws it
// on the editor's canvas through the view (nothing is drawn without a
// canvas; the motion happens all the same).
#include "circsim/model/world.h"

namespace circsim {

// Coil and magnet (type 91).
void Draw_xianquan_and_citie(World& w, int slot);
// Metal rod cutting field lines (type 92).
void Draw_qiege_and_jinshugan(World& w, int slot);
// AC generator (93), DC motor (94), DC generator (95).
void Draw_JLFDJ(World& w, int slot);
void Draw_ZLDDJ(World& w, int slot);
void Draw_ZLFDJ(World& w, int slot);

// The apparatus in the repaint's order: rods, coil apparatus, then one pass
// over the machines in slot order.
void draw_apparatus(World& w);

// The full repaint: the installed renderer, or the apparatus alone.
void draw_obj(World& w);

// ---- the editor's magnet drag ------------------------------------------------------
// True when model point (mx, my) lies on the magnet of the coil apparatus in
// `slot`: within its 40 units of width, between its top and 45 units above
// the part's centre.
bool magnet_hit(const World& w, int slot, int mx, int my);
// One mouse move of a magnet drag by dy pixels (positive downwards): moves
// the magnet (kept within 120..195), sets the induced pulse and solves the
// circuit at once, then repaints.
void magnet_drag_move(World& w, int slot, int dy);

// ---- the pictures ------------------------------------------------------------------
// Loads the apparatus pictures (obj_bmp 51..59) from the "obj" folder of
// `exe_dir`, white transparent except the rod. A missing or unreadable
// picture leaves its slot empty; the apparatus is then drawn without it.
void load_apparatus_pictures(World& w, const AnsiString& exe_dir);

}  // namespace circsim
