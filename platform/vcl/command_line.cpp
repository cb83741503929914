#include "platform/vcl/command_line.h"

#include <filesystem>
#include <system_error>

#include "platform/vcl/gbk.h"

namespace {

bool is_ascii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// The shell hands over UTF-8; the programs' texts, file names included, are
// GBK, and the file functions convert them back.
std::string as_program_text(const std::string& native) { return is_ascii(native) ? native : Utf8ToGbk(native).str(); }

}  // namespace

std::string CommandLinePath(const std::string& arg) {
  if (arg.empty() || arg.front() == '/') return as_program_text(arg);
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  if (ec) return as_program_text(arg);
  return as_program_text((here / arg).lexically_normal().string());
}
