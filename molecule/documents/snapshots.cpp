/*
 * Keeps undo and redo as numbered files in one folder. SaveLater takes the next number and holds a
 * function that makes the text; write_held runs that function and writes the file, and Flush,
 * Listing, Undo, Redo and the next SaveLater go through it first. After each change refresh
 * rebuilds listing_ from the folder plus the held number, and CanUndo and CanRedo compare
 * SnapshotNumber with its ends.
 */
#include "molecule/documents/snapshots.h"

#include <algorithm>
#include <exception>

#include "platform/vcl/fileutils.h"
#include "platform/win/misc.h"

namespace molecule {

namespace {

// Nine digits at most keep the value at or below 999999999, so the stoi and stoul calls on such
// names cannot overflow.
bool digits_only(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The length test guarantees at least one character between the fixed parts: "temp12.tmp" has 10
// characters, so 10 - 8 = 2 are taken from position 4, giving 12.
bool snapshot_number(const std::string& name, int& n) {
  if (name.size() < 9 || name.compare(0, 4, "temp") != 0 || name.compare(name.size() - 4, 4, ".tmp") != 0) return false;
  const std::string digits = name.substr(4, name.size() - 8);
  if (!digits_only(digits)) return false;
  n = std::stoi(digits);
  return true;
}

AnsiString with_separator(AnsiString folder) {
  // Only '/' is looked at: a GBK character may end in the byte of '\\',
  // and a doubled separator is read as one.
  if (folder.IsEmpty() || folder.str().back() != '/') folder += "/";
  return folder;
}

}  // namespace

SnapshotFolder::SnapshotFolder(AnsiString folder) : folder_(with_separator(std::move(folder))) {
  ForceDirectories(folder_);
  refresh();
  Clear();
}

SnapshotFolder::~SnapshotFolder() {
  Clear();
  RemoveDir(folder_);  // only when empty
}

std::vector<int> SnapshotFolder::Listing() {
  write_held();
  return on_disk();
}

std::vector<int> SnapshotFolder::on_disk() const {
  std::vector<int> out;
  for (const AnsiString& name : FileNamesIn(folder_)) {
    int n = 0;
    if (snapshot_number(name.str(), n)) out.push_back(n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

AnsiString SnapshotFolder::PathOf(int n) const { return folder_ + "temp" + std::to_string(n).c_str() + ".tmp"; }

void SnapshotFolder::refresh() {
  listing_ = on_disk();
  // A held snapshot has no file yet, so its number is added by hand; without it undo and redo
  // would not see the latest change.
  if (held_) {
    listing_.push_back(held_number_);
    std::sort(listing_.begin(), listing_.end());
  }
}

void SnapshotFolder::Clear() {
  // Dropped first, so the held text is never made and refresh does not list its number again.
  held_ = nullptr;
  for (int n : on_disk()) DeleteFile(PathOf(n));
  refresh();
}

bool SnapshotFolder::Save(const std::string& document, std::string& problem) {
  // Capturing by reference is enough because Flush runs the function before this call returns.
  SaveLater([&document] { return document; });
  return Flush(problem);
}

void SnapshotFolder::SaveLater(std::function<std::string()> text) {
  write_held();
  const std::size_t n = listing_.size();
  int next = 1;
  // With 1 to 10 present and LastSnapshotNumber 10, temp1 is deleted and 11 is taken.
  if (n > 9) {
    DeleteFile(PathOf(LastSnapshotNumber - 9));
    next = LastSnapshotNumber + 1;
  } else if (n > 0) {
    next = LastSnapshotNumber + 1;
  }
  // Kept so that write_held can put both numbers back when the file cannot be written.
  numbers_before_[0] = SnapshotNumber;
  numbers_before_[1] = LastSnapshotNumber;
  held_ = std::move(text);
  held_number_ = next;
  LastSnapshotNumber = next;
  SnapshotNumber = next;
  refresh();
}

void SnapshotFolder::write_held() {
  if (!held_) return;
  // Emptied before the text is made, so the refresh below lists this number only if its file
  // really exists.
  const std::function<std::string()> text = std::move(held_);
  held_ = nullptr;
  try {
    WriteScratchFileAtomically(PathOf(held_number_), text());
  } catch (const std::exception& e) {
    problem_ = e.what();
    SnapshotNumber = numbers_before_[0];
    LastSnapshotNumber = numbers_before_[1];
  }
  refresh();
}

bool SnapshotFolder::Flush(std::string& problem) {
  write_held();
  if (problem_.empty()) return true;
  problem = std::move(problem_);
  problem_.clear();
  return false;
}

bool SnapshotFolder::CanUndo() const { return !listing_.empty() && SnapshotNumber - 1 >= listing_.front(); }
bool SnapshotFolder::CanRedo() const { return (listing_.empty() ? 0 : listing_.back()) >= SnapshotNumber + 1; }

AnsiString SnapshotFolder::Undo() {
  write_held();
  // Tested after the write, since a failed write moves the numbers back.
  if (!CanUndo()) return {};
  --SnapshotNumber;
  return PathOf(SnapshotNumber);
}

AnsiString SnapshotFolder::Redo() {
  write_held();
  if (!CanRedo()) return {};
  ++SnapshotNumber;
  return PathOf(SnapshotNumber);
}

void RemoveAbandonedSnapshotFolders(const AnsiString& parent) {
  const AnsiString base = with_separator(parent);
  for (const AnsiString& name : FolderNamesIn(base)) {
    if (!digits_only(name.str())) continue;
    const unsigned pid = unsigned(std::stoul(name.str()));
    if (pid == GetCurrentProcessId() || ProcessRunning(pid)) continue;
    const AnsiString folder = base + name + "/";
    for (const AnsiString& file : FileNamesIn(folder)) {
      int n = 0;
      if (snapshot_number(file.str(), n)) DeleteFile(folder + file);
    }
    RemoveDir(folder);  // only when nothing else is left in it
  }
}

}  // namespace molecule
