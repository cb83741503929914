// Digital ohmmeter (53), multimeter (54), water-level gauge (84) and
// thermometer (85).
#include <cmath>
#include <numbers>

#include "circsim/render/paint.h"
#include "circsim/render/renderer.h"

namespace circsim {

namespace {

// Centre and half sizes of a part in model units.
struct Box {
  double x, y, hw, hh;
};
Box box_of(const FACT_TWO_OBJ& o) {
  const Pair e = pair_at(o.extent, o.state - 1);
  return {double(o.x), double(o.y), double(e.x), double(e.y)};
}
void picture(Paint& p, int k, const Box& b) {
  p.stretch(p.R(b.x - b.hw, b.y - b.hh + 1, b.x + b.hw, b.y + b.hh + 1), p.w.two_obj_bmp[std::size_t(k)].get());
}
void frame(Paint& p, int type, int k, const Box& b) {
  if (p.selected(type, k)) p.frame(p.R(b.x - b.hw, b.y - b.hh, b.x + b.hw, b.y + b.hh));
}

}  // namespace

void paint_ohmmeter(Paint& p, int k) {
  const FACT_TWO_OBJ& o = p.w.fact_two_obj_tab[k];
  const Box b = box_of(o);
  const double x = b.x, y = b.y;
  TCanvas& c = p.c;
  // The symbol is complete in itself: this branch returns before the picture, the reading and the
  // selection frame.
  if (p.symbols()) {
    p.symbol_pen();
    c.Ellipse(p.R(x - 11, y + 18, x + 13, y + 42));
    c.Brush->Style = bsClear;
    c.Font->Assign(p.w.editor.label5_font);
    c.TextOutW(p.X(x - 11), p.Y(y + 18), u"\u03a9");
    c.Pen->Width = 2;
    p.line(x + 13, y + 30, x + 20, y + 30);
    p.line(x - 13, y + 30, x - 20, y + 30);
    // The small end marks follow the pins' x offsets in entry 0.
    const int ta = pair_at(o.pin_a, 0).x, tb = pair_at(o.pin_b, 0).x;
    p.line(x + ta, y + 28, x + ta, y + 32);
    p.line(x + tb, y + 28, x + tb, y + 32);
    c.Pen->Width = 1;
    return;
  }
  picture(p, k, b);
  frame(p, T_OHMMETER, k, b);
  // For a current of at least 1e-10 this is 1 / i - 10: a current of 0.01 reads 90, and 0.1 reads
  // 0.
  const double r = o.i >= 1e-10 ? (1 - 10 * std::fabs(o.i)) / std::fabs(o.i) : 1e10;
  AnsiString text;
  if (!std::isfinite(r) || std::fabs(r) < 0.00001) text = "0.00";
  else if (std::fabs(r) > 1e10) text = "max";
  else text = general_number(std::fabs(r), 3);
  c.Font->Assign(p.w.editor.label1_font);
  c.Pen->Color = clBlack;
  c.Brush->Color = clBlack;
  c.Brush->Style = bsSolid;
  // The black field is laid over the picture first, then the figure on top of it.
  c.Rectangle(p.R(x - 28, y - 5, x + 28, y + 12));
  c.TextOut(p.X(x - 27), p.Y(y - 4), text);
}

// The multimeter's needle angle by its selector position.
double multimeter_angle(const FACT_TWO_OBJ& o) {
  // Rounds to the nearest position, 2.6 to 3. The range is tested first because casting a huge or
  // non-finite double to int is undefined; such a value becomes -1 and gives no deflection.
  const int pos = std::isfinite(o.p2) && std::fabs(o.p2) < 1e6 ? static_cast<int>(std::trunc(o.p2 + 0.5)) : -1;
  double d = 0;
  // d is the deflection in degrees, and each factor sets what makes 90 of them. In position 3 that
  // takes 10 V, in position 4 it takes 50 V and in position 5 it takes 250 V.
  switch (pos) {
    case 0: d = o.i * 148 * 90; break;
    case 1: d = o.i * 14.8 * 90; break;
    case 2: d = o.i * 10 * 90; break;
    case 3: d = (o.va - o.vb) * 0.1 * 90; break;
    case 4: d = (o.va - o.vb) * 0.02 * 90; break;
    case 5: d = (o.va - o.vb) * 0.004 * 90; break;
    case 7: d = o.i * 1480 * 90; break;
    default: d = 0; break;
  }
  // The needle rests at 135 and swings down in angle: 5 V in position 3 gives 135 - 45 = 90,
  // straight up. The limits 40 and 140 stop it just past both ends and keep it away from 0 and
  // 180, where the tangent used for drawing would be zero.
  double th = 135 - d;
  if (!std::isfinite(th)) th = 135;
  if (th > 140) th = 140;
  if (th < 40) th = 40;
  return th;
}

void paint_multimeter(Paint& p, int k) {
  const FACT_TWO_OBJ& o = p.w.fact_two_obj_tab[k];
  const Box b = box_of(o);
  const double x = b.x, y = b.y;
  TCanvas& c = p.c;
  picture(p, k, b);
  // The selector's pointer: a thin triangle across the knob.
  c.Pen->Color = TColor(0x00000064);
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  // One position is an eighth of a turn.
  const double phi = std::isfinite(o.p2) ? o.p2 * 2 * std::numbers::pi * 0.125 : 0;
  auto K = [&](double a, double& kx, double& ky) {
    kx = x - 12 + 36 * std::cos(a);
    ky = y + 85 + 36 * std::sin(a);
  };
  const double half = std::numbers::pi / 2;
  double ax, ay, b1x, b1y, b2x, b2y;
  // The tip lies opposite the short base, whose corners are 0.2 radians to either side. In
  // position 0 the tip is straight above the knob's centre, at y + 49.
  K(phi + half + std::numbers::pi, ax, ay);
  K(phi + 0.2 + half, b1x, b1y);
  K(phi - 0.2 + half, b2x, b2y);
  p.line(ax, ay, b1x, b1y);
  p.line(ax, ay, b2x, b2y);
  p.line(b1x, b1y, b2x, b2y);
  // The needle, the part of its ray inside the dial window.
  const double th = multimeter_angle(o) * std::numbers::pi / 180;
  c.Pen->Width = 1;
  c.Pen->Color = clRed;
  // The pivot is at (x - 12, y + 32) and the far end 180 from it. The near end is where the ray
  // crosses y - 28, 60 above the pivot: at 135 degrees the line runs from (x - 72, y - 28) to (x -
  // 139, y - 95).
  const int cs = static_cast<int>(180 * std::cos(th)), sn = static_cast<int>(180 * std::sin(th));
  p.line(x - 12 + 60 / std::tan(th), y - 28, x - 12 + cs, y + 32 - sn);
  frame(p, T_MULTIMETER, k, b);
}

void paint_level_gauge(Paint& p, int k) {
  const FACT_TWO_OBJ& o = p.w.fact_two_obj_tab[k];
  const Box b = box_of(o);
  TCanvas& c = p.c;
  // A non-finite or huge level is tamed before it becomes a canvas coordinate.
  const double level = std::isfinite(o.p3) ? std::clamp(o.p3, -1e6, 1e6) : 0;
  const TColor brush = c.Brush->Color;
  c.Brush->Color = TColor(0x00F7B6A8);
  c.Brush->Style = bsSolid;
  // The bottom is fixed at 71 and level moves the top, so a smaller level means more water: 0
  // gives a column 70 high, -50 one of 120. It is filled before the picture, which then lies over
  // it.
  c.FillRect(p.R(b.x - b.hw + 2, b.y + level + 1, b.x - b.hw + 102, b.y + 71));
  c.Brush->Color = brush;
  picture(p, k, b);
  p.stretch(p.R(b.x - b.hw + 2, b.y - b.hh + 11, b.x + b.hw - 2, b.y + b.hh - 11), obj_picture(p.w, 49));
  frame(p, T_LEVEL_GAUGE, k, b);
}

void paint_thermometer(Paint& p, int k) {
  const FACT_TWO_OBJ& o = p.w.fact_two_obj_tab[k];
  const Box b = box_of(o);
  TCanvas& c = p.c;
  const double level = std::isfinite(o.p3) ? std::clamp(o.p3, -1e6, 1e6) : 0;
  const TColor brush = c.Brush->Color;
  c.Brush->Color = clBlack;
  c.Brush->Style = bsSolid;
  // Works like the level gauge with a narrower column: level 0 fills 92 units, and lower values
  // make it taller.
  c.FillRect(p.R(b.x - 21, b.y + level + 1, b.x - 7, b.y + 93));
  c.Brush->Color = brush;
  picture(p, k, b);
  frame(p, T_THERMOMETER, k, b);
}

}  // namespace circsim
