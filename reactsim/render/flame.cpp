/*
 * Draws a flame as three nested polygons, outer, inner and core, from outlines held as percentages
 * of a box. The outer polygon takes the requested shape, while the inner flame and core are
 * shrunken copies of the free outline. Colours are chained outward to inward, each blend using the
 * one before. A small downward offset, held in the caller's FlameFlicker, moves the upper points
 * while the foot stays still. Fills go down from the largest polygon to the smallest, and the edge
 * strokes follow once the fills are done.
 */
#include "reactsim/render/flame.h"

#include <algorithm>

#include "platform/win/clock.h"
#include "platform/win/region.h"

namespace reactsim {

namespace {

using Outline = std::array<signed char, 2 * FLAME_POINTS>;

// x, y pairs in hundredths of the box, running up the left side, over the tip and down the right.
// Code below addresses points by index, so adding or moving a pair shifts the flicker ranges and
// the stroke split.
constexpr Outline kFree = {
    42, 99, 40, 97, 38, 95, 36, 93, 36, 92, 35, 91, 34, 90, 33, 89, 33, 88, 32, 87, 32, 83, 31, 82, 31, 81, 30, 80,
    30, 78, 29, 78, 29, 65, 30, 64, 30, 58, 31, 57, 31, 52, 32, 51, 32, 45, 33, 44, 33, 41, 34, 40, 34, 37, 35, 37,
    35, 34, 36, 33, 36, 32, 37, 31, 37, 29, 38, 28, 38, 26, 39, 25, 40, 24, 40, 23, 41, 22, 41, 20, 42, 20, 42, 18,
    43, 17, 43, 16, 44, 15, 45, 14, 45, 14, 46, 15, 46, 17, 47, 18, 47, 19, 48, 20, 48, 23, 49, 24, 49, 26, 50, 27,
    51, 27, 51, 28, 52, 29, 52, 31, 53, 31, 53, 33, 54, 34, 54, 35, 55, 36, 55, 39, 56, 40, 56, 42, 57, 43, 57, 46,
    58, 47, 58, 51, 59, 52, 59, 57, 60, 58, 60, 66, 61, 66, 61, 79, 60, 80, 60, 83, 59, 83, 59, 87, 58, 87, 58, 90,
    57, 90, 57, 92, 56, 92, 56, 93, 55, 94, 55, 95, 54, 96, 53, 97, 52, 98, 51, 99, 42, 99};

constexpr Outline kSpread = {
    35, 99, 35, 98, 34, 97, 33, 96, 33, 94, 32, 94, 32, 92, 31, 92, 31, 90, 30, 90, 30, 87, 29, 87, 29, 83, 28, 83,
    28, 77, 27, 77, 27, 73, 26, 73, 26, 70, 25, 70, 25, 67, 24, 67, 24, 65, 23, 65, 23, 64, 22, 64, 22, 63, 22, 62,
    21, 62, 21, 61, 20, 61, 20, 59, 19, 59, 19, 57, 18, 57, 18, 56, 17, 55, 17, 53, 16, 53, 15, 52, 14, 51, 13, 51,
    13, 50, 12, 50, 11, 50, 10, 49, 79, 49, 78, 50, 77, 50, 77, 51, 76, 52, 76, 53, 75, 53, 75, 54, 74, 55, 74, 56,
    73, 57, 73, 58, 72, 59, 71, 59, 71, 60, 70, 60, 70, 62, 69, 62, 69, 63, 68, 64, 67, 65, 67, 66, 66, 66, 66, 68,
    65, 68, 65, 71, 64, 71, 64, 75, 63, 75, 63, 77, 62, 77, 62, 81, 61, 81, 61, 87, 60, 87, 60, 92, 59, 92, 59, 94,
    58, 95, 58, 96, 58, 97, 57, 97, 57, 98, 57, 99, 57, 99, 57, 99, 57, 99, 57, 99, 35, 99};

constexpr Outline kBent = {
    35, 99, 35, 98, 34, 97, 33, 96, 33, 94, 32, 94, 32, 92, 31, 92, 31, 90, 30, 90, 30, 87, 29, 87, 29, 83, 28, 83,
    28, 77, 27, 77, 27, 73, 26, 73, 26, 70, 25, 70, 25, 67, 25, 54, 26, 53, 27, 49, 28, 46, 29, 43, 30, 54, 31, 52,
    32, 54, 36, 58, 38, 59, 41, 60, 48, 60, 49, 59, 50, 59, 53, 58, 74, 36, 77, 34, 78, 33, 81, 30, 81, 37, 81, 37,
    81, 37, 81, 37, 81, 37, 81, 37, 75, 52, 75, 52, 75, 52, 75, 52, 75, 52, 75, 53, 75, 53, 75, 54, 74, 55, 74, 56,
    73, 57, 73, 58, 72, 59, 71, 59, 71, 60, 70, 60, 70, 62, 69, 62, 69, 63, 68, 64, 67, 65, 67, 66, 66, 66, 66, 68,
    65, 68, 65, 71, 64, 71, 64, 75, 63, 75, 63, 77, 62, 77, 62, 81, 61, 81, 61, 87, 60, 87, 60, 92, 59, 92, 59, 94,
    58, 95, 58, 96, 58, 97, 57, 97, 57, 98, 57, 99, 57, 99, 57, 99, 57, 99, 57, 99, 35, 99};

// Points 46 to 49 of the spread outline are lowered to 52 percent, so 79, 49 becomes 79, 52; the
// other points stay as they are.
Outline flattened() {
  Outline o = kSpread;
  const int pts[4][2] = {{79, 52}, {78, 52}, {77, 52}, {77, 52}};
  for (int k = 0; k < 4; ++k) {
    o[static_cast<std::size_t>(2 * (46 + k))] = static_cast<signed char>(pts[k][0]);
    o[static_cast<std::size_t>(2 * (46 + k) + 1)] = static_cast<signed char>(pts[k][1]);
  }
  return o;
}

// The flattened outline is built once, on the first call. Shape 1 and unlisted numbers get the
// free flame.
const Outline& outline_of(int shape) {
  static const Outline kFlat = flattened();
  switch (shape) {
    case 0: return kSpread;
    case 2: return kFlat;
    case 3: return kBent;
    default: return kFree;
  }
}

using Poly = std::array<TPoint, FLAME_POINTS>;

// Casts truncate to whole pixels: with Top 20 and a height of 200, a stored y of 50 gives 20 + 100
// = 120.
Poly scaled(const Outline& o, const TRect& box) {
  const double W = box.Right - box.Left, H = box.Bottom - box.Top;
  Poly p;
  for (int i = 0; i < FLAME_POINTS; ++i)
    p[static_cast<std::size_t>(i)] =
        TPoint{static_cast<int>(box.Left + o[static_cast<std::size_t>(2 * i)] * 0.01 * W),
               static_cast<int>(box.Top + o[static_cast<std::size_t>(2 * i + 1)] * 0.01 * H)};
  return p;
}

// TColor keeps red in the lowest byte, so k = 0 is red, 1 green and 2 blue.
int channel(TColor c, int k) { return (static_cast<int>(c) >> (8 * k)) & 0xff; }

// The weights need not add up to 1, since each channel is clamped to 0..255 after truncation. Half
// of 200 plus half of 100 gives 150.
TColor mix(double wa, TColor a, double wb, TColor b) {
  int v[3];
  for (int k = 0; k < 3; ++k) v[k] = std::clamp(static_cast<int>(wa * channel(a, k) + wb * channel(b, k)), 0, 255);
  return static_cast<TColor>(v[0] | v[1] << 8 | v[2] << 16);
}

// Both ends of the range are included. y grows downwards, so a positive dy lowers the points and
// shortens the flame.
void add_offset(Poly& p, int from, int to, int dy) {
  for (int i = from; i <= to && i < FLAME_POINTS; ++i) p[static_cast<std::size_t>(i)].y += dy;
}

void fill(TCanvas& c, const Poly& p, TColor colour) {
  HRGN r = CreatePolygonRgn(p.data(), FLAME_POINTS, ALTERNATE);
  TBrush brush;
  brush.Color = colour;
  FillRgn(&c, r, &brush);
  // The region is a GDI object created on each call and has to be released here, or repeated
  // painting would use up handles.
  DeleteObject(r);
}

// Draws the two sides as separate open lines, so the step from point split - 1 to point split gets
// no stroke. Each side has its own sideways shift, which lets the caller lay soft edges outside
// the fill.
void stroke(TCanvas& c, const Poly& p, int split, int left_dx, int right_dx, TColor colour) {
  c.Pen->Color = colour;
  c.Pen->Width = 1;
  std::array<TPoint, FLAME_POINTS> q;
  for (int i = 0; i < split; ++i)
    q[static_cast<std::size_t>(i)] = {p[static_cast<std::size_t>(i)].x + left_dx, p[static_cast<std::size_t>(i)].y};
  c.Polyline(q.data(), split);
  for (int i = split; i < FLAME_POINTS; ++i)
    q[static_cast<std::size_t>(i - split)] = {p[static_cast<std::size_t>(i)].x + right_dx,
                                              p[static_cast<std::size_t>(i)].y};
  c.Polyline(q.data(), FLAME_POINTS - split);
}

}  // namespace

std::array<TPoint, FLAME_POINTS> flame_outline(const TRect& box, int shape) { return scaled(outline_of(shape), box); }

void draw_flame(const TRect& box, TColor c1, TColor c2, TColor c3, TColor c4, TCanvas& c, double d, int shape,
                FlameFlicker& flicker) {
  if (shape < 0 || shape > 3) shape = 1;
  const int left = box.Left, top = box.Top;
  const double W = box.Right - box.Left, H = box.Bottom - box.Top;
  // An empty or reversed box leaves the canvas, the flicker state and the random sequence
  // untouched.
  if (W <= 0 || H <= 0) return;
  Poly outer = scaled(outline_of(shape), box);
  const Poly free_flame = scaled(kFree, box);
  Poly core, inner;
  for (std::size_t i = 0; i < free_flame.size(); ++i) {
    const int x = free_flame[i].x, y = free_flame[i].y;
    // The core is a fifth of the width and a quarter of the height, the inner flame half of both.
    // With left 0 and W 200, a point at x 100 lands at 80 + 20 = 100 in the core and 50 + 50 = 100
    // in the inner flame, so they stay centred on one another.
    core[i] = {static_cast<int>(left + 0.4 * W + (x - left) / 5), static_cast<int>(top + 0.75 * H + (y - top) / 4)};
    inner[i] = {static_cast<int>(left + 0.25 * W + (x - left) / 2),
                static_cast<int>(top + 0.5 * H + (y - top) / 2 + 5)};
  }
  // f is 0 or 0.1, and may reach 0.2 when d is above 0.8. It moves weight from c3 to c4: d 0.5
  // with f 0.1 mixes 0.4 of c3 with 0.6 of c4. The inner and core colours build on c3p, so they
  // flicker with it.
  const double f = 0.1 * random(d > 0.8 ? 3 : 2);
  const TColor c3p = mix(d - f, c3, 1 - (d - f), c4);
  const TColor c2p = mix(1 - d, c3p, d, c2);
  const TColor c1p = mix(1 - d, c2p, d, c1);

  const int now = clock_ms();
  // Flames that share the flicker object reuse the offset until more than 50 ms have passed, so
  // they move together however many are painted in between.
  if (now - flicker.changed_ms > 50) {
    flicker.tip_offset = random(4);
    flicker.changed_ms = now;
  }
  const int t = flicker.tip_offset;
  add_offset(inner, 16, 76, t);
  add_offset(core, 16, 76, t);
  // The spread flame leaves out points 45 and 46, the two ends of its rim. The flattened and bent
  // flames hold a longer stretch still, points 21 to 67 and 21 to 39.
  switch (shape) {
    case 0: add_offset(outer, 16, 44, t), add_offset(outer, 47, 76, t); break;
    case 2: add_offset(outer, 16, 20, t), add_offset(outer, 68, 79, t); break;
    case 3: add_offset(outer, 16, 20, t), add_offset(outer, 40, 79, t); break;
    default: add_offset(outer, 16, 76, t); break;
  }
  c.Brush->Style = bsSolid;
  // The order matters: each smaller polygon is painted over the larger one.
  fill(c, outer, c3p);
  fill(c, inner, c2p);
  fill(c, core, c1p);
  // The bent outline leaves its left side after point 20, where it jumps from 25, 67 to 25, 54;
  // splitting at 21 keeps that jump unstroked.
  const int split = shape == 3 ? 21 : 45;
  // Two strokes per polygon step outwards, the nearer an even blend and the farther 80 percent of
  // the surrounding colour.
  stroke(c, outer, split, -1, 0, mix(0.5, c4, 0.5, c3p));
  stroke(c, outer, split, -2, 1, mix(0.8, c4, 0.2, c3p));
  stroke(c, inner, 45, -1, 0, mix(0.5, c3p, 0.5, c2p));
  stroke(c, inner, 45, -2, 1, mix(0.8, c3p, 0.2, c2p));
  stroke(c, core, 45, -1, 0, mix(0.5, c2p, 0.5, c1p));
  stroke(c, core, 45, -2, 1, mix(0.8, c2p, 0.2, c1p));
  c.Brush->Color = c3p;
}

}  // namespace reactsim
