/*
 * Builds regions as pixel runs grouped by row and answers hit tests, bounds and fills from them.
 * The factories call begin with the clipped box, then fill in runs and row starts; row_start_
 * needs one entry more than there are rows, because the queries read row_start_[i + 1] as the end
 * of row i. The handle functions wrap a Region in a heap object that the caller owns until
 * DeleteObject.
 */
#include "platform/win/region.h"

#include <algorithm>

#include "platform/vcl/raster_p.h"

namespace {
// Regions are kept within a window of this size around the origin, so that
// wild coordinates cannot ask for an enormous mask.
constexpr TRect kRegionWindow{-32768, -32768, 32768, 32768};

TRect Normalised(const TRect& r) {
  return TRect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
               std::max(r.Top, r.Bottom)};
}
}  // namespace

struct RegionObject {
  Region region;
};

void Region::begin(const TRect& box) {
  bounds_ = box;
  // The leading 0 is the first row's start; each next_row then closes a row by adding the run
  // count so far, which is also the next row's start.
  row_start_.assign(1, 0);
  runs_.clear();
}

Region Region::FromRect(const TRect& r) {
  Region g;
  g.begin(raster::Intersect(r, kRegionWindow));
  if (g.Empty()) return g;
  for (int y = g.bounds_.Top; y < g.bounds_.Bottom; ++y) {
    g.add_run(g.bounds_.Left, g.bounds_.Right);
    g.next_row();
  }
  return g;
}

Region Region::FromEllipse(const TRect& box) {
  Region g;
  const raster::Spans s = raster::EllipseSpans(Normalised(box), kRegionWindow);
  g.begin(s.bounds);
  if (g.Empty()) return g;
  for (std::size_t i = 0; i < s.left.size(); ++i) {
    // A row without pixels adds no run but must still be closed, or every later row would be read
    // one line too high.
    if (s.left[i] < s.right[i]) g.add_run(s.left[i], s.right[i]);
    g.next_row();
  }
  return g;
}

Region Region::FromPolygon(const TPoint* pts, int count, int fillMode) {
  Region g;
  if (!pts || count < 3) return g;
  const raster::PolygonRuns r =
      raster::PolygonRegionRuns(pts, count, fillMode == WINDING ? WINDING : ALTERNATE, kRegionWindow);
  g.begin(r.bounds);
  if (g.Empty()) return g;
  // The row starts come ready-made, so the loop only appends runs and never calls next_row.
  g.row_start_ = r.row_start;
  g.runs_.reserve(r.runs.size());
  for (const raster::PolygonRuns::Run& run : r.runs) g.add_run(run.x0, run.x1);
  return g;
}

bool Region::Contains(int x, int y) const {
  if (x < bounds_.Left || y < bounds_.Top || x >= bounds_.Right || y >= bounds_.Bottom) return false;
  const std::size_t i = std::size_t(y - bounds_.Top);
  const auto first = runs_.begin() + row_start_[i], last = runs_.begin() + row_start_[i + 1];
  // The first run ending after x holds x if it starts at or before it.
  const auto it = std::upper_bound(first, last, x, [](int v, const Run& r) { return v < r.x1; });
  // With runs 2..5 and 8..10 (ends exclusive), x = 5 finds the second run, which starts later, so
  // the answer is false; x = 8 finds the same run and gives true.
  return it != last && it->x0 <= x;
}

bool Region::Intersects(const TRect& r0) const {
  // Normalising accepts corners in either order, and cutting to bounds_ keeps each row index
  // inside row_start_.
  const TRect r = raster::Intersect(Normalised(r0), bounds_);
  if (r.Width() <= 0 || r.Height() <= 0) return false;
  for (int y = r.Top; y < r.Bottom; ++y) {
    const std::size_t i = std::size_t(y - bounds_.Top);
    for (std::uint32_t k = row_start_[i]; k < row_start_[i + 1]; ++k)
      if (runs_[k].x0 < r.Right && runs_[k].x1 > r.Left) return true;
  }
  return false;
}

TRect Region::Bounds() const {
  TRect b{0, 0, 0, 0};
  bool any = false;
  const std::size_t rows = row_start_.empty() ? 0 : row_start_.size() - 1;
  for (std::size_t i = 0; i < rows; ++i) {
    const std::uint32_t first = row_start_[i], last = row_start_[i + 1];
    // Skipping empty rows keeps blank ones at the top or bottom from stretching the result beyond
    // the pixels held.
    if (first == last) continue;
    const int y = bounds_.Top + int(i);
    // Runs go left to right: the row reaches from its first run's start to
    // its last run's end.
    const int x0 = runs_[first].x0, x1 = runs_[last - 1].x1;
    if (!any) {
      b = TRect{x0, y, x1, y + 1};
      any = true;
    }
    b.Left = std::min(b.Left, x0);
    b.Right = std::max(b.Right, x1);
    b.Bottom = y + 1;
  }
  return b;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return new RegionObject{Region::FromRect(Normalised(TRect{left, top, right, bottom}))};
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return new RegionObject{Region::FromEllipse(TRect{left, top, right, bottom})};
}

HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode) {
  return new RegionObject{Region::FromPolygon(pts, count, fillMode)};
}

bool PtInRegion(HRGN rgn, int x, int y) { return rgn && rgn->region.Contains(x, y); }

bool PtInPolygon(const POINT* pts, int count, int fillMode, int x, int y) {
  // Uses the same window and fill-mode choice as FromPolygon: a mode other than WINDING counts as
  // ALTERNATE.
  return raster::PolygonContains(pts, count, fillMode == WINDING ? WINDING : ALTERNATE, kRegionWindow, x, y);
}

bool RectInRegion(HRGN rgn, const RECT* r) { return rgn && r && rgn->region.Intersects(*r); }

bool DeleteObject(HRGN rgn) {
  if (!rgn) return false;
  delete rgn;
  return true;
}

const Region* RegionOf(HRGN rgn) { return rgn ? &rgn->region : nullptr; }

void Region::Fill(TCanvas& c, TColor colour) const {
  TBitmap* bm = c.Target();
  if (!bm || Empty()) return;
  // The bitmap's own size is cut in as well, since the fill below writes straight into its rows.
  const TRect clip = raster::Intersect(c.ClipRect(), TRect{0, 0, bm->Width(), bm->Height()});
  const TRect r = raster::Intersect(bounds_, clip);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  const std::uint32_t px = ColorToPixel(colour);
  ForEachRun(r, [&](int y, int x0, int x1) {
    std::uint32_t* row = bm->Row(y);
    std::fill(row + x0, row + x1, px);
  });
  c.Changed();
}

bool FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  if (!dc || !rgn || !brush) return false;
  rgn->region.Fill(*dc, brush->Color);
  return true;
}
