#include "reactsim/db/text_encoding.h"

#include "platform/vcl/gbk.h"

namespace reactsim {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string gbk_text_of(std::string bytes) {
  if (std::string_view(bytes).substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.erase(0, kByteOrderMark.size());
  // ASCII is UTF-8 and GBK alike, and comes back as it is.
  return IsUtf8(bytes) ? Utf8ToGbk(bytes).str() : bytes;
}

}  // namespace reactsim
