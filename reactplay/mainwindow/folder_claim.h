#pragma once
// A player's private folder is claimed by a lock on a file beside it
// (<folder>.lock), held as long as the player runs. The system lets the lock
// go however the player ends, so a folder whose lock is free belongs to a
// player that is gone: a later start removes it, and leaves every folder of a
// player still running.
#include <string>

namespace reactplay {

class FolderClaim {
public:
  FolderClaim() = default;
  ~FolderClaim() { release(); }
  FolderClaim(const FolderClaim&) = delete;
  FolderClaim& operator=(const FolderClaim&) = delete;

  // Claims `folder` (made just before); false when the lock file cannot be
  // made, and the folder is then simply not cleaned up after a crash.
  bool claim(const std::string& folder);
  // Removes the lock file and lets the lock go (after the folder is removed).
  void release();

private:
  int fd_ = -1;
  std::string lock_path_;
};

// Removes, under `parent`, each folder named `prefix`... whose lock file is
// free, with its lock file. Folders without a lock file are left alone: they
// may be a player's that is making its claim at this moment.
void remove_abandoned_folders(const std::string& parent, const std::string& prefix);

}  // namespace reactplay
