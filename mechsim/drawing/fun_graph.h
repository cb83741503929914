#pragma once
// Curve objects: small plotters on the canvas, each tracing up to five
// curves of one variable against another into its own bitmap, one segment
// per paint of the scene.
#include "platform/vcl/ansistring.h"

class TBitmap;

namespace mechsim {

struct World;

// Grid step of a curve object's plot, in pixels.
inline constexpr int fun_graph_grid = 30;

// Draws the empty plot of curve object `slot` (background, grid, axes, scale
// labels) into `bitmap`: the object's own bitmap or a dialog's preview.
void draw_fun_graph_frame(World& w, TBitmap* bitmap, int slot);
// Restarts every curve object: frame drawn anew, present variable values
// become the starting points of its curves. Run and Stop call it.
void reset_fun_graph(World& w);
// Extends every curve by one segment to the present variable values; every
// full paint of the scene calls it just before the curve objects are drawn.
void plot_fun_graph(World& w);

// True for the names that mark a coordinate without a variable ("数值0", "NULL").
bool is_constant_zero_name(const AnsiString& name);
// Present value of a curve coordinate: 0 for the constant-zero names, for a
// name not in the variable table and for a value text that is not a number.
double curve_coordinate_value(World& w, const AnsiString& name);

}  // namespace mechsim
