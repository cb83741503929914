#pragma once

namespace mechsim {

struct World;

// Screen pixels of world values, truncated towards zero as the canvas wants.
// A value that is not finite or far outside any canvas gives 0 instead of an
// undefined conversion.
int screen_x_of(World& w, double x);
int screen_y_of(World& w, double y);
// Screen radius: trunc(r / metres_per_pixel + 0.5), at least 3.
int screen_radius_of(World& w, double r);
// Sets sx, sy of every moving object until the first free slot.
void update_screen_positions(World& w);

}  // namespace mechsim
