#pragma once
// TDirectoryListBox: the folder Directory with the folders above it, from
// the root down, and its sub-folders one level further in. A double click
// opens the folder under it; a linked FileList follows every change of
// Directory. Paths are program paths (GBK).
#include <vector>

#include "platform/vcl/controls_std.h"

class TFileListBox;

class TDirectoryListBox : public TListBox {
public:
  explicit TDirectoryListBox(TComponent* owner);

  AnsiString GetDirectory() const { return directory_; }
  // Lists the folder and passes it to the file list; OnChange runs.
  void SetDirectory(AnsiString folder);
  TFileListBox* GetFileList() const { return file_list_; }
  void SetFileList(TFileListBox* list);
  VCL_PROP(TDirectoryListBox, AnsiString, Directory);
  VCL_PROP(TDirectoryListBox, TFileListBox*, FileList);

  // The folder item i stands for ("" outside the list).
  AnsiString ItemPath(int i) const;
  // Opens the folder of item i, as a double click on it does.
  void OpenItem(int i);
  // Reads the current folder again.
  void Update();
  TNotifyEvent OnChange;

private:
  AnsiString directory_;
  TFileListBox* file_list_ = nullptr;
  std::vector<AnsiString> paths_;
};
