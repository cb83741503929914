#pragma once
// Solution, solid and flame colours, the pH, and the painting of a vessel's
// liquid into its work picture (which also fixes its liquid height).
#include "reactsim/model/world.h"

namespace reactsim {

Colour get_rq_liquid_colour(const World& w, int v, int mode);
Colour get_rq_solid_colour(const World& w, int v, int mode);
double get_rq_ph(const World& w, int v);
AnsiString get_element_symbol(const AnsiString& name);
Colour get_flame_colour(const AnsiString& symbol);
Colour get_rq_flame_colour(const World& w, int v);
// Paints the liquid of v into bitmap (may be null: the level is still set).
void draw_rq_liquid(World& w, TBitmap* bitmap, int v);

inline Colour rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
inline int red_of(Colour c) { return c & 0xFF; }
inline int green_of(Colour c) { return (c >> 8) & 0xFF; }
inline int blue_of(Colour c) { return (c >> 16) & 0xFF; }

}  // namespace reactsim
