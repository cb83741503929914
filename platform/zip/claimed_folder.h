#pragma once
// A private folder (make_private_folder) that a program killed rather than
// closed does not leave for good. While its program runs the folder is
// claimed by a lock on <folder>.lock beside it; the next program to make one
// under the same parent removes the folders whose claim is free, and never
// the folder of a program still running. Paths are native.
#include <string>

#include "platform/win/file_lock.h"

namespace zip {

class ClaimedFolder {
public:
  ClaimedFolder() = default;
  ~ClaimedFolder() { remove(); }
  ClaimedFolder(const ClaimedFolder&) = delete;
  ClaimedFolder& operator=(const ClaimedFolder&) = delete;

  // Clears what ended programs left under `parent` as <prefix>..., then makes
  // a new folder there and claims it. "" when the folder cannot be made; a
  // folder whose claim cannot be made is still given (it is only not cleared
  // after a crash).
  const std::string& make(const std::string& parent, const std::string& prefix);
  const std::string& path() const { return path_; }
  // Removes the folder with everything in it and lets the claim go.
  void remove();

private:
  std::string path_;
  win::FileLock claim_;
};

// Removes each <prefix>... folder under `parent` whose claim is free, with
// its lock file. A folder without a lock file is left: it may be one whose
// program is making its claim at this moment, or one from before claims.
void remove_abandoned_folders(const std::string& parent, const std::string& prefix);

}  // namespace zip
