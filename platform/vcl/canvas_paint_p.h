#pragma once
// Painting masks and brushes onto a bitmap: shared by the canvas's shapes,
// its blits and the GDI calls.
#include <cstdint>
#include <optional>

#include "platform/vcl/graphics.h"
#include "platform/vcl/raster_p.h"

namespace paint {

// The brush's colour at pixel (x, y) as a pixel word, or nothing where the
// brush leaves the pixel alone (bsClear, the gaps of a hatch).
std::optional<std::uint32_t> BrushPixel(const TBrush& brush, int x, int y);

// Applies the binary raster operation r2 with colour to every pixel of m.
void PaintMask(TBitmap& dst, const raster::Mask& m, std::uint32_t colour, int r2);
// The same over a rectangle (right/bottom exclusive), clipped to dst.
void FillRectColour(TBitmap& dst, const TRect& r, std::uint32_t colour, int r2);
void FillRectBrush(TBitmap& dst, const TRect& r, const TBrush& brush, int r2);
// Paints the brush (with r2) over every pixel of m.
void PaintBrush(TBitmap& dst, const raster::Mask& m, const TBrush& brush, int r2);
// The same two for a region held as runs.
void PaintSpans(TBitmap& dst, const raster::Spans& s, std::uint32_t colour, int r2);
void PaintBrush(TBitmap& dst, const raster::Spans& s, const TBrush& brush, int r2);

// A blit: source rectangle (sx, sy, sw, sh) of src scaled onto (x, y, w, h)
// of dst through the ternary raster operation rop with the pattern brush;
// negative sizes mirror. With key set, source pixels of that colour are
// left out. src may be null when rop reads no source, and may be dst.
struct Blit {
  int x = 0, y = 0, w = 0, h = 0;
  const TBitmap* src = nullptr;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  std::uint32_t rop = cmSrcCopy;
  const TBrush* pattern = nullptr;
  std::optional<std::uint32_t> key;  // pixel word, alpha ignored
};
bool DoBlit(TBitmap& dst, const Blit& b);

// Whether the canvas puts copy-mode lines straight onto the bitmap (on unless
// turned off). Off, every line goes through its pen's pixel lists and masks,
// so that a test can hold the direct drawing to those.
void SetDirectLines(bool on);

}  // namespace paint
