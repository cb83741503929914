/*
 * Supplies what the shared title box needs to become this program's about box, and builds a sensor
 * calibration form. The about box passes its caption, two page addresses and a paint function to
 * its base class, which does the rest. The calibration form makes all its controls in its
 * constructor.
 */
#include "mechsim/dialogs/data/about_box.h"

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"

namespace mechsim {

using common::make_button;
using common::make_combo;
using common::make_edit;
using common::make_label;

using namespace data_dialogs;

const char* const HOME_PAGE = "http://127.0.0.1/";
const char* const HOME_PAGE_ENGLISH = "http://127.0.0.1/en/";

namespace {

constexpr int PICTURE_W = common::TITLE_PICTURE_WIDTH, PICTURE_H = common::TITLE_PICTURE_HEIGHT;

void paint_about_picture(TBitmap* b) {
  TCanvas* c = b->Canvas;
  for (int y = 0; y < PICTURE_H; ++y) {
    // The background is a vertical gradient drawn line by line: y = 0 gives (20, 40, 90) and y =
    // 300 gives (20, 90, 190). Blue stays within a byte up to y = 497.
    c->Pen->Color = RGB(20, 40 + y / 6, 90 + y / 3);
    c->MoveTo(0, y);
    c->LineTo(PICTURE_W, y);
  }
  // A pendulum and its swing: what the laboratory is about.
  c->Pen->Color = clSilver;
  c->Pen->Width = 2;
  c->MoveTo(240, 40);
  c->LineTo(320, 200);
  c->Pen->Width = 1;
  c->Brush->Color = RGB(230, 190, 60);
  // The circle has radius 16 around (320, 200), the end of the rod, and covers that end because it
  // is drawn later.
  c->Ellipse(304, 184, 336, 216);
  // A clear brush keeps the text from painting a box over the gradient; the solid style is
  // restored at the end.
  c->Brush->Style = bsClear;
  c->Font->Color = clWhite;
  // A negative height sets the character height without the internal leading.
  c->Font->Height = -36;
  c->TextOut(40, 250, "Kestavon");
  c->Font->Height = -20;
  c->TextOut(40, 300, "力学实验室");
  c->Brush->Style = bsSolid;
}

}  // namespace

TForm28::TForm28(TComponent* owner)
    : common::TitleBox(owner, {"Form28", "关于Kestavon", nullptr, HOME_PAGE, HOME_PAGE_ENGLISH, paint_about_picture}) {}

TForm_sen_adjust::TForm_sen_adjust(TComponent* owner) : TForm(owner) {
  Name = "Form_sen_adjust";
  Caption = "传感器校准";
  ClientWidth = 300;
  ClientHeight = 170;
  BorderStyle = bsDialog;
  ComboBox1 = make_combo(this, "ComboBox1", 12, 12, 120);
  // Channels are numbered from 1, so the item index is one less than the number shown.
  for (int i = 1; i <= 8; ++i) ComboBox1->Items->Add(AnsiString("通道") + AnsiString(i));
  ComboBox2 = make_combo(this, "ComboBox2", 150, 12, 130);
  for (const char* t :
       {"力", "位移", "水平加速度", "竖直加速度", "电压", "电流", "微电流", "温度", "气压", "磁", "光强"})
    ComboBox2->Items->Add(t);
  make_label(this, "校准数值：", 12, 50);
  Edit1 = make_edit(this, "Edit1", 80, 46, 100);
  make_label(this, "（标准单位）", 186, 50);
  ProgressBar1 = new TTrackBar(this);
  ProgressBar1->Name = "ProgressBar1";
  ProgressBar1->Parent = this;
  ProgressBar1->SetBounds(12, 80, 276, 24);
  ProgressBar1->Min = 0;
  ProgressBar1->Max = 50;
  ProgressBar1->Enabled = false;
  BitBtn1 = make_button(this, "BitBtn1", "校准", 100, 124, 88);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "关闭", 200, 124, 88);
  // The modal result closes the modal form without a click handler, and Cancel lets Escape press
  // the button.
  BitBtn2->ModalResult = mrCancel;
  BitBtn2->Cancel = true;
  DoCreate();
}

}  // namespace mechsim
