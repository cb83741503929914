// Field lines and equipotential bands of the point charges.
#include <cmath>
#include <cstdint>

#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/draw_rules.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

// A field line that neither arrives nor leaves nor stalls (a numerical
// orbit) would hold the window for ever; it ends after this many pixels.
constexpr int MAX_LINE_STEPS = 200000;

// Angle in [0, 2 PI), with 0 for a vanishing vector. For (-1, -1) atan gives PI/4 and the left
// half adds PI, making 5PI/4; for (1, -1) the result -PI/4 becomes 7PI/4.
double direction_of(double x, double y) {
  if (std::fabs(x) < 1e-100) {
    if (std::fabs(y) < 1e-100) return 0.0;
    return y > 0 ? PI / 2 : 3 * PI / 2;
  }
  double a = std::atan(y / x);
  if (x < 0) a += PI;
  if (a < 0) a += 2 * PI;
  return a;
}

// The charges from the first on, up to the first of charge 0.
int charge_count(const World& w) {
  int n = 0;
  while (n < KIND_CAP && w.e_tab[n].charge != 0) ++n;
  return n;
}

int charge_size(World& w, int i) {
  const SUB_STRUCT* e = entry_of(w, w.e_names[i]);
  return e ? e->size : 0;
}

double potential(const World& w, int n, double x, double y) {
  double v = 0;
  for (int i = 0; i < n; ++i) {
    const double r = std::hypot(w.e_tab[i].cx - x, w.e_tab[i].cy - y);
    if (r > 1e-5) v -= w.const_k * w.e_tab[i].charge / r;
    else v = 0;
  }
  return v;
}

}  // namespace

// Follows the field from (x0, y0) in steps of one pixel, along it for sign 1 and against it for
// -1, working out the direction anew at each step. It draws on the canvas and, when back is not
// null, on back as well. Pens must be set beforehand, as Draw_dianlixian does.
void CanvasRenderer::trace_half(double x0, double y0, double theta0, double sign, TCanvas* back) {
  World& w = w_;
  TCanvas* c = canvas();
  const double m = w.metres_per_pixel;
  const int n = charge_count(w);
  int sizes[KIND_CAP];
  // Read once here so that the stepping loop needs no lookups by name.
  for (int i = 0; i < n; ++i) sizes[i] = charge_size(w, i);
  const int W = canvas_width(), H = canvas_height();
  double px = x0 + sign * 0.02 * m * std::cos(theta0), py = y0 + sign * 0.02 * m * std::sin(theta0);
  for (TCanvas* t : {c, back})
    if (t) t->MoveTo(xr_of(w, x0), yr_of(w, y0));
  double ax = 0, ay = 0;
  int count = 0;
  for (int step = 0; step < MAX_LINE_STEPS; ++step) {
    double ex = 0, ey = 0;
    bool arrived = false;
    for (int i = 0; i < n; ++i) {
      const double dx = px - w.e_tab[i].cx, dy = py - w.e_tab[i].cy, r = std::hypot(dx, dy);
      if (r < 1e-20) continue;
      // Both sides are in pixels: a charge of size 10 ends the line once it is nearer than 11
      // pixels.
      if (sizes[i] + 1 > r / m) {
        arrived = true;
        break;
      }
      const double f = w.const_k * w.e_tab[i].charge / (r * r) / w.coulomb_eps;
      ex += f * dx / r;
      ey += f * dy / r;
    }
    if (arrived) return;
    const double th = direction_of(ex, ey);
    px += sign * m * std::cos(th);
    py += sign * m * std::sin(th);
    for (TCanvas* t : {c, back})
      if (t) t->LineTo(xr_of(w, px), yr_of(w, py));
    const double sx = w.origin_x + px / m + 0.5, sy = w.origin_y - py / m + 0.5;
    // Tested after the segment is drawn, so the line reaches the edge of the canvas. The negated
    // form also ends a line whose position has become NaN.
    if (!(sx >= 0 && sx <= W && sy >= 0 && sy <= H)) return;
    if (count == 0) {
      ax = w.origin_x + px / m;
      ay = w.origin_y - py / m;
    }
    // Fifty steps after the reference point was taken, a line that has moved less than 5 pixels on
    // both axes is stalled and ends. Otherwise count goes to -1 and then 0, so the next step takes
    // a new reference point.
    if (count == 50) {
      const double bx = w.origin_x + px / m, by = w.origin_y - py / m;
      if (std::fabs(bx - ax) < 5 && std::fabs(by - ay) < 5) return;
      count = -1;
    }
    ++count;
  }
}

void CanvasRenderer::Draw_dianlixian(int px, int py) {
  TCanvas* c = canvas();
  if (!c) return;
  field_drawings_ = true;
  World& w = w_;
  const FIELD_LINE_SETTINGS& s = w.field_line_settings;
  // Lines go to the background picture too when the setting asks for it and that picture has a
  // size; otherwise back is null and skipped throughout.
  TCanvas* back =
      s.field_line_to_background == 1 && background_ && !background_->Empty() ? background_->Canvas : nullptr;
  for (TCanvas* t : {c, back}) {
    if (!t) continue;
    t->Pen->Width = s.field_line_width + 1;
    t->Pen->Color = s.field_line_color;
    t->Pen->Style = psSolid;
    t->Pen->Mode = pmCopy;
  }
  // The start comes in canvas pixels, and this inverts the world-to-canvas mapping.
  const double x0 = (px - w.origin_x) * w.metres_per_pixel, y0 = (w.origin_y - py) * w.metres_per_pixel;
  const int n = charge_count(w);
  double sx = 0, sy = 0;
  for (int i = 0; i < n; ++i) {
    const double dx = w.e_tab[i].cx - x0, dy = w.e_tab[i].cy - y0, r = std::hypot(dx, dy);
    if (r < 1e-20) continue;
    const double f = w.const_k * w.e_tab[i].charge / (r * r) / w.coulomb_eps;
    sx += f * dx / r;
    sy += f * dy / r;
  }
  const double th0 = direction_of(sx, sy);
  // Two halves from the same point, one each way, make one line through it.
  trace_half(x0, y0, th0, 1, back);
  trace_half(x0, y0, th0, -1, back);
  for (TCanvas* t : {c, back})
    if (t) t->Pen->Width = 1;
}

void CanvasRenderer::Auto_Draw_dianlixian(int lines) {
  World& w = w_;
  const int n = charge_count(w);
  for (int i = 0; i < n; ++i) {
    const double R = charge_size(w, i);
    for (int j = 0; j < lines; ++j) {
      // The angles spread evenly over the circle: 8 lines give steps of 45 degrees, the last at
      // 360.
      const double th = 2 * PI / lines * (j + 1);
      // Three pixels beyond the charge's size keep the start outside the size + 1 at which
      // trace_half stops, even after the cut to whole pixels.
      const double qx = w.e_tab[i].cx + (R + 3) * w.metres_per_pixel * std::cos(th);
      const double qy = w.e_tab[i].cy + (R + 3) * w.metres_per_pixel * std::sin(th);
      Draw_dianlixian(x_of(w, qx), y_of(w, qy));
    }
    if (pump_) pump_();
    // Read after the pump, so that a change made while it ran stops the pass at this charge.
    if (w.field_line_drawing == 0) break;
  }
  w.cur_tool = 0;
}

void CanvasRenderer::equipotential_pass(TBitmap& bmp) {
  World& w = w_;
  const int n = charge_count(w);
  const int W = bmp.Width(), H = bmp.Height();
  const EQUIPOTENTIAL_SETTINGS& s = w.equipotential_settings;
  const double alpha = s.equipot_opacity * 0.05;
  const int cr = s.equipot_color & 0xFF, cg = (s.equipot_color >> 8) & 0xFF, cb = (s.equipot_color >> 16) & 0xFF;
  const double m = w.metres_per_pixel;
  auto wx = [&](double x) { return (x - w.origin_x) * m; };
  auto wy = [&](double y) { return (w.origin_y - y) * m; };
  // The quantum is the mean size of the potential at four points just outside the corners, divided
  // by 128, so the bands adapt to the strength of the charges and to the view.
  const double sigma =
      (std::fabs(potential(w, n, wx(-1), wy(-1))) + std::fabs(potential(w, n, wx(W + 1), wy(-1))) +
       std::fabs(potential(w, n, wx(-1), wy(H + 1))) + std::fabs(potential(w, n, wx(W + 1), wy(H + 1)))) *
      0.25 * 0.0078125;
  // Without a quantum there are no bands to draw.
  if (!(sigma > 0) || !std::isfinite(sigma)) return;
  // A larger band setting lowers the threshold and widens the bands: 5 gives 190, so remainders
  // 191 to 254 are coloured.
  const int threshold = 250 - 12 * s.equipot_band;
  // Within 20 pixels of a charge nothing is coloured: squared distance in metres.
  const double near2 = 20.0 * 20.0 * m * m;
  double cx[KIND_CAP], kq[KIND_CAP], dy2[KIND_CAP];
  for (int i = 0; i < n; ++i) {
    cx[i] = w.e_tab[i].cx;
    kq[i] = w.const_k * w.e_tab[i].charge;
  }
  for (int y = 0; y < H; ++y) {
    std::uint32_t* row = bmp.Row(y);
    const double py = wy(y);
    // The vertical part of the distance is the same along a row, so it is worked out once per row.
    for (int i = 0; i < n; ++i) dy2[i] = (w.e_tab[i].cy - py) * (w.e_tab[i].cy - py);
    for (int x = 0; x < W; ++x) {
      const double px = wx(x);
      double v = 0;
      bool close = false;
      for (int i = 0; i < n; ++i) {
        const double dx = cx[i] - px, r2 = dx * dx + dy2[i];
        if (r2 < near2) {
          close = true;
          break;
        }
        const double r = std::sqrt(r2);
        if (r > 1e-5) v -= kq[i] / r;
        else v = 0;
      }
      if (close) continue;
      const double q = v / sigma;
      // Keeps the cast to int below within range and skips NaN.
      if (!(std::fabs(q) < 2.0e9)) continue;
      const int mq = std::abs(static_cast<int>(q));
      if (mq % 255 <= threshold) continue;
      const int I = mq % 256;
      const std::uint32_t p = row[x];
      // Pixel rows hold blue in the low byte, while the colour setting split above holds red
      // there.
      const int ob = p & 0xFF, og = (p >> 8) & 0xFF, orr = (p >> 16) & 0xFF;
      int nr, ng, nb;
      // Opacity 20 makes alpha 1, so the old pixel no longer counts and whole-number arithmetic is
      // enough.
      if (s.equipot_opacity == 20) {
        nr = I * cr / 255;
        ng = I * cg / 255;
        nb = I * cb / 255;
      } else {
        nr = static_cast<int>(I * cr / 255.0 * alpha + orr * (1 - alpha));
        ng = static_cast<int>(I * cg / 255.0 * alpha + og * (1 - alpha));
        nb = static_cast<int>(I * cb / 255.0 * alpha + ob * (1 - alpha));
      }
      row[x] = (p & 0xFF000000u) | (static_cast<std::uint32_t>(nr) << 16) | (static_cast<std::uint32_t>(ng) << 8) |
               static_cast<std::uint32_t>(nb);
    }
  }
  bmp.Changed();
}

void CanvasRenderer::Draw_deng_shi_mian() {
  World& w = w_;
  if (w.equipotential_settings.equipot_given == 0 || w.e_tab[0].charge == 0 || !t_.canvas || t_.canvas->Empty()) return;
  const bool to_background = w.equipotential_settings.equipot_to_background == 1 && background_;
  if (to_background) {
    // Assigning the canvas gives the background the same size; the filled rectangle then wipes the
    // copied scene, so the background holds only the bands on a plain ground.
    background_->Assign(t_.canvas);
    TCanvas& b = *background_->Canvas;
    b.Pen->Color = w.canvas_colour;
    b.Pen->Style = psSolid;
    b.Pen->Mode = pmCopy;
    b.Brush->Color = w.canvas_colour;
    b.Brush->Style = bsSolid;
    b.Rectangle(0, 0, background_->Width(), background_->Height());
  }
  // Our pictures are always 32 bits a pixel, whatever the screen's format.
  equipotential_pass(*t_.canvas);
  field_drawings_ = true;
  if (to_background) equipotential_pass(*background_);
  if (pump_) pump_();
}

}  // namespace mechsim
