#include "reactsim/db/text_encoding.h"

#include <algorithm>

#include "platform/vcl/gbk.h"

namespace reactsim {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool is_ascii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

bool is_utf8(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  while (i < n) {
    const unsigned char b = at(i);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int more = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) more = 1;
    else if (b == 0xE0) more = 2, lo = 0xA0;
    else if (b >= 0xE1 && b <= 0xEC) more = 2;
    else if (b == 0xED) more = 2, hi = 0x9F;  // no surrogates
    else if (b >= 0xEE && b <= 0xEF) more = 2;
    else if (b == 0xF0) more = 3, lo = 0x90;
    else if (b >= 0xF1 && b <= 0xF3) more = 3;
    else if (b == 0xF4) more = 3, hi = 0x8F;
    else return false;
    if (n - i <= static_cast<std::size_t>(more)) return false;
    if (at(i + 1) < lo || at(i + 1) > hi) return false;
    for (int k = 2; k <= more; ++k)
      if (at(i + static_cast<std::size_t>(k)) < 0x80 || at(i + static_cast<std::size_t>(k)) > 0xBF) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

std::string gbk_text_of(std::string bytes) {
  if (std::string_view(bytes).substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.erase(0, kByteOrderMark.size());
  if (is_ascii(bytes) || !is_utf8(bytes)) return bytes;
  return Utf8ToGbk(bytes).str();
}

}  // namespace reactsim
