/*
 * Splits a path held as GBK bytes at its last separator, found by one shared scan, into the folder
 * before it and the name after it.
 */
#include "reactsim/documents/file_paths.h"

#include <string>

namespace reactsim {

namespace {

constexpr std::size_t kNameBytes = 255;

bool is_lead_byte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The index of the last separator, std::string::npos when there is none.
std::size_t last_separator(const std::string& p) {
  std::size_t found = std::string::npos;
  // The scan runs forward because only the preceding byte tells whether 0x5C is a backslash or the
  // second half of a character, as in 0x95 0x5C.
  for (std::size_t i = 0; i < p.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    if (is_lead_byte(c) && i + 1 < p.size()) ++i;
    else if (c == '\\' || c == '/') found = i;
  }
  return found;
}

}  // namespace

AnsiString GetFilePath(const AnsiString& path) {
  const std::string& p = path.str();
  const std::size_t cut = last_separator(p);
  return cut == std::string::npos ? AnsiString() : AnsiString(p.substr(0, cut));
}

AnsiString GetFileSinglename(const AnsiString& path) {
  const std::string& p = path.str();
  const std::size_t cut = last_separator(p);
  const std::string name = cut == std::string::npos ? p : p.substr(cut + 1);
  std::size_t keep = 0;
  while (keep < name.size()) {
    const std::size_t step = is_lead_byte(static_cast<unsigned char>(name[keep])) && keep + 1 < name.size() ? 2 : 1;
    // With 254 bytes kept, a two-byte character would make 256, so the name ends at 254.
    if (keep + step > kNameBytes) break;
    keep += step;
  }
  return AnsiString(name.substr(0, keep));
}

}  // namespace reactsim
