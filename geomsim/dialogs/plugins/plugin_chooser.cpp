#include "geomsim/dialogs/plugins/plugin_chooser.h"

#include <exception>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/documents/plugin_file.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"

namespace geomsim {

using calc::tr;

TZtcjForm::TZtcjForm(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "ZtcjForm", "作图插件", 451, 366);
  Caption = tr(0, "作图插件");
  Position = poMainFormCenter;
  DriveComboBox1 = new TDriveComboBox(this);
  DriveComboBox1->Name = "DriveComboBox1";
  DriveComboBox1->Parent = this;
  DriveComboBox1->SetBounds(8, 8, 200, 24);
  DirectoryListBox1 = new TDirectoryListBox(this);
  DirectoryListBox1->Name = "DirectoryListBox1";
  DirectoryListBox1->Parent = this;
  DirectoryListBox1->SetBounds(8, 38, 200, 168);
  FileListBox1 = new TFileListBox(this);
  FileListBox1->Name = "FileListBox1";
  FileListBox1->Parent = this;
  FileListBox1->SetBounds(216, 8, 227, 198);
  FileListBox1->Font->Height = 13;
  FileListBox1->FontChanged();
  FileListBox1->ShowFolders = true;
  FileListBox1->Mask = "*.slg";
  DriveComboBox1->DirList = DirectoryListBox1;
  DirectoryListBox1->FileList = FileListBox1;

  Label1 = common::make_label(this, "说明:", 8, 214);
  Label1->Font->Color = clBlue;
  Label1->FontChanged();
  Memo1 = new TMemo(this);
  Memo1->Name = "Memo1";
  Memo1->Parent = this;
  Memo1->SetBounds(8, 234, 435, 88);
  Memo1->ReadOnly = true;
  Memo1->ScrollBars = ssVertical;
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 191, 330, 80, 28);
  BitBtn2 = common::make_button(this, "BitBtn2", "取消", 277, 330, 80, 28);
  BitBtn3 = common::make_button(this, "BitBtn3", "删除", 363, 330, 80, 28);
  BitBtn2->Cancel = true;
  BitBtn3->Enabled = false;

  FileListBox1->OnClick = [this](TObject* s) { FileListBox1Click(s); };
  FileListBox1->OnDblClick = [this](TObject* s) { FileListBox1DblClick(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TZtcjForm::prepare_open(const AnsiString& folder, TStringList& lines) {
  folder_ = folder;
  lines_ = &lines;
}

void TZtcjForm::FormShow(TObject*) {
  if (!folder_.IsEmpty()) {
    DriveComboBox1->Drive = folder_;
    DirectoryListBox1->Directory = folder_;
  }
  FileListBox1->Update();
  accepted = false;
  loaded_ = AnsiString();
}

void TZtcjForm::FileListBox1Click(TObject*) {
  const AnsiString file = FileListBox1->GetFileName();
  if (file.IsEmpty() || !lines_) return;
  // A folder entry ("[..]" or "[name]"), a file that cannot be read and a
  // file without a description line are said in the user's words, not in
  // the file system's; the description and 删除 stay as they were.
  // What was loaded before is let go either way, so that 确定 never applies
  // a file other than the one chosen.
  TStringList read;
  AnsiString refusal;
  if (DirectoryExists(file)) {
    refusal = tr(0, "这不是作图插件文件：");
  } else {
    try {
      read.LoadFromFile(file);
      if (read.Count() < 3) refusal = tr(0, "这不是作图插件文件：");
    } catch (const std::exception&) { refusal = tr(0, "不能读取这个文件："); }
  }
  loaded_ = AnsiString();
  if (!refusal.IsEmpty()) {
    lines_->Clear();
    ShowMessage(refusal + file);
    return;
  }
  lines_->Assign(read);
  loaded_ = file;
  Memo1->Lines->SetText(plugin_description_text(read.Strings(2)));
  BitBtn3->Enabled = true;
}

bool TZtcjForm::plugin_chosen() const {
  const AnsiString file = FileListBox1->GetFileName();
  return !file.IsEmpty() && file == loaded_;
}

void TZtcjForm::BitBtn1Click(TObject*) {
  // Nothing chosen, or a folder entry or a file that was refused: the
  // chooser asks for a plug-in rather than closing on nothing to apply.
  if (!plugin_chosen()) {
    ShowMessage(tr(399, "请选择插件"));
    return;
  }
  accepted = true;
  ModalResult = mrOk;
}

void TZtcjForm::BitBtn2Click(TObject*) {
  accepted = false;
  ModalResult = mrCancel;
}

void TZtcjForm::BitBtn3Click(TObject*) {
  if (ShowMessageBox(tr(400, "是否要删除选中的课件？"), tr(9, "警告"), MB_YESNO | MB_ICONWARNING) != IDYES) return;
  const AnsiString file = FileListBox1->GetFileName();
  if (!file.IsEmpty()) DeleteFile(file);
  FormShow(nullptr);
}

}  // namespace geomsim
