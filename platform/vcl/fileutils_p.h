#pragma once
// Internals shared by the file helpers and the file stream.
#include <string>

#include "platform/vcl/ansistring.h"

namespace fileimpl {

// The reason given for a path that names no file of bytes (a pipe, a
// device, a socket): no errno of the system's says it.
inline constexpr int kNotAFileOfBytes = 1000;
// A short description of an errno value (or kNotAFileOfBytes), in Chinese.
std::string ErrorText(int err);
// Opens an existing file at native path with `flags` (O_RDONLY, O_WRONLY or
// O_RDWR). A folder is refused with EISDIR, and a pipe, device or socket
// with kNotAFileOfBytes without waiting on it (a pipe with no writer would
// hold the program for good, a device be read without end). -1 with errno
// set on failure.
int OpenExistingFile(const std::string& path, int flags);
// The file a write to native path target must replace (a link's target).
std::string ResolveTarget(const std::string& target);
// Opens a new temporary file beside target (same folder, target's mode);
// -1 with errno set on failure.
int CreateTempBeside(const std::string& target, std::string& tempPath);
// Flushes (unless `flush` is false) and closes fd and renames the temporary
// file over target; 0 or the errno of the failure (the temporary file is
// removed then).
int FinishTemp(int fd, const std::string& tempPath, const std::string& target, bool flush = true);
// Flushes the folder holding `target` to disk, so that a rename into it
// outlives a crash.
void SyncFolderOf(const std::string& target);

}  // namespace fileimpl
