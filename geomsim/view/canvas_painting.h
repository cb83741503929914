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

// Multiplies both scales by factor, kept within kMinScale..kMaxScale.
void zoom_by(World& w, double factor);

}  // namespace geomsim
