// The drawing pass: walks a measured tree left to right with the pen
// (cursor_x, cursor_y); every construct leaves cursor_y on its own line.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geomsim/expr/math_cal.h"
#include "geomsim/typeset/construct.h"
#include "platform/vcl/graphics.h"

namespace geomsim {

using namespace typeset;

namespace {

bool is_trig(const AnsiString& name) {
  for (const char* n : {"sin", "cos", "tan", "cot", "arcsin", "arccos", "arctan", "arccot"})
    if (name == n) return true;
  return false;
}

// Sets a colour role as the text colour for one scope.
class TextColorScope {
public:
  TextColorScope(TColor& text_color, TColor role) : text_(text_color), saved_(text_color) { text_ = role; }
  ~TextColorScope() { text_ = saved_; }
  TextColorScope(const TextColorScope&) = delete;
  TextColorScope& operator=(const TextColorScope&) = delete;

private:
  TColor& text_;
  TColor saved_;
};

void pen_and_brush(TCanvas* c, TColor colour) {
  c->Pen->Color = colour;
  c->Brush->Color = colour;
}

}  // namespace

void MathCal::draw_text(const AnsiString& text, TCanvas* c) {
  c->SetBkMode(TRANSPARENT);
  c->Font->Color = text_color;
  c->TextOut(cursor_x, cursor_y - th(c, text) / 2, text);
  cursor_x += tw(c, text);
}

void MathCal::draw_tree(TreeNode* node, TCanvas* canvas) {
  if (job_failed_ || !canvas) return;
  draw_at(node, canvas, 0);
}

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
  if (function && n->parent) {
    const std::string& p = n->parent->text.str();
    if (p == "sum" || p == "lim" || p == "prod" || p == "ing1") return -1;
  }
  return std::max({own, bracket_level(n->first), bracket_level(n->second), bracket_level(n->third)});
}

namespace {

AnsiString bracket_shape(const TreeNode* n, bool open) {
  const std::string& t = n->text.str();
  if (t == "(" || t == "[" || t == "{") {
    if (open) return n->text;
    return AnsiString(t == "(" ? ")" : (t == "[" ? "]" : "}"));
  }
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

namespace {

int ink_row(const AnsiString& text, int width, int height, int direction, const TFont& font) {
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

}  // namespace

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

void MathCal::draw_double_arrow(TreeNode* n, TCanvas* c, int kind) {
  const int saved_width = c->Pen->Width;
  c->Pen->Color = operator_color;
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
  const double k = 0.0625 * c->Font->Size() + 0.5;
  c->Pen->Width = std::max(1, int(k));
  const int a = int(k), b = n->box_width, y1 = n->pos_y - n->box_height / 2;
  c->MoveTo(n->pos_x, y1 + a);
  c->LineTo(n->pos_x + b, y1 + a);
  const TBrushStyle saved_style = c->Brush->Style;
  c->Brush->Style = bsSolid;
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
  c->TextOut(n->pos_x + n->head_width, n->pos_y, text);
  c->Font->Color = text_color;
}

// Draws one node and its slots; list elements on `next` are drawn by the
// construct that owns the list.
void MathCal::draw_at(TreeNode* n, TCanvas* c, int depth) {
  if (!n || n->broken || depth > MAX_NESTING + 2) return;
  const int x0 = cursor_x, y0 = cursor_y;
  const int size = c->Font->Size();
  const AnsiString name = lower_ascii(n->text);
  auto pos_here = [&] {
    n->pos_x = cursor_x;
    n->pos_y = cursor_y;
  };
  auto draw = [&](TreeNode* k) { draw_at(k, c, depth + 1); };
  auto draw_small = [&](TreeNode* k) {
    SmallFont f(c, size);
    draw_at(k, c, depth + 1);
  };
  auto draw_bracketed = [&](TreeNode* k) {
    if (!k) return;
    draw_open_bracket(k, c);
    const int y = cursor_y;
    draw(k);
    cursor_y = y;
    draw_close_bracket(k, c);
  };
  auto write_in = [&](const AnsiString& text, TColor role) {
    TextColorScope scope(text_color, role);
    draw_text(text, c);
  };

  switch (construct_of(n)) {
    case Construct::None: break;
    case Construct::Leaf:
      pos_here();
      draw_text(n->text, c);
      break;
    case Construct::Infix:
      draw(n->first);
      cursor_x += 2;
      pos_here();
      write_in(display_symbol(name), operator_color);
      cursor_x += 2;
      draw(n->second);
      break;
    case Construct::DoubleArrow:
      draw(n->first);
      cursor_x += 2;
      pos_here();
      draw_double_arrow(n, c, name == "bus" ? 0 : (name == "lus" ? 1 : 2));
      cursor_x += 2;
      draw(n->second);
      break;
    case Construct::PrefixSign:
      pos_here();
      write_in(display_symbol(name), operator_color);
      cursor_x += 2;
      draw(n->first);
      break;
    case Construct::Derivative: {
      const AnsiString sym = display_symbol(name);
      if (n->second && !n->second->text.IsEmpty()) {
        cursor_y += (n->first->box_height - n->second->box_height) / 2;
        pos_here();
        draw_fraction_bar(n, c);
        cursor_x = n->pos_x + n->box_width / 2 - n->first->box_width / 2;
        cursor_y = n->pos_y - n->first->box_height / 2;
        write_in(sym, operator_color);
        if (is_compound(n->first)) draw_bracketed(n->first);
        else draw(n->first);
        cursor_x = n->pos_x + n->box_width / 2 - n->second->box_width / 2;
        cursor_y = n->pos_y + n->second->box_height / 2;
        write_in(sym, operator_color);
        if (is_compound(n->second)) draw_bracketed(n->second);
        else draw(n->second);
      } else {
        pos_here();
        write_in(sym, operator_color);
        if (is_compound(n->first)) draw_bracketed(n->first);
        else draw(n->first);
      }
      cursor_x = n->pos_x + n->box_width;
      cursor_y = y0;
      break;
    }
    case Construct::Integral: {
      pos_here();
      {
        const int saved = c->Font->Height;
        c->Font->Height = saved * 2;
        write_in("∫", operator_color);
        c->Font->Height = saved;
      }
      {
        SmallFont f(c, size);
        const int xs = cursor_x;
        cursor_y = n->pos_y + n->first->box_height / 2 - n->head_height / 2;
        draw(n->first);
        cursor_x = xs;
        if (TreeNode* lower = n->first->next) {
          cursor_y = n->pos_y + n->head_height / 2 - lower->box_height / 2;
          draw(lower);
        }
      }
      cursor_x = n->pos_x + n->head_width;
      cursor_y = n->pos_y;
      if (is_compound(n->second)) {
        draw_bracketed(n->second);
      } else {
        cursor_x += 2;
        draw(n->second);
      }
      write_in("d", operator_color);
      draw(n->third);
      break;
    }
    case Construct::Fraction: {
      cursor_y += (n->first->box_height - (n->second ? n->second->box_height : 0)) / 2;
      pos_here();
      auto part = [&](TreeNode* k) {
        if (!k) return;
        if (construct_of(k) == Construct::Bracket) {
          k->pos_x = cursor_x;
          k->pos_y = cursor_y;
          draw(k->first);  // a bracket under a bar loses its brackets
        } else {
          draw(k);
        }
      };
      cursor_x = n->pos_x + (n->head_width - n->first->box_width) / 2;
      cursor_y = n->pos_y - n->first->box_height / 2 - 2;
      part(n->first);
      if (n->second) {
        cursor_x = n->pos_x + (n->head_width - n->second->box_width) / 2;
        cursor_y = n->pos_y + n->second->box_height / 2 + 2;
        part(n->second);
      }
      draw_fraction_bar(n, c);
      cursor_x = n->pos_x + n->head_width + 2;
      cursor_y = y0;
      break;
    }
    case Construct::Bracket:
      pos_here();
      draw_open_bracket(n, c);
      draw(n->first);
      cursor_y = y0;
      draw_close_bracket(n, c);
      break;
    case Construct::NamedFunction: {
      pos_here();
      write_in(n->text, function_color);
      if (n->parent && n->parent->second == n) {
        const AnsiString p = lower_ascii(n->parent->text);
        if ((p == "cub" || p == "ind") && n->parent->first) cursor_x += n->parent->first->box_width;
      }
      if (is_compound(n->first)) {
        draw_bracketed(n->first);
      } else {
        cursor_x += 5;
        draw(n->first);
      }
      break;
    }
    case Construct::Logarithm: {
      pos_here();
      write_in(n->text, operator_color);
      {
        SmallFont f(c, size);
        cursor_x = n->pos_x + n->head_width;
        cursor_y = n->pos_y + n->head_height / 2;
        draw(n->first);
      }
      cursor_x = n->pos_x + n->head_width + n->first->box_width;
      cursor_y = n->pos_y;
      if (n->second && is_compound(n->second) && lower_ascii(n->second->text) != "div") draw_bracketed(n->second);
      else draw(n->second);
      break;
    }
    case Construct::UserFunction: {
      pos_here();
      write_in(n->text, function_color);
      draw_open_bracket(n, c);
      TreeNode* args[] = {n->first, n->second, n->third};
      bool any = false;
      for (TreeNode* a : args) {
        if (!a) continue;
        if (any) draw_text(",", c);
        any = true;
        draw(a);
        cursor_y = n->pos_y;
      }
      draw_close_bracket(n, c);
      cursor_y = n->pos_y;
      break;
    }
    case Construct::SquareRoot:
      pos_here();
      cursor_x = int(n->pos_x + 0.4 * n->head_height);
      cursor_y = n->pos_y + 2;
      draw(n->first);
      draw_root_sign(n, c);
      cursor_x = n->pos_x + n->box_width;
      cursor_y = n->pos_y;
      break;
    case Construct::Limit: {
      int s;
      {
        SmallFont f(c, size);
        s = tw(c, "→") + n->first->box_width + (n->second ? n->second->box_width : 0);
      }
      n->pos_x = n->head_width < s ? x0 + (s - n->head_width) / 2 : x0;
      n->pos_y = y0;
      const TFont font_copy = *c->Font;
      const int r = glyph_ink_row(n, -1, font_copy);
      cursor_y =
          r + n->pos_y + std::max(n->first->box_height, n->second ? n->second->box_height : 0) / 2 - n->head_height / 2;
      cursor_x = n->pos_x + (n->head_width - s) / 2;
      int e;
      {
        SmallFont f(c, size);
        draw(n->first);
        draw_text("→", c);
        draw(n->second);
        e = std::max(cursor_x, n->pos_x + n->head_width);
      }
      cursor_x = n->pos_x;
      cursor_y = n->pos_y;
      write_in(n->text, operator_color);
      cursor_x = e + 2;
      cursor_y = n->pos_y;
      if (is_compound(n->third) && lower_ascii(n->third->text) != "f") draw_bracketed(n->third);
      else draw(n->third);
      cursor_y = n->pos_y;
      break;
    }
    case Construct::BigOperator: {
      const int col = n->box_width - (n->third ? n->third->box_width : 0);
      n->pos_x = n->head_width < col ? x0 + (col - n->head_width) / 2 : x0;
      n->pos_y = y0;
      const TFont font_copy = *c->Font;
      int e;
      {
        SmallFont f(c, size);
        cursor_x = n->pos_x + (n->head_width - n->first->box_width) / 2;
        cursor_y = glyph_ink_row(n, -1, font_copy) + n->pos_y - n->head_height / 2 + n->first->box_height / 2;
        draw(n->first);
        const int e1 = cursor_x;
        if (n->second) {
          cursor_y = glyph_ink_row(n, +1, font_copy) + n->pos_y - n->head_height / 2 - n->second->box_height / 2;
          cursor_x = n->pos_x + (n->head_width - n->second->box_width) / 2;
          draw(n->second);
        }
        e = std::max(cursor_x, e1);
      }
      cursor_x = n->pos_x;
      cursor_y = n->pos_y;
      write_in(display_symbol(name), operator_color);
      cursor_x = e;
      cursor_y = n->pos_y;
      if (is_compound(n->third)) draw_bracketed(n->third);
      else draw(n->third);
      cursor_y = n->pos_y;
      break;
    }
    case Construct::NthRoot: {
      const double t = 0.4 * n->head_height;
      const double o = t >= n->first->box_width ? 0 : n->first->box_width - t;
      n->pos_x = int(x0 + o);
      n->pos_y = y0 + 2;
      cursor_x = int(n->pos_x + t);
      cursor_y = n->pos_y;
      draw(n->second);
      draw_root_sign(n, c);
      {
        SmallFont f(c, size);
        cursor_x = int(n->pos_x + t - n->first->box_width) - 2;
        cursor_y = n->pos_y - n->head_height / 2;
        draw(n->first);
      }
      cursor_x = n->pos_x + n->box_width;
      cursor_y = y0;
      break;
    }
    case Construct::Power: {
      TreeNode* base = n->second;
      if (!base) break;
      const AnsiString base_name = lower_ascii(base->text);
      if (name == "ind" || !is_compound(base)) {
        draw(base);
        n->pos_x = base->pos_x;
        n->pos_y = base->pos_y;
        cursor_x = n->pos_x + n->head_width;
        cursor_y = n->pos_y - base->head_height / 3;
        draw_small(n->first);
        cursor_y = n->pos_y;
      } else if (is_trig(base_name)) {
        draw(base);
        n->pos_x = base->pos_x;
        n->pos_y = base->pos_y;
        cursor_x = base->pos_x + base->head_width;
        cursor_y = n->pos_y - base->head_height / 3;
        draw_small(n->first);
        cursor_x = base->pos_x + n->first->box_width + base->box_width;
        cursor_y = n->pos_y;
      } else {
        draw_open_bracket(base, c);
        draw(base);
        n->pos_x = base->pos_x;
        n->pos_y = base->pos_y;
        draw_close_bracket(base, c);
        cursor_y = n->pos_y - base->box_height / 3;
        draw_small(n->first);
        cursor_y = n->pos_y;
        cursor_x += 5;
      }
      break;
    }
    case Construct::Exponential:
      pos_here();
      write_in("e", operator_color);
      cursor_x = n->pos_x + n->head_width;
      cursor_y = n->pos_y - n->head_height / 3;
      draw_small(n->first);
      cursor_y = n->pos_y;
      break;
    case Construct::Vector:
      pos_here();
      draw(n->first);
      draw_vector_arrow(n, c);
      cursor_x = n->pos_x + n->box_width;
      cursor_y = n->pos_y;
      break;
    case Construct::Absolute: {
      pos_here();
      c->Pen->Color = operator_color;
      c->MoveTo(n->pos_x, n->pos_y - n->head_height / 2);
      c->LineTo(n->pos_x, n->pos_y + n->head_height / 2);
      cursor_x += 5;
      draw(n->first);
      cursor_y = n->pos_y;
      cursor_x += 5;
      c->Pen->Color = operator_color;
      c->MoveTo(cursor_x, cursor_y - n->head_height / 2);
      c->LineTo(cursor_x, cursor_y + n->head_height / 2);
      c->Pen->Color = text_color;
      cursor_x += 5;
      break;
    }
    case Construct::Factorial:
      if (is_compound(n->first) && n->first->text != "(") draw_bracketed(n->first);
      else draw(n->first);
      cursor_y = y0;
      pos_here();
      write_in("!", operator_color);
      break;
    case Construct::Matrix: {
      pos_here();
      pen_and_brush(c, operator_color);
      if (name == "matrix") draw_matrix_brackets(n, c);
      else draw_determinant_bars(n, c);
      pen_and_brush(c, text_color);
      const int rows = n->rows, cols = n->columns;
      std::vector<int> row_h(std::size_t(std::max(rows, 0)), 0), col_w(std::size_t(std::max(cols, 0)), 0);
      {
        CellWalker cells(n);
        for (int r = 0; r < rows; ++r)
          for (int k = 0; k < cols; ++k) {
            TreeNode* cell = cells.take();
            const int hgt = measure_heights_at(cell, c, depth + 1);
            const int wid = measure_widths_at(cell, c, depth + 1);
            row_h[std::size_t(r)] = std::max(row_h[std::size_t(r)], hgt);
            col_w[std::size_t(k)] = std::max(col_w[std::size_t(k)], wid);
          }
      }
      CellWalker cells(n);
      int above = 0;
      for (int r = 0; r < rows; ++r) {
        above += row_h[std::size_t(r)];
        int left = 0;
        for (int k = 0; k < cols; ++k) {
          TreeNode* cell = cells.take();
          if (!cell) continue;
          // The cell's own size again: a reused cell was measured last.
          measure_heights_at(cell, c, depth + 1);
          measure_widths_at(cell, c, depth + 1);
          cursor_y = n->pos_y + above - (row_h[std::size_t(r)] + n->box_height) / 2;
          cursor_x = n->pos_x + 10 + 10 * k + left + (col_w[std::size_t(k)] - cell->box_width) / 2;
          draw(cell);
          left += col_w[std::size_t(k)];
        }
      }
      cursor_x = n->pos_x + n->box_width;
      cursor_y = n->pos_y;
      break;
    }
    case Construct::PermComb: {
      pos_here();
      write_in(display_symbol(name), operator_color);
      const int xs = cursor_x;
      const TFont font_copy = *c->Font;
      {
        SmallFont f(c, size);
        cursor_y = glyph_ink_row(n, +1, font_copy) + n->pos_y - n->head_height / 2 - n->first->box_height / 2;
        draw(n->first);
        cursor_x = xs;
        cursor_y = glyph_ink_row(n, -1, font_copy) + n->pos_y - n->head_height / 2;
        draw(n->second);
      }
      cursor_y = n->pos_y;
      break;
    }
    case Construct::Indices: {
      TreeNode* body = n->third;
      if (!body) break;
      draw(body);
      const int xs = cursor_x;
      const TFont font_copy = *c->Font;
      {
        TextColorScope scope(text_color, script_color);
        SmallFont f(c, size);
        cursor_y = glyph_ink_row(body, +1, font_copy) + body->pos_y - body->box_height / 2 - n->first->box_height / 2;
        draw(n->first);
        cursor_x = xs;
        cursor_y = glyph_ink_row(body, -1, font_copy) + body->pos_y - body->box_height / 2;
        draw(n->second);
      }
      c->Font->Color = text_color;
      cursor_y = body->pos_y;
      break;
    }
    case Construct::Underscored: {
      const ScriptParts p = split_scripts(n->text);
      pos_here();
      draw_text(p.base, c);
      draw_upper_script(n, p.upper, c);
      draw_lower_script(n, p.lower, c);
      cursor_x = n->pos_x + n->box_width;
      cursor_y = n->pos_y;
      break;
    }
    case Construct::System: {
      cursor_x -= 5;
      pos_here();
      {
        const int saved_height = c->Font->Height;
        const AnsiString saved_name = c->Font->Name;
        const TColor saved_pen = c->Pen->Color, saved_brush = c->Brush->Color;
        c->Font->Height = n->box_height > 0 ? n->box_height : saved_height;
        pen_and_brush(c, bracket_color);
        c->Font->Name = "宋体";
        draw_text("{", c);
        c->Font->Name = saved_name;
        c->Font->Height = saved_height;
        c->Pen->Color = saved_pen;
        c->Brush->Color = saved_brush;
      }
      TreeNode* eq = n->second;
      const int r = ink_row("{", n->head_width, n->head_height, +1, *c->Font);
      cursor_y = r + n->pos_y + (eq ? eq->box_height : 0) / 2 - n->head_height / 2;
      const int xs = cursor_x;
      for (int k = 0; eq && k < n->list_count; ++k, eq = eq->next) {
        TreeNode* after = eq->next;
        draw(eq);
        cursor_x = xs;
        if (after && k + 1 < n->list_count) cursor_y += (eq->box_height + after->box_height) / 2;
      }
      cursor_x = n->pos_x + n->box_width;
      cursor_y = n->pos_y;
      break;
    }
    case Construct::Conditional: {
      draw(n->second);
      cursor_y = y0;
      const TColor saved[6] = {text_color,     bracket_color,  condition_color,
                               operator_color, function_color, script_color};
      text_color = bracket_color = operator_color = function_color = script_color = condition_color;
      cursor_x += 5 * n->list_count;
      TreeNode* cond = n->third;
      for (int k = 0; cond && k < n->list_count; ++k, cond = cond->next) {
        draw_text(",", c);
        draw(cond);
        cursor_y = y0;
      }
      text_color = saved[0];
      bracket_color = saved[1];
      condition_color = saved[2];
      operator_color = saved[3];
      function_color = saved[4];
      script_color = saved[5];
      c->Font->Color = text_color;
      break;
    }
  }
  // Every construct leaves the pen on the line where it began.
  cursor_y = y0;
}

}  // namespace geomsim
