/*
 * Runs the choice of library files and the progress window shown while they are built. The choice
 * dialog lists the folder anew on each opening, copies the selected names into LibraryPaths as
 * full paths and checks the first line of each file. Only when all pass does it call the callback
 * that clears the document and close with mrOk; the caller then reads the paths through Chosen.
 * The progress window is driven from outside, step by step, through Advance.
 */
#include "molecule/dialogs/library_form.h"

#include <algorithm>
#include <exception>

#include "common/dialogs/dialog_controls.h"
#include "molecule/documents/library.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/streams.h"

namespace molecule {

std::vector<std::string> library_listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const AnsiString& n : FileNamesIn(folder.c_str())) names.push_back(n.str());
  return names;
}

bool library_signature_ok(const std::string& path) {
  // Only the first line is looked at.
  std::string head(256, '\0');
  try {
    TFileStream in(path.c_str(), fmOpenRead);
    // A file shorter than 256 bytes cuts head to what was read, so the zero padding does not reach
    // the signature test. A file that cannot be opened counts as one without a signature.
    head.resize(std::size_t(in.Read(head.data(), int(head.size()))));
  } catch (const std::exception&) { return false; }
  return has_library_signature(head);
}

TForm8::TForm8(TComponent* owner, const std::string& folder, std::function<void()> clear_document)
    : TForm(owner), LibraryFolder(folder), clear_document_(std::move(clear_document)) {
  common::set_up_dialog(this, "Form8", "模型", 460, 300);
  FileListBox1 = new TListBox(this);
  FileListBox1->Name = "FileListBox1";
  FileListBox1->Parent = this;
  FileListBox1->MultiSelect = true;
  FileListBox1->SetBounds(8, 8, 270, 284);
  FileListBox1->OnDblClick = [this](TObject* s) { Button1Click(s); };
  Memo1 = new TMemo(this);
  Memo1->Name = "Memo1";
  Memo1->Parent = this;
  Memo1->ReadOnly = true;
  Memo1->SetBounds(290, 8, 162, 120);
  for (const char* line : {"说明：", "  双击要打开的模型", "，或者选中要打开的", "结构，点击“确定”即可。"})
    Memo1->Lines->Add(line);
  Button1 = common::make_button(this, "Button1", "确定", 330, 220);
  Button2 = common::make_button(this, "Button2", "取消", 330, 256);
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  // Enter takes the files chosen as 确定 does, Esc leaves as 取消.
  Button1->Default = true;
  Button2->Cancel = true;
  for (std::string& p : LibraryPaths) p = LibraryFolder + "/";
  OnShow = [this](TObject* s) { FormShow(s); };
  // Fills the list already at construction; OnShow repeats this on each opening, so files added to
  // the folder meanwhile appear.
  FormShow(this);
}

void TForm8::FormShow(TObject*) {
  Confirmed = false;
  for (int i = 0; i < LibraryFileCount && i < MAX_LIBRARY_FILES; ++i) LibraryPaths[i] = LibraryFolder + "/";
  FileListBox1->Items->Clear();
  for (const std::string& n : library_listing(LibraryFolder)) FileListBox1->Items->Add(n.c_str());
  // The arrows go through the files from the start of each opening, not
  // from the button the keys had reached the time before.
  FileListBox1->SetFocus();
}

void TForm8::Button1Click(TObject*) {
  int taken = 0;
  // Selections past the fourth are left out: with rows 1, 3, 4, 6 and 9 selected, row 9 is not
  // taken.
  for (int i = 0; i < FileListBox1->Items->Count() && taken < MAX_LIBRARY_FILES; ++i)
    if (FileListBox1->Selected(i))
      LibraryPaths[taken++] = LibraryFolder + "/" + FileListBox1->Items->Strings(i).c_str();
  LibraryFileCount = taken;
  // Every taken file is checked before the document is cleared, so one bad file leaves the
  // document as it is and the dialog open for another choice.
  for (int i = 0; i < taken; ++i) {
    if (!library_signature_ok(LibraryPaths[i])) {
      Confirmed = false;
      ShowMessage(LIBRARY_BAD_FILE);
      return;
    }
  }
  if (clear_document_) clear_document_();
  Confirmed = true;
  ModalResult = mrOk;
  Close();
}

void TForm8::Button2Click(TObject*) {
  Confirmed = false;
  ModalResult = mrCancel;
  Close();
}

std::vector<std::string> TForm8::Chosen() const {
  // LibraryFileCount is a public field, so the clamp keeps the range inside the array whatever it
  // holds; a count of 2 gives paths 0 and 1.
  return std::vector<std::string>(LibraryPaths, LibraryPaths + std::clamp(LibraryFileCount, 0, MAX_LIBRARY_FILES));
}

TForm7::TForm7(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form7", "打开进度", 320, 80);
  Label1 = common::make_label(this, "正在读取数据，请稍侯...........", 12, 12);
  ProgressBar1 = new TProgressBar(this);
  ProgressBar1->Name = "ProgressBar1";
  ProgressBar1->Parent = this;
  ProgressBar1->Max = 10;
  ProgressBar1->SetBounds(12, 40, 296, 18);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TForm7::Advance(int step) {
  ProgressBar1->Position = step;
  // Repaint draws at once instead of waiting for the message loop, so the bar moves while the
  // caller is still busy.
  ProgressBar1->Repaint();
  Label1->Repaint();
}

void TForm7::FormClose(TObject*, TCloseAction&) { ProgressBar1->Position = 0; }

}  // namespace molecule
