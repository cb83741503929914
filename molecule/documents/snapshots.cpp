#include "molecule/documents/snapshots.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"

namespace molecule {
namespace fs = std::filesystem;

namespace {
bool snapshot_number(const std::string& name, int& n) {
  if (name.size() < 9 || name.compare(0, 4, "temp") != 0 || name.compare(name.size() - 4, 4, ".tmp") != 0) return false;
  const std::string digits = name.substr(4, name.size() - 8);
  if (digits.empty() || digits.size() > 9) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  n = std::stoi(digits);
  return true;
}
}  // namespace

SnapshotFolder::SnapshotFolder(std::string folder) : folder_(std::move(folder)) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  refresh();
  Clear();
}

SnapshotFolder::~SnapshotFolder() {
  Clear();
  std::error_code ec;
  fs::remove(folder_, ec);  // only when empty
}

std::vector<int> SnapshotFolder::Listing() const {
  std::vector<int> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    int n = 0;
    if (it->is_regular_file(ec) && snapshot_number(it->path().filename().string(), n)) out.push_back(n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string SnapshotFolder::PathOf(int n) const {
  return (fs::path(folder_) / ("temp" + std::to_string(n) + ".tmp")).string();
}

void SnapshotFolder::refresh() { listing_ = Listing(); }

void SnapshotFolder::Clear() {
  std::error_code ec;
  for (int n : Listing()) fs::remove(PathOf(n), ec);
  refresh();
}

bool SnapshotFolder::Save(const std::string& document, std::string& problem) {
  const std::size_t n = listing_.size();
  int next = 1;
  if (n > 9) {
    std::error_code ec;
    fs::remove(PathOf(LastSnapshotNumber - 9), ec);
    next = LastSnapshotNumber + 1;
  } else if (n > 0) {
    next = LastSnapshotNumber + 1;
  }
  try {
    WriteFileAtomically(PathOf(next).c_str(), document);
  } catch (const std::exception& e) {
    problem = e.what();
    refresh();
    return false;
  }
  LastSnapshotNumber = next;
  SnapshotNumber = next;
  refresh();
  return true;
}

bool SnapshotFolder::CanUndo() const { return !listing_.empty() && SnapshotNumber - 1 >= listing_.front(); }
bool SnapshotFolder::CanRedo() const { return (listing_.empty() ? 0 : listing_.back()) >= SnapshotNumber + 1; }

std::string SnapshotFolder::Undo() {
  if (!CanUndo()) return {};
  --SnapshotNumber;
  return PathOf(SnapshotNumber);
}

std::string SnapshotFolder::Redo() {
  if (!CanRedo()) return {};
  ++SnapshotNumber;
  return PathOf(SnapshotNumber);
}

}  // namespace molecule
