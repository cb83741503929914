/*
 * Collects snapshot lines in a log window and lets the user tick which moving objects go into the
 * data curve. The log accepts lines whether or not it is visible; while it is hidden, one open
 * update block gathers the changes and OnShow closes it. The chooser rebuilds its check boxes from
 * the object table at each activation and writes the ticks back by index on OK.
 */
#include "mechsim/dialogs/data/snapshot_output.h"

#include <utility>

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/model/world.h"
#include "platform/vcl/exceptions.h"

namespace mechsim {

using common::make_button;
using common::make_label;
using common::set_up_dialog;

using namespace data_dialogs;

// ---- snapshot log --------------------------------------------------------------

TDatatxt::TDatatxt(TComponent* owner) : TForm(owner) {
  Name = "Datatxt";
  Caption = "实验闪照数据输出";
  ClientWidth = 269;
  ClientHeight = 440;
  BorderStyle = bsDialog;  // fixes the size: after it is set
  make_label(this, "闪照时刻数据：", 10, 8);
  Memo1 = new TMemo(this);
  Memo1->Name = "Memo1";
  Memo1->Parent = this;
  Memo1->SetBounds(10, 28, 249, 364);
  Memo1->ReadOnly = true;
  Memo1->ScrollBars = ssVertical;
  Memo1->Font->Color = clNavy;
  Memo1->FontChanged();
  BitBtn1 = make_button(this, "BitBtn1", "另存为", 40, 402, 88);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "确定", 140, 402, 88);
  BitBtn2->Default = true;
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->Filter = "文本文件|*.txt";
  SaveDialog1->DefaultExt = "*.txt";
  // A text file that is there already is replaced only after the user agrees.
  SaveDialog1->Options = TOpenOptions() << ofOverwritePrompt << ofHideReadOnly;
  OnShow = [this](TObject*) {
    // The exchange clears the flag as it reads it, so each BeginUpdate gets exactly one EndUpdate;
    // a second showing without new lines ends nothing.
    if (std::exchange(held_, false)) Memo1->Lines->EndUpdate();
  };
  DoCreate();
}

void TDatatxt::BitBtn1Click(TObject*) {
  // A cancelled file dialog leaves everything as it was; a failed write is reported with its path
  // and the log stays open.
  if (!SaveDialog1->Execute()) return;
  const AnsiString path = SaveDialog1->WithDefaultExt(SaveDialog1->FileName);
  try {
    Memo1->Lines->SaveToFile(path);  // written beside the target, then renamed
  } catch (const Exception&) { plain_box(tr(7010, "保存失败，不能写入文件: ") + path); }
}

void TDatatxt::BitBtn2Click(TObject*) {
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

void TDatatxt::clear() {
  hold_while_hidden();
  Memo1->Lines->Clear();
}

void TDatatxt::add_line(const AnsiString& line) {
  hold_while_hidden();
  Memo1->Lines->Add(line);
}

void TDatatxt::hold_while_hidden() {
  // A clear and 500 added lines while hidden open just one update block. Once the window is
  // visible, changes go straight to the memo.
  if (held_ || Visible) return;
  Memo1->Lines->BeginUpdate();
  held_ = true;
}

// ---- curve object chooser ------------------------------------------------------

TForm30::TForm30(TComponent* owner, World& w) : TForm(owner), w_(w) {
  set_up_dialog(this, "Form30", "曲线对象", 166, 185);
  make_label(this, "曲线对象选择:", 8, 6);
  CheckListBox1 = new TScrollBox(this);
  CheckListBox1->Name = "CheckListBox1";
  CheckListBox1->Parent = this;
  CheckListBox1->Color = clWindow;
  CheckListBox1->SetBounds(8, 24, 150, 120);
  BitBtn1 = make_button(this, "BitBtn1", "确定", 8, 152, 70);
  BitBtn1->Default = true;
  BitBtn1->ModalResult = mrOk;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "取消", 88, 152, 70);
  BitBtn2->Cancel = true;
  BitBtn2->ModalResult = mrCancel;
  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

void TForm30::FormActivate(TObject*) {
  // The old boxes go first, because the objects may have changed since the last activation.
  for (TCheckBox* c : items) delete c;
  items.clear();
  // The first entry with m0 == 0 ends the list, so box i always stands for table entry i, which
  // BitBtn1Click relies on.
  for (int i = 0; i < S_OBJ_CAP && w_.s_obj_tab[i].m0 != 0; ++i) {
    auto* c = new TCheckBox(this);
    c->Parent = CheckListBox1;
    c->Caption = w_.s_obj_tab[i].name;
    c->SetBounds(2, 2 + 20 * i, 140, 20);
    c->Checked = w_.s_obj_tab[i].in_data_curve == 1;
    items.push_back(c);
  }
  // The range depends on the boxes just made: seven of them end at 142, past the scroll box's
  // height of 120.
  CheckListBox1->UpdateScrollRange();
}

void TForm30::BitBtn1Click(TObject*) {
  // The table must keep its order between activation and OK. Cancel does not come here, so the old
  // marks stay.
  for (std::size_t i = 0; i < items.size(); ++i) w_.s_obj_tab[i].in_data_curve = items[i]->Checked ? 1 : 0;
  ModalResult = mrOk;
}

}  // namespace mechsim
