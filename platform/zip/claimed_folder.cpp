/*
 * Ties each private folder to a lock file beside it, so a later start can tell a folder in use
 * from a leftover. make drops the folder it had, sweeps leftovers, then creates a folder and
 * claims it. The sweep acts on lock files and not on folders.
 */
#include "platform/zip/claimed_folder.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "platform/zip/zip_archive.h"

namespace zip {

namespace {

const std::string kLockEnd = ".lock";

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

const std::string& ClaimedFolder::make(const std::string& parent, const std::string& prefix) {
  remove();
  remove_abandoned_folders(parent, prefix);
  path_ = make_private_folder(parent, prefix);
  if (!path_.empty()) claim_.hold_new(path_ + kLockEnd);
  return path_;
}

void ClaimedFolder::remove() {
  if (path_.empty()) return;
  // The folder goes while the claim is still held, so no other program's sweep takes it up
  // halfway.
  remove_folder(path_);
  claim_.release();
  path_.clear();
}

void remove_abandoned_folders(const std::string& parent, const std::string& prefix) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Paths are collected first because deleting entries during a directory walk makes its results
  // unspecified.
  std::vector<std::string> locks;
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > prefix.size() + kLockEnd.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        ends_with(name, kLockEnd))
      locks.push_back(it->path().string());
  }
  for (const std::string& lock : locks) {
    const std::string folder = lock.substr(0, lock.size() - kLockEnd.size());
    win::remove_abandoned_lock(lock, [&] {
      struct stat st {};
      if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) remove_folder(folder);
    });
  }
}

}  // namespace zip
