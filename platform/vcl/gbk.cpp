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
