// Annotation boxes: lines with {variable} placeholders, raised and lowered
// signs and digits, the double bar with its caption; and the number forms.
#include <cmath>
#include <string>

#include "circsim/render/paint.h"
#include "circsim/render/renderer.h"
#include "common/interp/vars.h"
#include "platform/vcl/sysutils.h"

namespace circsim {

// Here digits counts significant digits, not decimals: 1.23456 with 4 digits gives 1.235.
AnsiString general_number(double v, int digits) { return FloatToStrF(v, ffGeneral, digits, 0); }

int check_decimal_point() {
  const char c = DecimalSeparator();
  return c == '.' ? 1 : c == ',' ? 2 : 0;
}

// Works on the copy W and puts in one variable per turn until no opening brace is left. It also
// changes the world: the variable's stored value is rewritten with the separator of the current
// locale.
AnsiString str_bl_to_str(World& w, const AnsiString& line) {
  std::string W = line.c_str();
  std::size_t from = 0;
  for (;;) {
    const std::size_t s = W.find('{', from);
    if (s == std::string::npos) return AnsiString(W);
    const std::size_t e = W.find('}', s + 1);
    if (e == std::string::npos) {
      // No closing brace follows, so later opening braces have none either and the loop soon runs
      // out.
      from = s + 1;  // an ordinary brace
      continue;
    }
    const std::string name = W.substr(s + 1, e - s - 1);
    const int idx = common::find_bl_index(w.bl_tab, AnsiString(name));
    // One unknown name gives back the untouched line, dropping replacements already made in W: if
    // b is unknown, "{a} {b}" shows both placeholders.
    if (idx < 0 || idx >= w.bl_tab.capacity()) return line;
    bl_record& var = w.bl_tab.items[static_cast<std::size_t>(idx)];
    std::string value = var.value.c_str();
    const bool point = check_decimal_point() == 1;
    // TryStrToFloat reads only the locale's separator, so "3,5" becomes "3.5" where the point is
    // in use.
    for (char& ch : value)
      if (ch == (point ? ',' : '.')) ch = point ? '.' : ',';
    var.value = AnsiString(value);
    std::string text;
    double v = 0;
    if (TryStrToFloat(var.value, v)) {
      text = general_number(v, 4).c_str();
      double back = 0;
      // The rounded text is read back, so that solver residue such as 3e-15 is shown as a plain 0.
      if (TryStrToFloat(AnsiString(text), back) && std::fabs(back) < 1e-10) text = "0";
    } else {
      text = value;  // not a number: shown as it stands
    }
    const std::string key = "{" + name + "}";
    // The search goes on behind the inserted text; a value that contains its own key would
    // otherwise be replaced for ever.
    for (std::size_t at = W.find(key); at != std::string::npos; at = W.find(key, at + text.size()))
      W.replace(at, key.size(), text);
    // A shown text that holds braces is not scanned again.
    from = text.find('{') == std::string::npos ? 0 : s + text.size();
  }
}

namespace {

bool is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Draws one line piece by piece. x is the pen position and grows with each piece, so the caller
// can take the line's width from it at the end. The canvas must already carry the font of z.
struct LineLayout {
  TCanvas& c;
  const ZHU_SHI_S& z;
  int x;
  int y;
  std::string run;

  // Plain bytes are collected and drawn in one call, which keeps the two bytes of a double-byte
  // character together. It must run before a special piece is drawn, or the pieces would change
  // order.
  void flush() {
    if (run.empty()) return;
    const AnsiString t(run);
    c.TextOut(x, y, t);
    x += c.TextWidth(t);
    run.clear();
  }
  // One byte at a small size, raised (dy < 0) or lowered.
  void small(char b, bool raised) {
    const int s = z.font_size;
    // Two thirds of the size, cut to a whole number: 12 becomes 8. With a small font 12 high and y
    // at 100, a raised byte goes to 97 and a lowered one to 108.
    c.Font->SetSize(static_cast<int>(s - s / 3.0));
    const int h = std::abs(c.Font->Height);
    const int yy = raised ? static_cast<int>(y - h * 0.25) : static_cast<int>(y + h * 2.0 / 3.0);
    const AnsiString t(b);
    c.TextOut(x, yy, t);
    x += c.TextWidth(t);
    c.Font->SetSize(s);
  }
  void normal(char b) {
    const AnsiString t(b);
    c.TextOut(x, y, t);
    x += c.TextWidth(t);
  }

  void lay_out(const std::string& L) {
    const std::size_t n = L.size();
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned char b = static_cast<unsigned char>(L[i]);
      const bool bar = b == 0xA8 && i + 1 < n && static_cast<unsigned char>(L[i + 1]) == 0x54;
      const bool sign = b == '+' || b == '-';
      const bool digit = b >= '0' && b <= '9';
      if (!bar && !sign && !digit) {
        run.push_back(static_cast<char>(b));
        continue;
      }
      flush();
      const unsigned char before = i > 0 ? static_cast<unsigned char>(L[i - 1]) : 0;
      const unsigned char after = i + 1 < n ? static_cast<unsigned char>(L[i + 1]) : 0;
      if (sign) {
        // A sign is raised when it closes a word: "Na+" raises it, while "a+b" and a leading "+5"
        // keep it on the line.
        const bool raised = i > 0 && before != ' ' && (i + 1 == n || after == ' ' || after == '+' || after == '-');
        if (raised) small(static_cast<char>(b), true);
        else normal(static_cast<char>(b));
      } else if (digit) {
        // The test for a following sign comes before the one for a letter in front, or the 2 of
        // "Cu2+" would be lowered. In "SO42-" the 4 is lowered, the 2 and the minus are raised.
        if (i == 0 || before == ' ') normal(static_cast<char>(b));
        else if (after == '+' || after == '-') small(static_cast<char>(b), true);
        else if (is_letter(before) || before == ']' || before == ')') small(static_cast<char>(b), false);
        else normal(static_cast<char>(b));
      } else {
        // The double bar "══" and its caption centred over it.
        c.Font->Name = "MS Sans Serif";
        const AnsiString bars("\xA8\x54\xA8\x54");
        c.TextOut(x, y, bars);
        const int m = c.TextWidth(bars);
        c.Font->Name = z.font_name;
        x += m;
        std::size_t j = i + 2;
        std::string caption;
        while (j < n && L[j] != ' ') caption.push_back(L[j++]);
        const int s = z.font_size;
        // The caption has 60 percent of the size, cut to a whole number: 12 gives 7.
        c.Font->SetSize(static_cast<int>(s * 3 * 0.2));
        const AnsiString cap(caption);
        const int cw = c.TextWidth(cap);
        // x has already moved past the bars, so x - m is their left edge. Bars 40 wide and a
        // caption 20 wide put it 10 further right; a wider caption sticks out on both sides.
        c.TextOut(x - m + (m - cw) / 2, static_cast<int>(y - 6.0), cap);
        c.Font->SetSize(s);
        i = j < n ? j : n;  // the space is consumed
      }
    }
    flush();
  }
};

}  // namespace

void paint_annotations(World& w, TCanvas& c) {
  c.Brush->Style = bsClear;
  // The scan ends at the first free slot, so the used entries must lie together at the front of
  // the table.
  for (int k = 0; k < ZHU_SHI_S_CAP && w.zhu_shi_s_tab[k].in_use != 0; ++k) {
    ZHU_SHI_S& z = w.zhu_shi_s_tab[k];
    c.Font->Charset = z.font_charset;
    c.Font->Color = z.font_color;
    c.Font->Height = z.font_height;
    c.Font->Pitch = static_cast<TFontPitch>(z.font_pitch);
    c.Font->SetSize(z.font_size);
    c.Font->Style = z.font_style;
    c.Font->Name = z.font_name;
    int widest = 0;
    const int count = z.lines->Count();
    for (int j = 0; j < count; ++j) {
      const AnsiString L = str_bl_to_str(w, z.lines->Strings(j));
      const int yj = trunc_int(std::fabs(z.font_height * 1.1 * j) + z.y);
      LineLayout lay{c, z, z.x, yj, {}};
      lay.lay_out(L.c_str());
      widest = std::max(widest, lay.x - z.x);
    }
    // Stored before the frame below is drawn, which uses it; the height is taken as it stands.
    z.w = widest;
    if (w.editor.sel_type == TOOL_ANNOTATION && w.editor.sel_index == k) {
      c.Pen->Mode = pmCopy;
      c.Brush->Style = bsClear;
      c.Pen->Color = clRed;
      c.Rectangle(z.x, z.y, z.x + z.w, z.y + z.h);
      c.Brush->Style = bsClear;
    }
  }
}

void Draw_zhu_shi_s(World& w) {
  if (w.editor.canvas) paint_annotations(w, *w.editor.canvas);
}

}  // namespace circsim
