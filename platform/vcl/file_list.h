#pragma once
// TFileListBox: the files of one folder that match a mask ("*.slg", or
// several separated by ";", compared ignoring ASCII case), sorted by name;
// with ShowFolders the sub-folders first, as "[name]", and "[..]" for the
// parent. Directory and FileName are program paths (GBK).
#include <vector>

#include "platform/vcl/controls_std.h"

class TFileListBox : public TListBox {
public:
  explicit TFileListBox(TComponent* owner);

  AnsiString GetDirectory() const { return directory_; }
  void SetDirectory(AnsiString folder);  // re-reads the list
  AnsiString GetMask() const { return mask_; }
  void SetMask(AnsiString mask);  // re-reads the list
  bool GetShowFolders() const { return show_folders_; }
  void SetShowFolders(bool v);
  // The full path of the chosen entry (a folder's for a folder entry), ""
  // when none is chosen.
  AnsiString GetFileName() const;
  VCL_PROP(TFileListBox, AnsiString, Directory);
  VCL_PROP(TFileListBox, AnsiString, Mask);
  VCL_PROP(TFileListBox, bool, ShowFolders);
  VCL_RO_PROP(TFileListBox, AnsiString, FileName);

  // Reads the folder again (the chosen entry is let go).
  void Update();
  // Whether a file name matches one of the mask's patterns.
  static bool MatchesMask(const AnsiString& name, const AnsiString& mask);

private:
  AnsiString directory_;
  AnsiString mask_ = "*.*";
  bool show_folders_ = false;
  std::vector<AnsiString> paths_;  // one per item
};
