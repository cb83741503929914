#pragma once
// A lock on a file that every copy of a program can see, for telling copies
// apart: one copy holds it, a second finds it taken. It is held while the
// FileLock lives or until release(); the system lets it go however the
// program ends, a crash included. Paths are native (UTF-8, '/'-separated).
#include <functional>
#include <string>

namespace win {

class FileLock {
public:
  enum class Result { held, taken, unavailable };

  FileLock() = default;
  ~FileLock() { release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Opens the file at `path`, making it when missing, and locks it without
  // waiting. taken: another holds it; unavailable: the file cannot be made
  // or opened (a link is never followed).
  Result hold(const std::string& path);
  // Makes a new lock file: under a passing name beside `path`, locked, and
  // only then given the name `path`, so that whoever sees `path` finds it
  // held. release() removes it.
  Result hold_new(const std::string& path);
  // Lets the lock go (removing the file hold_new made).
  void release();
  bool held() const { return fd_ >= 0; }

private:
  int fd_ = -1;
  std::string made_;  // the file hold_new made, removed at release
};

// Removes the lock file at `path` when no one holds it, which tells that its
// holder ended without letting it go: `clear` (what the holder claimed by it)
// runs first, with the lock held, so that no other copy clears it at once.
// True when so removed. A file held, or replaced meanwhile by another
// holder's, is left.
bool remove_abandoned_lock(const std::string& path, const std::function<void()>& clear = {});

}  // namespace win
