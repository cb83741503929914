#include "platform/vcl/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace {

// One converter per direction and thread, opened at its first use: opening
// one costs far more than converting a caption, and the programs convert
// thousands of them while they build their windows.
class Converter {
public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

private:
  iconv_t cd_;
};

bool is_ascii(const std::string& s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Converts with iconv; a byte sequence the source code page cannot decode is
// replaced by '?' so that damaged text still shows. ASCII reads the same in
// both code pages.
std::string convert(const Converter& converter, const std::string& in) {
  if (is_ascii(in) || !converter.ok()) return in;
  iconv_t cd = converter.get();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh start for every text
  std::string out;
  std::vector<char> buf(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char* dst = buf.data();
    size_t room = buf.size();
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf.data(), static_cast<size_t>(dst - buf.data()));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one byte and mark it.
      out += '?';
      ++src;
      --left;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace

std::string GbkToUtf8(const AnsiString& gbk) {
  thread_local const Converter to_utf8("UTF-8", "CP936");
  return convert(to_utf8, gbk.str());
}

AnsiString Utf8ToGbk(const std::string& utf8) {
  thread_local const Converter to_gbk("CP936//TRANSLIT", "UTF-8");
  return AnsiString(convert(to_gbk, utf8));
}

bool IsUtf8(std::string_view s) {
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
