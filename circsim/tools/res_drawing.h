#pragma once
// What the data-file maker's picture families share: the drawing helpers and
// each family's entry.
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/vcl/graphics.h"

namespace res {

struct Pair {
  int x, y;
};

inline void fill(TBitmap& b, TColor c) {
  b.Canvas->Brush->Color = c;
  b.Canvas->Brush->Style = bsSolid;
  b.Canvas->FillRect(TRect{0, 0, b.Width(), b.Height()});
}

inline void pen(TBitmap& b, TColor c, int width) {
  b.Canvas->Pen->Color = c;
  b.Canvas->Pen->Width = width;
  b.Canvas->Pen->Style = psSolid;
}

inline void line(TBitmap& b, int x0, int y0, int x1, int y1) {
  b.Canvas->MoveTo(x0, y0);
  b.Canvas->LineTo(x1, y1);
}

// The grey of part bodies and the dark of their outlines.
inline constexpr TColor BODY = 0x00C8C8C8;
inline constexpr TColor DARK = 0x00404040;

// Little-endian fields of a RIFF file.
inline void put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
inline void put32(std::ofstream& f, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) f.put(static_cast<char>((v >> (8 * k)) & 0xFF));
}

inline bool save(TBitmap& b, const std::string& path) {
  b.SaveToFile(path.c_str());
  return true;
}

// res_apparatus.cpp: the short-circuit warning, the apparatus pictures and
// the bell's sound.
void warning_picture(const std::string& dir);
void coil(const std::string& path, bool second_way);
void magnet(const std::string& path, bool north_up);
void field(const std::string& path, bool into_page);
void rod(const std::string& path);
void pole(const std::string& path, bool north);
void bell(const std::string& path);
// res_parts.cpp: the part pictures of obj_bmp slots 2..50 and the bulbs.
void part_pictures(const std::string& obj);
// res_glyphs.cpp: the tool bar's glyphs.
void tool_bar_glyphs(const std::string& folder);
// res_help.cpp: the help page.
void help_page(const std::string& folder);

}  // namespace res
