#pragma once
// Undo and redo over whole documents: after every change of the tables the
// document is written as "temp" + N + ".tmp" in a folder of this instance's
// own; at most ten exist. Undo and redo read the one below or above.
// Paths are program paths (GBK), reached through the platform's file calls.
// The snapshots are scratch files: written whole, not flushed to disk (a
// crashed run's are removed at the next start).
// A snapshot may be held, its text made later: the window takes a copy of
// the document with each change and writes it once the change is on screen;
// anything that reads the folder writes a held snapshot first.
#include <functional>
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
  // Takes the next snapshot's number now and holds `text`, called when the
  // snapshot is written (by Flush, or before the folder is read or the
  // next snapshot is taken). A held snapshot counts for undo and redo.
  void SaveLater(std::function<std::string()> text);
  // Writes a held snapshot. False, with the reason in `problem`, when this
  // one or one written on the way since could not be written; the numbers
  // are then those from before it.
  bool Flush(std::string& problem);
  bool CanUndo() const;
  bool CanRedo() const;
  // The path of the snapshot to read for undo or redo, and the number moved;
  // empty when there is none.
  AnsiString Undo();
  AnsiString Redo();
  // Deletes every snapshot, a held one too.
  void Clear();

  int SnapshotNumber = 0;
  int LastSnapshotNumber = 0;
  const AnsiString& folder() const { return folder_; }
  // The numbers of the snapshot files present (a held one written first),
  // ascending; only names "temp" + digits + ".tmp" count.
  std::vector<int> Listing();
  AnsiString PathOf(int n) const;

private:
  std::vector<int> on_disk() const;
  void refresh();
  // Writes the held snapshot, if any; a failure is kept in problem_.
  void write_held();
  AnsiString folder_;  // with a trailing separator
  std::vector<int> listing_;
  std::function<std::string()> held_;
  int held_number_ = 0;
  int numbers_before_[2] = {0, 0};  // SnapshotNumber, LastSnapshotNumber
  std::string problem_;
};

// The snapshot folders of earlier runs are named by their process ids under
// `parent`: removes, with their snapshots, those whose process no longer
// runs (a run that was killed left them). Other names are left alone.
void RemoveAbandonedSnapshotFolders(const AnsiString& parent);

}  // namespace molecule
