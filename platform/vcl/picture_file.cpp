#include "platform/vcl/picture_file_p.h"

#include <string_view>

#include "platform/vcl/fileutils.h"

namespace picture_file {

std::vector<std::uint8_t> ReadAll(const AnsiString& path) {
  const std::string bytes = ReadFileBytes(path);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void WriteAll(const AnsiString& path, const std::vector<std::uint8_t>& bytes) {
  WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Extension(const AnsiString& path) {
  std::string ext = ExtractFileExt(path).str();
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return ext;
}

}  // namespace picture_file
