/*
 * Paints solid colours, brush patterns and blits straight into the pixel rows of a bitmap. Shapes
 * arrive as rectangles, as spans (one stretch for each row) or as masks (one byte for each pixel),
 * and each painter first cuts its shape to the canvas's clip rectangle. Solid brushes are passed
 * on to the plain colour painters, while hatched ones ask BrushPixel about each pixel. The raster
 * operation then combines the colour with what is already there, with short cuts for a plain copy.
 * DoBlit first makes all sizes positive and then picks one of three loops: unscaled, scaled, or by
 * way of a copy of the source.
 */
#include "platform/vcl/canvas_paint_p.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace paint {

// The colour of a brush at a pixel, or nothing where a hatch leaves a gap. The pattern repeats
// every 8 pixels from the bitmap's own origin, not the shape's, so hatched shapes side by side
// join without a seam.
std::optional<std::uint32_t> BrushPixel(const TBrush& brush, int x, int y) {
  const std::uint32_t c = ColorToPixel(ColorToRGB(brush.Color));
  // The bit mask, unlike %, gives 0 to 7 for negative coordinates too.
  const int hx = x & 7, hy = y & 7;
  switch (brush.Style) {
    case bsSolid: return c;
    case bsClear: return std::nullopt;
    case bsHorizontal:
      if (hy == 0) return c;
      break;
    case bsVertical:
      if (hx == 0) return c;
      break;
    case bsFDiagonal:
      if (hx == hy) return c;
      break;  // top-left to bottom-right
    case bsBDiagonal:
      // Row 0 has its dot at column 0, row 1 at column 7, row 2 at column 6; the & 7 turns the 8
      // of row 0 into 0.
      if (hx == ((8 - hy) & 7)) return c;
      break;  // bottom-left to top-right
    case bsCross:
      if (hx == 0 || hy == 0) return c;
      break;
    case bsDiagCross:
      if (hx == hy || hx == ((8 - hy) & 7)) return c;
      break;
  }
  return std::nullopt;
}

namespace {
// The operation in which the new colour simply replaces the old pixel, so Rop2 need not be called.
constexpr int kR2Copy = 13;
}

void PaintMask(TBitmap& dst, const raster::Mask& m, std::uint32_t colour, int r2) {
  const TRect r = raster::Intersect(m.Bounds(), dst.Canvas->ClipRect());
  // The top byte of the colour is dropped, so a plain copy writes pixels with 0 there.
  colour &= 0x00FFFFFFu;
  const int n = r.Right - r.Left;
  if (n <= 0) return;
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::uint32_t* row = dst.Row(y) + r.Left;
    // The mask's rows begin at its own left edge, which may lie left of the clipped area.
    const std::uint8_t* bits = m.RowBits(y) + (r.Left - m.Bounds().Left);
    for (int i = 0; i < n;) {
      // An outline's mask is mostly empty: eight unset pixels are passed at once.
      if (i + 8 <= n) {
        std::uint64_t eight;
        // memcpy because the position need not be aligned for a 64-bit read. The test for 8
        // remaining pixels above keeps the read inside the row.
        std::memcpy(&eight, bits + i, sizeof eight);
        if (eight == 0) {
          i += 8;
          continue;
        }
      }
      if (bits[i]) row[i] = r2 == kR2Copy ? colour : raster::Rop2(r2, colour, row[i]);
      ++i;
    }
  }
}

void PaintSpans(TBitmap& dst, const raster::Spans& s, std::uint32_t colour, int r2) {
  const TRect c = raster::Intersect(s.bounds, dst.Canvas->ClipRect());
  colour &= 0x00FFFFFFu;
  for (int y = c.Top; y < c.Bottom; ++y) {
    // The span lists start at the shape's top row, not at the clipped one.
    const std::size_t i = std::size_t(y - s.bounds.Top);
    // The right end is exclusive. A row whose stretch is empty, or lies wholly outside the clip,
    // ends up with x0 >= x1.
    const int x0 = std::max(s.left[i], c.Left), x1 = std::min(s.right[i], c.Right);
    if (x0 >= x1) continue;
    std::uint32_t* row = dst.Row(y);
    if (r2 == kR2Copy) std::fill(row + x0, row + x1, colour);
    else
      for (int x = x0; x < x1; ++x) row[x] = raster::Rop2(r2, colour, row[x]);
  }
}

// Hatched brushes touch only the pixels on their lines; the gaps keep what was there.
void PaintBrush(TBitmap& dst, const raster::Spans& s, const TBrush& brush, int r2) {
  if (brush.Style == bsClear) return;
  if (brush.Style == bsSolid) {
    PaintSpans(dst, s, ColorToPixel(ColorToRGB(brush.Color)), r2);
    return;
  }
  const TRect c = raster::Intersect(s.bounds, dst.Canvas->ClipRect());
  for (int y = c.Top; y < c.Bottom; ++y) {
    const std::size_t i = std::size_t(y - s.bounds.Top);
    const int x0 = std::max(s.left[i], c.Left), x1 = std::min(s.right[i], c.Right);
    std::uint32_t* row = dst.Row(y);
    for (int x = x0; x < x1; ++x)
      if (const auto p = BrushPixel(brush, x, y)) row[x] = raster::Rop2(r2, *p, row[x]);
  }
}

void FillRectColour(TBitmap& dst, const TRect& r0, std::uint32_t colour, int r2) {
  const TRect r = raster::Intersect(r0, dst.Canvas->ClipRect());
  colour &= 0x00FFFFFFu;
  // Only a plain copy over the entire bitmap, with no clip cutting into it, may be handed to
  // FillWhole. Other operations need the old pixels.
  if (r2 == kR2Copy && r.Left == 0 && r.Top == 0 && r.Right == dst.Width() && r.Bottom == dst.Height()) {
    dst.FillWhole(colour);
    return;
  }
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::uint32_t* row = dst.Row(y);
    if (r2 == kR2Copy) std::fill(row + r.Left, row + r.Right, colour);
    else
      for (int x = r.Left; x < r.Right; ++x) row[x] = raster::Rop2(r2, colour, row[x]);
  }
}

void FillRectBrush(TBitmap& dst, const TRect& r0, const TBrush& brush, int r2) {
  if (brush.Style == bsClear) return;
  if (brush.Style == bsSolid) {
    FillRectColour(dst, r0, ColorToPixel(ColorToRGB(brush.Color)), r2);
    return;
  }
  const TRect r = raster::Intersect(r0, dst.Canvas->ClipRect());
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::uint32_t* row = dst.Row(y);
    for (int x = r.Left; x < r.Right; ++x)
      if (const auto c = BrushPixel(brush, x, y)) row[x] = raster::Rop2(r2, *c, row[x]);
  }
}

// The same for a mask: the hatch is asked only where the mask is set.
void PaintBrush(TBitmap& dst, const raster::Mask& m, const TBrush& brush, int r2) {
  if (brush.Style == bsClear) return;
  if (brush.Style == bsSolid) {
    PaintMask(dst, m, ColorToPixel(ColorToRGB(brush.Color)), r2);
    return;
  }
  const TRect r = raster::Intersect(m.Bounds(), dst.Canvas->ClipRect());
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::uint32_t* row = dst.Row(y);
    for (int x = r.Left; x < r.Right; ++x) {
      if (!m.Get(x, y)) continue;
      if (const auto c = BrushPixel(brush, x, y)) row[x] = raster::Rop2(r2, *c, row[x]);
    }
  }
}

// False only when a source is needed and none is given. An empty blit, or one clipped away
// completely, counts as done.
bool DoBlit(TBitmap& dst, const Blit& b0) {
  Blit b = b0;
  if (b.w == 0 || b.h == 0) return true;
  // A transparent colour needs the source even if the operation itself ignores it, since the
  // source pixels decide what is skipped.
  const bool useSource = raster::Rop3UsesSource(b.rop) || b.key.has_value();
  if (useSource && !b.src) return false;
  if (!useSource) {  // PatBlt-like: the source rectangle follows the destination
    // If the width is negative, both widths are turned around below and the two flips cancel out.
    b.sw = b.w;
    b.sh = b.h;
  }
  bool flipX = false, flipY = false;
  // A negative size extends to the left of x: x = 10 with w = -4 becomes x = 6 with w = 4,
  // mirrored. Mirroring both source and destination gives an upright picture again, hence the
  // toggling.
  if (b.w < 0) {
    b.x += b.w;
    b.w = -b.w;
    flipX = !flipX;
  }
  if (b.h < 0) {
    b.y += b.h;
    b.h = -b.h;
    flipY = !flipY;
  }
  if (b.sw < 0) {
    b.sx += b.sw;
    b.sw = -b.sw;
    flipX = !flipX;
  }
  if (b.sh < 0) {
    b.sy += b.sh;
    b.sh = -b.sh;
    flipY = !flipY;
  }
  if (useSource && (b.sw == 0 || b.sh == 0)) return true;

  static const TBrush kBlack{clBlack, bsSolid};
  const TBrush& pattern = b.pattern ? *b.pattern : kBlack;
  const bool usePattern = raster::Rop3UsesPattern(b.rop);
  const bool solid = pattern.Style == bsSolid;
  const std::uint32_t solidColour = ColorToPixel(ColorToRGB(pattern.Color));
  // In a blit the gaps of a hatched brush count as white, since the operation needs a pattern
  // value for each pixel; the brush painters above skip them.
  auto patternAt = [&](int x, int y) -> std::uint32_t {
    if (!usePattern) return 0;
    if (solid) return solidColour;
    return BrushPixel(pattern, x, y).value_or(0x00FFFFFFu);
  };

  // Unscaled copies between two bitmaps read the source in place.
  if (useSource && b.src != &dst && b.sw == b.w && b.sh == b.h && !flipX && !flipY) {
    TRect r = raster::Intersect(TRect{b.x, b.y, b.x + b.w, b.y + b.h}, dst.Canvas->ClipRect());
    // The source bitmap's outline moved to destination coordinates. With x = 10, sx = 3 and a
    // source 20 wide it spans 7 to 27, so the loops below need no check of the source position.
    r = raster::Intersect(r, TRect{b.x - b.sx, b.y - b.sy, b.x - b.sx + b.src->Width(), b.y - b.sy + b.src->Height()});
    const bool plainCopy = b.rop == cmSrcCopy && !b.key;
    for (int y = r.Top; y < r.Bottom; ++y) {
      const std::uint32_t* src = b.src->Row(y - b.y + b.sy) + (r.Left - b.x + b.sx);
      std::uint32_t* row = dst.Row(y);
      if (plainCopy) {
        std::copy(src, src + (r.Right - r.Left), row + r.Left);
        continue;
      }
      // A key is certain to be set here, as plainCopy has taken the copies without one.
      if (b.rop == cmSrcCopy) {  // a transparent picture: its runs of other pixels copied
        const std::uint32_t key = *b.key & 0x00FFFFFFu;
        const int n = r.Right - r.Left;
        std::uint32_t* out = row + r.Left;
        for (int i = 0; i < n;) {
          while (i < n && (src[i] & 0x00FFFFFFu) == key) ++i;
          const int start = i;
          while (i < n && (src[i] & 0x00FFFFFFu) != key) ++i;
          std::copy(src + start, src + i, out + start);
        }
        continue;
      }
      for (int x = r.Left; x < r.Right; ++x) {
        const std::uint32_t sp = src[x - r.Left];
        // The top byte is left out of the comparison, so alpha does not keep a pixel from matching
        // the key.
        if (b.key && ((sp ^ *b.key) & 0x00FFFFFFu) == 0) continue;
        row[x] = raster::Rop3(b.rop, patternAt(x, y), sp, row[x]);
      }
    }
    return true;
  }

  // Scaled from another bitmap: each destination column and row reads its
  // source pixel in place (none outside the source bitmap).
  if (useSource && b.src != &dst) {
    const TRect clip = raster::Intersect(TRect{b.x, b.y, b.x + b.w, b.y + b.h}, dst.Canvas->ClipRect());
    if (clip.Right <= clip.Left) return true;
    // The source column is worked out once for each destination column and reused in all the rows.
    std::vector<int> columns(std::size_t(clip.Right - clip.Left));
    for (int x = clip.Left; x < clip.Right; ++x) {
      // Samples at the middle of each destination pixel: 2 columns stretched to 4 read 0, 0, 1, 1,
      // and 4 shrunk to 2 read 1 and 3. The result stays below sw, and the product is formed in 64
      // bits so that large sizes do not overflow.
      int i = int((long long)(2 * (x - b.x) + 1) * b.sw / (2LL * b.w));
      if (flipX) i = b.sw - 1 - i;
      const int xx = b.sx + i;
      // -1 marks a column outside the source; those destination pixels are left alone.
      columns[std::size_t(x - clip.Left)] = xx >= 0 && xx < b.src->Width() ? xx : -1;
    }
    const bool plainCopy = b.rop == cmSrcCopy;
    for (int y = clip.Top; y < clip.Bottom; ++y) {
      int j = int((long long)(2 * (y - b.y) + 1) * b.sh / (2LL * b.h));
      if (flipY) j = b.sh - 1 - j;
      const int yy = b.sy + j;
      if (yy < 0 || yy >= b.src->Height()) continue;
      const std::uint32_t* src = b.src->Row(yy);
      std::uint32_t* row = dst.Row(y);
      for (int x = clip.Left; x < clip.Right; ++x) {
        const int xx = columns[std::size_t(x - clip.Left)];
        if (xx < 0) continue;
        const std::uint32_t sp = src[xx];
        if (b.key && ((sp ^ *b.key) & 0x00FFFFFFu) == 0) continue;
        row[x] = plainCopy ? sp : raster::Rop3(b.rop, patternAt(x, y), sp, row[x]);
      }
    }
    return true;
  }

  // A copy of the source rectangle, so that a blit within one bitmap reads
  // the pixels as they were before it.
  std::vector<std::uint32_t> source;
  // Tells the copied pixels from places outside the bitmap, because the 0 that fills `source` is
  // also a valid black pixel.
  std::vector<std::uint8_t> present;
  if (useSource) {
    source.assign(std::size_t(b.sw) * std::size_t(b.sh), 0);
    present.assign(source.size(), 0);
    for (int j = 0; j < b.sh; ++j) {
      const int yy = b.sy + j;
      if (yy < 0 || yy >= b.src->Height()) continue;
      const std::uint32_t* row = b.src->Row(yy);
      for (int i = 0; i < b.sw; ++i) {
        const int xx = b.sx + i;
        if (xx < 0 || xx >= b.src->Width()) continue;
        source[std::size_t(j) * std::size_t(b.sw) + std::size_t(i)] = row[xx];
        present[std::size_t(j) * std::size_t(b.sw) + std::size_t(i)] = 1;
      }
    }
  }
  const TRect clip = raster::Intersect(TRect{b.x, b.y, b.x + b.w, b.y + b.h}, dst.Canvas->ClipRect());
  for (int y = clip.Top; y < clip.Bottom; ++y) {
    std::uint32_t* row = dst.Row(y);
    // The same sampling as in the scaled loop, but counted within the copied rectangle, so sx and
    // sy are not added again.
    int j = int((long long)(2 * (y - b.y) + 1) * b.sh / (2LL * b.h));
    if (flipY) j = b.sh - 1 - j;
    for (int x = clip.Left; x < clip.Right; ++x) {
      std::uint32_t s = 0;
      if (useSource) {
        int i = int((long long)(2 * (x - b.x) + 1) * b.sw / (2LL * b.w));
        if (flipX) i = b.sw - 1 - i;
        const std::size_t k = std::size_t(j) * std::size_t(b.sw) + std::size_t(i);
        if (!present[k]) continue;  // outside the source bitmap: left alone
        s = source[k];
        if (b.key && ((s ^ *b.key) & 0x00FFFFFFu) == 0) continue;
      }
      // Without a source, s is 0 and the result depends on the pattern and the old pixel.
      row[x] = raster::Rop3(b.rop, patternAt(x, y), s, row[x]);
    }
  }
  return true;
}

}  // namespace paint
