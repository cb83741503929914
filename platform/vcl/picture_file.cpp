/*
 * Reads and writes whole files as byte vectors over the string-based file helpers, and extracts
 * the lower-case extension by which callers choose a codec.
 */
#include "platform/vcl/picture_file_p.h"

#include <cstring>
#include <string_view>

#include "platform/vcl/fileutils.h"

namespace picture_file {

std::vector<std::uint8_t> ReadAll(const AnsiString& path) {
  const std::string bytes = ReadFileBytes(path);
  std::vector<std::uint8_t> out(bytes.size());
  if (!bytes.empty()) std::memcpy(out.data(), bytes.data(), bytes.size());
  return out;
}

void WriteAll(const AnsiString& path, const std::vector<std::uint8_t>& bytes) {
  WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Extension(const AnsiString& path) {
  std::string ext = ExtractFileExt(path).str();
  // Folds ASCII letters only, whatever the locale; other bytes stay unchanged.
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return ext;
}

}  // namespace picture_file
