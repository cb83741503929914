// Lines, shapes, fills and pixels of TCanvas.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/vcl/canvas_paint_p.h"
#include "platform/vcl/canvas_record.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/raster_p.h"

using raster::Mask;

namespace {

// Cosmetic dash patterns (on, off, on, off ...), in pixels.
const std::vector<int>* DashPattern(const TPen& pen) {
  static const std::vector<int> dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6}, dashDotDot{9, 3, 3, 3, 3, 3};
  if (pen.Width > 1) return nullptr;  // wide pens are always solid
  switch (pen.Style) {
    case psDash: return &dash;
    case psDot: return &dot;
    case psDashDot: return &dashDot;
    case psDashDotDot: return &dashDotDot;
    default: return nullptr;
  }
}

class Dasher {
public:
  explicit Dasher(const std::vector<int>* pattern) : p_(pattern), left_(pattern ? (*pattern)[0] : 0) {}
  // Whether the next pixel is drawn with the pen (else with the background).
  bool Next() {
    if (!p_) return true;
    const bool on = (index_ % 2) == 0;
    if (--left_ == 0) {
      index_ = (index_ + 1) % p_->size();
      left_ = (*p_)[index_];
    }
    return on;
  }

private:
  const std::vector<int>* p_;
  std::size_t index_ = 0;
  int left_;
};

bool directLines = true;  // paint::SetDirectLines

// The widest pen drawn: a wider one is drawn at this width, so that a line
// never costs more than this square per pixel along it (the pens of the
// laboratories are a few pixels wide).
constexpr int kMaxPenWidth = 64;

int StrokeWidth(const TPen& pen) { return std::clamp(pen.Width, 1, kMaxPenWidth); }

void StampDisc(Mask& m, int cx, int cy, int w) {
  if (w <= 1) {
    m.Set(cx, cy);
    return;
  }
  const int k = w / 2;
  // Only the rows and columns of the disc inside the mask are visited.
  const TRect& b = m.Bounds();
  const int x0 = std::max(-k, b.Left - cx), x1 = std::min(k, b.Right - 1 - cx);
  const int y0 = std::max(-k, b.Top - cy), y1 = std::min(k, b.Bottom - 1 - cy);
  if (w % 2) {
    for (int dy = y0; dy <= y1; ++dy)
      for (int dx = x0; dx <= x1; ++dx)
        if (dx * dx + dy * dy <= k * k + k) m.Set(cx + dx, cy + dy);
  } else {
    for (int dy = y0; dy <= std::min(y1, k - 1); ++dy)
      for (int dx = x0; dx <= std::min(x1, k - 1); ++dx)
        if ((2 * dx + 1) * (2 * dx + 1) + (2 * dy + 1) * (2 * dy + 1) <= 4 * k * k) m.Set(cx + dx, cy + dy);
  }
}

// Brings a very long segment back near the window so that no absurd number
// of pixels is walked; ordinary segments are left exactly as they are.
void ClipLong(TPoint& a, TPoint& b, const TRect& win) {
  const long long dx = (long long)b.x - a.x, dy = (long long)b.y - a.y;
  if (std::max(std::llabs(dx), std::llabs(dy)) <= 65536) return;
  double t0 = 0, t1 = 1;
  const double p[4] = {-double(dx), double(dx), -double(dy), double(dy)};
  const double q[4] = {double(a.x) - win.Left, double(win.Right) - a.x, double(a.y) - win.Top,
                       double(win.Bottom) - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) {
        t0 = 1;
        t1 = 0;
      }
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) {
    b = a = TPoint{win.Left - 10, win.Top - 10};
    return;
  }
  const TPoint na{int(std::lround(a.x + t0 * dx)), int(std::lround(a.y + t0 * dy))};
  const TPoint nb{int(std::lround(a.x + t1 * dx)), int(std::lround(a.y + t1 * dy))};
  a = na;
  b = nb;
}

// Whether the segment a-b lies wholly beside win: each pixel a line walk
// puts down lies in the box of its ends, so nothing of it (nor of a pen
// narrower than win's margin) reaches the bitmap.
bool Beside(TPoint a, TPoint b, const TRect& win) {
  return std::max(a.x, b.x) < win.Left || std::min(a.x, b.x) >= win.Right || std::max(a.y, b.y) < win.Top ||
         std::min(a.y, b.y) >= win.Bottom;
}

// What a pen puts down: masks for wide pens and shape outlines, plain pixel
// lists (in drawing order) for one-pixel lines, which need no mask.
struct Stroke {
  Mask on, off;
  std::vector<TPoint> onPts, offPts;
};

TRect Grow(const TRect& r, int by) { return TRect{r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

// The pixels a pen puts along the polyline pts (the last point left out).
Stroke StrokePolyline(const TPen& pen, const std::vector<TPoint>& pts0, const TRect& bitmapRect) {
  const int w = StrokeWidth(pen);
  const TRect win = Grow(bitmapRect, w + 2);
  std::vector<std::pair<TPoint, TPoint>> segs;
  TRect box{0, 0, 0, 0};
  bool first = true;
  for (std::size_t i = 0; i + 1 < pts0.size(); ++i) {
    TPoint a = pts0[i], b = pts0[i + 1];
    ClipLong(a, b, win);
    segs.emplace_back(a, b);
    for (const TPoint& p : {a, b}) {
      if (first) {
        box = TRect{p.x, p.y, p.x + 1, p.y + 1};
        first = false;
      }
      box.Left = std::min(box.Left, p.x);
      box.Top = std::min(box.Top, p.y);
      box.Right = std::max(box.Right, p.x + 1);
      box.Bottom = std::max(box.Bottom, p.y + 1);
    }
  }
  Stroke s;
  if (w == 1) {
    Dasher dash(DashPattern(pen));
    // The dash pattern runs along the whole line; only the pixels that can
    // land on the bitmap are kept.
    for (const auto& [a, b] : segs)
      for (const TPoint& p : raster::LinePixels(a, b)) {
        const bool on = dash.Next();
        if (p.x >= win.Left && p.x < win.Right && p.y >= win.Top && p.y < win.Bottom)
          (on ? s.onPts : s.offPts).push_back(p);
      }
  } else {
    const TRect bounds = raster::Intersect(Grow(box, w + 1), bitmapRect);
    s.on = Mask(bounds);
    for (const auto& [a, b] : segs) {
      if (Beside(a, b, win)) continue;
      for (const TPoint& p : raster::LinePixels(a, b)) StampDisc(s.on, p.x, p.y, w);
      StampDisc(s.on, b.x, b.y, w);  // round cap at the end of a wide line
    }
  }
  return s;
}

TRect Normalised(int x1, int y1, int x2, int y2) {
  return TRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

void paint::SetDirectLines(bool on) { directLines = on; }

TCanvas::TCanvas(TBitmap* target)
    : Pen(new TPen),
      Brush(new TBrush),
      Font(new TFont),
      Handle(this),
      Pixels(this),
      target_(target),
      pen_(Pen),
      brush_(Brush),
      font_(Font) {}

TCanvas::~TCanvas() = default;

TRect TCanvas::ClipRect() const {
  const TRect all{0, 0, target_->Width(), target_->Height()};
  return clipped_ ? raster::Intersect(all, clip_) : all;
}

void TCanvas::SetClipRect(const TRect& r) {
  clip_ = r;
  clipped_ = true;
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
  target_->Changed();
}

// ---------------------------------------------------------------- shared painting

namespace {

struct PaintContext {
  TBitmap& bmp;
  const TPen& pen;
  const TBrush& brush;
  bool opaque;  // background of dashes painted
  int r2;
};

void PaintPoints(TBitmap& bmp, const std::vector<TPoint>& pts, std::uint32_t colour, int r2) {
  const TRect c = bmp.Canvas->ClipRect();
  for (const TPoint& p : pts) {
    if (p.x < c.Left || p.y < c.Top || p.x >= c.Right || p.y >= c.Bottom) continue;
    std::uint32_t& d = bmp.Row(p.y)[p.x];
    d = raster::Rop2(r2, colour, d);
  }
}

// A wide pen in copy mode puts the same colour wherever its discs overlap,
// so a line of it is stamped straight onto the bitmap, disc row by disc row,
// with the pixels a mask would give (every disc pixel inside the clip).
// False, with nothing drawn, for any other pen.
bool PaintWideCopyLine(TBitmap& bmp, const TPen& pen, const TPoint* pts0, int count, const TRect& clip) {
  const int w = StrokeWidth(pen);
  if (!directLines || w <= 1 || pen.Style == psClear ||
      raster::PenModeToRop2(pen.Mode) != raster::PenModeToRop2(pmCopy))
    return false;
  const std::uint32_t colour = ColorToPixel(ColorToRGB(pen.Color)) & 0x00FFFFFFu;
  // The disc's rows: for each dy its dx range, as StampDisc sets them.
  const int k = w / 2, last = w % 2 ? k : k - 1;
  int lo[kMaxPenWidth + 1], hi[kMaxPenWidth + 1];
  for (int dy = -k; dy <= last; ++dy) {
    int a = 1, b = 0;
    for (int dx = -k; dx <= last; ++dx) {
      const bool on = w % 2 ? dx * dx + dy * dy <= k * k + k
                            : (2 * dx + 1) * (2 * dx + 1) + (2 * dy + 1) * (2 * dy + 1) <= 4 * k * k;
      if (!on) continue;
      if (a > b) a = dx;
      b = dx;
    }
    lo[dy + k] = a;
    hi[dy + k] = b;
  }
  auto stamp = [&](int cx, int cy) {
    const int y0 = std::max(-k, clip.Top - cy), y1 = std::min(last, clip.Bottom - 1 - cy);
    for (int dy = y0; dy <= y1; ++dy) {
      const int x0 = std::max(cx + lo[dy + k], clip.Left), x1 = std::min(cx + hi[dy + k], clip.Right - 1);
      if (x0 > x1) continue;
      std::uint32_t* row = bmp.Row(cy + dy);
      std::fill(row + x0, row + x1 + 1, colour);
    }
  };
  // The discs along a level segment cover, on each of their rows, one span
  // from the first disc's left to the last one's right.
  auto level = [&](int xa, int xb, int cy) {
    const int y0 = std::max(-k, clip.Top - cy), y1 = std::min(last, clip.Bottom - 1 - cy);
    for (int dy = y0; dy <= y1; ++dy) {
      if (lo[dy + k] > hi[dy + k]) continue;
      const int x0 = std::max(xa + lo[dy + k], clip.Left), x1 = std::min(xb + hi[dy + k], clip.Right - 1);
      if (x0 > x1) continue;
      std::uint32_t* row = bmp.Row(cy + dy);
      std::fill(row + x0, row + x1 + 1, colour);
    }
  };
  // Along an upright one, each row takes the widest disc row that reaches it.
  int wideLo = kMaxPenWidth, wideHi = -kMaxPenWidth;  // the widest disc row
  for (int dy = -k; dy <= last; ++dy) {
    if (lo[dy + k] > hi[dy + k]) continue;
    wideLo = std::min(wideLo, lo[dy + k]);
    wideHi = std::max(wideHi, hi[dy + k]);
  }
  auto joined = [&](int cx, int ya, int yb, int y) {
    // The disc rows are nested spans, so those reaching y join into one.
    int a = kMaxPenWidth, b = -kMaxPenWidth;
    for (int dy = std::max(-k, y - yb); dy <= std::min(last, y - ya); ++dy) {
      if (lo[dy + k] > hi[dy + k]) continue;
      a = std::min(a, lo[dy + k]);
      b = std::max(b, hi[dy + k]);
    }
    if (a > b) return;
    const int x0 = std::max(cx + a, clip.Left), x1 = std::min(cx + b, clip.Right - 1);
    if (x0 > x1) return;
    std::uint32_t* row = bmp.Row(y);
    std::fill(row + x0, row + x1 + 1, colour);
  };
  auto upright = [&](int cx, int ya, int yb) {
    const int y0 = std::max(ya - k, clip.Top), y1 = std::min(yb + last, clip.Bottom - 1);
    // The rows every disc row reaches take the widest row's span: the line's
    // body is one rectangle, only its round ends are joined row by row.
    const int bodyTop = std::max(ya + last, y0), bodyBottom = std::min(yb - k, y1);
    if (bodyTop > bodyBottom) {
      for (int y = y0; y <= y1; ++y) joined(cx, ya, yb, y);
      return;
    }
    for (int y = y0; y < bodyTop; ++y) joined(cx, ya, yb, y);
    const int x0 = std::max(cx + wideLo, clip.Left), x1 = std::min(cx + wideHi, clip.Right - 1);
    if (x0 <= x1)
      for (int y = bodyTop; y <= bodyBottom; ++y) {
        std::uint32_t* row = bmp.Row(y);
        std::fill(row + x0, row + x1 + 1, colour);
      }
    for (int y = bodyBottom + 1; y <= y1; ++y) joined(cx, ya, yb, y);
  };
  const TRect win = Grow(clip, w + 2);
  for (int i = 0; i + 1 < count; ++i) {
    TPoint a = pts0[i], b = pts0[i + 1];
    ClipLong(a, b, win);
    // A segment whose discs all lie outside the clip puts down no pixel.
    if (std::max(a.x, b.x) + last < clip.Left || std::min(a.x, b.x) - k >= clip.Right ||
        std::max(a.y, b.y) + last < clip.Top || std::min(a.y, b.y) - k >= clip.Bottom)
      continue;
    if (a.y == b.y) {
      level(std::min(a.x, b.x), std::max(a.x, b.x), a.y);
    } else if (a.x == b.x) {
      upright(a.x, std::min(a.y, b.y), std::max(a.y, b.y));
    } else {
      for (const TPoint& p : raster::LinePixels(a, b)) stamp(p.x, p.y);
      stamp(b.x, b.y);  // round cap at the end of a wide line
    }
  }
  return true;
}

// A one-pixel solid pen in copy mode: each segment's pixels are walked
// straight onto the bitmap, the same walk LinePixels makes (last pixel left
// out), with the pixels StrokePolyline and PaintPoints would keep (inside the
// window around the clip and inside the bitmap's clip). False, with nothing
// drawn, for any other pen.
bool PaintThinCopyLine(TBitmap& bmp, const TPen& pen, const TPoint* pts, int count, const TRect& clip) {
  if (!directLines || StrokeWidth(pen) != 1 || pen.Style == psClear || DashPattern(pen) ||
      raster::PenModeToRop2(pen.Mode) != raster::PenModeToRop2(pmCopy))
    return false;
  const std::uint32_t colour = ColorToPixel(ColorToRGB(pen.Color)) & 0x00FFFFFFu;
  const TRect win = Grow(clip, 3);
  const TRect keep = raster::Intersect(win, bmp.Canvas->ClipRect());
  for (int i = 0; i + 1 < count; ++i) {
    TPoint a = pts[i], b = pts[i + 1];
    ClipLong(a, b, win);
    if (a == b || Beside(a, b, keep)) continue;
    if (a.y == b.y) {  // a level run from a towards b, b left out
      const int x0 = std::max(a.x < b.x ? a.x : b.x + 1, keep.Left);
      const int x1 = std::min(a.x < b.x ? b.x : a.x + 1, keep.Right);
      if (x0 < x1) std::fill(bmp.Row(a.y) + x0, bmp.Row(a.y) + x1, colour);
      continue;
    }
    if (a.x == b.x) {
      const int y0 = std::max(a.y < b.y ? a.y : b.y + 1, keep.Top);
      const int y1 = std::min(a.y < b.y ? b.y : a.y + 1, keep.Bottom);
      for (int y = y0; y < y1; ++y) bmp.Row(y)[a.x] = colour;
      continue;
    }
    // Ends inside the clip: every pixel between them is too.
    const bool inside = std::min(a.x, b.x) >= keep.Left && std::max(a.x, b.x) < keep.Right &&
                        std::min(a.y, b.y) >= keep.Top && std::max(a.y, b.y) < keep.Bottom;
    raster::WalkLinePixels(a, b, [&](int x, int y) {
      if (inside || (x >= keep.Left && x < keep.Right && y >= keep.Top && y < keep.Bottom)) bmp.Row(y)[x] = colour;
    });
  }
  return true;
}

void PaintStroke(const PaintContext& c, const Stroke& s) {
  if (c.pen.Style == psClear) return;
  const std::uint32_t pen = ColorToPixel(ColorToRGB(c.pen.Color)), bk = ColorToPixel(ColorToRGB(c.brush.Color));
  paint::PaintMask(c.bmp, s.on, pen, c.r2);
  PaintPoints(c.bmp, s.onPts, pen, c.r2);
  if (c.opaque) {
    paint::PaintMask(c.bmp, s.off, bk, c.r2);
    PaintPoints(c.bmp, s.offPts, bk, c.r2);
  }
}

// Splits a one-pixel outline into dashes, walking it by angle around the
// centre of box from the angle start.
Stroke DashOutline(const TPen& pen, const Mask& outline, const TRect& box, double start) {
  Stroke s;
  s.on = outline;
  s.off = Mask(outline.Bounds());
  const std::vector<int>* pattern = DashPattern(pen);
  if (!pattern) return s;
  struct P {
    double a;
    TPoint p;
  };
  std::vector<P> pts;
  const TRect& b = outline.Bounds();
  for (int y = b.Top; y < b.Bottom; ++y)
    for (int x = b.Left; x < b.Right; ++x)
      if (outline.Get(x, y)) {
        double a = raster::PixelAngle(box, x, y) - start;
        if (a < 0) a += 2 * std::numbers::pi;
        pts.push_back({a, {x, y}});
      }
  std::sort(pts.begin(), pts.end(), [](const P& l, const P& r) { return l.a < r.a; });
  s.on = Mask(b);
  Dasher dash(pattern);
  for (const P& q : pts) (dash.Next() ? s.on : s.off).Set(q.p.x, q.p.y);
  return s;
}

}  // namespace

// ---------------------------------------------------------------- pen position and lines

void TCanvas::MoveTo(int x, int y) { penPos_ = TPoint{x, y}; }

void TCanvas::LineTo(int x, int y) {
  const TPoint to{x, y};
  if (Recorder) Recorder->Record(*this, CanvasCall{CanvasCall::Line, {penPos_, to}, {}, {}});
  const TPoint ends[2] = {penPos_, to};
  if (PaintThinCopyLine(*target_, *Pen, ends, 2, ClipRect()) ||
      PaintWideCopyLine(*target_, *Pen, ends, 2, ClipRect())) {
    penPos_ = to;
    Changed();
    return;
  }
  const Stroke s = StrokePolyline(*Pen, {penPos_, to}, ClipRect());
  PaintStroke({*target_, *Pen, *Brush, bkMode_ == OPAQUE && Brush->Style == bsSolid, raster::PenModeToRop2(Pen->Mode)},
              s);
  penPos_ = to;
  Changed();
}

void TCanvas::Polyline(const TPoint* pts, int count) {
  if (count < 2) return;
  if (Recorder)
    Recorder->Record(*this, CanvasCall{CanvasCall::Polyline, std::vector<TPoint>(pts, pts + count), {}, {}});
  if (PaintThinCopyLine(*target_, *Pen, pts, count, ClipRect()) ||
      PaintWideCopyLine(*target_, *Pen, pts, count, ClipRect())) {
    Changed();
    return;
  }
  const Stroke s = StrokePolyline(*Pen, std::vector<TPoint>(pts, pts + count), ClipRect());
  PaintStroke({*target_, *Pen, *Brush, bkMode_ == OPAQUE && Brush->Style == bsSolid, raster::PenModeToRop2(Pen->Mode)},
              s);
  Changed();
}

void TCanvas::PolyBezier(const TPoint* pts, int count) {
  if (count < 4) return;
  const std::vector<TPoint> flat = raster::FlattenBezier(pts, count);
  Polyline(flat.data(), int(flat.size()));
}

void TCanvas::Polygon(const TPoint* pts, int count) {
  if (count < 2) return;
  if (Recorder) Recorder->Record(*this, CanvasCall{CanvasCall::Polygon, std::vector<TPoint>(pts, pts + count), {}, {}});
  const PaintContext c{*target_, *Pen, *Brush, bkMode_ == OPAQUE && Brush->Style == bsSolid,
                       raster::PenModeToRop2(Pen->Mode)};
  std::vector<TPoint> ring(pts, pts + count);
  ring.push_back(pts[0]);
  Stroke s;
  if (Pen->Style != psClear) s = StrokePolyline(*Pen, ring, ClipRect());
  if (count >= 3 && Brush->Style != bsClear) {
    Mask fill = raster::PolygonRegion(pts, count, polyFillMode_, ClipRect());
    if (Pen->Style != psClear) {
      fill.Subtract(s.on);
      for (const TPoint& p : s.onPts) fill.Set(p.x, p.y, false);
      if (c.opaque)
        for (const TPoint& p : s.offPts) fill.Set(p.x, p.y, false);
    }
    paint::PaintBrush(*target_, fill, *Brush, c.r2);
  }
  PaintStroke(c, s);
  Changed();
}

// ---------------------------------------------------------------- closed shapes

namespace {

enum class ShapeKind { Rect, Ellipse, RoundRect, Pie, Chord };

struct ShapeSpec {
  ShapeKind kind = ShapeKind::Rect;
  int cw = 0, ch = 0;  // round-rect corners
  TPoint p3{}, p4{};   // pie / chord radials
};

// The pixels of a shape of the given kind in box.
Mask ShapeRegion(const ShapeSpec& spec, const TRect& box, const TRect& window, const TRect& radialBox) {
  switch (spec.kind) {
    case ShapeKind::Rect: return raster::RectRegion(box, window);
    case ShapeKind::RoundRect: return raster::RoundRectRegion(box, spec.cw, spec.ch, window);
    case ShapeKind::Ellipse: return raster::EllipseRegion(box, window);
    case ShapeKind::Pie: {
      Mask m = raster::EllipseRegion(box, window);
      const raster::Sweep sw = raster::SweepOf(radialBox, spec.p3, spec.p4);
      if (sw.extent >= 2 * std::numbers::pi) return m;
      const Mask whole = m;
      const TRect& b = m.Bounds();
      for (int y = b.Top; y < b.Bottom; ++y)
        for (int x = b.Left; x < b.Right; ++x)
          if (m.Get(x, y) && !sw.Contains(raster::PixelAngle(radialBox, x, y))) m.Set(x, y, false);
      // The two radii belong to the pie, the centre pixel included.
      const double cx = (double(box.Left) + box.Right) / 2, cy = (double(box.Top) + box.Bottom) / 2;
      const double a = box.Width() / 2.0, bb = box.Height() / 2.0;
      const TPoint centre{int(std::floor(cx)), int(std::floor(cy))};
      for (double angle : {sw.start, sw.start + sw.extent}) {
        const double dx = std::cos(angle), dy = std::sin(angle);
        const double t = 1.0 / std::sqrt(dx * dx / (a * a) + dy * dy / (bb * bb));
        const TPoint end{int(std::floor(cx + t * dx)), int(std::floor(cy - t * dy))};
        std::vector<TPoint> line = raster::LinePixels(centre, end);
        line.push_back(end);
        for (const TPoint& q : line)
          if (whole.Get(q.x, q.y)) m.Set(q.x, q.y);
      }
      return m;
    }
    case ShapeKind::Chord: {
      Mask m = raster::EllipseRegion(box, window);
      const raster::Sweep sw = raster::SweepOf(radialBox, spec.p3, spec.p4);
      if (sw.extent >= 2 * std::numbers::pi) return m;
      // Ends of the arc on the ellipse, in y-up coordinates about the centre.
      const double a = radialBox.Width() / 2.0, bb = radialBox.Height() / 2.0;
      auto onEllipse = [&](double angle) {
        const double dx = std::cos(angle), dy = std::sin(angle);
        const double t = 1.0 / std::sqrt(dx * dx / (a * a) + dy * dy / (bb * bb));
        return std::pair<double, double>{t * dx, t * dy};
      };
      const auto [sx, sy] = onEllipse(sw.start);
      const auto [ex, ey] = onEllipse(sw.start + sw.extent);
      const double cx = (double(radialBox.Left) + radialBox.Right) / 2,
                   cy = (double(radialBox.Top) + radialBox.Bottom) / 2;
      const TRect& b = m.Bounds();
      for (int y = b.Top; y < b.Bottom; ++y)
        for (int x = b.Left; x < b.Right; ++x) {
          if (!m.Get(x, y)) continue;
          const double px = x + 0.5 - cx, py = -(y + 0.5 - cy);
          // The arc lies to the right of the chord from its start to its end.
          const double cross = (ex - sx) * (py - sy) - (ey - sy) * (px - sx);
          if (cross > 1e-9) m.Set(x, y, false);
        }
      return m;
    }
  }
  return Mask();
}

}  // namespace

void TCanvas::DrawShape(int kind, int x1, int y1, int x2, int y2, int a, int b, TPoint p3, TPoint p4) {
  ShapeSpec spec;
  spec.kind = ShapeKind(kind);
  spec.cw = a;
  spec.ch = b;
  spec.p3 = p3;
  spec.p4 = p4;
  const TRect box = Normalised(x1, y1, x2, y2);
  const PaintContext c{*target_, *Pen, *Brush, bkMode_ == OPAQUE && Brush->Style == bsSolid,
                       raster::PenModeToRop2(Pen->Mode)};
  const int w = StrokeWidth(*Pen);
  const TRect window = Grow(ClipRect(), w + 2);
  if (spec.kind == ShapeKind::Rect && !DashPattern(*Pen)) {
    // Rectangles are spans; no masks needed.
    if (Pen->Style == psClear) {
      paint::FillRectBrush(*target_, TRect{box.Left, box.Top, box.Right - 1, box.Bottom - 1}, *Brush, c.r2);
    } else {
      TRect o = box;
      if (Pen->Style != psInsideFrame && w > 1)
        o = TRect{box.Left - (w - 1) / 2, box.Top - (w - 1) / 2, box.Right + w / 2, box.Bottom + w / 2};
      const TRect in{o.Left + w, o.Top + w, o.Right - w, o.Bottom - w};
      if (in.Right > in.Left && in.Bottom > in.Top) paint::FillRectBrush(*target_, in, *Brush, c.r2);
      const std::uint32_t pen = ColorToPixel(ColorToRGB(Pen->Color));
      const int topEnd = std::min(o.Top + w, o.Bottom), bottomStart = std::max(o.Bottom - w, topEnd);
      const int leftEnd = std::min(o.Left + w, o.Right), rightStart = std::max(o.Right - w, leftEnd);
      paint::FillRectColour(*target_, TRect{o.Left, o.Top, o.Right, topEnd}, pen, c.r2);
      paint::FillRectColour(*target_, TRect{o.Left, bottomStart, o.Right, o.Bottom}, pen, c.r2);
      paint::FillRectColour(*target_, TRect{o.Left, topEnd, leftEnd, bottomStart}, pen, c.r2);
      paint::FillRectColour(*target_, TRect{rightStart, topEnd, o.Right, bottomStart}, pen, c.r2);
    }
    Changed();
    return;
  }
  if (Pen->Style == psClear) {
    // Without a pen the filled area is one pixel smaller to the right and bottom.
    const TRect inner{box.Left, box.Top, box.Right - 1, box.Bottom - 1};
    if (spec.kind == ShapeKind::Ellipse) paint::PaintBrush(*target_, raster::EllipseSpans(inner, window), *Brush, c.r2);
    else paint::PaintBrush(*target_, ShapeRegion(spec, inner, window, inner), *Brush, c.r2);
    Changed();
    return;
  }
  TRect outer = box;
  if (Pen->Style != psInsideFrame && w > 1) {
    outer = TRect{box.Left - (w - 1) / 2, box.Top - (w - 1) / 2, box.Right + w / 2, box.Bottom + w / 2};
  }
  if (spec.kind == ShapeKind::Ellipse) {
    // An ellipse and its erosions have one run per row: worked on as runs.
    const raster::Spans region = raster::EllipseSpans(outer, window);
    raster::Spans inner = region;
    for (int i = 0; i < w; ++i) inner = raster::Eroded(inner);
    const auto [left, right] = raster::Difference(region, inner);
    paint::PaintBrush(*target_, inner, *Brush, c.r2);
    if (!DashPattern(*Pen)) {
      const std::uint32_t pen = ColorToPixel(ColorToRGB(Pen->Color));
      paint::PaintSpans(*target_, left, pen, c.r2);
      paint::PaintSpans(*target_, right, pen, c.r2);
    } else {
      Mask outline(region.bounds);
      raster::AddTo(outline, left);
      raster::AddTo(outline, right);
      PaintStroke(c, DashOutline(*Pen, outline, box, 0));
    }
    Changed();
    return;
  }
  Mask region = ShapeRegion(spec, outer, window, box);
  Mask inner = region;
  for (int i = 0; i < w; ++i) inner = inner.Eroded();
  Mask outline = region;
  outline.Subtract(inner);
  double start = 0;
  if (spec.kind == ShapeKind::Pie || spec.kind == ShapeKind::Chord) start = raster::SweepOf(box, p3, p4).start;
  const Stroke s = DashOutline(*Pen, outline, box, start);
  paint::PaintBrush(*target_, inner, *Brush, c.r2);
  PaintStroke(c, s);
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (Recorder) Recorder->Record(*this, CanvasCall{CanvasCall::Rectangle, {}, TRect{x1, y1, x2, y2}, {}});
  DrawShape(int(ShapeKind::Rect), x1, y1, x2, y2, 0, 0, {}, {});
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (Recorder) Recorder->Record(*this, CanvasCall{CanvasCall::Ellipse, {}, TRect{x1, y1, x2, y2}, {}});
  DrawShape(int(ShapeKind::Ellipse), x1, y1, x2, y2, 0, 0, {}, {});
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerW, int cornerH) {
  DrawShape(int(ShapeKind::RoundRect), x1, y1, x2, y2, cornerW, cornerH, {}, {});
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawShape(int(ShapeKind::Pie), x1, y1, x2, y2, 0, 0, {x3, y3}, {x4, y4});
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawShape(int(ShapeKind::Chord), x1, y1, x2, y2, 0, 0, {x3, y3}, {x4, y4});
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (Pen->Style == psClear) return;
  const TRect box = Normalised(x1, y1, x2, y2);
  const int w = StrokeWidth(*Pen);
  const TRect window = Grow(ClipRect(), w + 2);
  TRect outer = box;
  if (Pen->Style != psInsideFrame && w > 1)
    outer = TRect{box.Left - (w - 1) / 2, box.Top - (w - 1) / 2, box.Right + w / 2, box.Bottom + w / 2};
  const raster::Spans region = raster::EllipseSpans(outer, window);
  raster::Spans inner = region;
  for (int i = 0; i < w; ++i) inner = raster::Eroded(inner);
  const auto [left, right] = raster::Difference(region, inner);
  Mask outline(region.bounds);
  raster::AddTo(outline, left);
  raster::AddTo(outline, right);
  const raster::Sweep sw = raster::SweepOf(box, {x3, y3}, {x4, y4});
  // Only the ring's own runs can hold outline pixels: the pixels outside the
  // sweep are taken off them, the rest of the box never looked at.
  const TRect& b = outline.Bounds();
  for (const raster::Spans* part : {&left, &right})
    for (std::size_t i = 0; i < part->left.size(); ++i) {
      const int y = part->bounds.Top + int(i);
      if (y < b.Top || y >= b.Bottom) continue;
      const int from = std::max(part->left[i], b.Left), to = std::min(part->right[i], b.Right);
      for (int x = from; x < to; ++x)
        if (outline.Get(x, y) && !sw.Contains(raster::PixelAngle(box, x, y))) outline.Set(x, y, false);
    }
  const Stroke s = DashOutline(*Pen, outline, box, sw.start);
  PaintStroke({*target_, *Pen, *Brush, bkMode_ == OPAQUE && Brush->Style == bsSolid, raster::PenModeToRop2(Pen->Mode)},
              s);
  Changed();
}

// ---------------------------------------------------------------- brush-only fills

void TCanvas::FillRect(const TRect& r) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  if (Recorder) Recorder->Record(*this, CanvasCall{CanvasCall::FillRect, {}, r, {}});
  paint::FillRectBrush(*target_, r, *Brush, R2Copy());
  Changed();
}

void TCanvas::FrameRect(const TRect& r) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  Mask m = raster::RectRegion(r, Grow(ClipRect(), 2));
  m.Subtract(m.Eroded());
  paint::PaintMask(*target_, m, ColorToPixel(ColorToRGB(Brush->Color)), R2Copy());
  Changed();
}

int TCanvas::R2Copy() { return raster::PenModeToRop2(pmCopy); }

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  const int W = target_->Width(), H = target_->Height();
  if (x < 0 || y < 0 || x >= W || y >= H || Brush->Style == bsClear) return;
  const std::uint32_t ref = ColorToPixel(ColorToRGB(color)) & 0x00FFFFFFu;
  auto fillable = [&](int px, int py) {
    const bool same = (target_->Row(py)[px] & 0x00FFFFFFu) == ref;
    return style == fsSurface ? same : !same;
  };
  if (!fillable(x, y)) return;
  // Mark first, paint afterwards: the brush may have the colour being searched.
  Mask m(ClipRect());
  std::vector<TPoint> stack{{x, y}};
  m.Set(x, y);
  while (!stack.empty()) {
    const TPoint p = stack.back();
    stack.pop_back();
    const TPoint next[4] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
    for (const TPoint& q : next) {
      if (q.x < 0 || q.y < 0 || q.x >= W || q.y >= H || m.Get(q.x, q.y) || !fillable(q.x, q.y)) continue;
      m.Set(q.x, q.y);
      stack.push_back(q);
    }
  }
  paint::PaintBrush(*target_, m, *Brush, R2Copy());
  Changed();
}

// ---------------------------------------------------------------- pixels

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= target_->Width() || y >= target_->Height()) return -1;
  return PixelToColor(target_->Row(y)[x]) & 0x00FFFFFF;
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= target_->Width() || y >= target_->Height()) return;
  target_->Row(y)[x] = ColorToPixel(ColorToRGB(color));
  Changed();
}
