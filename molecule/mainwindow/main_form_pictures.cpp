// The main window's pictures: the glyphs of the tool-bar and template
// buttons, drawn here, and the view's hand cursors, read from res/myres.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "molecule/mainwindow/main_form.h"
#include "platform/vcl/forms.h"

namespace molecule {

namespace {

constexpr int kSide = 20;
// The glyph's background: the platform leaves out the colour of the
// bottom-left pixel.
constexpr TColor kKey = clFuchsia;

TColor rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

void pen(TCanvas* c, TColor colour, int width = 1) {
  c->Pen->Color = colour;
  c->Pen->Width = width;
}
void fill(TCanvas* c, TColor colour) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = colour;
}
void line(TCanvas* c, int x1, int y1, int x2, int y2) {
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}
void ball(TCanvas* c, int x, int y, int r, TColor colour) {
  pen(c, clBlack);
  fill(c, colour);
  c->Ellipse(x - r, y - r, x + r + 1, y + r + 1);
}

// The letters on the glyphs, pixel by pixel ('#' set): the plain two-colour
// bold letters the canvas gives for "Arial" at 10 pixels (the axes) and 15
// (the question mark). Set as pixels, they need no font before the window
// shows (two font engines, 7 M instructions).
struct Letter {
  int left, top;  // where the first row's first column falls on the glyph
  std::array<const char*, 12> rows;
};
constexpr Letter kX{7, 10, {"##..#", ".#.##", "..##", "..##", ".#.#", ".#.##", "#...##"}};
constexpr Letter kY{7, 10, {"##..#", ".#.##", ".###", "..##", "..#", "..#", "..#"}};
constexpr Letter kZ{7, 10, {"####", "..##", "..#", ".##", ".#", "##", "####"}};
constexpr Letter kQuestionMark{
    6, 3, {"..##", "#####", "#..###", "....##", "....##", "...##", "..###", "..##", "..##", "...#", "..##", "..##"}};

void letter(TCanvas* c, const Letter& l, TColor colour) {
  for (int j = 0; j < int(l.rows.size()) && l.rows[j]; ++j)
    for (int i = 0; l.rows[j][i]; ++i)
      if (l.rows[j][i] == '#') c->Pixels[l.left + i][l.top + j] = colour;
}

void page(TCanvas* c) {
  pen(c, clBlack);
  fill(c, clWhite);
  const TPoint p[] = {{4, 2}, {12, 2}, {16, 6}, {16, 18}, {4, 18}};
  c->Polygon(p, 5);
  line(c, 12, 2, 12, 6);
  line(c, 12, 6, 16, 6);
}
void folder(TCanvas* c) {
  pen(c, clBlack);
  fill(c, rgb(240, 200, 80));
  const TPoint back[] = {{2, 5}, {7, 5}, {9, 7}, {16, 7}, {16, 17}, {2, 17}};
  c->Polygon(back, 6);
  fill(c, rgb(255, 225, 120));
  const TPoint front[] = {{2, 17}, {5, 10}, {19, 10}, {16, 17}};
  c->Polygon(front, 4);
}
void disk(TCanvas* c) {
  pen(c, clBlack);
  fill(c, rgb(40, 70, 160));
  c->Rectangle(3, 3, 18, 18);
  fill(c, clWhite);
  c->Rectangle(6, 3, 15, 9);
  fill(c, rgb(200, 200, 200));
  c->Rectangle(6, 12, 15, 18);
}
void printer(TCanvas* c) {
  pen(c, clBlack);
  fill(c, clWhite);
  c->Rectangle(6, 2, 15, 9);
  fill(c, rgb(190, 190, 190));
  c->Rectangle(2, 8, 19, 15);
  fill(c, clWhite);
  c->Rectangle(6, 13, 15, 19);
  pen(c, clLime);
  line(c, 15, 10, 17, 10);
}
void pointer(TCanvas* c) {
  pen(c, clBlack);
  fill(c, clWhite);
  const TPoint p[] = {{5, 2}, {5, 16}, {8, 13}, {11, 19}, {13, 18}, {10, 12}, {15, 12}};
  c->Polygon(p, 7);
}
void cross(TCanvas* c) {
  pen(c, clRed, 3);
  line(c, 4, 4, 16, 16);
  line(c, 16, 4, 4, 16);
}
void magnifier(TCanvas* c, bool plus) {
  pen(c, rgb(120, 80, 40), 3);
  line(c, 12, 12, 18, 18);
  pen(c, clBlack);
  fill(c, rgb(200, 230, 255));
  c->Ellipse(2, 2, 14, 14);
  pen(c, clBlack, 2);
  line(c, 5, 8, 11, 8);
  if (plus) line(c, 8, 5, 8, 11);
}
// A turning arrow round the axis: a ring with its head, and the axis letter.
void turn(TCanvas* c, const Letter& axis) {
  pen(c, rgb(0, 110, 200), 2);
  c->Brush->Style = bsClear;
  c->Arc(2, 4, 18, 16, 18, 10, 10, 4);
  fill(c, rgb(0, 110, 200));
  pen(c, rgb(0, 110, 200));
  const TPoint head[] = {{10, 1}, {10, 8}, {6, 4}};
  c->Polygon(head, 3);
  letter(c, axis, clBlack);
}
void drag(TCanvas* c) {
  pen(c, clBlack);
  fill(c, clBlack);
  line(c, 10, 2, 10, 18);
  line(c, 2, 10, 18, 10);
  for (const auto& head :
       {std::array<TPoint, 3>{{{10, 1}, {7, 4}, {13, 4}}}, std::array<TPoint, 3>{{{10, 19}, {7, 16}, {13, 16}}},
        std::array<TPoint, 3>{{{1, 10}, {4, 7}, {4, 13}}}, std::array<TPoint, 3>{{{19, 10}, {16, 7}, {16, 13}}}})
    c->Polygon(head.data(), 3);
}
void branch_turn(TCanvas* c) {
  pen(c, rgb(120, 120, 120), 2);
  line(c, 3, 17, 17, 3);
  pen(c, rgb(200, 60, 0), 2);
  c->Brush->Style = bsClear;
  c->Arc(4, 4, 16, 16, 16, 10, 4, 10);
  ball(c, 10, 10, 2, clWhite);
}
void library(TCanvas* c) {
  const TColor spines[] = {rgb(200, 40, 40), rgb(40, 140, 60), rgb(40, 80, 200), rgb(220, 170, 30)};
  for (int i = 0; i < 4; ++i) {
    pen(c, clBlack);
    fill(c, spines[i]);
    c->Rectangle(2 + 4 * i, 3 + (i % 2), 6 + 4 * i, 18);
  }
}
void help(TCanvas* c) {
  pen(c, clBlack);
  fill(c, rgb(255, 240, 120));
  c->Ellipse(1, 1, 19, 19);
  letter(c, kQuestionMark, rgb(0, 0, 160));
}
// A methane: the carbon and its four hydrogens on their bonds.
void methane(TCanvas* c) {
  pen(c, rgb(140, 190, 40), 2);
  for (const TPoint& h : {TPoint{3, 4}, TPoint{17, 4}, TPoint{4, 17}, TPoint{16, 16}}) line(c, 10, 10, h.x, h.y);
  for (const TPoint& h : {TPoint{3, 4}, TPoint{17, 4}, TPoint{4, 17}, TPoint{16, 16}})
    ball(c, h.x, h.y, 2, rgb(70, 220, 175));
  ball(c, 10, 10, 4, rgb(90, 80, 60));
}
void benzene(TCanvas* c) {
  pen(c, rgb(190, 98, 13), 2);
  c->Brush->Style = bsClear;
  const TPoint ring[] = {{10, 2}, {17, 6}, {17, 14}, {10, 18}, {3, 14}, {3, 6}};
  c->Polygon(ring, 6);
  pen(c, rgb(190, 98, 13));
  c->Ellipse(6, 6, 15, 15);
}
// A group: a bond from the left to the ball of its first atom; a double or
// triple bond by as many lines.
void group(TCanvas* c, TColor atom, int order) {
  pen(c, rgb(140, 190, 40), 1);
  for (int k = 0; k < order; ++k) {
    const int y = 10 + 3 * k - 3 * (order - 1) / 2 - (order == 2 ? 1 : 0);
    line(c, 1, y, 11, y);
  }
  ball(c, 14, 10, 5, atom);
}
void halogen(TCanvas* c) { group(c, rgb(60, 200, 60), 1); }

}  // namespace

void TForm1::InstallViewCursors() {
  // The open hand over the view, the closed hand while it turns.
  if (HCURSOR flat = CreateCursorFromFile(Beside("res/myres/flat.png"), 12, 8)) Screen->Cursors[CURSOR_FLAT] = flat;
  if (HCURSOR hold = CreateCursorFromFile(Beside("res/myres/hold.png"), 12, 10)) Screen->Cursors[CURSOR_HOLD] = hold;
}

void TForm1::DrawButtonGlyphs() {
  const TColor carbon = rgb(90, 80, 60), oxygen = rgb(240, 50, 50), nitrogen = rgb(50, 50, 250),
               sulphur = rgb(230, 200, 40);
  const struct {
    const char* name;
    std::function<void(TCanvas*)> draw;
  } pictures[] = {
      {"SpeedButton11", page},
      {"SpeedButton12", folder},
      {"SpeedButton13", disk},
      {"SpeedButton9", printer},
      {"SpeedButton1", pointer},
      {"SpeedButton14", drag},
      {"SpeedButtonTurn", branch_turn},
      {"SpeedButton20", cross},
      {"SpeedButton10", [](TCanvas* c) { magnifier(c, true); }},
      {"SpeedButton15", [](TCanvas* c) { magnifier(c, false); }},
      {"SpeedButton18", [](TCanvas* c) { turn(c, kY); }},
      {"SpeedButton16", [](TCanvas* c) { turn(c, kX); }},
      {"SpeedButton19", [](TCanvas* c) { turn(c, kZ); }},
      {"SpeedButton25", library},
      {"SpeedButton31", help},
      {"SpeedButton2", methane},
      {"SpeedButton6", benzene},
      {"SpeedButton3", [=](TCanvas* c) { group(c, carbon, 1); }},
      {"SpeedButton4", [=](TCanvas* c) { group(c, carbon, 2); }},
      {"SpeedButton5", [=](TCanvas* c) { group(c, carbon, 3); }},
      {"SpeedButton7", [=](TCanvas* c) { group(c, oxygen, 1); }},
      {"SpeedButton8", [=](TCanvas* c) { group(c, carbon, 1); }},
      {"SpeedButton21", [=](TCanvas* c) { group(c, nitrogen, 1); }},
      {"SpeedButton22", [=](TCanvas* c) { group(c, nitrogen, 1); }},
      {"SpeedButton23", [=](TCanvas* c) { group(c, sulphur, 1); }},
      {"SpeedButton24", halogen},
      {"SpeedButton26", [=](TCanvas* c) { group(c, carbon, 1); }},
  };
  // One walk over the window's components finds the buttons (the window
  // holds every menu item too, so a search per button walks them all).
  for (int i = 0; i < ComponentCount; ++i) {
    auto* b = dynamic_cast<TSpeedButton*>(Components(i));
    if (!b) continue;
    const AnsiString name = b->Name;
    const auto p = std::find_if(std::begin(pictures), std::end(pictures),
                                [&](const auto& q) { return std::strcmp(name.c_str(), q.name) == 0; });
    if (p == std::end(pictures)) continue;
    TBitmap pic(kSide, kSide);
    TCanvas* c = pic.Canvas;
    fill(c, kKey);
    c->FillRect(Rect(0, 0, kSide, kSide));
    p->draw(c);
    // The corner that names the background stays clear.
    c->Pixels[0][kSide - 1] = kKey;
    // The glyph's change hook gives the button its picture.
    b->Glyph->Assign(&pic);
    b->Layout = blGlyphTop;
  }
}

}  // namespace molecule
