/*
 * Converts between database text and values: bytes become GBK text, text becomes lines, and fields
 * become numbers, with reals turned back into text for the writers. The line splitter returns
 * views, so the text it was given must outlive them.
 */
#include "reactsim/db/db_text.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/db/text_encoding.h"

namespace reactsim {

std::string format_db_real(double v) {
  if (v == 0) return "0";  // also -0
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  std::string s(buf, res.ptr);
  // to_chars writes "1e-05" / "1.5e+20": the files want "1E-5" / "1.5E20".
  const std::size_t e = s.find('e');
  // Without an exponent the text is already final. Otherwise "1.5e+20" loses its plus sign and
  // gives "1.5E20", and "1e-05" keeps its minus, drops the padding zero and gives "1E-5".
  if (e == std::string::npos) return s;
  const std::string exp = s.substr(e + 1);
  bool neg = false;
  std::size_t k = 0;
  if (k < exp.size() && (exp[k] == '+' || exp[k] == '-')) neg = exp[k++] == '-';
  while (k + 1 < exp.size() && exp[k] == '0') ++k;
  return s.substr(0, e) + "E" + (neg ? "-" : "") + exp.substr(k);
}

std::vector<std::string_view> split_db_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      // Steps over the LF of a CR LF pair, which would otherwise add an empty line after each such
      // ending.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

bool parse_db_real(std::string_view s, double& out) {
  s = trim(s);
  if (s.empty()) return false;
  // from_chars takes no leading plus, so it is cut here.
  if (s.front() == '+') s.remove_prefix(1);
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // Characters left over refuse the field: "12x" fails, and out keeps its old value.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

bool parse_db_int(std::string_view s, int& out) {
  s = trim(s);
  if (s.empty()) return false;
  if (s.front() == '+') s.remove_prefix(1);
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

bool read_db_file(const AnsiString& path, std::string& out) {
  try {
    // The assignment comes last, so a failed read leaves out as it was.
    out = gbk_text_of(ReadFileBytes(path));
    return true;
  } catch (const Exception&) { return false; }
}

}  // namespace reactsim
