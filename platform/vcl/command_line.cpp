#include "platform/vcl/command_line.h"

#include <filesystem>
#include <system_error>

std::string CommandLinePath(const std::string& arg) {
  if (arg.empty() || arg.front() == '/') return arg;
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  if (ec) return arg;
  return (here / arg).lexically_normal().string();
}
