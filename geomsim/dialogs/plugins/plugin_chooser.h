#pragma once
// "作图插件" (TZtcjForm): the chooser of the drawing plug-in to apply. It
// lists the ".slg" files of the plug-in folder (other places through the
// drive and folder lists), shows the chosen file's description, deletes a
// plug-in file on request and loads the chosen file's lines into the list
// the opener gave (the world's property_list), from which the main window
// applies it. Made once; each showing starts again in the plug-in folder.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/directory_list.h"
#include "platform/vcl/drive_combo.h"
#include "platform/vcl/file_list.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

class TZtcjForm : public TForm {
public:
  explicit TZtcjForm(TComponent* owner);

  TDriveComboBox* DriveComboBox1;
  TDirectoryListBox* DirectoryListBox1;
  TFileListBox* FileListBox1;
  TLabel* Label1;
  TMemo* Memo1;
  TButton *BitBtn1, *BitBtn2, *BitBtn3;

  // Closed with 确定 (or a double click on a file) in this showing.
  bool accepted = false;

  // Before the show: the plug-in folder and the list the chosen file's
  // lines go into.
  void prepare_open(const AnsiString& folder, TStringList& lines);

  void FormShow(TObject*);
  void FileListBox1Click(TObject*);
  // A double click on a folder entry or a refused file has been answered
  // by its click already.
  void FileListBox1DblClick(TObject*) {
    if (plugin_chosen()) BitBtn1Click(nullptr);
  }
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
  void BitBtn3Click(TObject*);

private:
  // The chosen entry is the file whose lines were loaded in this showing.
  bool plugin_chosen() const;

  AnsiString folder_;
  TStringList* lines_ = nullptr;
  AnsiString loaded_;  // the file loaded last in this showing, empty if none
};

}  // namespace geomsim
