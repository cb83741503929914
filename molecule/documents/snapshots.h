#pragma once
// Undo and redo over whole documents: after every change of the tables the
// document is written as "temp" + N + ".tmp" in a folder of this instance's
// own; at most ten exist. Undo and redo read the one below or above.
#include <string>
#include <vector>

namespace molecule {

class SnapshotFolder {
public:
  // Uses (and empties of snapshots) `folder`, created when missing.
  explicit SnapshotFolder(std::string folder);
  ~SnapshotFolder();
  SnapshotFolder(const SnapshotFolder&) = delete;
  SnapshotFolder& operator=(const SnapshotFolder&) = delete;

  // Writes the next snapshot (deleting the oldest of ten). False, with the
  // reason in `problem`, when it cannot be written; the numbers then stay.
  bool Save(const std::string& document, std::string& problem);
  bool CanUndo() const;
  bool CanRedo() const;
  // The path of the snapshot to read for undo or redo, and the number moved;
  // empty when there is none.
  std::string Undo();
  std::string Redo();
  // Deletes every snapshot.
  void Clear();

  int SnapshotNumber = 0;
  int LastSnapshotNumber = 0;
  const std::string& folder() const { return folder_; }
  // The numbers of the snapshot files present, ascending; only names
  // "temp" + digits + ".tmp" count.
  std::vector<int> Listing() const;
  std::string PathOf(int n) const;

private:
  void refresh();
  std::string folder_;
  std::vector<int> listing_;
};

}  // namespace molecule
