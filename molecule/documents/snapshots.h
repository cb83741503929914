#pragma once
// Undo and redo over whole documents: after every change of the tables the
// document is written as "temp" + N + ".tmp" in a folder of this instance's
// own; at most ten exist. Undo and redo read the one below or above.
// Paths are program paths (GBK), reached through the platform's file calls.
// The snapshots are scratch files: written whole, not flushed to disk (a
// crashed run's are removed at the next start).
#include <string>
#include <vector>

#include "platform/vcl/ansistring.h"

namespace molecule {

class SnapshotFolder {
public:
  // Uses (and empties of snapshots) `folder`, created when missing.
  explicit SnapshotFolder(AnsiString folder);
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
  AnsiString Undo();
  AnsiString Redo();
  // Deletes every snapshot.
  void Clear();

  int SnapshotNumber = 0;
  int LastSnapshotNumber = 0;
  const AnsiString& folder() const { return folder_; }
  // The numbers of the snapshot files present, ascending; only names
  // "temp" + digits + ".tmp" count.
  std::vector<int> Listing() const;
  AnsiString PathOf(int n) const;

private:
  void refresh();
  AnsiString folder_;  // with a trailing separator
  std::vector<int> listing_;
};

// The snapshot folders of earlier runs are named by their process ids under
// `parent`: removes, with their snapshots, those whose process no longer
// runs (a run that was killed left them). Other names are left alone.
void RemoveAbandonedSnapshotFolders(const AnsiString& parent);

}  // namespace molecule
