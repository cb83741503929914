#pragma once
// Font glyphs as GL display lists, for the compatibility context of TGLView
// (call with a context current).
//
// Outline glyphs: each glyph's filled shape as polygons in the plane z = 0
// facing +z, a copy at z = -extrusion facing -z and the sides between them,
// with normals, in units of the font's em (a glyph of any font size is about
// 1 high). Each list ends by moving the origin right by the glyph's advance,
// so the lists of a text called one after another write it.
//
// Bitmap glyphs: each glyph in the font's own pixel size as a GL bitmap,
// drawn at the current raster position (depth-tested there) and moving it
// right by the advance.
//
// A character code is a single byte below 0x80, or a GBK character as its
// lead byte (0x81 to 0xFE) times 256 plus its trail byte.
#include <vector>

#include "platform/vcl/graphics.h"

struct GlyphMetricsFloat {
  float blackBoxX = 0, blackBoxY = 0;  // the ink's size
  float originX = 0, originY = 0;      // the ink's top left from the glyph's origin
  float advanceX = 0;
};

// Makes `count` lists from `listBase` for the codes `first`, `first` + 1, ...
// (a code without a glyph gets a list that only advances). `metrics`, when
// given, receives one entry per code. False without a current context.
bool UseFontOutlines(const TFont& font, unsigned first, unsigned count, unsigned listBase, float extrusion,
                     std::vector<GlyphMetricsFloat>* metrics = nullptr);
bool UseFontBitmaps(const TFont& font, unsigned first, unsigned count, unsigned listBase);

// The same lists made once per context and kept while it lives: the list of
// one outline glyph (0 without a current context), and the base of the
// bitmap lists of codes 0 to 126 of a font.
unsigned OutlineGlyphList(const TFont& font, unsigned code, float extrusion);
unsigned BitmapGlyphLists(const TFont& font);

// The codes of a text (GBK bytes) as the glyph calls take them: a lead byte
// and the byte after it make one code.
std::vector<unsigned> GlyphCodes(const char* text);
