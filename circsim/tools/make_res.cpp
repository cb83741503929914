// Makes the laboratory's data files: the short-circuit warning picture, the
// about box's picture, the bell's sound, the apparatus pictures of the "obj"
// folder, the tool bar's glyphs ("glyphs") and the help page ("Electrical
// Help"). Run as
//   circsim_make_res <res folder>
// Its output is committed in circsim/res/.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

void title_picture(const std::string& dir);  // title_picture.cpp

struct Pair {
  int x, y;
};

namespace {

void fill(TBitmap& b, TColor c) {
  b.Canvas->Brush->Color = c;
  b.Canvas->Brush->Style = bsSolid;
  b.Canvas->FillRect(TRect{0, 0, b.Width(), b.Height()});
}

void pen(TBitmap& b, TColor c, int width) {
  b.Canvas->Pen->Color = c;
  b.Canvas->Pen->Width = width;
  b.Canvas->Pen->Style = psSolid;
}

void line(TBitmap& b, int x0, int y0, int x1, int y1) {
  b.Canvas->MoveTo(x0, y0);
  b.Canvas->LineTo(x1, y1);
}

bool save(TBitmap& b, const std::string& path) {
  b.SaveToFile(path.c_str());
  return true;
}

// A warning sign under the window's red text: a yellow triangle with an
// exclamation mark and a battery whose ends are joined by a wire.
void warning_picture(const std::string& dir) {
  TBitmap b(240, 320);
  fill(b, RGB(255, 250, 235));
  TCanvas& c = *b.Canvas;
  pen(b, RGB(200, 30, 30), 4);
  c.Brush->Color = RGB(255, 220, 60);
  const TPoint tri[3] = {{120, 70}, {30, 225}, {210, 225}};
  c.Polygon(tri, 3);
  c.Brush->Color = RGB(120, 20, 20);
  pen(b, RGB(120, 20, 20), 1);
  c.Rectangle(113, 110, 128, 185);
  c.Ellipse(112, 195, 129, 212);
  // The battery and its short.
  pen(b, clBlack, 2);
  c.Brush->Color = RGB(60, 60, 60);
  c.Rectangle(80, 250, 160, 285);
  c.Brush->Color = RGB(200, 160, 60);
  c.Rectangle(160, 258, 170, 277);
  pen(b, RGB(200, 30, 30), 3);
  line(b, 75, 267, 55, 267);
  line(b, 55, 267, 55, 300);
  line(b, 55, 300, 185, 300);
  line(b, 185, 300, 185, 267);
  line(b, 185, 267, 170, 267);
  save(b, dir + "/warning.bmp");
}

// A coil of `turns` windings, wound one way or the other.
void coil(const std::string& path, bool second_way) {
  TBitmap b(90, 88);
  fill(b, clWhite);
  TCanvas& c = *b.Canvas;
  pen(b, RGB(120, 80, 30), 1);
  c.Brush->Color = RGB(230, 200, 150);
  c.Rectangle(8, 4, 72, 84);  // the bobbin
  pen(b, RGB(180, 90, 20), 2);
  for (int k = 0; k < 9; ++k) {
    const int y = 10 + 8 * k;
    if (second_way) line(b, 8, y + 6, 72, y);
    else line(b, 8, y, 72, y + 6);
  }
  // Leads to the terminals on the right.
  pen(b, clBlack, 2);
  line(b, 72, 13, 86, 13);
  line(b, 72, 66, 86, 66);
  save(b, path);
}

// A bar magnet, north (red) above south (blue) or the other way.
void magnet(const std::string& path, bool north_up) {
  TBitmap b(40, 75);
  fill(b, clWhite);
  TCanvas& c = *b.Canvas;
  const TColor n = RGB(220, 40, 40), s = RGB(40, 70, 220);
  pen(b, clBlack, 1);
  c.Brush->Color = north_up ? n : s;
  c.Rectangle(4, 0, 36, 38);
  c.Brush->Color = north_up ? s : n;
  c.Rectangle(4, 37, 36, 75);
  save(b, path);
}

// The field region with its rails: crosses into the page, dots out of it.
void field(const std::string& path, bool into_page) {
  TBitmap b(270, 88);
  fill(b, clWhite);
  pen(b, RGB(40, 40, 40), 3);
  line(b, 0, 6, 262, 6);    // upper rail
  line(b, 0, 82, 262, 82);  // lower rail
  line(b, 262, 6, 262, 82);
  pen(b, RGB(60, 60, 200), 1);
  for (int y = 20; y <= 70; y += 16)
    for (int x = 14; x <= 250; x += 20) {
      if (into_page) {
        line(b, x - 3, y - 3, x + 4, y + 4);
        line(b, x - 3, y + 3, x + 4, y - 4);
      } else {
        b.Canvas->Brush->Color = RGB(60, 60, 200);
        b.Canvas->Ellipse(x - 2, y - 2, x + 3, y + 3);
      }
    }
  save(b, path);
}

void rod(const std::string& path) {
  TBitmap b(6, 84);
  fill(b, RGB(150, 150, 160));
  pen(b, RGB(90, 90, 100), 1);
  line(b, 0, 0, 0, 84);
  line(b, 5, 0, 5, 84);
  save(b, path);
}

// A pole piece of the machines' magnet, with its letter drawn in strokes.
void pole(const std::string& path, bool north) {
  TBitmap b(65, 114);
  fill(b, clWhite);
  TCanvas& c = *b.Canvas;
  pen(b, clBlack, 1);
  c.Brush->Color = north ? RGB(220, 50, 50) : RGB(50, 80, 220);
  c.Rectangle(2, 2, 63, 112);
  pen(b, clWhite, 3);
  if (north) {
    line(b, 22, 72, 22, 42);
    line(b, 22, 42, 42, 72);
    line(b, 42, 72, 42, 42);
  } else {
    line(b, 42, 44, 24, 44);
    line(b, 24, 44, 24, 57);
    line(b, 24, 57, 42, 57);
    line(b, 42, 57, 42, 70);
    line(b, 42, 70, 24, 70);
  }
  save(b, path);
}

void put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) f.put(static_cast<char>((v >> (8 * k)) & 0xFF));
}

// A short bell: a few inharmonic partials, struck and decaying; 16-bit PCM.
void bell(const std::string& path) {
  const std::uint32_t rate = 22050;
  const int samples = static_cast<int>(rate * 0.8);
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(samples));
  const double partials[][2] = {{880, 1.0}, {2093, 0.5}, {2640, 0.35}, {3520, 0.2}};
  for (int k = 0; k < samples; ++k) {
    const double t = static_cast<double>(k) / rate;
    double v = 0;
    for (const auto& p : partials)
      v += p[1] * std::sin(2 * std::numbers::pi * p[0] * t) * std::exp(-t * (3 + p[0] / 900));
    pcm[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(std::lround(v / 2.05 * 26000));
  }
  std::ofstream f(path, std::ios::binary);
  const std::uint32_t data = static_cast<std::uint32_t>(samples * 2);
  f.write("RIFF", 4);
  put32(f, 36 + data);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, rate);
  put32(f, rate * 2);
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, data);
  for (std::int16_t s : pcm) put16(f, static_cast<std::uint16_t>(s));
}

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

constexpr TColor BODY = 0x00C8C8C8;
constexpr TColor DARK = 0x00404040;

void resistor_pic(const std::string& path) {
  Pic p(58, 20);
  p.ln(-29, 0, 29, 0, RGB(150, 150, 150), 2);
  p.box(-16, -6, 16, 6, RGB(225, 200, 150), RGB(140, 100, 50));
  const TColor bands[4] = {RGB(160, 80, 20), clBlack, RGB(220, 40, 40), RGB(210, 170, 40)};
  for (int k = 0; k < 4; ++k) p.box(-12 + 7 * k, -6, -9 + 7 * k, 6, bands[k], bands[k]);
  p.post(-26, 0), p.post(26, 0);
  p.save_as(path);
}

void rheostat_pic(const std::string& path) {
  Pic p(192, 68);
  p.box(-90, 10, 90, 30, RGB(120, 90, 60), DARK);                  // base
  p.box(-70, -8, 70, 12, RGB(240, 230, 210), RGB(150, 130, 100));  // ceramic tube
  pen(p.b, RGB(170, 110, 40), 1);
  for (int x = -68; x < 68; x += 3) line(p.b, p.cx + x, p.cy - 8, p.cx + x + 2, p.cy + 12);
  p.ln(-94, -23, 95, -23, RGB(100, 100, 110), 4);  // slider rod
  p.box(-82, -28, -72, 14, RGB(90, 90, 90), DARK);
  p.box(72, -28, 82, 14, RGB(90, 90, 90), DARK);
  p.post(-94, -23), p.post(95, -23), p.post(-46, 19), p.post(48, 19);
  p.save_as(path);
}

void slider_pic(const std::string& path) {
  Pic p(14, 21);
  p.box(-7, -10, 7, 11, RGB(70, 70, 80), clBlack);
  p.box(-4, -7, 4, 3, RGB(180, 180, 190), RGB(70, 70, 80));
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

void cell_pic(const std::string& path, int w, int h, int cells, TColor body, Pair a, Pair bb) {
  Pic p(w, h);
  const int cw = (w - 8) / cells;
  for (int k = 0; k < cells; ++k) {
    const int l = -w / 2 + 4 + k * cw;
    p.box(l, -h / 2 + 6, l + cw - 3, h / 2 - 4, body, DARK);
    p.box(l + cw - 3, -4, l + cw, 4, RGB(200, 200, 200), DARK);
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
  p.text(-w / 2 + 8, -h / 2 + 10, label, clWhite, 12);
  p.disc(a.x, a.y, 5, ta, DARK), p.disc(bb.x, bb.y, 5, tb, DARK);
  p.save_as(path);
}

// A pointer meter's face: case, white dial, scale arc with ticks, terminals.
void dial_pic(const std::string& path, int w, int h, const char* unit, std::vector<Pair> posts,
              const std::vector<const char*>& marks) {
  Pic p(w, h);
  p.box(-w / 2 + 1, -h / 2 + 1, w / 2 - 1, h / 2 - 1, RGB(60, 60, 70), clBlack);
  p.box(-w / 2 + 7, -h / 2 + 7, w / 2 - 7, h / 2 - 24, clWhite, DARK);
  pen(p.b, clBlack, 1);
  for (int k = 0; k <= 10; ++k) {
    const double a = (150 - 12.0 * k) * std::numbers::pi / 180;
    const int x0 = p.cx - 1 + static_cast<int>(50 * std::cos(a)), y0 = p.cy + 16 - static_cast<int>(50 * std::sin(a));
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
  p.box(-150, -155, 135, 155, RGB(40, 40, 45), clBlack);
  p.box(-130, -140, 110, -20, clWhite, DARK);  // the dial window
  pen(p.b, clBlack, 1);
  p.c().Brush->Style = bsClear;
  p.c().Arc(p.cx - 12 - 150, p.cy + 32 - 150, p.cx - 12 + 150, p.cy + 32 + 150, p.cx + 110, p.cy - 60, p.cx - 130,
            p.cy - 60);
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
  p.save_as(path);
}

void lead_pic(const std::string& path) {
  Pic p(84, 12);
  p.ln(-36, 0, 36, 0, RGB(200, 40, 40), 3);
  p.post(-36, 0), p.post(36, 0);
  p.save_as(path);
}

void hydrograph_pic(const std::string& path) {
  Pic p(104, 144);
  // Only the vessel's outline: the water column shows through the glass.
  pen(p.b, DARK, 2);
  p.c().Brush->Style = bsClear;
  p.c().Rectangle(p.cx - 50, p.cy - 60, p.cx + 50, p.cy + 72);
  p.box(-52, -72, 52, -60, RGB(90, 90, 90), DARK);
  p.post(-23, -71), p.post(22, -71);
  p.save_as(path);
}

void level_scale_pic(const std::string& path) {
  Pic p(100, 122);
  for (int k = 0; k <= 12; ++k) p.ln(-50, -60 + 10 * k, k % 2 ? -42 : -36, -60 + 10 * k, DARK, 1);
  p.save_as(path);
}

void thermometer_pic(const std::string& path) {
  Pic p(106, 276);
  pen(p.b, DARK, 1);
  p.c().Brush->Style = bsClear;
  p.c().Rectangle(p.cx - 24, p.cy - 130, p.cx - 4, p.cy + 96);
  p.disc(-14, 108, 14, clBlack, DARK);
  for (int k = 0; k <= 18; ++k) p.ln(-2, -120 + 12 * k, k % 2 ? 4 : 10, -120 + 12 * k, DARK, 1);
  p.ln(52, -110, 52, 114, RGB(150, 150, 150), 2);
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
  cell_pic(obj + "/Dry battery.obj", 94, 36, 4, RGB(40, 90, 170), {-48, 0}, {48, 0});
  box_pic(obj + "/Battery2.obj", 100, 98, RGB(40, 40, 40), "6V", {-35, -27}, {30, -42}, clBlack, RGB(220, 40, 40));
  box_pic(obj + "/9vBattery.obj", 40, 80, RGB(30, 120, 60), "9V", {-8, -34}, {8, -34}, clBlack, RGB(220, 40, 40));
  box_pic(obj + "/Super Power1.obj", 82, 72, RGB(90, 100, 120), "DC", {-31, -34}, {27, -34}, clBlack, RGB(220, 40, 40));
  dial_pic(obj + "/3_15vdyb.obj", 120, 108, "V", {{-37, 50}, {6, 50}, {33, 50}}, {"-", "3", "15"});
  dial_pic(obj + "/3_15vdyb2.obj", 120, 108, "V", {{33, 50}, {-7, 50}, {-37, 50}}, {"-", "3", "15"});
  dial_pic(obj + "/06_3adlb.obj", 120, 108, "A", {{-37, 50}, {33, 50}, {6, 50}}, {"-", "3", "0.6"});
  dial_pic(obj + "/06_3adlb2.obj", 120, 108, "A", {{33, 50}, {-37, 50}, {-8, 50}}, {"-", "3", "0.6"});
  dial_pic(obj + "/Galvanometer1.obj", 120, 108, "G", {{-36, 50}, {34, 50}}, {"-", "+"});
  dial_pic(obj + "/Galvanometer2.obj", 120, 108, "G", {{34, 50}, {-36, 50}}, {"-", "+"});
  digital_pic(obj + "/Voltmeter00.obj", "V", {-16, 30}, {18, 30});
  digital_pic(obj + "/Voltmeter01.obj", "V", {18, 30}, {-16, 30});
  digital_pic(obj + "/Ammeter00.obj", "A", {-16, 30}, {18, 30});
  digital_pic(obj + "/Ammeter01.obj", "A", {18, 30}, {-16, 30});
  digital_pic(obj + "/Ohmmeter00.obj", "Ohm", {-16, 30}, {18, 30});
  multimeter_pic(obj + "/wanyb.obj");
  dial_pic(obj + "/haoanbiao.obj", 120, 108, "", {{-36, 50}, {34, 50}}, {"-", "+"});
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

// ---- tool-bar glyphs ---------------------------------------------------------------------------

// The tool bar's glyphs: 20 x 20 on fuchsia, the colour the buttons leave
// out (the bottom-left pixel's).
constexpr TColor GLYPH_KEY = 0xFF00FF;
constexpr TColor NAVY = 0x800000, COPPER = 0x1070C0, GOLD = 0x00C0FF;

struct Glyph {
  TBitmap b{20, 20};
  Glyph() { fill(b, GLYPH_KEY); }
  TCanvas& c() { return *b.Canvas; }
  void box(int x0, int y0, int x1, int y1, TColor edge, TColor inside) {
    pen(b, edge, 1);
    c().Brush->Style = bsSolid;
    c().Brush->Color = inside;
    c().Rectangle(x0, y0, x1, y1);
  }
  void stroke(TColor colour, int width, std::vector<TPoint> pts) {
    pen(b, colour, width);
    c().Polyline(pts.data(), static_cast<int>(pts.size()));
  }
  void disc(int x0, int y0, int x1, int y1, TColor edge, TColor inside) {
    pen(b, edge, 1);
    c().Brush->Style = bsSolid;
    c().Brush->Color = inside;
    c().Ellipse(x0, y0, x1, y1);
  }
  void text(int x, int y, const char* t, TColor colour, int size) {
    c().Brush->Style = bsClear;
    c().Font->Name = "Arial";
    c().Font->Color = colour;
    c().Font->SetSize(size);
    c().Font->Style << fsBold;
    c().TextOut(x, y, t);
  }
};

// A sheet with a folded corner (new document, properties).
void sheet(Glyph& g) {
  g.box(4, 1, 16, 19, DARK, clWhite);
  g.stroke(DARK, 1, {{12, 1}, {16, 5}});
  g.stroke(DARK, 1, {{12, 1}, {12, 5}, {16, 5}});
}

// An arrow bent back (undo to the left, redo to the right).
void turn_arrow(Glyph& g, bool left) {
  auto fx = [&](int x) { return left ? x : 19 - x; };
  g.stroke(NAVY, 2, {{fx(5), 8}, {fx(12), 8}, {fx(15), 11}, {fx(15), 14}, {fx(12), 17}, {fx(7), 17}});
  g.stroke(NAVY, 2, {{fx(8), 4}, {fx(4), 8}, {fx(8), 12}});
}

// A magnifying glass with a plus or a minus.
void lens(Glyph& g, bool plus) {
  g.disc(2, 2, 14, 14, DARK, 0xFFF0E0);
  g.stroke(DARK, 3, {{12, 12}, {18, 18}});
  g.stroke(NAVY, 2, {{5, 8}, {11, 8}});
  if (plus) g.stroke(NAVY, 2, {{8, 5}, {8, 11}});
}

void tool_bar_glyphs(const std::string& folder) {
  struct Entry {
    const char* name;
    void (*draw)(Glyph&);
  };
  static const Entry entries[] = {
      {"new", [](Glyph& g) { sheet(g); }},
      {"open",
       [](Glyph& g) {
         g.box(1, 5, 15, 17, DARK, GOLD);
         g.box(1, 3, 7, 6, DARK, GOLD);
         g.stroke(DARK, 1, {{4, 9}, {19, 9}, {15, 17}});
       }},
      {"save",
       [](Glyph& g) {
         g.box(2, 2, 18, 18, DARK, NAVY);
         g.box(5, 2, 15, 8, DARK, clWhite);
         g.box(6, 12, 14, 18, DARK, 0xC0C0C0);
       }},
      {"print",
       [](Glyph& g) {
         g.box(5, 1, 15, 8, DARK, clWhite);
         g.box(1, 7, 19, 15, DARK, 0xC0C0C0);
         g.box(5, 12, 15, 19, DARK, clWhite);
         g.stroke(0x00A000, 1, {{15, 10}, {17, 10}});
       }},
      {"undo", [](Glyph& g) { turn_arrow(g, true); }},
      {"redo", [](Glyph& g) { turn_arrow(g, false); }},
      {"copy",
       [](Glyph& g) {
         g.box(1, 1, 12, 14, DARK, clWhite);
         g.box(7, 6, 18, 19, DARK, clWhite);
         for (int y : {10, 13, 16}) g.stroke(NAVY, 1, {{9, y}, {16, y}});
       }},
      {"paste",
       [](Glyph& g) {
         g.box(2, 3, 14, 19, DARK, 0x3080C0);
         g.box(5, 1, 11, 5, DARK, 0xC0C0C0);
         g.box(8, 8, 18, 19, DARK, clWhite);
       }},
      {"delete",
       [](Glyph& g) {
         g.stroke(clRed, 3, {{4, 4}, {16, 16}});
         g.stroke(clRed, 3, {{16, 4}, {4, 16}});
       }},
      {"properties",
       [](Glyph& g) {
         sheet(g);
         for (int y : {8, 11, 14}) g.stroke(NAVY, 1, {{6, y}, {14, y}});
       }},
      {"rotate",
       [](Glyph& g) {
         g.c().Brush->Style = bsClear;
         pen(g.b, NAVY, 2);
         g.c().Arc(3, 3, 17, 17, 17, 10, 10, 3);
         g.stroke(NAVY, 2, {{6, 13}, {10, 17}, {14, 13}});
       }},
      {"repair",
       [](Glyph& g) {
         g.stroke(DARK, 3, {{4, 16}, {12, 8}});
         g.disc(10, 2, 18, 10, DARK, 0xC0C0C0);
         g.disc(13, 5, 16, 8, DARK, GLYPH_KEY);
       }},
      {"symbols",
       [](Glyph& g) {
         g.stroke(DARK, 1, {{1, 10}, {5, 10}});
         g.box(5, 7, 15, 14, DARK, clWhite);
         g.stroke(DARK, 1, {{15, 10}, {19, 10}});
       }},
      {"current",
       [](Glyph& g) {
         g.stroke(COPPER, 2, {{1, 10}, {18, 10}});
         g.stroke(clRed, 2, {{11, 5}, {17, 10}, {11, 15}});
       }},
      {"wire_style",
       [](Glyph& g) {
         g.stroke(COPPER, 2, {{2, 17}, {2, 9}, {10, 9}, {10, 3}, {18, 3}});
         g.c().Brush->Style = bsClear;
         pen(g.b, NAVY, 2);
         const TPoint curve[] = {{2, 18}, {8, 4}, {12, 20}, {18, 10}};
         g.c().PolyBezier(curve, 4);
       }},
      {"annotation",
       [](Glyph& g) {
         g.box(1, 3, 19, 17, DARK, 0xC0FFFF);
         g.text(5, 3, "A", NAVY, 9);
       }},
      {"curve",
       [](Glyph& g) {
         g.stroke(DARK, 1, {{2, 1}, {2, 18}, {19, 18}});
         g.c().Brush->Style = bsClear;
         pen(g.b, clRed, 2);
         const TPoint curve[] = {{3, 16}, {8, 2}, {12, 18}, {18, 4}};
         g.c().PolyBezier(curve, 4);
       }},
      {"picture",
       [](Glyph& g) {
         g.box(1, 3, 19, 17, DARK, 0xF0D0A0);
         g.stroke(0x008000, 2, {{2, 15}, {7, 9}, {11, 13}, {14, 10}, {18, 15}});
         g.disc(12, 5, 16, 9, 0x00C0FF, 0x00E0FF);
       }},
      {"black_box",
       [](Glyph& g) {
         g.box(3, 4, 17, 16, DARK, 0x202020);
         g.text(7, 4, "?", clWhite, 8);
       }},
      {"magnifier", [](Glyph& g) { lens(g, true); }},
      {"zoom_in", [](Glyph& g) { lens(g, true); }},
      {"zoom_out", [](Glyph& g) { lens(g, false); }},
      {"help",
       [](Glyph& g) {
         g.disc(1, 1, 19, 19, NAVY, 0xC06000);
         g.text(6, 2, "?", clWhite, 10);
       }},
  };
  for (const Entry& e : entries) {
    Glyph g;
    e.draw(g);
    save(g.b, folder + "/" + e.name + ".bmp");
  }
}

// ---- help page --------------------------------------------------------------------------------

// A short help page "Electrical Help\index.htm" (GBK), the Help command's
// page when no language file is active.
void help_page(const std::string& folder) {
  std::ofstream f(folder + "/index.htm", std::ios::binary);
  f << R"(<!DOCTYPE html>
<html lang="zh">
<head>
<meta charset="gbk">
<title>电学实验室 帮助</title>
<style>
body { font-family: sans-serif; max-width: 46em; margin: 2em auto; line-height: 1.5; }
h1 { color: #004080; } h2 { color: #004080; border-bottom: 1px solid #ccc; }
kbd { border: 1px solid #999; border-radius: 3px; padding: 0 3px; }
</style>
</head>
<body>
<h1>电学实验室 帮助</h1>
<p>在画布上搭建电路：电路一直是通电的，电表的读数、灯泡的亮度和导线中的电流随每一次改动立即变化。</p>

<h2>放置元件</h2>
<ol>
<li>在“器件箱”中点击一个元件按钮，或从“元件”菜单的分组（电源、电阻、仪表、开关、输出、其他）中选择元件。</li>
<li>在画布上点击，元件就放在那里。电表放置时询问接线柱的排列，灯泡放置时可以选择常用的灯泡。</li>
<li>按住元件拖动可以移动它；在空白处拖动移动整个画面。“放大”“缩小”改变画面的比例。</li>
</ol>

<h2>连接导线</h2>
<ul>
<li>在一个接线柱上按下鼠标左键开始画导线；在空白处每按一次加一个拐点；在另一个接线柱上按下完成导线。按右键放弃正在画的导线。</li>
<li>点击导线选中它：“删除”删去它，“导线样式”在直导线和弯曲导线之间切换，“导线颜色”的色块选择颜色（新画的导线和选中的导线都用这个颜色）。</li>
<li>“电流”按钮（或菜单“显示电流方向”）在导线上显示电流方向的箭头。</li>
</ul>

<h2>元件的命令</h2>
<p>点击元件选中它，然后使用工具栏、“编辑”菜单或右键菜单：</p>
<ul>
<li>“属性”（Ctrl+A）修改名称、电阻、电动势、量程等；“翻转”把元件转过来；“修复”（Ctrl+R）修好烧坏的灯泡、保险丝和电表；“删除”（Del）删去元件。</li>
<li>“复制”（Ctrl+C）、“剪切”（Ctrl+X）和“粘贴”（Ctrl+V）：粘贴的元件放在鼠标所在的位置，名称自动加上编号。</li>
<li>双击开关使它接通或断开。</li>
<li>指针式电表的右键菜单“查看指针表盘”放大表盘。</li>
<li>“符号”（或菜单“实物图/电学符号”）在实物图和电路符号之间切换。</li>
</ul>

<h2>注释、曲线、图片和黑盒子</h2>
<ul>
<li>“注释”工具放置文本框，文本中的 {R1.u} 显示变量 R1.u 的当前值。</li>
<li>“曲线”工具放置曲线对象，在它的“属性”中为每条曲线选择横坐标和纵坐标的变量。</li>
<li>“图片”工具在点击处放一张 BMP 或 JPEG 图片。</li>
<li>“黑盒子”工具拖出一个矩形遮住电路的一部分，可以设置颜色和密码；在盒子上按右键选择“打开盒子”。</li>
<li>“编辑”菜单的“画板”在画布上写字和画图。</li>
</ul>

<h2>变量和程序</h2>
<p>“程序”菜单的“变量编辑器”列出实验的变量（时间 t、各元件的电压、电流等），“程序编辑器”编写随时间运行的事件程序。</p>

<h2>文件</h2>
<ul>
<li>“新建”“打开”“保存”“另存为”管理实验文件（.ele）；示例实验在“Electricity example”文件夹中。实验改动后新建、打开或退出时，程序先询问是否保存。保存到已有的文件时，程序先询问是否替换它。</li>
<li>“保存为图片”把画布保存为 BMP、JPEG 或 PNG 图片。</li>
<li>“打印设置”选择纸张大小、方向和打印机（或 PDF 文件）；“打印”按这个设置打印画布。</li>
<li>“生成网络课件”生成课件文件（.nle）和嵌入它的网页（.htm）。</li>
</ul>

<h2>提示</h2>
<ul>
<li>电源被导线直接短路时会显示警告。</li>
<li>电流超过额定值时，灯泡和保险丝会烧坏，用“修复”修好它们。</li>
</ul>
</body>
</html>
)";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <res folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const std::string obj = dir + "/obj";
  warning_picture(dir);
  title_picture(dir);
  bell(obj + "/Bells.wav");
  coil(obj + "/xianquan0.obj", false);
  coil(obj + "/xianquan1.obj", true);
  magnet(obj + "/citie0.obj", true);
  magnet(obj + "/citie1.obj", false);
  field(obj + "/qiege0.obj", true);
  field(obj + "/qiege1.obj", false);
  rod(obj + "/jinshugan.obj");
  pole(obj + "/djct_n.obj", true);
  pole(obj + "/djct_s.obj", false);
  part_pictures(obj);
  std::filesystem::create_directories(dir + "/glyphs");
  tool_bar_glyphs(dir + "/glyphs");
  std::filesystem::create_directories(dir + "/Electrical Help");
  help_page(dir + "/Electrical Help");
  return 0;
}
