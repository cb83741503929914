#include "mechsim/drawing/fun_graph_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

constexpr int grid = 30;

// Pixel of a coordinate computed in floating point: truncated towards zero,
// held within a range no bitmap reaches so that the conversion is defined.
int pixel(double v) {
  if (std::isnan(v)) return -1000000;
  return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}

// First k >= 1 for which start + step * k can lie within [lo, hi], or 0 when
// no k within reach does (an origin far outside the bitmap). The lines
// before it fall outside the bitmap and would only cost time.
int first_k(double start, double step, double lo, double hi) {
  if (!std::isfinite(start)) return 0;
  double k = 1;
  if (step > 0 && start + step < lo) k = std::ceil((lo - start) / step);
  if (step < 0 && start + step > hi) k = std::ceil((hi - start) / step);
  if (!(k <= 1.0e7)) return 0;
  return static_cast<int>(std::max(k, 1.0));
}

void grid_lines(TCanvas& c, int w, int h, double ox, double oy) {
  const double base_y = h - oy;
  for (int k = first_k(base_y, -grid, 0, h); k > 0; ++k) {
    const int y = pixel(base_y - grid * double(k));
    if (!(y >= 0)) break;
    if (y <= h) {
      c.MoveTo(0, y);
      c.LineTo(w, y);
    }
  }
  for (int k = first_k(base_y, grid, 0, h); k > 0; ++k) {
    const int y = pixel(base_y + grid * double(k));
    if (y > h || y == -1000000) break;
    if (y >= 0) {
      c.MoveTo(0, y);
      c.LineTo(w, y);
    }
  }
  for (int k = first_k(ox, -grid, 0, w); k > 0; ++k) {
    const int x = pixel(ox - grid * double(k));
    if (!(x >= 0)) break;
    if (x <= w) {
      c.MoveTo(x, 0);
      c.LineTo(x, h);
    }
  }
  for (int k = first_k(ox, grid, 0, w); k > 0; ++k) {
    const int x = pixel(ox + grid * double(k));
    if (x > w || x == -1000000) break;
    if (x >= 0) {
      c.MoveTo(x, 0);
      c.LineTo(x, h);
    }
  }
}

void scale_labels(TCanvas& c, const FunGraphFrame& f, int w, int h) {
  const double ox = f.plot_origin_x;
  const double base_y = h - f.plot_origin_y;
  const int label_y = pixel(base_y);
  c.TextOut(pixel(ox + 2), label_y, "0");
  for (int k = first_k(ox, grid, 0, w); k > 0 && ox + grid * double(k) <= w; ++k) {
    const double x = ox + grid * double(k);
    if (0 < x && x < w) c.TextOut(pixel(x - 2), label_y, FloatToStr(k * f.x_per_grid));
  }
  // Negative x labels are drawn even where they start left of the bitmap;
  // those that would start right of it cannot show and are skipped.
  for (int k = first_k(ox - 2, -grid, -1.0e9, w); k > 0 && ox - grid * double(k) >= 0; ++k)
    c.TextOut(pixel(ox - grid * double(k) - 2), label_y, FloatToStr(-k * f.x_per_grid));
  for (int k = first_k(base_y, -grid, 0, h); k > 0 && base_y - grid * double(k) >= 0; ++k) {
    const double y = base_y - grid * double(k);
    if (0 < y && y < h) c.TextOut(pixel(ox + 3), pixel(y - 8), FloatToStr(k * f.y_per_grid));
  }
  for (int k = first_k(base_y, grid, 0, h); k > 0 && base_y + grid * double(k) <= h; ++k) {
    const double y = base_y + grid * double(k);
    if (0 < y && y < h) c.TextOut(pixel(ox + 3), pixel(y - 8), FloatToStr(-k * f.y_per_grid));
  }
}

}  // namespace

TColor fun_graph_grid_colour(TColor back, TColor axis) {
  TColor c = back & TColor(0xFF000000u);
  for (int shift = 0; shift < 24; shift += 8) {
    const int b = (back >> shift) & 0xFF;
    const int a = (axis >> shift) & 0xFF;
    c |= ((b / 4) * 3 + a / 4) << shift;
  }
  return c;
}

void paint_fun_graph_frame(TBitmap& bitmap, const FunGraphFrame& f) {
  TCanvas& c = *bitmap.Canvas;
  const int w = bitmap.Width();
  const int h = bitmap.Height();
  const double ox = f.plot_origin_x;
  const double oy = f.plot_origin_y;

  c.Pen->Mode = pmCopy;
  c.Pen->Style = psSolid;
  c.Pen->Color = f.back_colour;
  c.Brush->Style = bsSolid;
  c.Brush->Color = f.back_colour;
  c.Rectangle(0, 0, w, h);

  c.Pen->Color = fun_graph_grid_colour(f.back_colour, f.axis_colour);
  c.Pen->Width = f.line_width;
  grid_lines(c, w, h, ox, oy);

  const int pen_width = c.Pen->Width;
  c.Pen->Color = f.axis_colour;
  c.Pen->Width = 2;
  if (0 <= oy && oy <= h) {
    c.MoveTo(0, pixel(h - oy));
    c.LineTo(w, pixel(h - oy));
  }
  if (0 <= ox && ox <= w) {
    c.MoveTo(pixel(ox), 0);
    c.LineTo(pixel(ox), h);
  }
  c.Pen->Width = pen_width;

  if (f.label_font) c.Font->Assign(*f.label_font);
  c.Font->Color = f.axis_colour;
  c.Brush->Style = bsClear;
  scale_labels(c, f, w, h);
  c.Brush->Style = bsSolid;
  c.Pen->Width = 1;
}

int bitmap_height(const TBitmap& bitmap) { return bitmap.Height(); }

void paint_fun_graph_segment(TBitmap& bitmap, int x0, int y0, int x1, int y1, TColor colour) {
  TCanvas& c = *bitmap.Canvas;
  c.Pen->Width = 2;
  c.Pen->Color = colour;
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
  c.Pen->Width = 1;
}

}  // namespace mechsim
