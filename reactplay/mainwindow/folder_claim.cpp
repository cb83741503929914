#include "reactplay/mainwindow/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace reactplay {

namespace {

const std::string kLockEnd = ".lock";

bool same_file(int fd, const std::string& path) {
  struct stat held {
  }, named{};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

bool FolderClaim::claim(const std::string& folder) {
  release();
  // The lock file is made and locked under a passing name and then given its
  // own: whoever sees <folder>.lock sees it already held.
  std::string passing = folder + ".claim-XXXXXX";
  const int fd = ::mkstemp(passing.data());
  if (fd < 0) return false;
  const std::string lock = folder + kLockEnd;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || std::rename(passing.c_str(), lock.c_str()) != 0) {
    ::unlink(passing.c_str());
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  fd_ = fd;
  lock_path_ = lock;
  return true;
}

void FolderClaim::release() {
  if (fd_ < 0) return;
  ::unlink(lock_path_.c_str());
  ::close(fd_);
  fd_ = -1;
  lock_path_.clear();
}

void remove_abandoned_folders(const std::string& parent, const std::string& prefix) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::string> locks;
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > prefix.size() + kLockEnd.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        name.compare(name.size() - kLockEnd.size(), kLockEnd.size(), kLockEnd) == 0)
      locks.push_back(it->path().string());
  }
  for (const std::string& lock : locks) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    // Held: its player runs. Free, and still the file of that name (not one
    // another start has just removed): its player is gone.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && same_file(fd, lock)) {
      const std::string folder = lock.substr(0, lock.size() - kLockEnd.size());
      if (fs::is_directory(fs::symlink_status(folder, ec))) fs::remove_all(folder, ec);
      ::unlink(lock.c_str());
    }
    ::close(fd);
  }
}

}  // namespace reactplay
