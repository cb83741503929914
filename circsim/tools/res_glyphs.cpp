// The data-file maker: the tool bar's glyphs.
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

// ---- tool-bar glyphs ---------------------------------------------------------------------------

// The tool bar's glyphs: 20 x 20 on fuchsia, the colour the buttons leave
// out (the bottom-left pixel's).
constexpr TColor GLYPH_KEY = 0xFF00FF;
// The digits run blue, green, red: COPPER 0x1070C0 is blue 0x10, green 0x70 and red 0xC0.
constexpr TColor NAVY = 0x800000, COPPER = 0x1070C0, GOLD = 0x00C0FF;

// One glyph's bitmap, its ground laid in the key colour on construction, so whatever a drawing
// leaves untouched drops out on the button. A drawing must keep pixel (0, 19) unpainted, since the
// transparent colour is taken from there.
struct Glyph {
  TBitmap b{20, 20};
  Glyph() { fill(b, GLYPH_KEY); }
  TCanvas& c() { return *b.Canvas; }
  void box(int x0, int y0, int x1, int y1, TColor edge, TColor inside) {
    pen(b, edge, 1);
    // Set anew on each call because text() leaves the same canvas's brush clear; box() can then
    // follow it and still fill.
    c().Brush->Style = bsSolid;
    c().Brush->Color = inside;
    c().Rectangle(x0, y0, x1, y1);
  }
  // Draws an open line through the points; it joins the last to the first only if the caller
  // repeats the point, and it fills nothing.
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
    // A clear brush keeps the letter's background cell from painting over the shape beneath it.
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
  // This diagonal and the two legs drawn next meet at (12, 1) and (16, 5), which closes the
  // triangle of the fold.
  g.stroke(DARK, 1, {{12, 1}, {16, 5}});
  g.stroke(DARK, 1, {{12, 1}, {12, 5}, {16, 5}});
}

// An arrow bent back (undo to the left, redo to the right).
void turn_arrow(Glyph& g, bool left) {
  // Mirrors columns only, 0..19 onto 19..0, so both arrows keep the same rows: the head's tip at x
  // = 4 moves to 15 for redo.
  auto fx = [&](int x) { return left ? x : 19 - x; };
  g.stroke(NAVY, 2, {{fx(5), 8}, {fx(12), 8}, {fx(15), 11}, {fx(15), 14}, {fx(12), 17}, {fx(7), 17}});
  g.stroke(NAVY, 2, {{fx(8), 4}, {fx(4), 8}, {fx(8), 12}});
}

// A magnifying glass with a plus or a minus.
void lens(Glyph& g, bool plus) {
  g.disc(2, 2, 14, 14, DARK, 0xFFF0E0);
  // The glass is centred on (8, 8) with radius 6, so its rim crosses the diagonal near (12, 12),
  // where the handle begins.
  g.stroke(DARK, 3, {{12, 12}, {18, 18}});
  g.stroke(NAVY, 2, {{5, 8}, {11, 8}});
  if (plus) g.stroke(NAVY, 2, {{8, 5}, {8, 11}});
}

// Draws each table entry on its own bitmap and writes it under the entry's name. The folder must
// exist beforehand; main creates it just before the call.
void tool_bar_glyphs(const std::string& folder) {
  struct Entry {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they work only through
    // the Glyph they are given.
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
         // Painted after the upper sheet and before the lower one, so the body hides the first
         // sheet's end and the second lies over the body.
         g.box(1, 7, 19, 15, DARK, 0xC0C0C0);
         g.box(5, 12, 15, 19, DARK, clWhite);
         g.stroke(0x00A000, 1, {{15, 10}, {17, 10}});
       }},
      {"undo", [](Glyph& g) { turn_arrow(g, true); }},
      {"redo", [](Glyph& g) { turn_arrow(g, false); }},
      {"copy",
       [](Glyph& g) {
         g.box(1, 1, 12, 14, DARK, clWhite);
         // Drawn second to cover the rear sheet's lower right corner.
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
         // Filled with the key colour, so the middle of the head becomes a hole through which the
         // button shows.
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
         // The first and last points are the curve's ends; the middle two only pull it. Halfway it
         // passes (10, 12.5), so the control point at y = 20, below the last row, does not take it
         // off the bitmap.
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
    // A fresh glyph for each entry, so neither pixels nor pen, brush and font settings carry over
    // from the one before.
    Glyph g;
    e.draw(g);
    save(g.b, folder + "/" + e.name + ".bmp");
  }
}

}  // namespace res
