/*
 * Fills a list box with one folder's entries and turns the chosen row back into a full path. Each
 * setter stores its value and calls Update, which lists the folder, filters the files by the mask
 * and rebuilds the visible texts and paths_. Both are filled in step, so an item's index is also
 * its path's index, which GetFileName relies on.
 */
#include "platform/vcl/file_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/folder_names.h"
#include "platform/vcl/gbk.h"

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// '*' any run, '?' one byte; ASCII letters in either case.
bool glob(const char* p, const char* pe, const char* s, const char* se) {
  while (p < pe) {
    if (*p == '*') {
      // k runs up to se itself, so that '*' can also take nothing: "a*" matches "a".
      for (const char* k = s; k <= se; ++k)
        if (glob(p + 1, pe, k, se)) return true;
      return false;
    }
    if (s == se) return false;
    if (*p != '?' && lower(*p) != lower(*s)) return false;
    ++p;
    ++s;
  }
  return s == se;
}

}  // namespace

TFileListBox::TFileListBox(TComponent* owner) : TListBox(owner) {}

void TFileListBox::SetDirectory(AnsiString folder) {
  directory_ = folder;
  Update();
}

void TFileListBox::SetMask(AnsiString mask) {
  mask_ = mask;
  Update();
}

void TFileListBox::SetShowFolders(bool v) {
  show_folders_ = v;
  Update();
}

bool TFileListBox::MatchesMask(const AnsiString& name, const AnsiString& mask) {
  const std::string& m = mask.str();
  const std::string& n = name.str();
  std::size_t from = 0;
  // An empty mask gives one empty pattern, which matches no name.
  while (from <= m.size()) {
    std::size_t to = m.find(';', from);
    if (to == std::string::npos) to = m.size();
    std::string one = m.substr(from, to - from);
    while (!one.empty() && one.front() == ' ') one.erase(0, 1);
    while (!one.empty() && one.back() == ' ') one.pop_back();
    // "*.*" takes names without a dot too, as the desktop's lists do.
    if (one == "*.*" || (!one.empty() && glob(one.data(), one.data() + one.size(), n.data(), n.data() + n.size())))
      return true;
    from = to + 1;
  }
  return false;
}

void TFileListBox::Update() {
  paths_.clear();
  std::vector<AnsiString> texts;
  // MapPath turns an empty path into the program's own folder; the test keeps the list empty
  // instead.
  if (!directory_.IsEmpty()) {
    const std::filesystem::path folder = MapPath(directory_);
    std::vector<folder_names::Entry> folders, files;
    folder_names::list(folder, folders, files);
    if (show_folders_) {
      if (folder.has_parent_path() && folder != folder.root_path()) {
        texts.push_back("[..]");
        paths_.push_back(Utf8ToGbk(folder.parent_path().string()));
      }
      for (const auto& e : folders) {
        texts.push_back("[" + e.name + "]");
        paths_.push_back(e.path);
      }
    }
    for (const auto& e : files) {
      // The mask applies to files alone; sub-folders are listed whatever their names.
      if (!MatchesMask(e.name, mask_)) continue;
      texts.push_back(e.name);
      paths_.push_back(e.path);
    }
  }
  Items->BeginUpdate();
  Items->Clear();
  for (const AnsiString& t : texts) Items->Add(t);
  Items->EndUpdate();
  // An old index would point into the new paths_; with -1, FileName is "" until the next choice.
  ItemIndex = -1;
}

AnsiString TFileListBox::GetFileName() const {
  const int i = ItemIndex;
  if (i < 0 || i >= int(paths_.size())) return "";
  return paths_[std::size_t(i)];
}
