/*
 * Builds three small windows in code and turns their clicks and keys into an answer for the
 * caller. The precision dialog runs modally: its handlers only set ModalResult, which ends
 * ShowModal, and Choose then decides whether to write the value back. The halogen palette answers
 * through the callback given to its constructor. The about box runs modally or free-standing, and
 * Present sets its border and timer before showing it.
 */
#include "molecule/dialogs/small_dialogs.h"

#include "common/dialogs/dialog_controls.h"
#include "platform/lang/translate.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace molecule {

TForm9::TForm9(TComponent* owner) : TForm(owner) {
  Name = "Form9";
  Caption = Translate(0, "精度设置");
  BorderStyle = bsDialog;
  SetBounds(0, 0, 505, 126);
  Position = poMainFormCenter;
  // The form is the owner and frees the memo with itself; Parent is what makes it appear in the
  // window.
  Memo1 = new TMemo(this);
  Memo1->Parent = this;
  Memo1->ReadOnly = true;
  Memo1->SetBounds(8, 8, 482, 36);
  Memo1->Lines->Add("精度越高，球体和键越圆滑，但显示速度越慢。");
  common::make_label(this, "低精度", 8, 58);
  ScrollBar1 = common::make_slider(this, "ScrollBar1", 60, 54, 360, 10, 40, 25);
  common::make_label(this, "高精度", 428, 58);
  SpeedButton1 = common::make_speed_button(this, "SpeedButton1", "确定", 320, 88, 80, 26);
  SpeedButton2 = common::make_speed_button(this, "SpeedButton2", "取消", 410, 88, 80, 26);
  SpeedButton1->OnClick = [this](TObject*) { ModalResult = mrOk; };
  SpeedButton2->OnClick = [this](TObject*) { ModalResult = mrCancel; };
  // The keys move the bar from the start; the note above it is only read.
  OnShow = [this](TObject*) { ScrollBar1->SetFocus(); };
  // The slider holds the focus, so the form must see keys first for Enter and Esc to work.
  KeyPreview = true;
  // Enter is 确定, Esc 取消.
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (key != VK_ESCAPE && key != VK_RETURN) return;
    ModalResult = key == VK_RETURN ? mrOk : mrCancel;
    // A zeroed key counts as handled and does not go on to the focused slider.
    key = 0;
  };
}

// The bar holds whole numbers, so a fraction is cut off: 25.7 opens at 25, and confirming without
// a move writes 25. On cancel `precision` keeps its exact value.
bool TForm9::Choose(float& precision) {
  ScrollBar1->Position = int(precision);
  if (ShowModal() != mrOk) return false;
  precision = float(ScrollBar1->Position);
  return true;
}

TForm6::TForm6(TComponent* owner, std::function<void(int)> attach) : TForm(owner), attach_(std::move(attach)) {
  Name = "Form6";
  BorderStyle = bsNone;
  SetBounds(0, 0, 169, 44);
  // Esc gives the palette up as a click beside it does: nothing chosen.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (key == VK_ESCAPE) Close();
  };
  static const char* const hints[4] = {"连接氟原子", "连接氯原子", "连接溴原子", "连接碘原子"};
  static const char* const symbols[4] = {"F", "Cl", "Br", "I"};
  for (int i = 0; i < 4; ++i) {
    // A step of 41 leaves one pixel between the 40 wide buttons: they start at 2, 43, 84 and 125.
    TSpeedButton* b = common::make_speed_button(this, (AnsiString("SpeedButton") + IntToStr(i + 1)).c_str(), symbols[i],
                                                2 + 41 * i, 2, 40, 40);
    b->Hint = hints[i];
    b->ShowHint = true;
    b->Flat = true;
    b->Cursor = crHandPoint;
    // `i` is captured by value because the loop is long over when a click comes; the Cl button
    // passes 11. The palette closes before the callback runs, and an empty callback is skipped
    // since calling it would throw.
    b->OnClick = [this, i](TObject*) {
      Close();
      if (attach_) attach_(10 + i);
    };
    Buttons[i] = b;
  }
}

namespace {

// The about picture, drawn: a ball-and-stick methane and the program's name.
void draw_about(TBitmap* b) {
  b->SetSize(480, 360);
  TCanvas* c = b->Canvas;
  c->Brush->Color = TColor(0x402010);
  c->FillRect(Rect(0, 0, 480, 360));
  c->Pen->Width = 6;
  c->Pen->Color = TColor(0x26BB8C);
  const int cx = 150, cy = 180;
  const int ends[4][2] = {{cx, cy - 95}, {cx - 90, cy + 40}, {cx + 90, cy + 40}, {cx + 10, cy + 70}};
  // The bonds are drawn first so that the discs cover their ends.
  for (const auto& e : ends) {
    c->MoveTo(cx, cy);
    c->LineTo(e[0], e[1]);
  }
  c->Pen->Width = 1;
  c->Brush->Color = TColor(0xADDE45);
  for (const auto& e : ends) c->Ellipse(e[0] - 22, e[1] - 22, e[0] + 22, e[1] + 22);
  c->Brush->Color = TColor(0x263640);
  c->Ellipse(cx - 38, cy - 38, cx + 38, cy + 38);
  // With a clear brush the text is drawn without a filled box behind it.
  c->Brush->Style = bsClear;
  c->Font->Color = clWhite;
  c->Font->SetSize(26);
  c->TextOut(270, 140, "Melkaron");
  c->Font->SetSize(16);
  c->TextOut(270, 190, "三维分子模型");
}

}  // namespace

TAbout::TAbout(TComponent* owner) : TForm(owner) {
  Name = "About";
  Caption = "关于Melkaron--三维分子模型";
  BorderStyle = bsDialog;
  SetBounds(0, 0, 480, 360);
  Position = poMainFormCenter;
  Image1 = new TImage(this);
  Image1->Parent = this;
  Image1->Align = alClient;
  draw_about(Image1->Picture->Bitmap);
  Label3 = common::make_label(this, "", 8, 336);
  Timer1 = new TTimer(this);
  Timer1->Interval = 3000;
  Timer1->Enabled = false;
  Timer1->OnTimer = [this](TObject*) {
    // Stopped first, so the timer fires once for a showing.
    Timer1->Enabled = false;
    Close();
  };
  Image1->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { Close(); };
  KeyPreview = true;
  OnKeyPress = [this](TObject*, char&) { Close(); };
}

// Show returns at once, so the caller goes on while the splash stands; ShowModal waits. Setting
// the timer from `splash` also stops a count left from an earlier splash, which would otherwise
// close the modal box.
void TAbout::Present(bool splash) {
  SplashMode = splash;
  BorderStyle = splash ? bsNone : bsDialog;
  Timer1->Enabled = splash;
  if (splash) Show();
  else ShowModal();
}

}  // namespace molecule
