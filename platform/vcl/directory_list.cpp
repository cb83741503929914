/*
 * Shows a folder as an indented list: the chain from the root down to it, then its subfolders.
 * Setting the folder refills the list, passes the folder to a linked file list and then reports
 * the change. Each row's full path is kept in paths_ at the row's index, which is how a double
 * click finds the folder to open.
 */
#include "platform/vcl/directory_list.h"

#include <filesystem>

#include "platform/vcl/file_list.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/folder_names.h"
#include "platform/vcl/gbk.h"

TDirectoryListBox::TDirectoryListBox(TComponent* owner) : TListBox(owner) {
  OnDblClick = [this](TObject*) { OpenItem(ItemIndex); };
}

void TDirectoryListBox::SetDirectory(AnsiString folder) {
  std::filesystem::path p = std::filesystem::path(MapPath(folder)).lexically_normal();
  // "a/b/" and "a/b" are one folder.
  if (p.has_filename() == false && p != p.root_path()) p = p.parent_path();
  directory_ = Utf8ToGbk(p.string());
  Update();
  // The handler runs last, when the rows and the linked list already have the new folder.
  if (file_list_) file_list_->Directory = directory_;
  if (OnChange) OnChange(this);
}

void TDirectoryListBox::SetFileList(TFileListBox* list) {
  file_list_ = list;
  // A list linked after the folder was set catches up at once; null ends the link.
  if (file_list_ && !directory_.IsEmpty()) file_list_->Directory = directory_;
}

void TDirectoryListBox::Update() {
  paths_.clear();
  std::vector<AnsiString> texts;
  const std::filesystem::path folder = MapPath(directory_);
  // The chain from the root down to the folder itself.
  std::vector<std::filesystem::path> chain;
  // For /home/a the rows are /, home and a, indented by 0, 2 and 4 spaces; subfolders follow at 6.
  // A relative path ends the loop when its parent is empty.
  for (std::filesystem::path p = folder; !p.empty(); p = p.parent_path()) {
    chain.insert(chain.begin(), p);
    if (p == p.root_path() || p.parent_path() == p) break;
  }
  int depth = 0;
  for (const auto& p : chain) {
    const std::string name = p == p.root_path() ? p.string() : p.filename().string();
    texts.push_back(AnsiString(std::string(std::size_t(depth) * 2, ' ')) + Utf8ToGbk(name));
    paths_.push_back(Utf8ToGbk(p.string()));
    ++depth;
  }
  std::vector<folder_names::Entry> folders, files;
  if (!directory_.IsEmpty()) folder_names::list(folder, folders, files);
  for (const auto& e : folders) {
    texts.push_back(AnsiString(std::string(std::size_t(depth) * 2, ' ')) + e.name);
    paths_.push_back(e.path);
  }
  Items->BeginUpdate();
  Items->Clear();
  for (const AnsiString& t : texts) Items->Add(t);
  Items->EndUpdate();
  // The current folder is the chain's last row, 2 in that example.
  ItemIndex = chain.empty() ? -1 : int(chain.size()) - 1;
}

AnsiString TDirectoryListBox::ItemPath(int i) const {
  if (i < 0 || i >= int(paths_.size())) return "";
  return paths_[std::size_t(i)];
}

void TDirectoryListBox::OpenItem(int i) {
  // A copy, since refilling the list clears paths_. With no row selected the path is empty and
  // nothing opens.
  const AnsiString p = ItemPath(i);
  if (!p.IsEmpty()) Directory = p;
}
