#include "geomsim/model/text_formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include "geomsim/model/record_lines.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

AnsiString format_number(double value, int code) {
  // to_chars is locale-independent, so the toolkit's LC_NUMERIC cannot turn
  // the separator into a comma.
  char buf[512];
  std::to_chars_result r;
  if (!std::isfinite(value)) return value != value ? "nan" : (value > 0 ? "inf" : "-inf");
  if (code > 0) r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, code > 40 ? 40 : code);
  else r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, code < -9 ? 10 : -code);
  if (r.ec != std::errc()) return AnsiString();
  return AnsiString(buf, std::size_t(r.ptr - buf));
}

namespace {

void append_int(std::string& s, int v) {
  char digits[16];
  s.append(digits, std::size_t(std::to_chars(digits, digits + sizeof digits, v).ptr - digits));
}

}  // namespace

AnsiString font_to_text(const TFont* f) {
  // Every object's record holds one: written in one string, without the
  // temporaries of a sum of texts.
  std::string s;
  s.reserve(48 + f->Name.str().size());
  for (int v : {int(f->Charset), int(f->Color), f->Height, f->Size(), int(f->Pitch)}) {
    if (!s.empty()) s += "##";
    append_int(s, v);
  }
  for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) {
    s += "##";
    s += f->Style.Contains(style) ? '1' : '0';
  }
  s += "##";
  s += f->Name.str();
  return AnsiString(std::move(s));
}

std::unique_ptr<TFont> text_to_font(const AnsiString& line) {
  std::string rest = line.str();
  std::string fields[9];
  for (auto& field : fields) {
    const std::size_t p = rest.find("##");
    if (p == std::string::npos) return nullptr;
    field = rest.substr(0, p);
    rest.erase(0, p + 2);
  }
  int charset, color, height, size, pitch;
  if (!read_int(fields[0], charset) || !read_int(fields[1], color) || !read_int(fields[2], height) ||
      !read_int(fields[3], size) || !read_int(fields[4], pitch))
    return nullptr;
  if (charset < 0 || charset > 255 || pitch < 0 || pitch > 2) return nullptr;
  auto f = std::make_unique<TFont>();
  f->Charset = TFontCharset(charset);
  f->Color = TColor(color);
  // A height beyond the font dialog's largest is drawn at that largest.
  f->Height = std::clamp(height, -kLargestDialogFontHeight, kLargestDialogFontHeight);
  f->Pitch = TFontPitch(pitch);
  // The size is implied by the height the line carries; setting it again
  // would round the height of fonts whose height is no whole point size.
  (void)size;
  f->Style.Clear();
  if (fields[5] == "1") f->Style << fsBold;
  if (fields[6] == "1") f->Style << fsItalic;
  if (fields[7] == "1") f->Style << fsUnderline;
  if (fields[8] == "1") f->Style << fsStrikeOut;
  f->Name = rest;
  return f;
}

Values parse_number_list(const AnsiString& text) {
  Values out;
  const std::string& s = text.str();
  std::size_t start = 0;
  for (;;) {
    const std::size_t p = s.find(';', start);
    if (p == std::string::npos) break;
    double v;
    if (read_real(AnsiString(s.substr(start, p - start)), v)) out.push_back(v);
    start = p + 1;
  }
  return out;
}

AnsiString number_list_text(const Values& values) {
  std::string s;
  s.reserve(values.size() * 24);
  for (double v : values) {
    s += real_text(v).str();
    s += ';';
  }
  return AnsiString(std::move(s));
}

AnsiString replace_all_text(AnsiString text, const AnsiString& old_text, const AnsiString& new_text) {
  if (old_text.IsEmpty()) return text;
  std::string& s = text.str();
  // Searching again from the start after each replacement, as documented;
  // a replacement that contains the old text would never end, so those
  // continue after the inserted text instead.
  const bool restart = new_text.str().find(old_text.str()) == std::string::npos;
  std::size_t from = 0;
  for (;;) {
    const std::size_t p = s.find(old_text.str(), restart ? 0 : from);
    if (p == std::string::npos) break;
    s.replace(p, old_text.str().size(), new_text.str());
    from = p + new_text.str().size();
  }
  return text;
}

}  // namespace geomsim
