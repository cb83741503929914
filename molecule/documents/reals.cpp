#include "molecule/documents/reals.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace molecule {

void append_real(std::string& out, float f) {
  const double v = f;
  if (!std::isfinite(v) || v == 0) {
    out += '0';
    return;
  }
  // 15 significant digits: d.dddddddddddddde±x
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 14);
  *res.ptr = '\0';
  const char* p = buf;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[16];
  int nd = 0;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits[nd++] = *p;
  const int exponent = std::atoi(p + 1);
  while (nd > 1 && digits[nd - 1] == '0') --nd;
  if (negative) out += '-';
  const double mag = std::fabs(v);
  if (mag < 0.00001 || exponent >= 15) {
    out += digits[0];
    if (nd > 1) {
      out += '.';
      out.append(digits + 1, std::size_t(nd - 1));
    }
    out += 'E';
    out += std::to_string(exponent);
    return;
  }
  if (exponent < 0) {
    out += "0.";
    out.append(std::size_t(-exponent - 1), '0');
    out.append(digits, std::size_t(nd));
    return;
  }
  // exponent + 1 digits before the point.
  for (int i = 0; i <= exponent; ++i) out += i < nd ? digits[i] : '0';
  if (nd > exponent + 1) {
    out += '.';
    out.append(digits + exponent + 1, std::size_t(nd - exponent - 1));
  }
}

std::string real_text(float v) {
  std::string s;
  append_real(s, v);
  return s;
}

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

bool parse_real(std::string_view line, float& out) {
  line = trim(line);
  if (!line.empty() && line.front() == '+') line.remove_prefix(1);
  if (line.empty()) return false;
  double d = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), d, std::chars_format::general);
  if (ec != std::errc() || end != line.data() + line.size()) return false;
  if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) return false;
  out = float(d);
  return true;
}

bool parse_int(std::string_view line, int32_t& out) {
  line = trim(line);
  if (!line.empty() && line.front() == '+') line.remove_prefix(1);
  if (line.empty()) return false;
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
  if (ec != std::errc() || end != line.data() + line.size()) return false;
  out = v;
  return true;
}

}  // namespace molecule
