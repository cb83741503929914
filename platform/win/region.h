#pragma once
// GDI regions: sets of pixels made from rectangles, ellipses and polygons,
// asked whether they hold a point. A region is kept as runs of pixels, row by
// row, rasterised by the same rules the canvas fills with; its size follows
// the rows and runs, not the pixels, so a huge rectangle costs one run a row.
#include <cstdint>
#include <vector>

#include "platform/vcl/graphics.h"

using POINT = TPoint;
using RECT = TRect;

class Region {
public:
  Region() = default;
  // Empty when right <= left or bottom <= top.
  static Region FromRect(const TRect& r);
  static Region FromEllipse(const TRect& box);
  // fillMode ALTERNATE (even-odd) or WINDING (non-zero).
  static Region FromPolygon(const TPoint* pts, int count, int fillMode);

  bool Contains(int x, int y) const;
  // True when any pixel of r (right/bottom exclusive) lies in the region.
  bool Intersects(const TRect& r) const;
  bool Empty() const { return bounds_.Width() <= 0 || bounds_.Height() <= 0; }
  // Smallest rectangle holding every pixel of the region (all zero when it
  // holds none); one pass over the runs.
  TRect Bounds() const;
  // Paints every pixel of the region that lies inside the canvas's drawable
  // area in one colour (FillRgn).
  void Fill(TCanvas& c, TColor colour) const;
  // visit(y, x0, x1) for each run of the region's pixels inside `within`
  // (x0 <= x < x1), row by row from the top, left to right.
  template <class Visit>
  void ForEachRun(const TRect& within, Visit&& visit) const {
    const int top = within.Top > bounds_.Top ? within.Top : bounds_.Top;
    const int bottom = within.Bottom < bounds_.Bottom ? within.Bottom : bounds_.Bottom;
    for (int y = top; y < bottom; ++y) {
      const std::size_t i = std::size_t(y - bounds_.Top);
      for (std::uint32_t k = row_start_[i]; k < row_start_[i + 1]; ++k) {
        const int x0 = runs_[k].x0 > within.Left ? runs_[k].x0 : within.Left;
        const int x1 = runs_[k].x1 < within.Right ? runs_[k].x1 : within.Right;
        if (x0 < x1) visit(y, x0, x1);
      }
    }
  }

private:
  struct Run {
    int x0, x1;  // x0 <= x < x1
  };
  // Starts a region over the rows of box (box's columns bound every run).
  void begin(const TRect& box);
  // Appends a run to the last row begun with next_row.
  void add_run(int x0, int x1) { runs_.push_back({x0, x1}); }
  void next_row() { row_start_.push_back(std::uint32_t(runs_.size())); }

  TRect bounds_;
  // Row y's runs are runs_[row_start_[i]] up to runs_[row_start_[i + 1]],
  // i = y - bounds_.Top, left to right, apart and not touching.
  std::vector<std::uint32_t> row_start_;
  std::vector<Run> runs_;
};

struct RegionObject;  // a Region behind a GDI handle
using HRGN = RegionObject*;

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode);
bool PtInRegion(HRGN rgn, int x, int y);
// PtInRegion of CreatePolygonRgn(pts, count, fillMode) without making the
// region: its cost is the polygon's edges, not its area.
bool PtInPolygon(const POINT* pts, int count, int fillMode, int x, int y);
bool RectInRegion(HRGN rgn, const RECT* r);
// Frees a region made by one of the Create calls; null is ignored.
bool DeleteObject(HRGN rgn);
const Region* RegionOf(HRGN rgn);

// Clips every later drawing on the canvas to the region's bounding
// rectangle (a copy is taken; the region may be deleted); null removes the
// clip. Returns SIMPLEREGION, NULLREGION for an empty clip, ERROR (0) for a
// null canvas.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
int SelectClipRgn(HDC dc, HRGN rgn);

// Paints every pixel of the region with the brush's colour (solid, no
// outline, pen mode copy), inside the canvas's clip rectangle. False for a
// null canvas, region or brush.
using HBRUSH = const TBrush*;
bool FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
