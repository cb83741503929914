#pragma once

class TBitmap;

namespace mechsim {

struct World;

// The shaded ball of a moving object that has no picture.

// Makes `bitmap` a 2b x 2b ball (b from the radius and the scale, at least 3)
// of the colour (red, green, blue), its corners black. The caller makes
// black the transparent colour.
void paint_ball_bitmap(TBitmap& bitmap, double r, double metres_per_pixel, int red, int green, int blue);

// The ball of moving object `slot` into its slot bitmap (obj_bitmaps), from
// its radius and colour at the present scale. Nothing without the bitmap.
void make_ball_bitmap(World& w, int slot);

}  // namespace mechsim
