#include "mechsim/dialogs/data/about_box.h"

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "platform/lang/translate.h"
#include "platform/win/shell.h"

namespace mechsim {

using common::make_button;
using common::make_combo;
using common::make_edit;
using common::make_image;
using common::make_label;

using namespace data_dialogs;

const char* const HOME_PAGE = "http://127.0.0.1/";
const char* const HOME_PAGE_ENGLISH = "http://127.0.0.1/en/";

namespace {

constexpr int PICTURE_W = 480, PICTURE_H = 360;

void paint_about_picture(TBitmap* b) {
  b->SetSize(PICTURE_W, PICTURE_H);
  TCanvas* c = b->Canvas;
  for (int y = 0; y < PICTURE_H; ++y) {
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
  c->Ellipse(304, 184, 336, 216);
  c->Brush->Style = bsClear;
  c->Font->Color = clWhite;
  c->Font->Height = -36;
  c->TextOut(40, 250, "Kestavon");
  c->Font->Height = -20;
  c->TextOut(40, 300, "力学实验室");
  c->Brush->Style = bsSolid;
}

}  // namespace

TForm28::TForm28(TComponent* owner) : TForm(owner) {
  Name = "Form28";
  Position = poScreenCenter;
  ClientWidth = PICTURE_W;
  ClientHeight = PICTURE_H;
  BorderStyle = bsDialog;
  Image1 = make_image(this, "Image1", 0, 0, PICTURE_W, PICTURE_H);
  paint_about_picture(Image1->Picture->Bitmap);
  Image1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Image1MouseUp(s); };
  Label2 = make_label(this, "状态信息", 8, PICTURE_H - 20);
  Label2->Transparent = true;
  Label4 = make_label(this, "www", 380, PICTURE_H - 20);
  Label4->Cursor = crHandPoint;
  Label4->Font->Style << fsUnderline;
  Label4->FontChanged();
  Label4->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Label4MouseDown(s); };
  Timer1 = new TTimer(this);
  Timer1->Enabled = false;
  Timer1->Interval = 2000;
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  DoCreate();
}

void TForm28::FormCreate(TObject*) {
  Label2->Caption = "";
  splash_mode = 0;
  Label4->Visible = false;
  Caption = "关于Kestavon";
}

void TForm28::FormShow(TObject*) { Timer1->Enabled = splash_mode == 1; }

void TForm28::close_box() {
  Timer1->Enabled = false;
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

void TForm28::Image1MouseUp(TObject*) {
  if (splash_mode == 0) close_box();
}

void TForm28::Timer1Timer(TObject*) { close_box(); }

void TForm28::Label4MouseDown(TObject*) {
  ShellExecute(nullptr, "open", lang::IsActive() ? HOME_PAGE_ENGLISH : HOME_PAGE, nullptr, nullptr, SW_SHOWNORMAL);
}

TForm_sen_adjust::TForm_sen_adjust(TComponent* owner) : TForm(owner) {
  Name = "Form_sen_adjust";
  Caption = "传感器校准";
  ClientWidth = 300;
  ClientHeight = 170;
  BorderStyle = bsDialog;
  ComboBox1 = make_combo(this, "ComboBox1", 12, 12, 120);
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
  BitBtn2->ModalResult = mrCancel;
  BitBtn2->Cancel = true;
  DoCreate();
}

}  // namespace mechsim
