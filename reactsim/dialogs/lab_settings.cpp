/*
 * Lets the user choose between two styles of apparatus picture and rebuilds the laboratory to
 * match. The dialog itself changes only background_mode, and only when it is confirmed.
 * run_lab_settings then derives the picture folder from the mode and sends the bench through the
 * document port as text. The order matters: the folder is set before the text is read back, and
 * the bench is cleared only after the save has succeeded.
 */
#include "reactsim/dialogs/lab_settings.h"

#include <cstdlib>

#include "common/dialogs/dialog_controls.h"
#include "reactsim/model/world.h"

namespace reactsim {

namespace {

// A small flask in the style of the mode: outlines only, or shaded glass.
void paint_preview(TBitmap* b, bool shaded) {
  b->SetSize(100, 56);
  TCanvas* c = b->Canvas;
  c->Brush->Color = clWhite;
  c->FillRect(Rect(0, 0, 100, 56));
  c->Pen->Color = clBlack;
  if (shaded)
    for (int x = 30; x < 70; ++x) {
      // The shade grows with the distance from column 42: 150 there, 174 at column 30 and 204 at
      // column 69, so the darkest line lies left of the middle.
      const int shade = 150 + std::abs(x - 42) * 2;
      c->Pen->Color = RGB(shade, shade, 230);
      c->MoveTo(x, 16);
      c->LineTo(x, 50);
    }
  c->Pen->Color = shaded ? RGB(70, 70, 110) : clBlack;
  // A clear brush keeps the rectangle from painting over the shading just drawn.
  c->Brush->Style = bsClear;
  c->Rectangle(30, 8, 70, 50);
  c->Brush->Style = bsSolid;
}

}  // namespace

AnsiString picture_folder_of(const AnsiString& program_folder, int mode) {
  return program_folder + (mode == 0 ? "/res/white" : "/res");
}

TForm11::TForm11(TComponent* owner, World& w) : TForm(owner), w_(w) {
  common::set_up_dialog(this, "Form11", "实验室设置", 283, 150);
  GroupBox1 = common::make_group(this, "GroupBox1", "图象设置", 8, 8, 267, 100);
  RadioButton1 = common::make_radio(GroupBox1, "RadioButton1", "黑白贴图", 16, 20, 110);
  RadioButton2 = common::make_radio(GroupBox1, "RadioButton2", "光影贴图", 142, 20, 110);
  Image1 = common::make_image(GroupBox1, "Image1", 16, 40, 100, 56);
  Image2 = common::make_image(GroupBox1, "Image2", 142, 40, 100, 56);
  paint_preview(Image1->Picture->Bitmap, false);
  paint_preview(Image2->Picture->Bitmap, true);
  Image1->OnClick = [this](TObject* s) { Image1Click(s); };
  Image2->OnClick = [this](TObject* s) { Image2Click(s); };
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 90, 114, 84, 28);
  BitBtn1->Default = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = common::make_button(this, "BitBtn2", "取消", 186, 114, 84, 28);
  BitBtn2->Cancel = true;
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TForm11::FormShow(TObject*) {
  // A mode other than 0 or 1 ticks neither button here.
  if (w_.background_mode == 0) RadioButton1->Checked = true;
  if (w_.background_mode == 1) RadioButton2->Checked = true;
}

void TForm11::Image1Click(TObject*) { RadioButton1->Checked = true; }

void TForm11::Image2Click(TObject*) {
  // A click on the picture must not choose a style whose button is disabled.
  if (RadioButton2->Enabled) RadioButton2->Checked = true;
}

void TForm11::BitBtn1Click(TObject*) {
  if (RadioButton1->Checked) w_.background_mode = 0;
  if (RadioButton2->Checked) w_.background_mode = 1;
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

void TForm11::BitBtn2Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

bool run_lab_settings(World& w, TComponent* owner, int bench_colour) {
  {
    TForm11 f(owner, w);
    // Only the low 24 bits are compared, so the top byte of the colour has no say in whether the
    // bench is white.
    f.RadioButton2->Enabled = (bench_colour & 0xffffff) == 0xffffff;
    f.ShowModal();
  }
  w.picture_folder = picture_folder_of(w.program_folder, w.background_mode);
  // Through the text form, so that every object is made again with the
  // pictures of the folder.
  if (!w.ports.documents->save_file(w, "", 0)) return false;
  w.ports.bench->clear_lab(w);
  const bool read = w.ports.documents->open_file(w, "", 0);
  // Runs after a failed read too; `read` only carries the answer to the caller.
  w.ports.bench->prepar(w);
  return read;
}

}  // namespace reactsim
