#include "mechsim/drawing/axes_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "mechsim/model/world.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

constexpr double PI = 3.14159265358979323846;

int r_of(TColor c) { return c & 0xFF; }
int g_of(TColor c) { return (c >> 8) & 0xFF; }
int b_of(TColor c) { return (c >> 16) & 0xFF; }

// Pixel of a double, cut towards zero; values off any canvas give a far
// pixel instead of an undefined conversion.
int trunc_px(double v) {
  if (!(v > -1.0e8)) return -100000000;
  if (!(v < 1.0e8)) return 100000000;
  return static_cast<int>(v);
}

void line(TCanvas& c, int x0, int y0, int x1, int y1) {
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

AnsiString label_text(const World& w, double value) {
  int digits = std::abs(w.data_digits);
  if (digits == 0) digits = 3;
  if (digits > 18) digits = 18;
  return FloatToStrF(value, ffGeneral, digits, 0);
}

// Calls f(k, pos) for k = 0, -1, ... while pos >= 0, then k = 1, 2, ...
// while pos <= limit, pos = origin + step * k / z. A step that shrinks to
// nothing (huge zoom) would loop for ever, so the walk stops after the
// limit's worth of pixels.
template <class F>
void walk_grid(double origin, double step, double z, double limit, F f) {
  const double d = step / z;
  if (!(d > 0) || !std::isfinite(d)) return;
  const int max_lines = 200000;
  int n = 0;
  for (int k = 0; origin + d * k >= 0 && n < max_lines; --k, ++n) f(k, origin + d * k);
  for (int k = 1; origin + d * k <= limit && n < max_lines; ++k, ++n) f(k, origin + d * k);
}

void set_line_pen(TCanvas& c, int style, TColor colour) {
  c.Pen->Color = colour;
  c.Pen->Mode = pmCopy;
  c.Pen->Width = style == 2 ? 2 : 1;
  c.Pen->Style = style == 3 ? psDot : psSolid;
}

}  // namespace

TColor fine_grid_colour(TColor axis) { return RGB(r_of(axis) / 3, g_of(axis) / 3, b_of(axis) / 3); }
TColor coarse_grid_colour(TColor axis) { return RGB(2 * r_of(axis) / 3, 2 * g_of(axis) / 3, 2 * b_of(axis) / 3); }

void Draw_Cross(World& w, TCanvas& c, const CrossFrame& f, int mode) {
  c.Brush->Style = bsClear;
  c.Pen->Width = w.line_width;
  c.Pen->Style = psSolid;
  const double z = w.view_zoom;
  const int ox = w.origin_x, oy = w.origin_y;
  const int W = f.image_width, H = f.image_height;
  if (mode == 1) {
    c.Pen->Mode = pmXor;
    c.Pen->Color = RGB(180, 180, 180);
    line(c, 0, oy, W, oy);
    line(c, ox, 0, ox, H);
    c.Pen->Mode = pmCopy;
    return;
  }
  c.Pen->Mode = pmCopy;
  auto grid = [&](double step, TColor colour) {
    c.Pen->Color = colour;
    walk_grid(ox, step, z, f.form_width, [&](int, double x) { line(c, trunc_px(x), 0, trunc_px(x), H); });
    walk_grid(oy, step, z, f.form_height, [&](int, double y) { line(c, 0, trunc_px(y), W, trunc_px(y)); });
  };
  if (w.show_fine_grid) grid(10, fine_grid_colour(w.axes_colour));
  if (w.show_grid) grid(100, coarse_grid_colour(w.axes_colour));
  if (!w.show_axes) return;
  c.Pen->Color = w.axes_colour;
  c.Pen->Width = 2;
  line(c, 0, oy, W, oy);
  line(c, ox, 0, ox, H);
  c.Pen->Width = w.line_width;
  if (f.label_font) c.Font->Assign(*f.label_font);
  c.Font->Color = w.axes_colour;
  const double unit = w.metres_per_pixel * 100 / z;
  walk_grid(ox, 100, z, f.form_width,
            [&](int k, double x) { c.TextOut(trunc_px(x - 10), oy + 3, label_text(w, k * unit)); });
  walk_grid(oy, 100, z, f.form_height, [&](int k, double y) {
    if (k != 0) c.TextOut(ox + 3, trunc_px(y - 8), label_text(w, -k * unit));
  });
}

void d_line(TCanvas& c, int x, int y, double a1, double a2, TColor color, int style) {
  if (style != 1 && style != 2) return;
  c.Pen->Color = color;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Pen->Mode = pmCopy;
  const TPoint b1{trunc_px(x - 15 * std::cos(a1)), trunc_px(y + 15 * std::sin(a1))};
  const TPoint b2{trunc_px(x - 15 * std::cos(a2)), trunc_px(y + 15 * std::sin(a2))};
  if (style == 2) {
    line(c, b1.x, b1.y, x, y);
    line(c, b2.x, b2.y, x, y);
    return;
  }
  c.Brush->Color = color;
  c.Brush->Style = bsSolid;
  const TPoint tri[3] = {TPoint{x, y}, b1, b2};
  c.Polygon(tri, 3);
}

void _z_line(TCanvas& c, int x1, int y1, int x2, int y2, double angle, const ZLineStyle& s) {
  if (s.border_style != 0) {
    c.Brush->Style = bsClear;
    set_line_pen(c, s.border_style, s.border_color);
    c.Rectangle(x1, y1, x2, y2);
  }
  if (s.line_style == 0) return;
  if (!std::isfinite(angle)) return;
  // One field line from (ax, ay) to (bx, by), arrowhead at (hx, hy).
  auto field_line = [&](int ax, int ay, int bx, int by, int hx, int hy) {
    c.Brush->Style = bsClear;
    set_line_pen(c, s.line_style, s.line_color);
    line(c, ax, ay, bx, by);
    d_line(c, hx, hy, angle + 0.1745, angle - 0.1745, s.arrow_color, s.arrow_style);
  };
  const double K = (s.spacing + 3) * 2.5;
  double th = std::fmod(angle, 2 * PI);
  if (th < 0) th += 2 * PI;
  auto near = [&](double v) { return std::fabs(th - v) < 0.001; };
  const int N = trunc_px(K) < 1 ? 1 : trunc_px(K);
  // A region typed far larger than the canvas would lay out millions of lines
  // that are never seen, and every repaint and frame would wait for them. The
  // lines are laid out over the part of it in sight only, with a margin wider
  // than an arrowhead: its edges out of sight are moved in, the corner the
  // lines are counted from by whole steps of their spacing, so the lines in
  // sight keep their spacing and direction. A region in sight is drawn as it
  // always was.
  const TRect sight = c.Target() ? c.ClipRect() : TRect{x1, y1, x2, y2};
  constexpr int margin = 32;
  const int lo_x = sight.Left - margin, hi_x = sight.Right + margin;
  const int lo_y = sight.Top - margin, hi_y = sight.Bottom + margin;
  // `from` moved by whole `step`s towards `to`, no further than `limit`.
  auto in_steps_up = [](int from, int limit, int step) {
    return from < limit ? from + (limit - from) / step * step : from;
  };
  auto in_steps_down = [](int from, int limit, int step) {
    return from > limit ? from - (from - limit) / step * step : from;
  };
  if (near(0) || near(PI) || near(2 * PI)) {
    const bool right = !near(PI);
    const int ax = std::max(x1, lo_x), bx = std::min(x2, hi_x);
    const int last = std::min(y2, hi_y);
    for (int y = in_steps_up(y1, lo_y, N) + N; y < last; y += N) field_line(bx, y, ax, y, right ? bx : ax, y);
    return;
  }
  if (near(PI / 2) || near(3 * PI / 2)) {
    const bool up = near(PI / 2);
    const int ay = std::max(y1, lo_y), by = std::min(y2, hi_y);
    const int last = std::min(x2, hi_x);
    for (int x = in_steps_up(x1, lo_x, N) + N; x < last; x += N) field_line(x, by, x, ay, x, up ? ay : by);
    return;
  }
  const double t = std::tan(th);
  const double sn = std::sin(th), cs = std::cos(th);
  int m, o;
  if (sn * sn > 0.5) {
    m = trunc_px(K);
    o = trunc_px(K * std::fabs(t));
  } else {
    m = trunc_px(K / std::fabs(t));
    o = trunc_px(K);
  }
  // A step of 0 would divide by zero and never advance.
  if (m < 1) m = 1;
  if (o < 1) o = 1;
  const bool up = sn > 0;
  // The lines run from the top corner on the side they lean from: that
  // corner moves in by whole steps, the other two edges are only cut.
  y1 = in_steps_up(y1, lo_y, o);
  y2 = std::min(y2, hi_y);
  if (sn * cs > 0) {
    x1 = in_steps_up(x1, lo_x, m);
    x2 = std::min(x2, hi_x);
  } else {
    x2 = in_steps_down(x2, hi_x, m);
    x1 = std::max(x1, lo_x);
  }
  if (x2 <= x1 || y2 <= y1) return;  // nothing of it in sight
  const int dx = x2 - x1, dy = y2 - y1;
  const int count = dx / m, n = dy / o;
  auto seg = [&](int ux, int uy, int lx, int ly) {
    // (ux, uy) lies in direction theta when up, (lx, ly) otherwise.
    field_line(lx, ly, ux, uy, up ? ux : lx, up ? uy : ly);
  };
  int P = y1 + o;
  if (sn * cs > 0) {
    int Q = x1 + m;
    if (count > n) {
      for (int i = 1; i <= n; ++i, P += o, Q += m) seg(Q, y1, x1, P);
      for (int i = n + 1; i <= count; ++i, Q += m) seg(Q, y1, trunc_px(Q - dy / t), y2);
      int R = trunc_px(y1 - t * (x2 - Q)), sh = 0;
      for (int i = count + 1; i <= count + n - 1; ++i, R += o, sh += m) seg(x2, R, trunc_px(Q + sh - dy / t), y2);
    } else {
      for (int i = 1; i <= count; ++i, P += o, Q += m) seg(Q, y1, x1, P);
      for (int i = count + 1; i <= n; ++i, P += o) seg(x2, trunc_px(P - t * dx), x1, P);
      int R = trunc_px(x1 - (y2 - P) / t), sh = 0;
      for (int i = n + 1; i <= count + n - 1; ++i, R += m, sh += o) seg(x2, trunc_px(P - t * dx + sh), R, y2);
    }
  } else {
    int Q = x2 - m;
    if (count > n) {
      for (int i = 1; i <= n; ++i, P += o, Q -= m) seg(Q, y1, x2, P);
      for (int i = n + 1; i <= count; ++i, Q -= m) seg(Q, y1, trunc_px(Q - dy / t), y2);
      int R = trunc_px(Q - dy / t), S = trunc_px(y2 + t * (R - x1));
      for (int i = count + 1; i <= count + n - 1; ++i, S += o, R -= m) seg(x1, S, R, y2);
    } else {
      for (int i = 1; i <= count; ++i, P += o, Q -= m) seg(Q, y1, x2, P);
      for (int i = count + 1; i <= n; ++i, P += o) seg(x1, trunc_px(dx * t + P), x2, P);
      int R = trunc_px(dx * t + P), S = trunc_px(x1 - (y2 - R) / t);
      for (int i = n + 1; i <= count + n - 1; ++i, S -= m, R += o) seg(x1, R, S, y2);
    }
  }
}

}  // namespace mechsim
