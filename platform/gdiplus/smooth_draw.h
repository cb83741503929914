#pragma once
// Anti-aliased drawing with float coordinates on a bitmap: wide lines with
// round ends, polygon outlines and elliptic arcs, each pixel blended with the
// colour by the share of it the stroke covers. Stands in for the smoothed
// drawing of the platform's 2-D graphics library.
#include <cstdint>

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

namespace gdiplus {

// A fill brush of the 2-D library's five kinds. Colours are ARGB
// (0xAARRGGBB); a point's colour is blended by its alpha and the share of
// the pixel the shape covers.
struct Brush {
  enum Kind { Solid = 0, Hatch = 1, Texture = 2, LinearGradient = 3, PathGradient = 4 };
  Kind kind = Solid;
  std::uint32_t color = 0xFF000000;  // solid
  // Hatch: horizontal lines one pixel high every eight rows (style 0).
  std::uint32_t hatch_fore = 0xFF000000, hatch_back = 0xFF000000;
  // Texture: the picture tiled from (0, 0); without a picture nothing is filled.
  const TBitmap* texture = nullptr;
  // Linear gradient from p1 (color1) to p2 (color2), repeated beyond them.
  float x1 = 0, y1 = 0, x2 = 100, y2 = 100;
  std::uint32_t color1 = 0xFF000000, color2 = 0xFFFFFFFF;
  // Path gradient over the rectangle (rx, ry, rw, rh): centre colour at its
  // middle, surround colour at its edge; nothing outside the rectangle.
  float rx = 0, ry = 0, rw = 100, rh = 100;
  std::uint32_t centre = 0xFFFFFFFF, surround = 0xFF000000;

  // The brush's colour at the point (ARGB; alpha 0 where it paints nothing).
  std::uint32_t ColorAt(float x, float y) const;
};

enum class FillMode { Alternate = 0, Winding = 1 };

// The polygon through the n points filled with the brush, edges smoothed.
void SmoothFillPolygon(TBitmap& bmp, const float* xy, int n, FillMode mode, const Brush& brush, const TRect& clip);
// The pie sector of the ellipse in the box (x, y, w, h) from start over
// sweep degrees (clockwise on screen), filled with the brush.
void SmoothFillPie(TBitmap& bmp, float x, float y, float w, float h, float start, float sweep, const Brush& brush,
                   const TRect& clip);
// A stroke in an ARGB colour: the pen's alpha scales its coverage.
void SmoothLineArgb(TBitmap& bmp, float x1, float y1, float x2, float y2, float width, std::uint32_t argb,
                    const TRect& clip);
void SmoothPolygonArgb(TBitmap& bmp, const float* xy, int n, float width, std::uint32_t argb, const TRect& clip);
void SmoothArcArgb(TBitmap& bmp, float x, float y, float w, float h, float start, float sweep, float width,
                   std::uint32_t argb, const TRect& clip);

}  // namespace gdiplus
