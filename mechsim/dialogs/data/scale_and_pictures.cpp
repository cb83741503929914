/*
 * Builds three small settings forms in code and carries out what the user picks in them. Each
 * constructor creates the controls, attaches the handlers and calls DoCreate last. The scale form
 * checks its entry and writes the scale and time step straight into the world, while the picture
 * form only keeps its choice for background_mode to report. The packing form holds its choices in
 * settings, reloads its controls from there at each activation, and hands them to the main window
 * on OK.
 */
#include "mechsim/dialogs/data/scale_and_pictures.h"

#include <cmath>

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/editing/editing_state.h"
#include "mechsim/model/world.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

using common::make_button;
using common::make_check;
using common::make_edit;
using common::make_label;
using common::make_radio;
using common::set_up_dialog;

using namespace data_dialogs;

// ---- coordinate scale ------------------------------------------------------------

TForm3::TForm3(TComponent* owner, World& w, EditingState& ed) : TForm(owner), w_(w), ed_(ed) {
  set_up_dialog(this, "Form3", "坐标比例设置", 300, 170);
  make_label(this, "请为新的实验设置恰当的坐标比例.", 12, 10);
  make_label(this, "屏幕距离:", 12, 40);
  Image1 = new TImage(this);
  Image1->Parent = this;
  Image1->SetBounds(90, 36, 110, 24);
  TBitmap* ruler = Image1->Picture->Bitmap;
  ruler->SetSize(110, 24);
  TCanvas* c = ruler->Canvas;
  c->Brush->Color = clBtnFace;
  c->FillRect(Rect(0, 0, 110, 24));
  c->Pen->Color = clBlack;
  c->MoveTo(4, 18);
  // LineTo leaves out its end point, so 105 makes the base line reach x = 104, under the last
  // tick.
  c->LineTo(105, 18);
  // Eleven ticks stand 10 pixels apart from x = 4 to x = 104; those at 0, 50 and 100 pixels are
  // taller.
  for (int k = 0; k <= 10; ++k) {
    c->MoveTo(4 + 10 * k, k % 5 == 0 ? 6 : 12);
    c->LineTo(4 + 10 * k, 18);
  }
  make_label(this, "相当于真实距离:", 12, 76);
  Edit1 = make_edit(this, "Edit1", 120, 72, 100);
  make_label(this, "m", 226, 76);
  BitBtn1 = make_button(this, "BitBtn1", "确定", 110, 124, 88);
  BitBtn1->Default = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

void TForm3::FormActivate(TObject*) { Edit1->Text = "10"; }

void TForm3::BitBtn1Click(TObject*) {
  // With mrNone a rejected entry leaves the dialog open, with the focus back in the edit.
  ModalResult = mrNone;
  const AnsiString caption = tr(201, "提示");
  double d = 0;
  // A distance that is no finite number would give the canvas no scale at all.
  if (!TryStrToFloat(Edit1->Text, d) || !std::isfinite(d)) {
    ask_box(Edit1->Text + tr(228, "  不是一个有效的实数!"), caption);
    focus(Edit1);
    return;
  }
  // The entry covers the ruler's 100 pixels, so one pixel is a hundredth of it. The test below is
  // on the quotient, so it also catches a positive entry so tiny that it rounds to zero here.
  const double s = d * 0.01;
  if (!(s > 0)) {
    ask_box(Edit1->Text + tr(284, "  必须大于零!"), caption);
    focus(Edit1);
    return;
  }
  w_.metres_per_pixel = s;
  ed_.world_open = 1;
  // The step follows the scale: 0.1 metres per pixel gives 0.0005. Above 1000 the factor is 500
  // times smaller, so 1000 gives 5 but 2000 gives 0.02.
  w_.time_step = s <= 1000 ? s * 0.005 : s * 1e-5;
  ModalResult = mrOk;
}

// ---- background picture ------------------------------------------------------------

TForm36::TForm36(TComponent* owner) : TForm(owner) {
  Name = "Form36";
  Caption = "底图设置";
  ClientWidth = 220;
  ClientHeight = 140;
  BorderStyle = bsDialog;
  Position = poScreenCenter;
  RadioButton1 = make_radio(this, "RadioButton1", "左上对齐", 20, 14, 160);
  RadioButton2 = make_radio(this, "RadioButton2", "居中", 20, 40, 160);
  RadioButton3 = make_radio(this, "RadioButton3", "拉伸", 20, 66, 160);
  RadioButton2->Checked = true;
  BitBtn1 = make_button(this, "BitBtn1", "确定", 66, 100, 88);
  BitBtn1->Default = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  DoCreate();
}

void TForm36::BitBtn1Click(TObject*) {
  ModalResult = mrOk;
  // ModalResult ends only a modal showing; a form shown the other way has to be closed here.
  if (!IsModal()) Close();
}

int TForm36::background_mode() const {
  if (RadioButton1->Checked) return 1;
  if (RadioButton3->Checked) return 3;
  // Centred is also the answer when no button is checked, in line with the constructor's default.
  return 2;
}

// ---- compile settings ---------------------------------------------------------------

Tbianyi_set::Tbianyi_set(TComponent* owner, World& w) : TForm(owner), w_(w) {
  set_up_dialog(this, "bianyi_set", "编译设置", 300, 260);
  RadioButton1 = make_radio(this, "RadioButton1", "编译成全屏方式", 16, 12, 200);
  RadioButton2 = make_radio(this, "RadioButton2", "含有工具条方式", 16, 38, 200);
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  CheckBox1 = make_check(this, "CheckBox1", "实验设置按钮", 40, 66, 220);
  CheckBox2 = make_check(this, "CheckBox2", "实时数据输出按钮", 40, 90, 220);
  CheckBox3 = make_check(this, "CheckBox3", "实验数据曲线按钮", 40, 114, 220);
  // Boxes 4 and 5 take the places of boxes 2 and 3, which are hidden below, so the visible column
  // has no gap.
  CheckBox4 = make_check(this, "CheckBox4", "运行\\停止\\暂停 按钮", 40, 90, 220);
  CheckBox5 = make_check(this, "CheckBox5", "显示实验中的时间", 40, 114, 220);
  CheckBox6 = make_check(this, "CheckBox6", "退出按钮", 40, 138, 220);
  CheckBox2->Visible = false;
  CheckBox3->Visible = false;
  BitBtn1 = make_button(this, "BitBtn1", "确定", 100, 216, 88);
  BitBtn1->Default = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "取消", 196, 216, 88);
  BitBtn2->Cancel = true;
  BitBtn2->ModalResult = mrCancel;
  // OnCreate has to be attached before DoCreate runs, or FormCreate would not set the starting
  // choices.
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

void Tbianyi_set::FormCreate(TObject*) {
  RadioButton2->Checked = true;
  for (TCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}) c->Checked = true;
  settings = CompileSettings{};
  hidden_realtime_ = hidden_curve_ = 1;
}

// Reloading the controls from settings drops ticks that were changed and then cancelled, since
// only OK writes settings.
void Tbianyi_set::FormActivate(TObject*) {
  TCheckBox* const visible[] = {CheckBox1, CheckBox4, CheckBox5, CheckBox6};
  if (settings.full_screen == 1) {
    settings = CompileSettings{1, 0, 0, 0, 0, 0, 0, 0};
    RadioButton1->Checked = true;
    for (TCheckBox* c : visible) c->Checked = false;
    // Called directly so that the boxes are disabled to match the radio button.
    RadioButton1Click(nullptr);
    return;
  }
  settings.with_toolbar = 1;
  RadioButton2->Checked = true;
  RadioButton2Click(nullptr);
  CheckBox1->Checked = settings.settings_button == 1;
  CheckBox4->Checked = settings.run_buttons == 1;
  CheckBox5->Checked = settings.show_time == 1;
  CheckBox6->Checked = settings.exit_button == 1;
  // The hidden boxes show their own last choice, not what a full-screen packing wrote.
  CheckBox2->Checked = hidden_realtime_ == 1;
  CheckBox3->Checked = hidden_curve_ == 1;
}

// Disabling leaves the ticks as they are; BitBtn1Click does not read them while full screen is
// chosen.
void Tbianyi_set::RadioButton1Click(TObject*) {
  for (TCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}) c->Enabled = false;
}

void Tbianyi_set::RadioButton2Click(TObject*) {
  for (TCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}) c->Enabled = true;
}

void Tbianyi_set::BitBtn1Click(TObject*) {
  if (RadioButton1->Checked) {
    settings = CompileSettings{1, 0, 0, 0, 0, 0, 0, 0};
  } else {
    settings.full_screen = 0;
    settings.with_toolbar = 1;
    settings.settings_button = CheckBox1->Checked ? 1 : 0;
    // The same value goes into the setting and the hidden copy. The full-screen branch writes only
    // settings, so these copies survive it and FormActivate can restore both boxes.
    settings.realtime_button = hidden_realtime_ = CheckBox2->Checked ? 1 : 0;
    settings.curve_button = hidden_curve_ = CheckBox3->Checked ? 1 : 0;
    settings.run_buttons = CheckBox4->Checked ? 1 : 0;
    settings.show_time = CheckBox5->Checked ? 1 : 0;
    settings.exit_button = CheckBox6->Checked ? 1 : 0;
  }
  // The settings must be complete before this call, and ports.main_window must be set.
  w_.ports.main_window->save_bianyi(settings);
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

}  // namespace mechsim
