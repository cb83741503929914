#include "platform/win/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace win {

namespace {

bool lock_now(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// The open file is still the one of that name (not removed, nor replaced).
bool still_named(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

FileLock::Result FileLock::hold(const std::string& path) {
  if (held()) return Result::held;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return Result::unavailable;
  if (!lock_now(fd)) {
    const bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    return taken ? Result::taken : Result::unavailable;
  }
  fd_ = fd;
  return Result::held;
}

FileLock::Result FileLock::hold_new(const std::string& path) {
  if (held()) return Result::held;
  std::string passing = path + ".new-XXXXXX";
  const int fd = ::mkstemp(passing.data());
  if (fd < 0) return Result::unavailable;
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  if (!lock_now(fd) || std::rename(passing.c_str(), path.c_str()) != 0) {
    ::unlink(passing.c_str());
    ::close(fd);
    return Result::unavailable;
  }
  fd_ = fd;
  made_ = path;
  return Result::held;
}

void FileLock::release() {
  if (!held()) return;
  // Removed while still held: a copy that opened it meanwhile finds it held,
  // then no longer the file of that name.
  if (!made_.empty()) ::unlink(made_.c_str());
  ::close(fd_);
  fd_ = -1;
  made_.clear();
}

bool remove_abandoned_lock(const std::string& path, const std::function<void()>& clear) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool abandoned = lock_now(fd) && still_named(fd, path);
  if (abandoned) {
    if (clear) clear();
    ::unlink(path.c_str());
  }
  ::close(fd);
  return abandoned;
}

}  // namespace win
