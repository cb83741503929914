#pragma once
// Anti-aliased drawing with float coordinates on a bitmap: wide lines with
// round ends, polygon outlines and elliptic arcs, each pixel blended with the
// colour by the share of it the stroke covers. Stands in for the smoothed
// drawing of the platform's 2-D graphics library.
#include "platform/vcl/graphics.h"

namespace gdiplus {

// Only pixels inside clip are touched (the bitmap's bounds in any case).
void SmoothLine(TBitmap& bmp, float x1, float y1, float x2, float y2, float width, TColor color, const TRect& clip);
// Closed outline through the n points (x0, y0, x1, y1, ...).
void SmoothPolygon(TBitmap& bmp, const float* xy, int n, float width, TColor color, const TRect& clip);
// Arc of the ellipse in the box (x, y, w, h) from start degrees sweeping
// sweep degrees, both clockwise on screen from the +x direction.
void SmoothArc(TBitmap& bmp, float x, float y, float w, float h, float start, float sweep, float width, TColor color,
               const TRect& clip);

}  // namespace gdiplus
