#pragma once
// TDriveComboBox: the places a folder list can start from. This system has
// no drive letters; the list is the root "/", the user's home folder and
// the mount points of real file systems (/proc/self/mounts, without the
// kernel's own: proc, sysfs, cgroups, device and trace file systems …).
// Choosing one sets the linked DirList's folder.
#include <string>
#include <vector>

#include "platform/vcl/controls_std.h"

class TDirectoryListBox;

class TDriveComboBox : public TComboBox {
public:
  explicit TDriveComboBox(TComponent* owner);

  // The chosen place ("" when none).
  AnsiString GetDrive() const;
  // Chooses the place that holds the folder (the longest that is a prefix
  // of it) and hands the place to the folder list.
  void SetDrive(AnsiString folder);
  TDirectoryListBox* GetDirList() const { return dir_list_; }
  void SetDirList(TDirectoryListBox* list) { dir_list_ = list; }
  VCL_PROP(TDriveComboBox, AnsiString, Drive);
  VCL_PROP(TDriveComboBox, TDirectoryListBox*, DirList);

  // Reads the places again.
  void Update();
  // The place of item i as the user's pick: the folder list goes there.
  void Choose(int i);
  // The places for a home folder and a mounts table (its text): "/", home,
  // then each real file system's mount point once, in table order. Mount
  // points are written with octal escapes ("\040" a space).
  static std::vector<std::string> Places(const std::string& home, const std::string& mounts);
  // The place of a folder among places: the longest prefix on a path
  // boundary, or -1.
  static int PlaceOf(const std::vector<std::string>& places, const std::string& folder);

private:
  TDirectoryListBox* dir_list_ = nullptr;
  std::vector<std::string> places_;  // native paths, one per item
};
