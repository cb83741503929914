#include "vcl/picture_file_p.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "vcl/exceptions.h"
#include "vcl/gbk.h"

namespace picture_file {

std::string NativePath(const AnsiString& path) {
  // Convert first: a GBK trail byte may equal '\'.
  std::string p = GbkToUtf8(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

std::vector<std::uint8_t> ReadAll(const AnsiString& path) {
  const std::string native = NativePath(path);
  std::error_code ec;
  if (std::filesystem::is_directory(native, ec))
    throw EFOpenError("Cannot open file \"" + path.str() + "\": it is a folder");
  std::ifstream in(native, std::ios::binary);
  if (!in) throw EFOpenError("Cannot open file \"" + path.str() + "\"");
  std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw EFOpenError("Cannot read file \"" + path.str() + "\"");
  return data;
}

void WriteAll(const AnsiString& path, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path target(NativePath(path));
  std::filesystem::path tmp = target;
  tmp += ".tmp~";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw EFOpenError("Cannot create file \"" + path.str() + "\"");
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      throw EWriteError("Cannot write file \"" + path.str() + "\"");
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, target, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    throw EWriteError("Cannot replace file \"" + path.str() + "\"");
  }
}

std::string Extension(const AnsiString& path) {
  const std::string& s = path.str();
  const auto dot = s.find_last_of('.');
  const auto sep = s.find_last_of("\\/");
  if (dot == std::string::npos || (sep != std::string::npos && sep > dot)) return {};
  std::string ext = s.substr(dot);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return ext;
}

}  // namespace picture_file
