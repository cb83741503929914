// The rotating machines: AC generator, DC generator and DC motor. Each draw
// first turns the rotor by the real time since its slot was last drawn.
#include <cmath>
#include <numbers>
#include <vector>

#include "circsim/engine/apparatus.h"
#include "circsim/engine/apparatus_draw.h"
#include "circsim/ports/editor_state.h"
#include "platform/win/clock.h"

namespace circsim {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double TWO_PI = 2 * std::numbers::pi;

// angle += elapsed ms * rate * 0.04 * 0.02; set to 0 at 2 pi. Turning
// backward it comes round below 0 to just under 2 pi, so that the angle
// stays within one turn and the coil's halves change places as it turns.
void turn_by_rate(FACT_TWO_OBJ& p, std::int32_t& last_clock) {
  const int now = clock_ms();
  // The factor is 0.0008 radians per millisecond for each unit of p4: at p4 = 1, 100 ms turn the
  // rotor by 0.08, and a full turn takes about 7.9 s.
  p.p2 = p.p2 + static_cast<double>(now - last_clock) * p.p4 * 0.04 * 0.02;
  if (p.p2 >= TWO_PI) p.p2 = 0;
  if (p.p2 < 0) {
    // fmod keeps the sign, so the sum ends up within one turn: -7 leaves -0.717 and becomes 5.566.
    // A tiny negative angle can round up to 2 pi itself, which the next line sets to 0.
    p.p2 = std::fmod(p.p2, TWO_PI) + TWO_PI;
    if (!(p.p2 < TWO_PI)) p.p2 = 0;
  }
  last_clock = clock_ms();
}

// The centre of the machine and the direction in which the coil stands out from its axis. One coil
// half lies along (ux, uy), the other opposite.
struct Rotor {
  double x, y;
  double ux, uy;  // (cos angle, sin angle)
};

// The fixed geometry of the three machines, in model units.
void draw_poles_axis(TCanvas& c, const View& v, const World& w, const FACT_TWO_OBJ& p, bool north) {
  const Pair e = p.extent[0];
  // Each call draws one pole. The machines draw the north pole before the coil and the south pole
  // after it, so that the south pole covers the coil where they overlap.
  if (north) {
    draw_picture(c, v, w, BMP_POLE_N, p.x - e.x, p.y - e.y);
    return;
  }
  draw_picture(c, v, w, BMP_POLE_S, p.x + 18, p.y - e.y + 1);
}

void draw_axis(TCanvas& c, const View& v, const FACT_TWO_OBJ& p) {
  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Pen->Mode = pmCopy;
  // Dashed pen styles need a width of 1, set above; a wider pen would draw a solid line. The line
  // passes through the part's centre, and the slip rings and the commutator are centred on it too.
  c.Pen->Style = psDashDot;
  c.Brush->Color = clWhite;
  c.Brush->Style = bsSolid;
  c.MoveTo(v.X(p.x - 88), v.Y(p.y + 108));
  c.LineTo(v.X(p.x + 33), v.Y(p.y - 40.5));
  c.Pen->Style = psSolid;
}

void polyline(TCanvas& c, const std::vector<TPoint>& pts) { c.Polyline(pts); }

void draw_leads(TCanvas& c, const std::vector<std::vector<TPoint>>& leads) {
  c.Pen->Style = psSolid;
  c.Pen->Width = 2;
  for (const auto& l : leads) polyline(c, l);
  // Leads are 2 pixels wide at any zoom; the width goes back to 1 for the drawing that follows.
  c.Pen->Width = 1;
}

void draw_terminal_discs(TCanvas& c, const View& v, const World& w, const FACT_TWO_OBJ& p) {
  // The discs belong to display mode 0, which is why pin pair 0 is read directly. The pen and
  // brush colours are saved, as the caller goes on drawing with them.
  if (w.display_mode != 0) return;
  const TColor pen = c.Pen->Color, brush = c.Brush->Color;
  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Brush->Color = clYellow;
  c.Brush->Style = bsSolid;
  draw_circle(c, v, p.x + p.pin_a[0].x, p.y + p.pin_a[0].y, 3);
  draw_circle(c, v, p.x + p.pin_b[0].x, p.y + p.pin_b[0].y, 3);
  c.Pen->Color = pen;
  c.Brush->Color = brush;
}

// A coil half: drawn wide in its colour, then thin in its light colour.
void draw_half(TCanvas& c, const std::vector<TPoint>& pts, TColor wide, TColor thin) {
  // The order matters: the thin light line lies on the middle of the wide one and would vanish
  // beneath it if drawn first.
  c.Pen->Style = psSolid;
  c.Pen->Color = wide;
  c.Pen->Width = 3;
  polyline(c, pts);
  c.Pen->Color = thin;
  c.Pen->Width = 1;
  polyline(c, pts);
}

// Gives one half of the coil as a path of five points: from the ring or commutator at (sx, sy) to
// the coil's near end, out to 40 units from the axis, along the coil to its far end and back to
// the axis. Both halves end in the same point and so join there. At angle 0 with sign 1, s_len 9
// and the centre at (0, 0), the path from (-52.8, 64.8) runs (-43.8, 64.8), (-8.6, 21.6), (22.4,
// 21.6), (57.6, -21.6), (17.6, -21.6).
std::vector<TPoint> coil_half(const View& v, const Rotor& r, double sx, double sy, double s_len, double sign) {
  const double x = r.x, y = r.y;
  const double a1x = x - 17.6, a1y = y + 21.6, a2x = x + 17.6, a2y = y - 21.6;
  const double k = sign;
  return {v.Pt(sx + k * s_len * r.ux, sy + k * s_len * r.uy), v.Pt(a1x + k * s_len * r.ux, a1y + k * s_len * r.uy),
          v.Pt(a1x + k * 40 * r.ux, a1y + k * 40 * r.uy), v.Pt(a2x + k * 40 * r.ux, a2y + k * 40 * r.uy),
          v.P(a2x, a2y)};
}

// The EMF arrow of coil half 1 or 2 for the relative EMF E / D.
void draw_emf_arrow(TCanvas& c, const View& v, const Rotor& r, int half, double e, double amplitude) {
  if (e >= -1e-8 && e <= 1e-8) return;
  double d = std::fabs(amplitude);
  if (d < 1e-8) d = 1e-8;
  // The arrow's length follows e as a share of the amplitude; the absolute value leaves its
  // direction to the sign of e alone. The floor of 1e-8 above avoids a division by zero.
  const double n = e / d;
  const double ax = 31.9 * n, ay = 39.15 * n;
  // The two halves get opposite arrows, so that the EMF runs round the loop. For a full positive
  // e, half 1 goes from (-16.5, 20.25) to (15.4, -18.9) and half 2 from (16.5, -20.25) to (-15.4,
  // 18.9), each shifted 40 units along its own side.
  const bool forward = (half == 1) == (e > 1e-8);  // tail at (x - 16.5, y + 20.25)
  const double sign = half == 1 ? 1 : -1;
  const double tx = r.x + (forward ? -16.5 : 16.5) + sign * 40 * r.ux;
  const double ty = r.y + (forward ? 20.25 : -20.25) + sign * 40 * r.uy;
  const double px = tx + sign * ax, py = ty - sign * ay;
  const double h1x = forward ? -10 : 10, h1y = forward ? 6 : -6;
  const double h2x = forward ? -4 : 4, h2y = forward ? 11 : -11;
  c.Pen->Color = clBlack;
  c.Pen->Width = 2;
  c.Pen->Style = psSolid;
  const TPoint tip = v.Pt(px, py);
  const TPoint tail = v.Pt(tx, ty);
  c.MoveTo(tail.x, tail.y);
  c.LineTo(tip.x, tip.y);
  const TPoint a = v.Pt(px + h1x, py + h1y), b = v.Pt(px + h2x, py + h2y);
  c.MoveTo(tip.x, tip.y);
  c.LineTo(a.x, a.y);
  c.MoveTo(tip.x, tip.y);
  c.LineTo(b.x, b.y);
  c.Pen->Width = 1;
}

void draw_slip_ring(TCanvas& c, const View& v, double cx, double cy, double radius, TColor fill) {
  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Pen->Mode = pmCopy;
  c.Brush->Style = bsSolid;
  c.Brush->Color = fill;
  draw_circle(c, v, cx, cy, radius);
}

// The DC machines: brushes, coil from the commutator, two-segment commutator.
void draw_dc_machine(TCanvas& c, const World& w, const FACT_TWO_OBJ& p, bool arrows) {
  const View v(w.editor);
  const double x = p.x, y = p.y, angle = p.p2;
  const Rotor r{x, y, std::cos(angle), std::sin(angle)};
  const double cx = x - 52.8, cy = y + 64.8;
  // The pieces are painted from back to front, with the south pole last, so a changed order
  // changes what hides what.
  draw_poles_axis(c, v, w, p, true);
  draw_axis(c, v, p);
  draw_leads(c, {{v.P(x - 46.8, y + 64.8), v.P(x - 38.8, y + 72.8), v.P(x + 3.2, y + 72.8)},
                 {v.P(x - 58.8, y + 64.8), v.P(x - 66.8, y + 72.8), v.P(x - 66.8, y + 94.4), v.P(x - 53.4, y + 94.4),
                  v.P(x - 11.4, y + 94.4)}});
  draw_terminal_discs(c, v, w, p);
  // The coil's own alternating EMF: the arrows turn every half turn.
  const double amplitude = 0.1 * p.p3 * p.p4;
  // This is computed afresh instead of read from p.emf, since the branch build gives the DC
  // generator an EMF from the absolute sine, whose sign does not change with the angle. At angle 0
  // it is minus the amplitude, at pi / 2 it is 0.
  const double e = 0.1 * p.p3 * p.p4 * std::sin(angle - PI / 2);
  draw_half(c, coil_half(v, r, cx, cy, 9, 1), RGB(200, 50, 50), RGB(250, 150, 150));
  if (arrows && p.show_label == 1) draw_emf_arrow(c, v, r, 1, e, amplitude);
  draw_half(c, coil_half(v, r, cx, cy, 9, -1), RGB(50, 50, 180), RGB(170, 170, 250));
  if (arrows && p.show_label == 1) draw_emf_arrow(c, v, r, 2, e, amplitude);
  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Pen->Mode = pmCopy;
  c.Brush->Style = bsSolid;
  // Pie takes just the direction of these two points from the centre; putting them 1000 units out
  // keeps pixel rounding from tilting the cut. The cut stands at right angles to the coil, so each
  // segment faces its own half: at angle 0 the first pie fills the right side, where the red half
  // starts.
  const TPoint plus = v.Pt(cx + 1000 * std::cos(angle + PI / 2), cy + 1000 * std::sin(angle + PI / 2));
  const TPoint minus = v.Pt(cx - 1000 * std::cos(angle + PI / 2), cy - 1000 * std::sin(angle + PI / 2));
  const int l = v.X(cx - 9), t = v.Y(cy - 9), rr = v.X(cx + 9), b = v.Y(cy + 9);
  c.Brush->Color = RGB(250, 120, 120);
  c.Pie(l, t, rr, b, plus.x, plus.y, minus.x, minus.y);
  c.Brush->Color = RGB(120, 120, 250);
  c.Pie(l, t, rr, b, minus.x, minus.y, plus.x, plus.y);
  draw_poles_axis(c, v, w, p, false);
}

void draw_selected(TCanvas& c, const World& w, const FACT_TWO_OBJ& p, int slot) {
  const EditorState& ed = w.editor;
  // The type is compared as well, because other types have tables of their own and the same slot
  // number can mean another part there.
  if (ed.sel_type == p.type && ed.sel_index == slot) draw_selection(c, View(ed), p, half_extent(p));
}

}  // namespace

void Draw_JLFDJ(World& w, int slot) {
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(slot)];
  turn_by_rate(p, w.jlfdj_last_clock[static_cast<std::size_t>(slot)]);
  TCanvas* cv = w.editor.canvas;
  if (!cv) return;
  TCanvas& c = *cv;
  const View v(w.editor);
  const double x = p.x, y = p.y, angle = p.p2;
  const Rotor r{x, y, std::cos(angle), std::sin(angle)};
  const double r1x = x - 48.4, r1y = y + 59.4, r2x = x - 70.4, r2y = y + 86.4;
  draw_poles_axis(c, v, w, p, true);
  draw_axis(c, v, p);
  draw_leads(c, {{v.P(x - 42.4, y + 59.4), v.P(x - 34.4, y + 67.4), v.P(x + 7.6, y + 67.4)},
                 {v.P(x - 61.4, y + 86.4), v.P(x - 53.4, y + 94.4), v.P(x - 11.4, y + 94.4)}});
  draw_terminal_discs(c, v, w, p);
  const double amplitude = 0.1 * p.p3 * p.p4;
  draw_half(c, coil_half(v, r, r1x, r1y, 6, 1), RGB(200, 50, 50), RGB(250, 150, 150));
  // p.emf is the value of the last branch build, worked out from the angle p2 had then, while the
  // coil is drawn at its new angle.
  if (p.show_label == 1) draw_emf_arrow(c, v, r, 1, p.emf, amplitude);
  // In the first half turn the small ring is drawn before the second coil half and lies beneath
  // it; in the other half turn it is drawn afterwards and lies on top. This makes the coil's lead
  // seem to pass in front of the ring and then behind it.
  if (angle < PI) draw_slip_ring(c, v, r1x, r1y, 6, RGB(250, 100, 100));
  draw_half(c, coil_half(v, r, r2x, r2y, 9, -1), RGB(50, 50, 180), RGB(170, 170, 250));
  if (p.show_label == 1) draw_emf_arrow(c, v, r, 2, p.emf, amplitude);
  if (angle >= PI) draw_slip_ring(c, v, r1x, r1y, 6, RGB(250, 100, 100));
  draw_slip_ring(c, v, r2x, r2y, 9, RGB(120, 120, 250));
  draw_poles_axis(c, v, w, p, false);
  draw_selected(c, w, p, slot);
}

void Draw_ZLFDJ(World& w, int slot) {
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(slot)];
  turn_by_rate(p, w.zlfdj_last_clock[static_cast<std::size_t>(slot)]);
  if (TCanvas* c = w.editor.canvas) {
    draw_dc_machine(*c, w, p, true);
    draw_selected(*c, w, p, slot);
  }
}

void Draw_ZLDDJ(World& w, int slot) {
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(slot)];
  // The motor turns by its solved current, limited to 10 either way, and p4 takes that speed.
  double speed = p.i;
  if (speed > 10) speed = 10;
  if (!(speed >= -10)) speed = -10;  // also when the current is not a number
  p.p4 = speed;
  std::int32_t& last = w.zlddj_last_clock[static_cast<std::size_t>(slot)];
  // A step of 0.05 radians per unit of speed is taken at most every 100 ms, however much longer
  // the pause was: a current of 2 turns the rotor by 0.1, and the limit of 10 by 0.5.
  if (clock_ms() - last >= 100) {
    p.p2 = p.p2 + speed * 0.05;
    if (p.p2 >= TWO_PI) p.p2 = 0;
    last = clock_ms();
  }
  if (TCanvas* c = w.editor.canvas) {
    draw_dc_machine(*c, w, p, false);
    draw_selected(*c, w, p, slot);
  }
}

}  // namespace circsim
