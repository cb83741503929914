#pragma once
// Painting the page: background, coordinate system and grid, then the
// objects in three layers (fills and pictures under everything, points on
// top). Zoom keeps the scale within the range the axes can label.
#include "geomsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace geomsim {

// Pixels per unit the zoom commands stay within.
inline constexpr double kMinScale = 1.0;
inline constexpr double kMaxScale = 5000.0;

// World units between labelled ticks and their length in pixels at scale s.
struct TickStep {
  double label;
  double pixels;
};
TickStep tick_step(double scale);

// The axis colour's half and light tones.
TColor half_tone(TColor c);
TColor light_tone(TColor c);

void draw_axes_and_grid(const World& w, int width, int height, TCanvas* canvas);
// The whole page onto a canvas of that size.
void redraw_all(World& w, TCanvas* canvas, int width, int height);
// As redraw_all, onto a picture just made, whose pixels are all white: a
// white background is not filled in again.
void redraw_all_on_white(World& w, TCanvas* canvas, int width, int height);

// A drag paints what does not move once, at its first step, into a layer,
// and each later step copies the layer and paints only what moves.
// After the first drag_by of a drag (the dragged objects' guards raised):
// recomputes the page in creation order, which raises the guard of every
// object that depends on a moved one; those become `moving_list`, and the
// background, the axes and grid and the other objects are painted into
// `layer` (made width x height). Every guard is lowered after.
void cache_static_layer(World& w, TBitmap& layer, int width, int height);
// A frame of the drag: the layer, then the objects of `moving_list` over it.
void draw_moving_layer(const World& w, const TBitmap& layer, TCanvas* canvas);

// Multiplies both scales by factor, kept within kMinScale..kMaxScale.
void zoom_by(World& w, double factor);

}  // namespace geomsim
