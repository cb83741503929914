#include "common/io/packed_program.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/vcl/fileutils.h"

namespace common {

bool write_packed_program(const AnsiString& target, std::string_view bytes, AnsiString* error) {
  try {
    WriteFileAtomically(target, bytes);
  } catch (const std::exception&) {
    if (error) *error = AnsiString("不能写入文件：") + target;
    return false;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::permissions(MapPath(target), fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::add, ec);
  if (ec) {
    DeleteFile(target);
    if (error) *error = AnsiString("不能把文件设为可执行：") + target;
    return false;
  }
  try {
    if (ReadFileBytes(target) == bytes) return true;
  } catch (const std::exception&) {
    // Reported below: what was written cannot be read back.
  }
  DeleteFile(target);
  if (error) *error = AnsiString("文件没有完整写入：") + target;
  return false;
}

}  // namespace common
