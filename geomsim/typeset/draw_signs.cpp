// The signs the drawing pass puts around and between a node's parts:
// brackets sized to their nesting, fraction bars, root signs, arrows, the
// brackets and bars of matrices and determinants, and scripts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geomsim/expr/math_cal.h"
#include "geomsim/typeset/construct.h"
#include "platform/vcl/graphics.h"

namespace geomsim {

using namespace typeset;

// Returns the highest bracket rank in the subtree: 1 for "(", 2 for "[", 3 for "{", and 0 for a
// listed name with no bracket below it. A null node or a name outside the nesting list gives -1
// without a look at its children, so brackets under such a node don't count for the nodes above.
// For "add" over "(" the result is max(0, 1) = 1.
int MathCal::bracket_level(const TreeNode* n) {
  if (!n) return -1;
  const std::string& t = n->text.str();
  const int own = t == "(" ? 1 : (t == "[" ? 2 : (t == "{" ? 3 : 0));
  static const char* const nesting[] = {
      "add", "sub", "mul", "mud", "muw",    "(",      "[",      "{",      "f",  "aoc", "pom", "mus", "pos", "log",
      "sin", "cos", "tan", "cot", "arcsin", "arccos", "arctan", "arccot", "th", "ch",  "sh",  "lg",  "ln",  "cub"};
  static const char* const functions[] = {"log",    "sin",    "cos",    "ln", "cub", "tan", "cot", "arcsin",
                                          "arccos", "arctan", "arccot", "th", "ch",  "sh",  "lg"};
  bool nests = false;
  for (const char* s : nesting) nests = nests || t == s;
  if (!nests) return -1;
  bool function = false;
  for (const char* s : functions) function = function || t == s;
  // A function placed directly under one of these four parents reports -1, which bracket_shape
  // turns into an empty string, so no brackets are drawn for it.
  if (function && n->parent) {
    const std::string& p = n->parent->text.str();
    if (p == "sum" || p == "lim" || p == "prod" || p == "ing1") return -1;
  }
  return std::max({own, bracket_level(n->first), bracket_level(n->second), bracket_level(n->third)});
}

namespace {

// Picks the bracket one step above the deepest one inside: an "add" holding "(" has level 1 and
// gets "[". Braces are the last step, so levels 2 and 3 share them. A node that is itself a
// bracket keeps its own character whatever it contains, and level -1 yields an empty string, which
// the callers test before drawing.
AnsiString bracket_shape(const TreeNode* n, bool open) {
  const std::string& t = n->text.str();
  if (t == "(" || t == "[" || t == "{") {
    if (open) return n->text;
    return AnsiString(t == "(" ? ")" : (t == "[" ? "]" : "}"));
  }
  // bracket_level gives -1 for "div", which would mean no brackets, so a fraction under "cub" has
  // to be caught before the switch.
  if (t == "div" && n->parent && n->parent->text == "cub") return open ? "(" : ")";
  switch (MathCal::bracket_level(n)) {
    case 0: return open ? "(" : ")";
    case 1: return open ? "[" : "]";
    case 2:
    case 3: return open ? "{" : "}";
    default: return AnsiString();
  }
}

}  // namespace

void MathCal::draw_open_bracket(TreeNode* node, TCanvas* c) {
  if (!node) return;
  c->Brush->Style = bsClear;
  const AnsiString shape = bracket_shape(node, true);
  {
    // The inner block ends the colour scope before the pen is set below, so the pen gets
    // text_color as it stands outside the scope.
    TextColorScope role(text_color, bracket_color);
    if (!shape.IsEmpty()) draw_text(shape, c);
  }
  c->Pen->Color = text_color;
}

void MathCal::draw_close_bracket(TreeNode* node, TCanvas* c) {
  if (!node) return;
  c->Brush->Style = bsClear;
  const AnsiString shape = bracket_shape(node, false);
  {
    TextColorScope role(text_color, bracket_color);
    if (!shape.IsEmpty()) draw_text(shape, c);
  }
  c->Pen->Color = text_color;
}

// Finds the first row with ink by drawing the text on a scratch bitmap and scanning it, downwards
// from the top for a positive direction and otherwise upwards from the bottom. The result counts
// from the top of the bitmap in both cases. It is 0 when a size is out of range or no ink turns
// up, the same value as for ink in the top row.
int typeset::ink_row(const AnsiString& text, int width, int height, int direction, const TFont& font) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return 0;
  TBitmap scratch(width, height);
  scratch.Canvas->Brush->Color = clWhite;
  scratch.Canvas->FillRect(TRect{0, 0, width, height});
  scratch.Canvas->Font->Name = font.Name;
  scratch.Canvas->Font->Height = font.Height;
  scratch.Canvas->Font->Style = font.Style;
  scratch.Canvas->Font->Color = clBlack;
  scratch.Canvas->SetBkMode(TRANSPARENT);
  scratch.Canvas->TextOut(0, 0, text);
  // Text is drawn without anti-aliasing: ink is exactly black.
  auto row_has_ink = [&](int y) {
    // The mask drops the high byte, so only the three colour channels decide whether a pixel is
    // black.
    for (int x = 0; x < width; ++x)
      if ((scratch.Canvas->Pixel(x, y) & 0xFFFFFF) == 0) return true;
    return false;
  };
  if (direction > 0) {
    for (int y = 0; y < height; ++y)
      if (row_has_ink(y)) return y;
  } else {
    for (int y = height - 1; y >= 0; --y)
      if (row_has_ink(y)) return y;
  }
  return 0;
}

// The node's head size becomes the size of the scratch bitmap, so both measuring passes must have
// run, and with this same font: parts of the glyph outside that box are not seen.
int MathCal::glyph_ink_row(const TreeNode* node, int direction, const TFont& font) {
  if (!node) return 0;
  return ink_row(display_symbol(node->text), node->head_width, node->head_height, direction, font);
}

void MathCal::draw_fraction_bar(TreeNode* n, TCanvas* c) {
  pen_and_brush(c, operator_color);
  c->MoveTo(n->pos_x, n->pos_y);
  c->LineTo(n->pos_x + n->box_width, n->pos_y);
  pen_and_brush(c, text_color);
}

void MathCal::draw_root_sign(TreeNode* n, TCanvas* c) {
  pen_and_brush(c, operator_color);
  // The sign is built in proportion to the head height. With h = 40 it starts 30 below the top,
  // runs 5 to the right, dips to the bottom at 8 and rises to the top at 16. That 0.4 * h is the
  // width measure_widths_at reserves, so the two factors must change together. The bar then runs
  // on for box_width - head_width + 2, which covers the radicand.
  const int h = n->head_height;
  const int top = n->pos_y - h / 2, bottom = n->pos_y + h / 2;
  const std::vector<TPoint> pts = {
      {n->pos_x, int(top + 0.75 * h)},
      {int(n->pos_x + 0.125 * h), int(top + 0.75 * h)},
      {int(n->pos_x + 0.2 * h), bottom},
      {int(n->pos_x + 0.4 * h), top + 2},
      {int(n->pos_x + 0.4 * h + n->box_width - n->head_width + 2), top + 2},
  };
  c->Polyline(pts);
  pen_and_brush(c, text_color);
}

// Kind 0 draws both heads, 1 only the left one and 2 only the right one; other values leave just
// the two shafts. The full length, 2 * w + 10, equals the head width from measure_widths_at as
// long as the font is the same, and cursor_x is left at the right end for what follows.
void MathCal::draw_double_arrow(TreeNode* n, TCanvas* c, int kind) {
  const int saved_width = c->Pen->Width;
  c->Pen->Color = operator_color;
  // Rounds to the nearest twelfth part of the font size: 12 gives int(1.5) = 1 and 18 gives
  // int(2.0) = 2.
  c->Pen->Width = int(c->Font->Size() / 12.0 + 0.5);
  const int w = tw(c, "="), h = n->head_height;
  auto line = [c](int x1, int y1, int x2, int y2) {
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
  };
  line(n->pos_x + 5, n->pos_y - h / 6, n->pos_x + 5 + 2 * w, n->pos_y - h / 6);
  line(n->pos_x + 5, n->pos_y + h / 6, n->pos_x + 5 + 2 * w, n->pos_y + h / 6);
  if (kind == 0 || kind == 2) {
    line(n->pos_x + 2 * w + 10, n->pos_y, n->pos_x + 2 * w, n->pos_y - h / 3);
    line(n->pos_x + 2 * w + 10, n->pos_y, n->pos_x + 2 * w, n->pos_y + h / 3);
  }
  if (kind == 0 || kind == 1) {
    line(n->pos_x, n->pos_y, n->pos_x + 10, n->pos_y - h / 3);
    line(n->pos_x, n->pos_y, n->pos_x + 10, n->pos_y + h / 3);
  }
  cursor_x = n->pos_x + 2 * w + 10;
  c->Pen->Width = saved_width;
  c->Pen->Color = text_color;
}

void MathCal::draw_vector_arrow(TreeNode* n, TCanvas* c) {
  pen_and_brush(c, operator_color);
  const int saved_width = c->Pen->Width;
  // Stroke width and head both follow from k. At font size 16, k is 1.5, so the line is 1 pixel
  // thick and lies 1 pixel below the top of the box, within the 5 pixels that the height pass adds
  // for a vector.
  const double k = 0.0625 * c->Font->Size() + 0.5;
  c->Pen->Width = std::max(1, int(k));
  const int a = int(k), b = n->box_width, y1 = n->pos_y - n->box_height / 2;
  c->MoveTo(n->pos_x, y1 + a);
  c->LineTo(n->pos_x + b, y1 + a);
  const TBrushStyle saved_style = c->Brush->Style;
  // Polygon fills with the current brush, so a solid style is needed for a filled head; the
  // caller's style is put back afterwards.
  c->Brush->Style = bsSolid;
  // A narrow vector scales its head by its own width, since a head sized by the font could cover
  // the whole line. At b = 20 the head starts 3 pixels before the tip. Wider ones use the font: k
  // = 1.5 gives a head 8 pixels long.
  if (b <= 20) {
    const int d = int(0.0625 * b + 0.5), xh = int(n->pos_x + b - 0.15 * b);
    c->Polygon(std::vector<TPoint>{{xh, y1 - d}, {xh, y1 + 3 * d}, {n->pos_x + b, y1 + a}});
  } else {
    const int cc = int(5 * k + 0.5);
    c->Polygon(
        std::vector<TPoint>{{n->pos_x + b, y1 + a}, {n->pos_x + b - cc, y1 - a}, {n->pos_x + b - cc, y1 + 3 * a}});
  }
  c->Brush->Style = saved_style;
  c->Pen->Width = saved_width;
  pen_and_brush(c, text_color);
}

void MathCal::draw_matrix_brackets(TreeNode* n, TCanvas* c) {
  c->Brush->Style = bsClear;
  const int top = n->pos_y - n->head_height / 2, bottom = n->pos_y + n->head_height / 2;
  c->Polyline(std::vector<TPoint>{
      {int(n->pos_x + 7.5), top}, {n->pos_x, top}, {n->pos_x, bottom}, {int(n->pos_x + 7.5), bottom}});
  // The right bracket stands at head_width, which the width pass makes 2 less than box_width for a
  // matrix. The casts cut off the half pixel: with pos_x = 100 and head_width = 60 the left hooks
  // end at 107 and the right ones at 152, so they are 7 and 8 pixels long.
  const int r = n->pos_x + n->head_width;
  c->Polyline(std::vector<TPoint>{{int(n->pos_x - 7.5 + n->head_width), top},
                                  {r, top},
                                  {r, bottom},
                                  {int(n->pos_x - 7.5 + n->head_width), bottom}});
}

void MathCal::draw_determinant_bars(TreeNode* n, TCanvas* c) {
  c->Brush->Style = bsClear;
  const int top = n->pos_y - n->head_height / 2, bottom = n->pos_y + n->head_height / 2;
  c->MoveTo(n->pos_x, top);
  c->LineTo(n->pos_x, bottom);
  c->MoveTo(n->pos_x + n->box_width, top);
  c->LineTo(n->pos_x + n->box_width, bottom);
}

void MathCal::draw_upper_script(TreeNode* n, const AnsiString& text, TCanvas* c) {
  if (text.IsEmpty()) return;
  // The small font must be in place before th() is called below, because the script is centred on
  // the top edge of the head by half its own height.
  SmallFont f(c, c->Font->Size());
  c->SetBkMode(TRANSPARENT);
  c->Font->Color = script_color;
  c->TextOut(n->pos_x + n->head_width, n->pos_y - n->head_height / 2 - th(c, text) / 2, text);
  c->Font->Color = text_color;
}

void MathCal::draw_lower_script(TreeNode* n, const AnsiString& text, TCanvas* c) {
  if (text.IsEmpty()) return;
  SmallFont f(c, c->Font->Size());
  c->SetBkMode(TRANSPARENT);
  c->Font->Color = script_color;
  // The script hangs from pos_y, the middle line of the head, so unlike the upper script it needs
  // no measuring.
  c->TextOut(n->pos_x + n->head_width, n->pos_y, text);
  c->Font->Color = text_color;
}

}  // namespace geomsim
