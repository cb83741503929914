/*
 * Lets the user choose a bitmap or JPEG, previews it and hands the choice back through a
 * PictureRequest. The opener fills the form with prepare_open, shows it and calls read_back, which
 * also says whether the user confirmed. Edit5 holds the path of a newly chosen file and is empty
 * until there is one; together with new_picture it decides whether the confirmation has to load a
 * file.
 */
#include "geomsim/dialogs/settings/picture_dialog.h"

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/ports/property_dialogs.h"
#include "platform/vcl/exceptions.h"

namespace geomsim {

using calc::tr;

TForm26::TForm26(TComponent* owner) : TForm(owner) {
  Name = "Form26";
  Caption = tr(459, "图片");
  ClientWidth = 306;
  ClientHeight = 310;
  common::make_label(this, "图片文件:", 8, 12);
  Edit5 = common::make_edit(this, "Edit5", 70, 8, 160);
  Edit5->ReadOnly = true;
  BitBtn3 = common::make_button(this, "BitBtn3", "打开", 238, 6, 60, 26);
  // The preview in its natural size, scrolled when larger than the box.
  ScrollBox1 = new TScrollBox(this);
  ScrollBox1->Name = "ScrollBox1";
  ScrollBox1->Parent = this;
  ScrollBox1->SetBounds(8, 40, 290, 190);
  Image1 = common::make_image(ScrollBox1, "Image1", 0, 0, 290, 190);
  RadioButton1 = common::make_radio(this, "RadioButton1", "透明绘制", 8, 240, 120);
  RadioButton2 = common::make_radio(this, "RadioButton2", "不透明绘制", 150, 240, 120);
  RadioButton1->Checked = true;
  BitBtn1 = common::make_button(this, "BitBtn1", "确认(&O)", 60, 274);
  BitBtn2 = common::make_button(this, "BitBtn2", "取消(&C)", 166, 274);
  BitBtn2->Cancel = true;
  OpenPictureDialog1 = new TOpenPictureDialog(this);
  OpenPictureDialog1->Filter = "Bitmaps (*.bmp)|*.bmp|JPG(*.jpg)|*.jpg";
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  OnShow = [this](TObject*) { accepted = 0; };
}

void TForm26::prepare_open(const PictureRequest& q) {
  new_picture = q.caption.IsEmpty();
  Caption = new_picture ? tr(459, "图片") : q.caption;
  // Emptied so that a path from the last use is not taken for a new choice.
  Edit5->Text = "";
  (q.transparent ? RadioButton1 : RadioButton2)->Checked = true;
  Image1->Picture->Assign(q.picture);
  fit_preview();
  accepted = 0;
}

// Has to follow a change of picture. The image gets its new bounds first, because the scroll range
// is worked out from them.
void TForm26::fit_preview() {
  Image1->SetBounds(0, 0, Image1->Picture->Width(), Image1->Picture->Height());
  ScrollBox1->UpdateScrollRange();
}

void TForm26::read_back(PictureRequest& q) const {
  q.transparent = RadioButton1->Checked;
  q.new_file = Edit5->Text();
  q.accepted = accepted == 1;
}

void TForm26::BitBtn3Click(TObject*) {
  if (!OpenPictureDialog1->Execute()) return;
  // The path is stored before the load, so a file that fails stays in the field and the
  // confirmation tries it again.
  Edit5->Text = OpenPictureDialog1->FileName;
  try {
    Image1->Picture->LoadFromFile(Edit5->Text());
  } catch (const Exception&) {
    // The confirmation reports a file that does not load.
  }
  fit_preview();
}

void TForm26::BitBtn1Click(TObject*) {
  const bool needs_file = new_picture || !Edit5->Text().IsEmpty();
  if (needs_file) {
    if (Edit5->Text().IsEmpty()) {
      ShowMessage(tr(470, "请选择图片文件"));
      BitBtn3->SetFocus();
      return;
    }
    try {
      // Loaded again here because BitBtn3Click swallows its failure, so the path alone does not
      // show that the file is readable.
      Image1->Picture->LoadFromFile(Edit5->Text());
    } catch (const Exception&) {
      ShowMessage(tr(471, "此图片打不开"));
      BitBtn3->SetFocus();
      return;
    }
  }
  accepted = 1;
  if (IsModal()) ModalResult = mrOk;
  else Close();
}

void TForm26::BitBtn2Click(TObject*) {
  accepted = 0;
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

}  // namespace geomsim
