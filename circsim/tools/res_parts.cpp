// The data-file maker: the part pictures of obj_bmp slots 2..50 and the
// lamp's bulbs.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "circsim/tools/res_drawing.h"

namespace res {

// ---- the part pictures of obj_bmp slots 2..50 ---------------------------------
// Each is twice its part's half extent, so that it is drawn 1 : 1 at zoom 1
// with the terminals (brass posts) where the part's offsets put them.

struct Pic {
  TBitmap b;
  int cx, cy;  // the part's centre in the picture
  Pic(int w, int h) : b(w, h), cx(w / 2), cy(h / 2) { fill(b, clWhite); }
  TCanvas& c() { return *b.Canvas; }
  void ln(int x0, int y0, int x1, int y1, TColor col, int width) {
    pen(b, col, width);
    line(b, cx + x0, cy + y0, cx + x1, cy + y1);
  }
  void box(int l, int t, int r, int bo, TColor fillc, TColor edge) {
    pen(b, edge, 1);
    c().Brush->Style = bsSolid;
    c().Brush->Color = fillc;
    c().Rectangle(cx + l, cy + t, cx + r, cy + bo);
  }
  void disc(int x, int y, int r, TColor fillc, TColor edge) {
    pen(b, edge, 1);
    c().Brush->Style = bsSolid;
    c().Brush->Color = fillc;
    c().Ellipse(cx + x - r, cy + y - r, cx + x + r + 1, cy + y + r + 1);
  }
  void post(int x, int y) { disc(x, y, 4, RGB(205, 160, 60), RGB(120, 80, 20)); }
  void text(int x, int y, const char* t, TColor col, int height) {
    c().Brush->Style = bsClear;
    c().Font->Name = "Arial";
    c().Font->Height = -height;
    c().Font->Color = col;
    c().TextOut(cx + x, cy + y, t);
  }
  void save_as(const std::string& path) { save(b, path); }
};

// A part picture is drawn transparent in the colour of its bottom-left
// pixel: a body that reaches that corner leaves the pixel white, or the
// body's own edge colour would vanish from the canvas.
void white_corner(TBitmap& b) { b.Canvas->Pixels[0][b.Height() - 1] = clWhite; }

void resistor_pic(const std::string& path) {
  Pic p(58, 20);
  p.ln(-29, 0, 29, 0, RGB(150, 150, 150), 2);
  // One picture stands for every resistance the dialog gives: the body
  // carries no colour bands, which would read as a value of their own (the
  // value is the label's).
  p.box(-16, -6, 16, 6, RGB(225, 200, 150), RGB(140, 100, 50));
  p.post(-26, 0), p.post(26, 0);
  p.save_as(path);
}

void rheostat_pic(const std::string& path) {
  Pic p(192, 68);
  // The slider's contact (the middle of its picture) runs from -46 at the
  // left stop to 47 at the right one: the winding spans just that, so at a
  // stop the slider stands on the winding's end, and the two brackets that
  // hold the rod are the stops the slider's sides meet.
  const TColor winding = RGB(170, 110, 40);
  p.box(-90, 10, 90, 30, RGB(120, 90, 60), DARK);                  // base
  p.box(-52, -8, 53, 12, RGB(240, 230, 210), RGB(150, 130, 100));  // ceramic tube
  pen(p.b, winding, 1);
  for (int x = -46; x + 2 <= 47; x += 3) line(p.b, p.cx + x, p.cy - 8, p.cx + x + 2, p.cy + 12);
  p.ln(-46, 11, -46, 16, winding, 2), p.ln(47, 11, 48, 16, winding, 2);  // the winding's ends to the posts
  p.ln(-94, -23, 95, -23, RGB(100, 100, 110), 4);                        // slider rod
  p.box(-63, -28, -53, 14, RGB(90, 90, 90), DARK);
  p.box(54, -28, 64, 14, RGB(90, 90, 90), DARK);
  p.post(-94, -23), p.post(95, -23), p.post(-46, 19), p.post(48, 19);
  p.save_as(path);
}

void slider_pic(const std::string& path) {
  Pic p(14, 21);
  p.box(-7, -10, 7, 11, RGB(70, 70, 80), clBlack);
  p.box(-4, -7, 4, 3, RGB(180, 180, 190), RGB(70, 70, 80));
  white_corner(p.b);
  p.save_as(path);
}

void wire_pic(const std::string& path) {
  Pic p(70, 22);
  p.box(-33, -6, 33, 6, RGB(120, 90, 60), DARK);
  p.ln(-30, 1, 30, 1, RGB(190, 150, 90), 2);
  p.post(-28, 1), p.post(27, 1);
  p.save_as(path);
}

void res_box_pic(const std::string& path) {
  Pic p(86, 64);
  p.box(-42, -31, 42, 31, RGB(110, 70, 40), DARK);
  p.box(-34, -26, 34, 26, RGB(30, 30, 30), DARK);
  for (int k = 0; k < 4; ++k) {
    const int x = -22 + 15 * k;
    p.disc(x, -8, 6, RGB(230, 230, 230), DARK);
    p.ln(x, -8, x + 4, -12, clBlack, 1);
    p.disc(x, 12, 6, RGB(230, 230, 230), DARK);
    p.ln(x, 12, x - 4, 8, clBlack, 1);
  }
  p.post(-39, -14), p.post(-39, 16);
  p.save_as(path);
}

// `cells` places of a cell across the picture. A pack (`pack`), whose number
// of cells its dialog sets, shows a cell in the first and the last place and
// dots between them, as the circuit symbol of a battery of cells does: a
// picture counting cells would contradict every other count.
void cell_pic(const std::string& path, int w, int h, int cells, TColor body, Pair a, Pair bb, bool pack = false) {
  Pic p(w, h);
  const int cw = (w - 8) / cells;
  for (int k = 0; k < cells; ++k) {
    const int l = -w / 2 + 4 + k * cw;
    if (pack && k > 0 && k < cells - 1) continue;
    p.box(l, -h / 2 + 6, l + cw - 3, h / 2 - 4, body, DARK);
    p.box(l + cw - 3, -4, l + cw, 4, RGB(200, 200, 200), DARK);
  }
  if (pack) {
    const int from = -w / 2 + 4 + cw, to = -w / 2 + 4 + (cells - 1) * cw;
    p.ln(from, 0, from + 4, 0, DARK, 2), p.ln(to - 4, 0, to, 0, DARK, 2);
    for (int k = 1; k <= 3; ++k) p.disc(from + (to - from) * k / 4, 0, 2, DARK, DARK);
  }
  // "+" on the side of terminal b: the solver's, the symbol's and the meters' positive end.
  p.text(w / 2 - 16, -h / 2 + 6, "+", clWhite, 10);
  p.post(a.x, a.y), p.post(bb.x, bb.y);
  p.save_as(path);
}

void box_pic(const std::string& path, int w, int h, TColor body, const char* label, Pair a, Pair bb, TColor ta,
             TColor tb) {
  Pic p(w, h);
  p.box(-w / 2 + 2, -h / 2 + 6, w / 2 - 2, h / 2 - 2, body, DARK);
  if (*label != 0) p.text(-w / 2 + 8, -h / 2 + 10, label, clWhite, 12);
  p.disc(a.x, a.y, 5, ta, DARK), p.disc(bb.x, bb.y, 5, tb, DARK);
  p.save_as(path);
}

// The divisions of a pointer dial: the needle's angle at the zero and its
// sweep to full scale (degrees), in so many divisions, every `major`-th one
// longer (none when 0).
struct Scale {
  double zero, span;
  int divisions, major;
};
// The galvanometer's: ten divisions over the needle's whole swing, the
// middle one upright at its zero.
constexpr Scale WHOLE_SWING{150, 120, 10, 0};
// The dual-range meters' and the microammeter's, whose needles turn 107.328
// degrees from 143.664 (144.744) to full scale: fifteen divisions, so that
// the figures the canvas prints at a third, two thirds and the whole of the
// sweep stand at the fifth, tenth and fifteenth.
constexpr Scale DUAL_RANGE{143.664, 107.328, 15, 5}, MICROAMPERES{144.744, 107.328, 15, 5};

// A pointer meter's face: case, white dial, scale arc with ticks, terminals.
// `side`: the width of the frame left and right of the dial's window.
void dial_pic(const std::string& path, int w, int h, const char* unit, std::vector<Pair> posts,
              const std::vector<const char*>& marks, const Scale& scale, int side = 7) {
  Pic p(w, h);
  p.box(-w / 2 + 1, -h / 2 + 1, w / 2 - 1, h / 2 - 1, RGB(60, 60, 70), clBlack);
  p.box(-w / 2 + side, -h / 2 + 7, w / 2 - side, h / 2 - 24, clWhite, DARK);
  pen(p.b, clBlack, 1);
  for (int k = 0; k <= scale.divisions; ++k) {
    const double a = (scale.zero - scale.span * k / scale.divisions) * std::numbers::pi / 180;
    const int r0 = scale.major > 0 && k % scale.major == 0 ? 47 : 50;
    const int x0 = p.cx - 1 + static_cast<int>(r0 * std::cos(a)), y0 = p.cy + 16 - static_cast<int>(r0 * std::sin(a));
    const int x1 = p.cx - 1 + static_cast<int>(56 * std::cos(a)), y1 = p.cy + 16 - static_cast<int>(56 * std::sin(a));
    line(p.b, x0, y0, x1, y1);
  }
  p.text(-8, 0, unit, clBlack, 14);
  for (std::size_t k = 0; k < posts.size(); ++k) {
    p.post(posts[k].x, posts[k].y);
    if (k < marks.size()) p.text(posts[k].x - 6, posts[k].y - 16, marks[k], clWhite, 9);
  }
  p.save_as(path);
}

void digital_pic(const std::string& path, const char* unit, Pair a, Pair bb) {
  Pic p(72, 70);
  p.box(-35, -34, 35, 34, RGB(230, 200, 60), DARK);
  p.box(-29, -6, 29, 13, RGB(20, 20, 20), DARK);
  p.text(-8, 14, unit, clBlack, 12);
  p.disc(a.x, a.y, 5, clBlack, DARK), p.disc(bb.x, bb.y, 5, RGB(220, 40, 40), DARK);
  p.save_as(path);
}

void multimeter_pic(const std::string& path) {
  Pic p(312, 320);
  p.box(-155, -157, 155, 155, RGB(40, 40, 45), clBlack);  // the terminals on its right edge
  // The dial window holds the whole needle: it swings about the hidden pivot
  // (-12, 32) from 140 to 40 degrees, 180 units long, so its tip reaches
  // x -150 and 126 and, upright, y -148.
  p.box(-153, -153, 131, -20, clWhite, DARK);
  pen(p.b, clBlack, 1);
  p.c().Brush->Style = bsClear;
  const int px = p.cx - 12, py = p.cy + 32;
  p.c().Arc(px - 150, py - 150, px + 150, py + 150, p.cx + 110, p.cy - 60, p.cx - 130, p.cy - 60);
  // The needle rests at 135 degrees and turns 0.9 degrees per hundredth of
  // full scale. Above the arc the scale of the volt and milliampere ranges
  // (ten divisions, numbered in fifths: 0 to 10 on 10V, times 5 on 50V, 25
  // on 250V); below it that of the resistance ranges, the outside resistance
  // in units of the range (x1: ohms), 15 at mid scale as the meter's own.
  const auto at = [&](double deg, double r, int& x, int& y) {
    const double a = deg * std::numbers::pi / 180;
    x = px + static_cast<int>(std::lround(r * std::cos(a)));
    y = py - static_cast<int>(std::lround(r * std::sin(a)));
  };
  for (int k = 0; k <= 50; ++k) {
    const double deg = 135 - 1.8 * k;
    const double len = k % 5 == 0 ? 10 : 5;
    int x0, y0, x1, y1;
    at(deg, 150, x0, y0), at(deg, 150 + len, x1, y1);
    line(p.b, x0, y0, x1, y1);
    if (k % 10 == 0) {
      static const char* volts[6] = {"0", "2", "4", "6", "8", "10"};
      at(deg, 168, x0, y0);
      p.text(x0 - p.cx - (k == 50 ? 7 : 3), y0 - p.cy - 6, volts[k / 10], clBlack, 11);
    }
  }
  const TColor ohm_colour = RGB(0, 110, 40);
  const struct {
    double r;
    const char* text;
  } ohms[] = {{0, "0"}, {2, "2"}, {5, "5"}, {10, "10"}, {15, "15"}, {30, "30"}, {50, "50"}, {100, "100"}, {500, "500"}};
  for (const auto& o : ohms) {
    const double deg = 135 - 90 * 14.8 / (14.8 + o.r);
    int x0, y0, x1, y1;
    at(deg, 144, x0, y0), at(deg, 149, x1, y1);
    pen(p.b, ohm_colour, 1);
    line(p.b, x0, y0, x1, y1);
    at(deg, 132, x0, y0);
    p.text(x0 - p.cx - 3 * static_cast<int>(std::strlen(o.text)), y0 - p.cy - 5, o.text, ohm_colour, 10);
  }
  p.disc(-12, 85, 40, RGB(90, 90, 95), clBlack);  // the selector knob
  const char* positions[8] = {"x10", "x1", "mA", "10V", "50V", "250V", "OFF", "x100"};
  for (int k = 0; k < 8; ++k) {
    const double a = k * 2 * std::numbers::pi * 0.125 - std::numbers::pi / 2;
    p.text(-12 + static_cast<int>(54 * std::cos(a)) - 10, 85 + static_cast<int>(54 * std::sin(a)) - 6, positions[k],
           clWhite, 10);
  }
  p.post(148, 85), p.post(148, 120);
  p.save_as(path);
}

void switch_pic(const std::string& path, bool open) {
  Pic p(94, 56);
  p.box(-44, 4, 44, 26, RGB(120, 90, 60), DARK);
  p.disc(-18, 11, 4, RGB(200, 200, 200), DARK);
  p.disc(16, 11, 4, RGB(200, 200, 200), DARK);
  p.ln(-18, 11, 16, open ? -16 : 9, RGB(180, 130, 40), 4);
  p.disc(16, open ? -16 : 9, 3, clBlack, clBlack);
  p.post(-36, 16), p.post(33, 16);
  p.save_as(path);
}

void ddszkg_pic(const std::string& path, int pos) {
  Pic p(106, 68);
  p.box(-52, -2, 52, 32, RGB(120, 90, 60), DARK);
  p.disc(-33, 10, 4, RGB(200, 200, 200), DARK);
  p.disc(33, 10, 4, RGB(200, 200, 200), DARK);
  p.disc(0, 10, 4, RGB(200, 200, 200), DARK);
  const int tx = pos == 0 ? 24 : pos == 1 ? -33 : 33, ty = pos == 0 ? -20 : 8;
  p.ln(0, 10, tx, ty, RGB(180, 130, 40), 4);
  p.post(-48, 9), p.post(0, 27), p.post(46, 9);
  p.save_as(path);
}

void signal_pic(const std::string& path, TColor light) {
  Pic p(82, 38);
  p.box(-38, -10, 38, 16, RGB(60, 60, 60), DARK);
  p.disc(0, 0, 15, light, DARK);
  p.disc(-5, -5, 4, light == RGB(235, 235, 235) ? clWhite : RGB(255, 255, 220), light);
  p.post(-37, 0), p.post(36, 0);
  p.save_as(path);
}

void bell_pic(const std::string& path, bool ringing) {
  Pic p(86, 90);
  p.box(-40, 20, 40, 42, RGB(120, 90, 60), DARK);
  pen(p.b, DARK, 1);
  p.c().Brush->Color = RGB(220, 180, 60);
  p.c().Pie(p.cx - 26, p.cy - 40, p.cx + 26, p.cy + 12, p.cx + 26, p.cy - 14, p.cx - 26, p.cy - 14);
  p.ln(-26, -14, 26, -14, DARK, 2);
  p.ln(0, -14, ringing ? 14 : 0, 18, RGB(60, 60, 60), 3);
  if (ringing) {
    p.ln(30, -30, 38, -36, clRed, 2);
    p.ln(32, -20, 40, -20, clRed, 2);
    p.ln(-30, -30, -38, -36, clRed, 2);
  }
  p.post(-28, -38), p.post(30, -38);
  p.save_as(path);
}

void fuse_pic(const std::string& path, bool blown) {
  Pic p(68, 14);
  p.box(-22, -6, 22, 7, RGB(235, 240, 245), RGB(140, 150, 160));
  p.box(-30, -6, -22, 7, RGB(190, 190, 190), DARK);
  p.box(22, -6, 30, 7, RGB(190, 190, 190), DARK);
  if (blown) {
    p.ln(-22, 0, -4, 0, RGB(100, 100, 100), 1);
    p.ln(4, 0, 22, 0, RGB(100, 100, 100), 1);
    p.disc(0, 0, 2, RGB(60, 40, 30), RGB(60, 40, 30));
  } else {
    p.ln(-22, 0, 22, 0, RGB(100, 100, 100), 1);
  }
  p.save_as(path);
}

void diode_pic(const std::string& path) {
  Pic p(66, 16);
  p.ln(-33, 0, 33, 0, RGB(150, 150, 150), 2);
  p.box(-12, -6, 14, 6, RGB(30, 30, 30), clBlack);
  p.box(8, -6, 12, 6, RGB(220, 220, 220), clBlack);
  p.post(-26, 0), p.post(28, 0);
  p.save_as(path);
}

void relay_pic(const std::string& path, bool pulled) {
  Pic p(86, 58);
  p.box(-43, 16, 43, 29, RGB(120, 90, 60), DARK);
  p.box(-34, -14, -8, 16, RGB(200, 110, 40), DARK);  // coil
  pen(p.b, RGB(130, 60, 20), 1);
  for (int y = -12; y < 16; y += 3) line(p.b, p.cx - 34, p.cy + y, p.cx - 8, p.cy + y);
  p.ln(-30, -20, pulled ? 34 : 30, pulled ? -6 : -14, RGB(90, 90, 100), 3);  // armature
  p.ln(39, -2, 30, -4, RGB(180, 130, 40), 2);
  p.ln(39, 12, 30, pulled ? -4 : 6, RGB(180, 130, 40), 2);
  p.post(-35, 24), p.post(-10, 24), p.post(39, -2), p.post(39, 12);
  white_corner(p.b);
  p.save_as(path);
}

void lead_pic(const std::string& path) {
  Pic p(84, 12);
  p.ln(-36, 0, 36, 0, RGB(200, 40, 40), 3);
  p.post(-36, 0), p.post(36, 0);
  p.save_as(path);
}

// The wires of a gauge's contact.
constexpr TColor CONTACT = RGB(150, 150, 150);

void hydrograph_pic(const std::string& path) {
  Pic p(104, 144);
  // Only the vessel's outline: the water column shows through the glass.
  pen(p.b, DARK, 2);
  p.c().Brush->Style = bsClear;
  p.c().Rectangle(p.cx - 50, p.cy - 60, p.cx + 50, p.cy + 72);
  p.box(-52, -72, 52, -60, RGB(90, 90, 90), DARK);
  // The contact: two probes hang from the posts through the lid down to the
  // level at which the water closes the circuit (its surface 4 + 2 units
  // below the centre, the placed gauge's mark).
  p.ln(-23, -60, -23, 6, CONTACT, 2);
  p.ln(22, -60, 22, 6, CONTACT, 2);
  p.post(-23, -71), p.post(22, -71);
  p.save_as(path);
}

void level_scale_pic(const std::string& path) {
  Pic p(100, 122);
  // The scale's white is its transparent colour: the ticks start one pixel
  // in, so the bottom-left pixel stays white and the water shows through.
  for (int k = 0; k <= 12; ++k) p.ln(-49, -60 + 10 * k, k % 2 ? -42 : -36, -60 + 10 * k, DARK, 1);
  p.save_as(path);
}

void thermometer_pic(const std::string& path) {
  Pic p(106, 276);
  pen(p.b, DARK, 1);
  p.c().Brush->Style = bsClear;
  p.c().Rectangle(p.cx - 24, p.cy - 130, p.cx - 4, p.cy + 96);
  p.disc(-14, 108, 14, clBlack, DARK);
  for (int k = 0; k <= 18; ++k) p.ln(-2, -120 + 12 * k, k % 2 ? 4 : 10, -120 + 12 * k, DARK, 1);
  // The contact: the lower post is wired to the bulb, the upper one to a
  // probe down the tube whose tip is the mark the column closes the circuit
  // at (its top 31 - 1 units above the centre, the placed thermometer's).
  p.ln(52, 114, 52, 108, CONTACT, 2);
  p.ln(52, 108, 0, 108, CONTACT, 2);
  p.ln(52, -110, 52, -134, CONTACT, 2);
  p.ln(52, -134, -19, -134, CONTACT, 2);
  p.ln(-19, -134, -19, -30, CONTACT, 2);
  p.post(52, -110), p.post(52, 114);
  p.save_as(path);
}

// The resistance box's six dials, 360 x 240: hundredths, tenths and units
// along the top, tens, hundreds and thousands below, each a circle of
// diameter 95 at (12, 12)-(107, 107) of its cell with the digits 0-9
// clockwise from the top just outside the pointer's tip points.
void res_box_dials(const std::string& path) {
  TBitmap b(360, 240);
  b.SetPixelFormat(pf24bit);
  fill(b, RGB(225, 222, 212));
  TCanvas& c = *b.Canvas;
  const Pair origin[6] = {{0, 0}, {121, 0}, {238, 0}, {0, 116}, {121, 116}, {238, 116}};
  const Pair tip[10] = {{58, 16},  {86, 25}, {101, 45}, {101, 78}, {86, 98},
                        {58, 106}, {31, 97}, {16, 77},  {16, 44},  {31, 24}};
  const char* factor[6] = {"x0.01", "x0.1", "x1", "x10", "x100", "x1000"};
  const Pair hub{59, 61};
  for (int k = 0; k < 6; ++k) {
    const int ox = origin[k].x, oy = origin[k].y;
    pen(b, RGB(60, 60, 60), 2);
    c.Brush->Style = bsSolid;
    c.Brush->Color = RGB(40, 40, 40);
    c.Ellipse(ox + 10, oy + 10, ox + 110, oy + 110);
    c.Brush->Color = RGB(250, 250, 245);
    pen(b, RGB(120, 120, 120), 1);
    c.Ellipse(ox + 12, oy + 12, ox + 108, oy + 108);
    c.Brush->Style = bsClear;
    c.Font->Color = clBlack;
    c.Font->SetSize(8);
    for (int d = 0; d < 10; ++d) {
      const double dx = tip[d].x - hub.x, dy = tip[d].y - hub.y, len = std::hypot(dx, dy);
      // A tick at the tip, the digit a little inside it.
      pen(b, RGB(80, 80, 80), 1);
      line(b, ox + tip[d].x + static_cast<int>(dx / len * 3), oy + tip[d].y + static_cast<int>(dy / len * 3),
           ox + tip[d].x + static_cast<int>(dx / len * 8), oy + tip[d].y + static_cast<int>(dy / len * 8));
      const std::string s = std::to_string(d);
      const int tx = ox + tip[d].x - static_cast<int>(dx / len * 9) - c.TextWidth(s.c_str()) / 2;
      const int ty = oy + tip[d].y - static_cast<int>(dy / len * 9) - c.TextHeight(s.c_str()) / 2;
      c.TextOut(tx, ty, s.c_str());
    }
    c.Font->Color = RGB(150, 30, 30);
    c.TextOut(ox + hub.x - c.TextWidth(factor[k]) / 2, oy + hub.y + 14, factor[k]);
  }
  save(b, path);
}

// The lamp's brightness pictures, 40 x 42, 24-bit: unlit, faint red, eight
// yellows growing brighter, burnt.
void bulb_pics(const std::string& obj) {
  for (int n = 1; n <= 11; ++n) {
    TBitmap b(40, 42);
    b.SetPixelFormat(pf24bit);
    fill(b, clWhite);
    TCanvas& c = *b.Canvas;
    TColor glass = RGB(235, 240, 245);
    if (n == 2) glass = RGB(240, 200, 190);
    if (n >= 3 && n <= 10) glass = RGB(255, 250 - 6 * (n - 3), 200 - 25 * (n - 3));
    if (n == 11) glass = RGB(110, 110, 110);
    if (n >= 4 && n <= 10) {  // the glow around the bulb
      pen(b, RGB(255, 245, 170), 1);
      c.Brush->Color = RGB(255, 245, 170);
      c.Ellipse(1, 0, 39, 34);
    }
    pen(b, RGB(120, 120, 120), 1);
    c.Brush->Style = bsSolid;
    c.Brush->Color = glass;
    c.Ellipse(7, 3, 33, 29);
    pen(b, n == 11 ? clBlack : n >= 3 && n <= 10 ? RGB(255, 150, 0) : RGB(120, 60, 40), 1);
    line(b, 16, 24, 18, 14), line(b, 18, 14, 22, 14), line(b, 22, 14, 24, 24);
    c.Brush->Color = RGB(170, 170, 170);
    pen(b, RGB(90, 90, 90), 1);
    c.Rectangle(13, 28, 27, 37);
    c.Rectangle(16, 37, 24, 41);
    save(b, obj + "/Bulb" + std::to_string(n) + ".bmp");
  }
}

// A short crack: noise with a fast decay; 16-bit PCM.
void rupture(const std::string& path) {
  const std::uint32_t rate = 22050;
  const int samples = static_cast<int>(rate * 0.25);
  std::uint32_t seed = 12345;
  std::ofstream f(path, std::ios::binary);
  const std::uint32_t data = static_cast<std::uint32_t>(samples * 2);
  f.write("RIFF", 4);
  put32(f, 36 + data);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);
  put16(f, 1);
  put32(f, rate);
  put32(f, rate * 2);
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, data);
  for (int k = 0; k < samples; ++k) {
    seed = seed * 1664525u + 1013904223u;
    const double noise = (static_cast<double>(seed >> 8) / 16777216.0) * 2 - 1;
    const double v = noise * std::exp(-static_cast<double>(k) / rate * 25);
    put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 24000))));
  }
}

void part_pictures(const std::string& obj) {
  resistor_pic(obj + "/General Resistance1.obj");
  rheostat_pic(obj + "/Sliding Rheostat1.obj");
  slider_pic(obj + "/Slider.obj");
  wire_pic(obj + "/Resistance wire1.obj");
  res_box_pic(obj + "/Variable Resistance Box.obj");
  cell_pic(obj + "/Batteries1.obj", 84, 26, 1, RGB(40, 90, 170), {-44, 0}, {43, 0});
  box_pic(obj + "/Battery.obj", 80, 76, RGB(40, 40, 40), "2V", {-32, -37}, {24, -32}, clBlack, RGB(220, 40, 40));
  cell_pic(obj + "/Dry battery.obj", 94, 36, 4, RGB(40, 90, 170), {-48, 0}, {48, 0}, true);
  // The pack's voltage is its dialog's number of cells times 2 V: its case
  // names no voltage.
  box_pic(obj + "/Battery2.obj", 100, 98, RGB(40, 40, 40), "", {-35, -27}, {30, -42}, clBlack, RGB(220, 40, 40));
  box_pic(obj + "/9vBattery.obj", 40, 80, RGB(30, 120, 60), "9V", {-8, -34}, {8, -34}, clBlack, RGB(220, 40, 40));
  box_pic(obj + "/Super Power1.obj", 82, 72, RGB(90, 100, 120), "DC", {-31, -34}, {27, -34}, clBlack, RGB(220, 40, 40));
  dial_pic(obj + "/3_15vdyb.obj", 120, 108, "V", {{-37, 50}, {6, 50}, {33, 50}}, {"-", "3", "15"}, DUAL_RANGE);
  dial_pic(obj + "/3_15vdyb2.obj", 120, 108, "V", {{33, 50}, {-7, 50}, {-37, 50}}, {"-", "3", "15"}, DUAL_RANGE);
  dial_pic(obj + "/06_3adlb.obj", 120, 108, "A", {{-37, 50}, {33, 50}, {6, 50}}, {"-", "3", "0.6"}, DUAL_RANGE);
  dial_pic(obj + "/06_3adlb2.obj", 120, 108, "A", {{33, 50}, {-37, 50}, {-8, 50}}, {"-", "3", "0.6"}, DUAL_RANGE);
  dial_pic(obj + "/Galvanometer1.obj", 120, 108, "G", {{-36, 50}, {34, 50}}, {"-", "+"}, WHOLE_SWING);
  dial_pic(obj + "/Galvanometer2.obj", 120, 108, "G", {{34, 50}, {-36, 50}}, {"-", "+"}, WHOLE_SWING);
  digital_pic(obj + "/Voltmeter00.obj", "V", {-16, 30}, {18, 30});
  digital_pic(obj + "/Voltmeter01.obj", "V", {18, 30}, {-16, 30});
  digital_pic(obj + "/Ammeter00.obj", "A", {-16, 30}, {18, 30});
  digital_pic(obj + "/Ammeter01.obj", "A", {18, 30}, {-16, 30});
  digital_pic(obj + "/Ohmmeter00.obj", "Ohm", {-16, 30}, {18, 30});
  multimeter_pic(obj + "/wanyb.obj");
  // The microammeter's scale numbers run out to the picture's sides.
  dial_pic(obj + "/haoanbiao.obj", 120, 108, "", {{-36, 50}, {34, 50}}, {"-", "+"}, MICROAMPERES, 3);
  switch_pic(obj + "/Switch _1 Open.obj", true);
  switch_pic(obj + "/Switch _1 Hop.obj", false);
  ddszkg_pic(obj + "/ddszkg_k.obj", 0);
  ddszkg_pic(obj + "/ddszkg_z.obj", 1);
  ddszkg_pic(obj + "/ddszkg_y.obj", 2);
  signal_pic(obj + "/Signal 1.obj", RGB(235, 235, 235));
  signal_pic(obj + "/信号灯2.obj", RGB(235, 235, 235));
  signal_pic(obj + "/Lights (red).bmp", RGB(240, 30, 30));
  signal_pic(obj + "/Lights (orange).bmp", RGB(250, 150, 30));
  signal_pic(obj + "/Lights (yellow).bmp", RGB(250, 235, 40));
  signal_pic(obj + "/Lights (blue).bmp", RGB(40, 90, 240));
  signal_pic(obj + "/Lights (green).bmp", RGB(40, 200, 60));
  signal_pic(obj + "/Lights (Green)1.bmp", RGB(40, 220, 220));
  signal_pic(obj + "/Lights (Purple).bmp", RGB(160, 50, 200));
  bell_pic(obj + "/dl_bz.obj", false);
  bell_pic(obj + "/dl_bz1.obj", true);
  fuse_pic(obj + "/Fuse1.obj", false);
  fuse_pic(obj + "/Fuse2.obj", true);
  diode_pic(obj + "/Diode1.obj");
  relay_pic(obj + "/jdq_k.obj", false);
  relay_pic(obj + "/jdq_h.obj", true);
  lead_pic(obj + "/yincx.obj");
  hydrograph_pic(obj + "/Hydrograph.obj");
  level_scale_pic(obj + "/Water Level Level.obj");
  thermometer_pic(obj + "/Thermometer.obj");
  res_box_dials(obj + "/Formbzx.obj");
  bulb_pics(obj);
  rupture(obj + "/Rupturing.wav");
}

}  // namespace res
