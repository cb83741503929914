/*
 * Fills a drop-down with the folders a user can start browsing from and sends the linked folder
 * list to the one picked. Update reads HOME and the kernel's mount table, has Places turn them
 * into paths, and shows these in GBK. places_ and Items must keep the same order and length, since
 * ItemIndex is used to index places_. A pick arrives through OnChange at Choose, while SetDrive
 * goes the other way and finds the entry for a folder with PlaceOf.
 */
#include "platform/vcl/drive_combo.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/vcl/directory_list.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"

namespace {

// File systems of the kernel's own, which hold no user files.
const std::set<std::string>& pseudo_kinds() {
  static const std::set<std::string> k = {
      "proc",     "sysfs",      "devpts",    "devtmpfs",   "cgroup",          "cgroup2",
      "mqueue",   "debugfs",    "tracefs",   "securityfs", "pstore",          "bpf",
      "autofs",   "hugetlbfs",  "configfs",  "fusectl",    "binfmt_misc",     "nsfs",
      "efivarfs", "rpc_pipefs", "selinuxfs", "squashfs",   "fuse.gvfsd-fuse", "fuse.portal"};
  return k;
}

// The system's own folders, whatever is mounted there.
bool system_folder(const std::string& p) {
  for (const char* top : {"/proc", "/sys", "/dev", "/run"}) {
    const std::string t = top;
    // The added slash keeps the match on a whole name: "/dev/shm" counts as under "/dev", but
    // "/devices" does not.
    if (p == t || p.rfind(t + "/", 0) == 0) return true;
  }
  return false;
}

bool octal(char c) { return c >= '0' && c <= '7'; }

std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Only a backslash with three octal digits after it is decoded, so "\040" gives 0*64 + 4*8 + 0
    // = 32, a space. Anything else is copied as it stands.
    if (s[i] == '\\' && i + 3 < s.size() && octal(s[i + 1]) && octal(s[i + 2]) && octal(s[i + 3])) {
      out += char((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string read_all(const char* path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TDriveComboBox::TDriveComboBox(TComponent* owner) : TComboBox(owner) {
  Style = csDropDownList;
  OnChange = [this](TObject*) { Choose(ItemIndex); };
  Update();
}

std::vector<std::string> TDriveComboBox::Places(const std::string& home, const std::string& mounts) {
  std::vector<std::string> out{"/"};
  auto add = [&](const std::string& p) {
    // Empty and relative paths are dropped, as are repeats, so a home of "/" adds no second entry.
    if (!p.empty() && p[0] == '/' && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  };
  add(home);
  std::istringstream lines(mounts);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream f(line);
    std::string device, point, kind;
    if (!(f >> device >> point >> kind)) continue;
    if (pseudo_kinds().count(kind)) continue;
    const std::string folder = unescape(point);
    if (!system_folder(folder)) add(folder);
  }
  return out;
}

int TDriveComboBox::PlaceOf(const std::vector<std::string>& places, const std::string& folder) {
  int best = -1;
  std::size_t best_len = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::string& p = places[i];
    // With place "/home", "/home/ann" matches and "/homes" does not, because the character after
    // the prefix must be a slash. A place that ends in a slash, such as "/", already stops on a
    // boundary.
    const bool under = folder == p || (folder.rfind(p, 0) == 0 && (p.back() == '/' || folder[p.size()] == '/'));
    if (under && (best < 0 || p.size() > best_len)) {
      best = int(i);
      best_len = p.size();
    }
  }
  return best;
}

void TDriveComboBox::Update() {
  const char* home = std::getenv("HOME");
  places_ = Places(home ? home : "", read_all("/proc/self/mounts"));
  Items->BeginUpdate();
  Items->Clear();
  for (const std::string& p : places_) Items->Add(Utf8ToGbk(p));
  Items->EndUpdate();
  // Index 0 exists even without HOME or a readable mount table, because Places starts its list
  // with "/".
  ItemIndex = 0;
}

AnsiString TDriveComboBox::GetDrive() const {
  const int i = ItemIndex;
  return i >= 0 && i < int(places_.size()) ? Utf8ToGbk(places_[std::size_t(i)]) : AnsiString();
}

void TDriveComboBox::SetDrive(AnsiString folder) {
  const int i = PlaceOf(places_, MapPath(folder));
  if (i >= 0) ItemIndex = i;
}

void TDriveComboBox::Choose(int i) {
  if (i < 0 || i >= int(places_.size())) return;
  ItemIndex = i;
  if (dir_list_) dir_list_->Directory = Utf8ToGbk(places_[std::size_t(i)]);
}
