/*
 * Holds an exclusive, non-blocking lock on an open file descriptor, which is kept from claim()
 * until release().
 */
#include "reactsim/mainwindow/recording_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace reactsim {

bool RecordingClaim::claim(const std::string& program_folder) {
  // Opening the file again would collide with this object's own lock.
  if (fd_ >= 0) return true;
  const std::string lock = program_folder + "/picture.lock";
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Read before close(), which may change errno.
    const bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    return !taken;
  }
  fd_ = fd;
  return true;
}

void RecordingClaim::release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace reactsim
