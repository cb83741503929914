// Pointer and digital meters: digital voltmeter and ammeter (4, 5), the
// dual-range voltmeter and ammeter (41, 51), galvanometer (52) and
// microammeter (55).
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "circsim/render/paint.h"
#include "circsim/render/renderer.h"

namespace circsim {

namespace {

// A needle angle clamped to the scale; a reading that is not a number rests
// the needle at its zero.
double needle_angle(double theta, double zero) {
  // The test comes before the clamps because both comparisons are false for NaN, which would
  // otherwise pass through to the cosine. An infinite reading also goes to the zero, not to an end
  // stop.
  if (!std::isfinite(theta)) theta = zero;
  if (theta > 150) theta = 150;
  if (theta < 30) theta = 30;
  return theta;
}

// Angles run counter-clockwise from the right, and the sine is subtracted because y grows
// downwards: 150 leans left, 90 points straight up, 30 leans right. The pen's colour is set here
// but not its width, which stays as the canvas has it.
void needle(Paint& p, double x, double y, double theta) {
  const double px = x - 1, py = y + 16, rad = theta * 3.14159265358979323846 / 180;
  p.c.Pen->Color = clRed;
  p.line(px, py, px + 60 * std::cos(rad), py - 60 * std::sin(rad));
}

// The scale's figures printed inside the ticks of a pointer dial, as the
// dial viewer shows them: each figure centred at `radius` from the pivot
// (x - 1, y + 16), at the needle's angle for its place on the scale.
struct Figure {
  const char* text;
  double place;  // 0 at the zero, 1 at full scale
};
void dial_figures(Paint& p, double x, double y, double zero, double span, double radius,
                  std::initializer_list<Figure> figures) {
  TCanvas& c = p.c;
  c.Font->Name = "Arial";
  c.Font->Color = clBlack;
  c.Font->Style = TFontStyles();
  // A negative height asks for the character height. It follows the zoom but stops at 6 pixels:
  // zoom 2 gives 18, zoom 0.5 gives 4 and so 6.
  c.Font->Height = -std::max(6, static_cast<int>(9 * p.v.zoom));
  c.Brush->Style = bsClear;
  for (const Figure& f : figures) {
    // On the dual dial a place of 1/3 gives 143.664 - 35.776 = 107.888 degrees, which at radius 40
    // puts the figure's centre about 12 units left of the pivot and 38 above it.
    const double rad = (zero - f.place * span) * 3.14159265358979323846 / 180;
    const int cx = p.X(x - 1 + radius * std::cos(rad)), cy = p.Y(y + 16 - radius * std::sin(rad));
    const int tw = c.TextWidth(f.text), th = c.TextHeight(f.text);
    c.TextOut(cx - tw / 2, cy - th / 2, f.text);
  }
}
// The dial is symmetric about the vertical: the zero is 90 + 53.664 and full scale falls at 90 -
// 53.664 = 36.336. meter_angle repeats these numbers as literals, so a change has to be made in
// both places or the needle leaves the printed figures.
constexpr double DIAL_ZERO = 143.664, DIAL_SPAN = 107.328;
// Both rows share one set of angles, so one needle position reads on either: the voltmeter's 10 at
// radius 40 lines up with the 2 at radius 29. The zero is printed once, on the outer row.
void dual_meter_figures(Paint& p, int type, double x, double y) {
  if (type == T_DUAL_VOLTMETER) {
    dial_figures(p, x, y, DIAL_ZERO, DIAL_SPAN, 40, {{"0", 0}, {"5", 1 / 3.0}, {"10", 2 / 3.0}, {"15", 1}});
    dial_figures(p, x, y, DIAL_ZERO, DIAL_SPAN, 29, {{"1", 1 / 3.0}, {"2", 2 / 3.0}, {"3", 1}});
  } else {
    dial_figures(p, x, y, DIAL_ZERO, DIAL_SPAN, 40, {{"0", 0}, {"1", 1 / 3.0}, {"2", 2 / 3.0}, {"3", 1}});
    dial_figures(p, x, y, DIAL_ZERO, DIAL_SPAN, 29, {{"0.2", 1 / 3.0}, {"0.4", 2 / 3.0}, {"0.6", 1}});
  }
}

// Circle, letter, leads and ticks of a meter symbol.
void symbol_circle(Paint& p, const TRect& box) {
  p.symbol_pen();
  p.c.Ellipse(box);
}
void symbol_letter(Paint& p, double mx, double my, const AnsiString& s) {
  p.c.Font->Assign(p.w.editor.label5_font);
  p.c.Brush->Style = bsClear;
  p.c.TextOut(p.X(mx), p.Y(my), s);
}

// Non-finite values are caught first, so an infinity reads "0.00" and not "max err". Of the finite
// ones, 0.00005 reads "0.00", 2e10 reads "max err", and the rest get at most four significant
// digits.
AnsiString reading_text(double v) {
  if (!std::isfinite(v) || std::fabs(v) < 0.0001) return "0.00";
  if (std::fabs(v) > 1e10) return "max err";
  return general_number(v, 4);
}

// The black display window and its yellow digits.
void display(Paint& p, double x, double y, const AnsiString& text) {
  TCanvas& c = p.c;
  c.Font->Assign(p.w.editor.label1_font);
  c.Pen->Color = clBlack;
  c.Brush->Color = clBlack;
  c.Brush->Style = bsSolid;
  c.Rectangle(p.R(x - 28, y - 5, x + 28, y + 12));
  c.TextOut(p.X(x - 27), p.Y(y - 4), text);
}

// extent holds half sizes and is indexed by state - 1. The picture sits one unit lower than the
// frame that part_frame draws from the same pair.
TRect picture_box(Paint& p, const FACT_TWO_OBJ& o) {
  const Pair e = pair_at(o.extent, o.state - 1);
  return p.R(double(o.x) - e.x, double(o.y) - e.y + 1, double(o.x) + e.x, double(o.y) + e.y + 1);
}
void part_frame(Paint& p, const FACT_TWO_OBJ& o, int k) {
  if (!p.selected(o.type, k)) return;
  const Pair e = pair_at(o.extent, o.state - 1);
  p.frame(p.R(double(o.x) - e.x, double(o.y) - e.y, double(o.x) + e.x, double(o.y) + e.y));
}

}  // namespace

double meter_angle(const World& w, int type, int k) {
  if (type == T_DUAL_VOLTMETER || type == T_DUAL_AMMETER) {
    const FACT_3_15VBIAO& m = type == T_DUAL_VOLTMETER ? w.fact_3_15vbiao_tab[k] : w.fact_06_3abiao_tab[k];
    // A difference of 3 is full scale; 1.5 gives 143.664 - 53.664 = 90, the middle of the dial.
    if (type == T_DUAL_VOLTMETER) return needle_angle(143.664 - ((m.v_link - m.v_com) / 3) * 107.328, 143.664);
    if (!(m.r1 != 0)) return needle_angle(143.664, 143.664);
    return needle_angle(143.664 - (((m.v_r2 - m.v_com) / m.r1) / 3) * 107.328, 143.664);
  }
  const FACT_TWO_OBJ& o = w.fact_two_obj_tab[k];
  // The zero is in the middle. A positive product of i and p2 raises the angle and swings the
  // needle left; the stop at 150 is reached at about 0.000326 (60 / 183880).
  if (type == T_GALVANOMETER) return needle_angle(90 + o.i * o.p2 * 183880, 90);
  // p2 is rounded to pick the mode, so 1.6 selects 2. A non-finite p2 becomes 0 first, since
  // converting it to int is undefined, and lands in the default.
  switch (static_cast<int>(std::isfinite(o.p2) ? std::trunc(o.p2 + 0.5) : 0)) {
    // Full scale is i = -0.0003: the fraction is then 1 and the angle 144.744 - 107.328 = 37.416.
    case 1: return needle_angle(144.744 - (-o.i * 10000 / 3) * 107.328, 144.744);
    case 2: return needle_angle(144.744 - (-o.i * o.r * 100 / 3) * 107.328, 144.744);
    // Here i is not negated: no current leaves the needle at the left end, and i = 0.02 brings it
    // to about 97.75.
    case 3: return needle_angle(150 - o.i * 22.523 * 116, 150);
    default: return 150;
  }
}

void paint_digital_meter(Paint& p, int k) {
  const FACT_TWO_OBJ& o = p.w.fact_two_obj_tab[k];
  const double x = o.x, y = o.y;
  if (p.symbols()) {
    symbol_circle(p, p.R(x - 11, y + 18, x + 13, y + 42));
    symbol_letter(p, x - 7, y + 18, o.type == T_VOLTMETER ? "V" : "A");
    p.c.Pen->Width = 2;
    p.line(x + 13, y + 30, x + 20, y + 30);
    p.line(x - 13, y + 30, x - 20, y + 30);
    const int ta = pair_at(o.pin_a, 0).x, tb = pair_at(o.pin_b, 0).x;
    p.line(x + ta, y + 28, x + ta, y + 32);
    p.line(x + tb, y + 28, x + tb, y + 32);
    p.c.Pen->Width = 1;
    return;
  }
  p.c.Font->Assign(p.w.editor.label1_font);
  p.stretch(picture_box(p, o), p.w.two_obj_bmp[static_cast<std::size_t>(k)].get());
  part_frame(p, o, k);
  // A voltmeter with va 0 and vb 1.5 reads positive; an ammeter shows i with its sign reversed.
  display(p, x, y, reading_text(o.type == T_VOLTMETER ? o.vb - o.va : -o.i));
}

void paint_galvanometer(Paint& p, int k) {
  const FACT_TWO_OBJ& o = p.w.fact_two_obj_tab[k];
  const double x = o.x, y = o.y;
  if (p.symbols()) {
    symbol_circle(p, p.R(x - 14, y + 36, x + 10, y + 60));
    symbol_letter(p, x - 12, y + 35, "G");
    p.c.Pen->Width = 2;
    p.line(x + 10, y + 49, x + 37, y + 49);
    p.line(x - 14, y + 49, x - 46, y + 49);
    p.line(x - 37, y + 47, x - 37, y + 51);
    p.line(x + 33, y + 47, x + 33, y + 51);
    p.c.Pen->Width = 1;
    return;
  }
  // Slot 0 stands for no picture: in any other state the needle and the selection frame are still
  // drawn, without a dial.
  const int slot = o.state == 1 ? 17 : o.state == 2 ? 18 : 0;
  if (slot) p.stretch(picture_box(p, o), obj_picture(p.w, slot));
  if (slot && obj_picture(p.w, slot)) dial_figures(p, x, y, 90, DIAL_SPAN / 2, 40, {{"-", -1}, {"0", 0}, {"+", 1}});
  needle(p, x, y, meter_angle(p.w, T_GALVANOMETER, k));
  part_frame(p, o, k);
}

void paint_microammeter(Paint& p, int k) {
  const FACT_TWO_OBJ& o = p.w.fact_two_obj_tab[k];
  const double x = o.x, y = o.y;
  // Rounds as meter_angle does, so that dial and needle agree on the mode. The bound keeps the
  // conversion within int; a value beyond it counts as mode 0, which gets neither figures nor
  // needle.
  const int m = std::isfinite(o.p2) && std::fabs(o.p2) < 1e6 ? static_cast<int>(std::trunc(o.p2 + 0.5)) : 0;
  TCanvas& c = p.c;
  if (p.symbols()) {
    symbol_circle(p, p.R(x - 11, y + 38, x + 13, y + 62));
    c.Font->Assign(p.w.editor.label5_font);
    c.Brush->Style = bsClear;
    if (m == 1) {
      c.Font->SetSize(12);
      c.TextOutW(p.X(x - 7), p.Y(y + 38), u"\u03bcA");
    } else if (m == 2) {
      c.Font->SetSize(10);
      c.TextOut(p.X(x - 7), p.Y(y + 38), "mV");
    } else if (m == 3) {
      c.TextOutW(p.X(x - 7), p.Y(y + 38), u"\u03a9");
    }
    c.Pen->Width = 2;
    p.line(x + 13, y + 50, x + 36, y + 50);
    p.line(x - 11, y + 50, x - 38, y + 50);
    const int ta = pair_at(o.pin_a, 0).x, tb = pair_at(o.pin_b, 0).x;
    p.line(x + ta, y + 48, x + ta, y + 52);
    p.line(x + tb, y + 48, x + tb, y + 52);
    c.Pen->Width = 1;
    return;
  }
  const Pair e = pair_at(o.extent, 0);
  p.stretch(p.R(x - e.x, y - e.y + 1, x + e.x, y + e.y + 1), p.w.two_obj_bmp[static_cast<std::size_t>(k)].get());
  if (m >= 1 && m <= 3) {
    // One row for each mode, taken as m - 1, hence the guard above. The offsets place a text's
    // top-left corner in model units. The third row runs backwards, with 0 at the right, where a
    // larger current takes the needle.
    static constexpr struct {
      const char* text;
      int dx, dy;
    } scales[3][4] = {
        {{"0", -52, -26}, {"100", -24, -47}, {"200", 13, -47}, {"300", 42, -26}},
        {{"0", -52, -26}, {"10", -22, -47}, {"20", 15, -47}, {"30", 46, -26}},
        {{"500", -55, -26}, {"40", -22, -47}, {"10", 16, -47}, {"0", 47, -26}},
    };
    c.Brush->Style = bsClear;
    c.Font->Assign(p.w.editor.label1_font);
    c.Font->Color = clBlack;
    c.Font->SetSize(7);
    for (const auto& s : scales[m - 1]) c.TextOut(p.X(x + s.dx), p.Y(y + s.dy), s.text);
    c.Font->SetSize(16);
    c.Font->Style << fsBold;
    const AnsiString face = p.w.editor.label1_font.Name;
    if (m == 1) {
      // Measured after the size is set to 16, because text_out_w uses a font of its own and is
      // told its height by this value.
      const int h = std::abs(c.TextHeight("AAA"));
      text_out_w(c, p.X(x - 12), p.Y(y - 16), u"\u03bcA", 2, h, 700, clBlack, TRANSPARENT, clBlack, face);
    } else if (m == 2) {
      c.TextOut(p.X(x - 12), p.Y(y - 16), "mV");
    } else {
      const int h = c.TextHeight("A");
      text_out_w(c, p.X(x - 10), p.Y(y - 16), u"\u03a9", 1, h, 700, clBlack, TRANSPARENT, clBlack, face);
    }
    needle(p, x, y, meter_angle(p.w, T_MILLIAMMETER, k));
  }
  part_frame(p, o, k);
}

void paint_dual_meters(Paint& p) {
  for (int type : {T_DUAL_VOLTMETER, T_DUAL_AMMETER}) {
    const auto& tab = type == T_DUAL_VOLTMETER ? p.w.fact_3_15vbiao_tab : p.w.fact_06_3abiao_tab;
    // The first record with state 0 ends the walk, so the records in use have to be packed from
    // index 0.
    for (int k = 0; k < METER_CAP && tab[k].state != 0; ++k) {
      const FACT_3_15VBIAO& m = tab[k];
      const double x = m.x, y = m.y;
      if (p.symbols()) {
        symbol_circle(p, p.R(x - 27, y + 36, x - 3, y + 60));
        symbol_letter(p, x - 23, type == T_DUAL_VOLTMETER ? y + 36 : y + 34, type == T_DUAL_VOLTMETER ? "V" : "A");
        p.c.Pen->Width = 2;
        p.line(x - 3, y + 49, x + 40, y + 49);
        p.line(x - 27, y + 49, x - 43, y + 49);
        for (int tx : {-37, 7, 33}) p.line(x + tx, y + 47, x + tx, y + 51);
        p.c.Pen->Width = 1;
        continue;
      }
      // States 1 and 2 select slots 13 and 14 for the voltmeter, 15 and 16 for the ammeter, in the
      // order of PART_FILES.
      const int base = type == T_DUAL_VOLTMETER ? 13 : 15;
      if (m.state == 1 || m.state == 2)
        p.stretch(p.R(x - 60, y - 54, x + 60, y + 54), obj_picture(p.w, base + m.state - 1));
      if (obj_picture(p.w, base + m.state - 1)) dual_meter_figures(p, type, x, y);
      needle(p, x, y, meter_angle(p.w, type, k));
      if (p.selected(type, k)) p.frame(p.R(x - 60, y - 54, x + 60, y + 54));
      p.c.Pen->Width = 1;
      for (const TermDesc* t : {&m.t_com, &m.t_r1, &m.t_r2}) p.terminal_disc(x + t->dx, y + t->dy);
    }
  }
}

}  // namespace circsim
