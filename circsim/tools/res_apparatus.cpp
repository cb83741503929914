// The data-file maker: the short-circuit warning, the apparatus pictures of
// the "obj" folder and the bell's sound.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "circsim/tools/res_drawing.h"

namespace res {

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

}  // namespace res
