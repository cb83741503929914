#include "platform/vcl/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace {

// Converts with iconv; a byte sequence the source code page cannot decode is
// replaced by '?' so that damaged text still shows.
std::string convert(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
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
  iconv_close(cd);
  return out;
}

}  // namespace

std::string GbkToUtf8(const AnsiString& gbk) { return convert("UTF-8", "CP936", gbk.str()); }
AnsiString Utf8ToGbk(const std::string& utf8) { return AnsiString(convert("CP936//TRANSLIT", "UTF-8", utf8)); }
