#pragma once
// Resizing plates (by a corner) and slopes (by a vertex) with the mouse, the
// wood-grain pictures rebuilt after each step, and the sliders resting on a
// slope tilted to its angle after every move of the slope.
#include "mechsim/editing/editing_state.h"

namespace mechsim {

struct World;

// Size limits of a resize, in screen pixels at the current scale (no zoom).
inline constexpr int RESIZE_MIN_LENGTH_PX = 20, RESIZE_MIN_HEIGHT_PX = 5;
inline constexpr int RESIZE_MAX_LENGTH_PX = 800, RESIZE_MAX_HEIGHT_PX = 600;

// Loads the wood textures of the drag (exe_dir/res/muwen1.bmp, muwen2.bmp);
// a missing or unreadable file leaves its texture out.
void load_wood_textures(const World& w, EditingState& ed, bool both);
void free_wood_textures(EditingState& ed);

// One drag step of the selected plate (handles 1-4) or slope (handles 1-3)
// to the pointer (X, Y). Returns true when the step was accepted.
bool resize_step(World& w, EditingState& ed, int X, int Y);

// After every move of slope i: its angle from height and length, and the
// sliders resting on it take its side and angle with a tilted picture.
void follow_slope(World& w, const EditingState& ed, int i);

// The pictures the resize builds from the textures.
void make_plate_picture(World& w, const EditingState& ed, int i);
void make_slope_picture(World& w, const EditingState& ed, int i);
void make_flat_slider_picture(World& w, const EditingState& ed, int i);

// The wood picture of plate, slope or slider i at the current scale, its
// textures read from res/ (a slider on a slope tilted to the slope's angle).
// False for the other kinds, whose pictures are left alone.
bool make_wood_picture(World& w, int i);
// The same with textures already loaded (load_wood_textures with both).
bool make_wood_picture(World& w, int i, const EditingState& textures);
void make_tilted_slider_picture(World& w, const EditingState& ed, int i, double angle_deg);

}  // namespace mechsim
