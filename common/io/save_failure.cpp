/*
 * Looks at the disk after a failed save and turns what it finds into a reason, then a message. The
 * checks run from the path itself to its folder, and the first match wins. Nothing is written, so
 * the answer describes the disk at the time of the call.
 */
#include "common/io/save_failure.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/vcl/fileutils.h"

namespace common {

namespace {

// No write permission for anyone, or none for this process.
bool read_only(const std::string& native) {
  struct stat st {};
  if (::stat(native.c_str(), &st) != 0) return false;
  // Both tests count: access() lets root write even a file of mode 0444, and the mode bits alone
  // miss a file that only another user may write.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(native.c_str(), W_OK) != 0;
}

}  // namespace

SaveFailure save_failure_of(const AnsiString& path) {
  if (DirectoryExists(path)) return SaveFailure::is_folder;
  AnsiString folder = ExtractFileDir(path);
  if (folder.IsEmpty()) folder = ".";
  if (!DirectoryExists(folder)) return SaveFailure::no_folder;
  if (FileExists(path) && read_only(NativePath(path))) return SaveFailure::read_only_file;
  if (read_only(NativePath(folder))) return SaveFailure::read_only_folder;
  return SaveFailure::other;
}

AnsiString save_failure_message(const AnsiString& path, const AnsiString& read_only_text) {
  const AnsiString folder = ExtractFileDir(path);
  switch (save_failure_of(path)) {
    case SaveFailure::read_only_file: return read_only_text;
    case SaveFailure::no_folder: return AnsiString("保存失败。文件夹“") + folder + "”不存在。";
    case SaveFailure::is_folder: return AnsiString("保存失败。“") + path + "”是一个文件夹，请另取一个文件名。";
    case SaveFailure::read_only_folder: return AnsiString("保存失败。文件夹“") + folder + "”不允许写入文件。";
    case SaveFailure::other: break;
  }
  return AnsiString("保存失败。磁盘可能已满，或文件正被其他程序使用。");
}

}  // namespace common
