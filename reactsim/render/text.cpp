/*
 * Turns numbers and variables into display text and draws it, including chemical formula lines
 * with raised and lowered characters. str_bl_to_str fills in variable values and formats them
 * through general_digits. typeset_formula_line splits a line into pieces and either writes them in
 * the canvas's font or hands them to draw_text_with_font, which puts back the font and background
 * settings it changes. The drawing functions share the canvas's current font, so the order of font
 * changes and width measurements matters.
 */
#include "reactsim/render/text.h"

#include <algorithm>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/vcl/sysutils.h"

namespace reactsim {

// Rounds halves away from zero on the decimal digits, not on the binary value. For 2.675 and 3
// digits, 267 is kept, the next digit 5 raises it to 268, and 268 / 100 prints as 2.68, where
// plain %.3g gives 2.67. Zero, non-finite values and digit counts outside 1 to 15 go straight to
// printf.
std::string general_digits(double v, int digits) {
  char buf[64];
  if (!std::isfinite(v) || v == 0 || digits < 1 || digits > 15) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
  }
  // The 15 significant digits and the exponent of |v|: d.dddddddddddddde+x.
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  std::string mantissa;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (std::isdigit(static_cast<unsigned char>(*p))) mantissa += *p;
  int exponent = *p ? std::atoi(p + 1) : 0;
  long long kept = std::stoll(mantissa.substr(0, static_cast<std::size_t>(digits)));
  // With digits = 15 this reads the string's terminating null, which is below '5', so nothing is
  // rounded.
  if (mantissa[static_cast<std::size_t>(digits)] >= '5') ++kept;
  // kept has `digits` digits, or one more when the rounding carried.
  const int power = exponent - digits + 1;
  // A negative power is applied by division because 0.01 and its like have no exact binary form.
  const double scale = std::pow(10.0, std::abs(power));
  const double rounded = power >= 0 ? static_cast<double>(kept) * scale : static_cast<double>(kept) / scale;
  std::snprintf(buf, sizeof buf, "%.*g", digits, v < 0 ? -rounded : rounded);
  return buf;
}

// Replaces each {name} with the variable's value to 3 digits. With a.1 holding "2,5", "{a,1} mL"
// becomes "2.5 mL". An unknown name or a value that is no finite number returns the original text
// whole, dropping replacements already made; an unclosed brace keeps them.
AnsiString str_bl_to_str(const VariableTable& vars, const AnsiString& text) {
  std::string w = text.str();
  std::size_t open = w.find('{');
  while (open != std::string::npos) {
    const std::size_t close = w.find('}', open + 1);
    if (close == std::string::npos) return AnsiString(w.c_str());
    std::string name = w.substr(open + 1, close - open - 1);
    std::replace(name.begin(), name.end(), ',', '.');  // "," stands for "."
    const int k = find_variable(vars, AnsiString(name.c_str()));
    if (k < 0) return text;
    double v = 0;
    std::string value = vars.items[static_cast<std::size_t>(k)].value.str();
    for (char& ch : value)
      if (ch == ',') ch = '.';
    if (!TryStrToFloat(AnsiString(value.c_str()), v) || !std::isfinite(v)) return text;
    w = w.substr(0, open) + general_digits(v, 3) + w.substr(close + 1);
    open = w.find('{');
  }
  return AnsiString(w.c_str());
}

void draw_text_with_font(TCanvas& c, int x, int y, const AnsiString& text, int height, int weight, TColor colour,
                         int background_mode, TColor background, const AnsiString& face) {
  const AnsiString name = c.Font->Name;
  const int h = c.Font->Height;
  const TColor fc = c.Font->Color, bc = c.Brush->Color;
  const TFontStyles st = c.Font->Style;
  const int mode = c.BkMode();
  c.Font->Name = face;
  c.Font->Height = height;
  c.Font->Color = colour;
  // Any weight below 700 is drawn plain, and the caller's italic or underline is not carried into
  // this text.
  c.Font->Style = weight >= 700 ? TFontStyles() << fsBold : TFontStyles();
  c.SetBkMode(background_mode);
  c.Brush->Color = background;
  c.TextOut(x, y, text);
  c.Font->Name = name;
  c.Font->Height = h;
  c.Font->Color = fc;
  c.Font->Style = st;
  c.Brush->Color = bc;
  c.SetBkMode(mode);
}

namespace {

bool is_letter(unsigned char b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }

}  // namespace

// Expects the canvas font to be set to font_name at full size already, since the size is only set
// again after a smaller piece. Returns the x after the last piece.
int typeset_formula_line(TCanvas& c, int x, int y, const AnsiString& text, int font_size, double zoom,
                         const AnsiString& font_name, const AnsiString& sign_face, bool arial_pieces, bool bold) {
  const std::string s = text.str();
  // A piece in the canvas's font, or (annotations) in Arial at the cell
  // height of "A" in the canvas's font; the pen advances as the canvas
  // font measures it.
  auto out = [&](int px, int py, const AnsiString& piece) {
    if (!arial_pieces) {
      c.TextOut(px, py, piece);
      return;
    }
    draw_text_with_font(c, px, py, piece, c.TextHeight("A"), bold ? 700 : 400, c.Font->Color, TRANSPARENT,
                        c.Brush->Color, "Arial");
  };
  const int n = static_cast<int>(s.size());
  const int full = static_cast<int>(font_size * zoom);
  const int small = static_cast<int>((font_size - font_size / 3.0) * zoom);
  std::string run;
  // Pending plain text must go out before a piece of another size or height, because it is
  // measured in the font current at that moment.
  auto flush = [&] {
    if (run.empty()) return;
    const AnsiString a(run.c_str());
    out(x, y, a);
    x += c.TextWidth(a);
    run.clear();
  };
  auto at = [&](int i) { return i >= 0 && i < n ? static_cast<unsigned char>(s[static_cast<std::size_t>(i)]) : 0; };
  for (int i = 0; i < n; ++i) {
    const unsigned char b = at(i);
    // "═" only where a character starts: a lead byte ends a two-byte pair.
    if (b >= 0x81) {
      if (b == 0xA8 && at(i + 1) == 0x54) {
        flush();
        c.Font->Name = sign_face;
        const AnsiString sign("\xA8\x54\xA8\x54");
        c.TextOut(x, y, sign);
        const int we = c.TextWidth(sign);
        c.Font->Name = font_name;
        x += we;
        int j = i + 2;
        std::string cond;
        while (j < n && s[static_cast<std::size_t>(j)] != ' ') cond += s[static_cast<std::size_t>(j++)];
        c.Font->SetSize(static_cast<int>(font_size * 3 * 0.2 * zoom));
        const AnsiString ca(cond.c_str());
        const int wc = c.TextWidth(ca);
        // The condition is centred over the sign, hence the step back by we. It does not move the
        // pen, so a wider one overhangs on both sides.
        if (!cond.empty()) out(x - we + (we - wc) / 2, static_cast<int>(y - 6 * zoom), ca);
        c.Font->SetSize(full);
        i = j;  // the blank that ends the condition is consumed
        continue;
      }
      run += static_cast<char>(b);
      // The second byte is taken along unexamined, so the pair is never split between pieces.
      if (i + 1 < n) run += static_cast<char>(at(++i));
      continue;
    }
    // -1 joins the plain run, 0 is drawn alone on the baseline, 1 is raised and 2 lowered. In
    // "SO42-" the 4 follows a letter and is lowered, the 2 stands before a sign and is raised, and
    // the final - is raised too.
    int state = -1;
    if (b == '+' || b == '-') {
      if (i == 0 || at(i - 1) == ' ') state = 0;
      else {
        const unsigned char nx = at(i + 1);
        state = (i + 1 >= n || nx == ' ' || nx == '+' || nx == '-') ? 1 : 0;
      }
    } else if (b >= '0' && b <= '9') {
      const unsigned char pv = at(i - 1), nx = at(i + 1);
      if (i == 0 || pv == ' ') state = 0;
      else if (nx == '+' || nx == '-') state = 1;
      else if (is_letter(pv) || pv == ']' || pv == ')') state = 2;
      else state = 0;
    }
    if (state < 0) {
      run += static_cast<char>(b);
      continue;
    }
    flush();
    const AnsiString one(std::string(1, static_cast<char>(b)).c_str());
    if (state == 0) {
      out(x, y, one);
      x += c.TextWidth(one);
      continue;
    }
    c.Font->SetSize(small);
    const int h = std::abs(c.Font->Height);
    // With a small font height of 12 a raised character moves up 3 pixels and a lowered one down
    // 8.
    const int yy = state == 1 ? static_cast<int>(y - h * 0.25) : static_cast<int>(h * 2.0 / 3.0 + y);
    out(x, yy, one);
    x += c.TextWidth(one);
    c.Font->SetSize(full);
  }
  flush();
  return x;
}

}  // namespace reactsim
