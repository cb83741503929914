/*
 * Paints a World on a canvas: the background, then the axes and grid if they are shown, then the
 * objects in layers. A full redraw does all of this at once. For dragging, the work is split:
 * cache_static_layer stores everything that stands still in a bitmap and lists the rest in
 * moving_list, and draw_moving_layer copies that bitmap and draws the list over it for each frame.
 * The cache must therefore be built before the first frame, and again when the view or a still
 * object changes.
 */
#include "geomsim/view/canvas_painting.h"

#include <algorithm>
#include <cmath>
#include "geomsim/model/base_transfer.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

// Chooses the value between two labelled ticks for a scale of s pixels per unit, and its length in
// pixels. The rows must stay in ascending order because the first match wins: s = 30 falls in the
// row up to 50, so ticks are 2 units and 60 pixels apart. Scales above 2000 use 0.01.
TickStep tick_step(double s) {
  static const struct {
    double upto, label;
  } rows[] = {{1, 100}, {5, 20},    {10, 10},   {20, 5},     {50, 2},
              {100, 1}, {200, 0.5}, {500, 0.2}, {1000, 0.1}, {2000, 0.05}};
  for (const auto& r : rows)
    if (s <= r.upto) return {r.label, r.label * s};
  return {0.01, 0.01 * s};
}

namespace {

int channel(TColor c, int shift) { return (int(c) >> shift) & 0xFF; }
// Moves each channel towards white and leaves the high byte alone. For a channel of 100, half_tone
// gives (100 + 255) / 2 = 177 and light_tone (100 + 765) / 4 = 216; 255 stays 255 in both.
TColor mix(TColor c, int add, int div) {
  const unsigned high = unsigned(c) & 0xFF000000u;
  const int r = (channel(c, 0) + add) / div, g = (channel(c, 8) + add) / div, b = (channel(c, 16) + add) / div;
  return TColor(high | unsigned(r) | unsigned(g) << 8 | unsigned(b) << 16);
}

AnsiString number_text(double v) { return FloatToStr(v); }

}  // namespace

TColor half_tone(TColor c) { return mix(c, 255, 2); }
TColor light_tone(TColor c) { return mix(c, 765, 4); }

void draw_axes_and_grid(const World& w, int a, int b, TCanvas* cv) {
  const int ox = w.origin_x, oy = w.origin_y;
  const TickStep tx = tick_step(w.scale_x), ty = tick_step(w.scale_y);
  const double sx = tx.pixels, sy = ty.pixels;
  const TColor axis = w.axes_colour, half = half_tone(axis), light = light_tone(axis);
  cv->Pen->Mode = pmCopy;
  cv->Pen->Style = psSolid;
  cv->Pen->Width = 1;
  cv->Pen->Color = axis;
  cv->Brush->Style = bsClear;
  // The numbers are written in the window's own font, never in the one the
  // last object drawn (a large text label, say) left on the canvas.
  cv->Font->Assign(TFont());
  cv->Font->Color = axis;
  auto line = [&](int x1, int y1, int x2, int y2) {
    cv->MoveTo(x1, y1);
    cv->LineTo(x2, y2);
  };
  // The axis letters are written at size 14, so both ways out of this function have to set this
  // size again.
  const int saved_size = cv->Font->Size();

  if (w.coord_kind == 2) {
    // The distance to the farthest corner, so the circles reach every part of the canvas wherever
    // the origin lies.
    int R = 0;
    for (auto [cx, cy] : {std::pair{0, 0}, {a, 0}, {a, b}, {0, b}})
      R = std::max(R, int(std::sqrt(double(cx - ox) * (cx - ox) + double(cy - oy) * (cy - oy))));
    double r1 = int(sx / 2), r2 = int(sy / 2);
    // Each radius must grow, or the circles would never pass the border.
    while ((r1 <= R || r2 <= R)) {
      // Both scales have their own series of circles, half a major step apart. Radii are cut to
      // whole pixels as they grow: with sx = 75 they run 37, 74, 111. A series that no longer
      // grows is moved past R, which ends it while the other goes on. Equal radii are drawn once.
      const double n1 = int(r1 + sx / 2), n2 = int(r2 + sy / 2);
      if (r1 <= R) cv->Ellipse(int(ox - r1), int(oy - r1), int(ox + r1), int(oy + r1));
      if (r2 <= R && r2 != r1) cv->Ellipse(int(ox - r2), int(oy - r2), int(ox + r2), int(oy + r2));
      if (n1 <= r1 && n2 <= r2) break;
      r1 = n1 > r1 ? n1 : R + 1.0;
      r2 = n2 > r2 ? n2 : R + 1.0;
    }
    if (w.grid_shown) {
      cv->Pen->Color = light;
      for (int deg = 15; deg < 360; deg += 15) {
        const double t = deg * 3.1415926 / 180, dx = std::cos(t), dy = -std::sin(t);
        // The distance along the ray to the canvas border.
        double k = 1e18;
        // Only the borders the ray is heading for are tested, and the nearest one wins. The small
        // threshold avoids dividing by almost zero for level or upright rays. A negative k means
        // the origin lies beyond that border, so the ray is skipped.
        if (dx > 1e-12) k = std::min(k, (a - ox) / dx);
        if (dx < -1e-12) k = std::min(k, (0 - ox) / dx);
        if (dy > 1e-12) k = std::min(k, (b - oy) / dy);
        if (dy < -1e-12) k = std::min(k, (0 - oy) / dy);
        if (k < 0 || k > 1e17) continue;
        line(ox, oy, int(ox + k * dx), int(oy + k * dy));
      }
    }
    cv->Pen->Color = axis;
    cv->Pen->Width = 2;
    line(ox, oy, a, oy);
    line(a, oy, a - 10, oy - 5);
    line(a, oy, a - 10, oy + 5);
    // Without the test on sx, a step of 0 would never pass the right border.
    for (int t = 0; sx > 0 && ox + t * sx <= a; ++t)
      cv->TextOut(int(ox + t * sx + 2), oy + 8, number_text(t * tx.label));
    cv->Pen->Width = 1;
    cv->Brush->Style = bsClear;
    cv->Rectangle(int(ox + w.scale_x - 3), oy - 3, int(ox + w.scale_x + 3), oy + 3);
    cv->Font->SetSize(14);
    cv->TextOut(a - 18, oy - 20, "R");
    cv->Font->SetSize(saved_size);
    return;
  }

  // Eight runs of ticks or grid lines, each from the origin outwards.
  enum Dir { right, down, up, left };
  auto run = [&](Dir d, bool major) {
    // Minor steps are a fifth of the major ones: 100 pixels between labels gives a line every 20.
    // Each position is computed from the origin as t * step, so rounding errors don't add up.
    const double step = (d == right || d == left ? sx : sy) / (major ? 1 : 5);
    if (!(step >= 1)) return;  // steps under a pixel would never leave the canvas
    cv->Pen->Color = half;
    for (int t = 0;; ++t) {
      int p;
      if (d == right) p = int(ox + t * step);
      else if (d == left) p = int(ox - t * step);
      else if (d == down) p = int(oy + t * step);
      else p = int(oy - t * step);
      if ((d == right && p > a) || (d == left && p < 0) || (d == down && p > b) || (d == up && p < 0)) break;
      const bool vertical = d == right || d == left;
      if (w.grid_shown) {
        cv->Pen->Color = major ? half : light;
        if (vertical) line(p, 0, p, b);
        else line(0, p, a, p);
      } else {
        const int len = major ? 10 : 3;
        if (vertical) line(p, oy - len, p, oy + len);
        else line(ox - len, p, ox + len, p);
      }
    }
  };
  // In each direction the minor run comes before the major one. Every fifth minor line falls on a
  // major one and would otherwise paint over it in the light tone.
  run(right, false);
  run(down, false);
  run(up, false);
  run(right, true);
  run(left, false);
  run(left, true);
  run(down, true);
  run(up, true);

  cv->Pen->Color = axis;
  cv->Pen->Width = 2;
  line(0, oy, a, oy);
  line(a, oy, a - 12, oy - 4);
  line(a, oy, a - 12, oy + 4);
  line(ox, 0, ox, b);
  line(ox, 0, ox - 4, 12);
  line(ox, 0, ox + 4, 12);
  if (sx >= 1) {
    for (int t = 0; ox + t * sx <= a; ++t) {
      if (t == 0) cv->TextOut(ox + 4, oy + 4, "O");
      else cv->TextOut(int(ox + t * sx + 2), oy + 8, number_text(t * tx.label));
    }
    for (int t = -1; ox + t * sx >= 0; --t) cv->TextOut(int(ox + t * sx + 2), oy + 8, number_text(t * tx.label));
  }
  if (sy >= 1) {
    // Canvas y grows downwards, so the sign of the label is turned round: ticks below the origin
    // are negative. Neither loop includes 0, where the "O" already stands.
    for (int t = 1; oy + t * sy <= b; ++t) cv->TextOut(ox + 10, int(oy + t * sy), number_text(-t * ty.label));
    for (int t = -1; oy + t * sy >= 0; --t) cv->TextOut(ox + 10, int(oy + t * sy), number_text(-t * ty.label));
  }
  cv->Pen->Width = 1;
  cv->Brush->Style = bsClear;
  cv->Rectangle(int(ox + w.scale_x - 3), oy - 3, int(ox + w.scale_x + 3), oy + 3);
  // A second unit mark, on the Y axis, is drawn only for this kind of coordinates.
  if (w.coord_kind == 1) cv->Rectangle(ox - 3, int(oy - w.scale_y - 3), ox + 3, int(oy - w.scale_y + 3));
  cv->Font->SetSize(14);
  cv->TextOut(ox - 20, 2, "Y");
  cv->TextOut(a - 18, oy - 23, "X");
  cv->Font->SetSize(saved_size);
}

namespace {

// Fills and pictures under everything, points on top.
template <class Keep>
void draw_in_layers(const BASE_Transfer_LIST& list, TCanvas* cv, Keep keep) {
  auto under = [](const Base_Transfer* o) { return o->type_code == TYPE_FILL_AREA || o->type_code == TYPE_PHOTOGRAPH; };
  for (Base_Transfer* o : list)
    if (under(o) && keep(o)) o->draw(cv);
  for (Base_Transfer* o : list)
    if (!under(o) && o->type_code != TYPE_DOT && keep(o)) o->draw(cv);
  for (Base_Transfer* o : list)
    if (o->type_code == TYPE_DOT && keep(o)) o->draw(cv);
}

// The background, and the coordinate system when it is shown.
// `on_white`: every pixel of the canvas is white already.
void paint_background(const World& w, TCanvas* cv, int width, int height, bool on_white = false) {
  cv->Pen->Mode = pmCopy;
  cv->Pen->Style = psSolid;
  cv->Pen->Color = w.background_colour;
  cv->Brush->Style = bsSolid;
  cv->Brush->Color = w.background_colour;
  if (!on_white || w.background_colour != clWhite) cv->FillRect(TRect{0, 0, width, height});
  cv->Brush->Style = bsClear;
  if (w.axes_shown == 1) draw_axes_and_grid(w, width, height, cv);
}

void draw_page(World& w, TCanvas* cv, int width, int height, bool on_white) {
  // Redrawing writes to the world, which is why it is not taken as const here.
  w.document_version = 2;
  paint_background(w, cv, width, height, on_white);
  draw_in_layers(w.object_list, cv, [](const Base_Transfer*) { return true; });
}

}  // namespace

void redraw_all(World& w, TCanvas* cv, int width, int height) { draw_page(w, cv, width, height, false); }

void redraw_all_on_white(World& w, TCanvas* cv, int width, int height) { draw_page(w, cv, width, height, true); }

void cache_static_layer(World& w, TBitmap& layer, int width, int height) {
  // All objects are brought up to date before any is drawn, so the bitmap doesn't mix old and new
  // positions.
  for (Base_Transfer* o : w.object_list) o->recompute();
  w.moving_list.clear();
  for (Base_Transfer* o : w.object_list)
    if (o->moving) w.moving_list.push_back(o);
  layer.SetSize(width, height);
  TCanvas* cv = layer.Canvas;
  paint_background(w, cv, width, height);
  draw_in_layers(w.object_list, cv, [](const Base_Transfer* o) { return !o->moving; });
  // The flags may be cleared only after the drawing above, whose filter reads them. From here on
  // moving_list alone records what moves, and it holds the same pointers as object_list, so it
  // must be rebuilt when an object is removed.
  for (Base_Transfer* o : w.object_list) o->moving = false;
}

void draw_moving_layer(const World& w, const TBitmap& layer, TCanvas* cv) {
  // Copying the whole bitmap also wipes out the moving objects of the previous frame.
  cv->Draw(0, 0, &layer);
  cv->Pen->Mode = pmCopy;
  cv->Pen->Style = psSolid;
  cv->Brush->Style = bsClear;
  draw_in_layers(w.moving_list, cv, [](const Base_Transfer*) { return true; });
}

void zoom_by(World& w, double factor) {
  // Each axis is limited on its own, so once one reaches its bound the ratio between the two
  // scales can change.
  w.scale_x = std::clamp(w.scale_x * factor, kMinScale, kMaxScale);
  w.scale_y = std::clamp(w.scale_y * factor, kMinScale, kMaxScale);
}

}  // namespace geomsim
