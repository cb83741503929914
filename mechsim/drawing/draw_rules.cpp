/*
 * Turns world coordinates and the numeric codes of display entries into pixels, pens, brushes,
 * fonts and arrows. Positions stay doubles, with y flipped to run down the canvas, until px_cut
 * makes them integers, so callers can add offsets or a half pixel before the cut. The functions
 * keep no state and act on the canvas or font passed in. The arrows draw with whatever pen the
 * caller has set, so the pen must be ready first.
 */
#include "mechsim/drawing/draw_rules.h"

#include <cmath>

#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"

namespace mechsim {

// The tests are negated so that NaN is caught by the first one and gives the far negative pixel.
int px_cut(double v) {
  if (!(v > -1.0e8)) return -100000000;
  if (!(v < 1.0e8)) return 100000000;
  return static_cast<int>(v);
}

// With origin_x 400 and 0.01 metres per pixel, x = 1 lands on 500.
double xf_of(const World& w, double x) { return w.origin_x + x / w.metres_per_pixel; }
double yf_of(const World& w, double y) { return w.origin_y - y / w.metres_per_pixel; }

void set_pen_code(TCanvas& c, int code) {
  switch (code) {
    case 0:
      c.Pen->Style = psClear;
      c.Pen->Width = 1;
      break;
    case 1:
      c.Pen->Style = psSolid;
      c.Pen->Width = 1;
      break;
    case 2:
      c.Pen->Style = psSolid;
      c.Pen->Width = 2;
      break;
    case 3:
      c.Pen->Style = psDot;
      c.Pen->Width = 1;
      break;
    default: break;
  }
}

bool set_line_code(TCanvas& c, int code) {
  if (code == 0) return false;
  set_pen_code(c, code);
  return true;
}

void set_fill_code(TCanvas& c, int code) {
  if (code == 0) c.Brush->Style = bsClear;
  else if (code == 1) c.Brush->Style = bsSolid;
}

TColor highlight_colour(const World& w) { return (w.canvas_colour ^ 0xFFFFFF) & 0xFFFFFF; }

void handle_square(TCanvas& c, double p, double q) {
  c.Pen->Color = clBlack;
  c.Pen->Style = psSolid;
  c.Brush->Color = clWhite;
  c.Brush->Style = bsSolid;
  c.Rectangle(px_cut(p - 8), px_cut(q - 8), px_cut(p + 8), px_cut(q + 8));
}

// Zero u is settled first to avoid the division, and the zero vector gives 0. For (-1, 1) atan
// gives -PI/4, and adding PI makes it 3PI/4.
double vector_angle(double u, double v) {
  if (u == 0) return v > 0 ? PI / 2 : v < 0 ? 3 * PI / 2 : 0.0;
  double t = std::atan(v / u);
  if (u < 0) t += PI;
  return t;
}

void full_arrow(TCanvas& c, int x, int y, double theta, double len, double spread) {
  const double ex = x + len * std::cos(theta), ey = y - len * std::sin(theta);
  c.MoveTo(x, y);
  c.LineTo(px_cut(ex + 0.5), px_cut(ey + 0.5));
  const int tx = px_cut(ex), ty = px_cut(ey);
  // From (100, 100) with theta 0, len 50 and spread 0.3, the barbs run from (150, 100) to (137,
  // 104) and (137, 96).
  for (double s : {spread, -spread}) {
    c.MoveTo(tx, ty);
    c.LineTo(px_cut(tx - 14 * std::cos(theta + s) + 0.5), px_cut(ty + 14 * std::sin(theta + s) + 0.5));
  }
}

void x_component_arrow(TCanvas& c, int x, int y, double theta, double len) {
  const double d = len * std::cos(theta);
  c.MoveTo(x, y);
  c.LineTo(px_cut(x + d + 0.5), y);
  const int tip = px_cut(x + d);
  // A component this close to zero has no direction, so it gets no head.
  if (d > 1e-10 || d < -1e-10) {
    const int back = px_cut(x + d + (d > 0 ? -14 : 14));
    c.MoveTo(tip, y);
    c.LineTo(back, y - 4);
    c.MoveTo(tip, y);
    c.LineTo(back, y + 4);
  }
}

void y_component_arrow(TCanvas& c, int x, int y, double theta, double len) {
  const double d = len * std::sin(theta);
  const int tip = px_cut(y - d);
  c.MoveTo(x, y);
  c.LineTo(x, tip);
  if (d > 1e-10 || d < -1e-10) {
    const int back = px_cut(y - d + (d > 0 ? 14 : -14));
    c.MoveTo(x, tip);
    c.LineTo(x - 4, back);
    c.MoveTo(x, tip);
    c.LineTo(x + 4, back);
  }
}

bool is_selected(const World& w, int kind, int slot) { return w.sel_kind == kind && w.cur_index == slot; }

SUB_STRUCT* entry_of(World& w, const AnsiString& name) { return sub_struct_of(w, name); }

void set_stored_font(TFont& f, int charset, TColor colour, int height, int pitch, int size, int style,
                     const AnsiString& name) {
  f.Charset = static_cast<TFontCharset>(charset);
  f.Color = colour;
  f.Height = height;
  f.Pitch = pitch == 1 ? fpVariable : pitch == 2 ? fpFixed : fpDefault;
  // Height wins over size; size counts only when no height is stored.
  if (size != 0 && height == 0) f.SetSize(size);
  TFontStyles s;
  for (int b = 0; b < 4; ++b)
    if ((style >> b) & 1) s << static_cast<TFontStyle>(b);
  f.Style = s;
  if (!name.IsEmpty()) f.Name = name;
}

}  // namespace mechsim
