/*
 * Collects the amounts of a rotation, scaling or translation as expression texts, and the drawing
 * settings of a derived curve. The opener sets world where the form has one, shows the form, and
 * on accepted = 1 reads the result fields. Each confirm handler first sets ModalResult to mrNone,
 * checks its fields in turn and returns at the first bad one, which keeps the form open; only when
 * the checks pass does it set accepted and mrOk.
 */
#include "geomsim/dialogs/transforms/transform_dialogs.h"

#include "common/dialogs/dialog_controls.h"
#include "geomsim/commands/transforms.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/expression_routines.h"
#include "platform/vcl/dialogs.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_edit;
using common::make_label;
using common::make_radio;

namespace {

constexpr int MAX_SAMPLES = 100000;

TLabel* red_hint(TWinControl* parent, int left, int top) {
  TLabel* l = make_label(parent, "支持变量", left, top);
  l->Font->Color = clRed;
  l->FontChanged();
  return l;
}

// The field's text when its names are known; otherwise the message, the
// field emptied and focused, and false.
bool take_field(World* w, TEdit* edit, int id, const char* message, AnsiString& out) {
  // An empty or blank field fails known_names_only as well, so it gets the same message as an
  // unknown name.
  if (!known_names_only(w, edit->Text)) {
    ShowMessage(tr(id, message));
    edit->Text = "";
    edit->SetFocus();
    return false;
  }
  out = edit->Text;
  return true;
}

// The buttons come back through the references so that the caller can attach its own handlers.
// Enter presses the first, Esc the second.
void ok_cancel(TForm* f, TButton*& ok, TButton*& cancel, int left, int top) {
  ok = make_button(f, "BitBtn1", "确定", left, top);
  cancel = make_button(f, "BitBtn2", "取消", left + 90, top);
  ok->Default = true;
  cancel->Cancel = true;
}

}  // namespace

bool known_names_only(World* w, const AnsiString& text) {
  if (text.Trim().IsEmpty()) return false;
  if (w) return check_simple_expression(*w, "", text, 0, false);
  // An empty page stands in for the missing one, so a variable name is then unknown to the check.
  World blank;
  return check_simple_expression(blank, "", text, 0, false);
}

// ---- rotate

TForm2::TForm2(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form2", "旋转窗体", 280, 130);
  Caption = tr(0, "旋转窗体");
  make_label(this, "旋转角度：", 12, 18);
  Edit1 = make_edit(this, "Edit1", 80, 14, 110);
  Edit1->Text = "0";
  Label2 = make_label(this, "度", 196, 18);
  Label3 = red_hint(this, 214, 18);
  RadioButton2 = make_radio(this, "RadioButton2", "角度", 80, 48, 70);
  RadioButton1 = make_radio(this, "RadioButton1", "弧度", 160, 48, 70);
  // Set before the handlers are attached; the label with the degree unit is already visible, as
  // this choice needs.
  RadioButton2->Checked = true;
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  ok_cancel(this, BitBtn1, BitBtn2, 84, 90);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnShow = [this](TObject* s) {
    FormActivate(s);
    common::focus_field(Edit1);
  };
}

void TForm2::BitBtn1Click(TObject*) {
  ModalResult = mrNone;
  AnsiString text;
  if (!take_field(world, Edit1, 105, "你输入的旋转角度含有未知变量，请重新输入!", text)) return;
  // angle_text ends up in radians in both cases, so the opener need not ask which button was
  // chosen.
  angle_text = RadioButton1->Checked ? text : radians_text_from_degrees(text);
  accepted = 1;
  ModalResult = mrOk;
}

void TForm2::BitBtn2Click(TObject*) {
  accepted = 0;
  ModalResult = mrCancel;
}

// ---- scale

TForm3::TForm3(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form3", "缩放窗体", 280, 100);
  Caption = tr(0, "缩放窗体");
  make_label(this, "缩放比例：", 12, 18);
  Edit1 = make_edit(this, "Edit1", 80, 14, 110);
  red_hint(this, 200, 18);
  ok_cancel(this, BitBtn1, BitBtn2, 84, 60);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnShow = [this](TObject* s) {
    FormActivate(s);
    common::focus_field(Edit1);
  };
}

void TForm3::BitBtn1Click(TObject*) {
  ModalResult = mrNone;
  // take_field writes ratio_text only when the check passes, so a refused entry leaves the earlier
  // ratio in place.
  if (!take_field(world, Edit1, 472, "你输入的缩放比例含有未知变量，请重新输入!", ratio_text)) return;
  accepted = 1;
  ModalResult = mrOk;
}

void TForm3::BitBtn2Click(TObject*) {
  accepted = 0;
  ModalResult = mrCancel;
}

// ---- translate

TPYForm::TPYForm(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "PYForm", "平移窗体", 330, 270);
  Caption = tr(0, "平移窗体");
  RadioButton1 = make_radio(this, "RadioButton1", "按直角坐标平移", 12, 10, 200);
  make_label(this, "X方向平移:", 32, 40);
  Edit1 = make_edit(this, "Edit1", 110, 36, 120);
  make_label(this, "单位", 236, 40);
  make_label(this, "Y方向平移:", 32, 68);
  Edit2 = make_edit(this, "Edit2", 110, 64, 120);
  make_label(this, "单位", 236, 68);
  RadioButton2 = make_radio(this, "RadioButton2", "按极坐标平移", 12, 96, 200);
  make_label(this, "数量:", 32, 126);
  Edit3 = make_edit(this, "Edit3", 110, 122, 120);
  make_label(this, "单位", 236, 126);
  make_label(this, "方向:", 32, 154);
  Edit4 = make_edit(this, "Edit4", 110, 150, 120);
  Label8 = make_label(this, "度", 236, 154);
  // Radio buttons exclude each other within one parent. The group box gives the two angle units a
  // parent of their own, so choosing one does not clear the translation mode.
  GroupBox2 = common::make_group(this, "GroupBox2", "", 264, 116, 60, 60);
  RadioButton5 = make_radio(GroupBox2, "RadioButton5", "角度", 6, 10, 52);
  RadioButton6 = make_radio(GroupBox2, "RadioButton6", "弧度", 6, 34, 52);
  RadioButton5->Checked = true;
  RadioButton3 = make_radio(this, "RadioButton3", "按标记的向量平移", 12, 184, 200);
  red_hint(this, 220, 12);
  ok_cancel(this, BitBtn1, BitBtn2, 74, 226);
  RadioButton1->Checked = true;
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
  RadioButton5->OnClick = [this](TObject* s) { RadioButton5Click(s); };
  RadioButton6->OnClick = [this](TObject* s) { RadioButton6Click(s); };
  BitBtn1->OnClick = [this](TObject* s) { Button1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { Button2Click(s); };
  OnShow = [this](TObject* s) {
    FormShow(s);
    // After prepare_open the mode is rectangular or polar, never the vector, so the field picked
    // here is an enabled one and can take the focus.
    common::focus_field(RadioButton2->Checked ? Edit3 : Edit1);
  };
  // The first mode was checked before its handler was attached, so the fields are brought in line
  // by hand.
  enable_fields(true, false);
}

void TPYForm::enable_fields(bool rectangular, bool polar) {
  Edit1->Enabled = rectangular;
  Edit2->Enabled = rectangular;
  Edit3->Enabled = polar;
  Edit4->Enabled = polar;
  GroupBox2->Enabled = polar;
}

void TPYForm::prepare_open(bool vector_marked) {
  // A vector mode left chosen from an earlier use must not stay chosen
  // while it is hidden.
  if (!vector_marked || RadioButton3->Checked) {
    // Without a marked vector this also puts a leftover polar choice back to rectangular; with one
    // marked, polar stays.
    RadioButton1->Checked = true;
    // Called directly, since a button that was already checked sends no click.
    RadioButton1Click(nullptr);
  }
  RadioButton3->Visible = vector_marked;
  accepted = 0;
}

// In vector mode neither branch runs and the offset texts keep their values from an earlier use,
// so the opener has to test by_vector first.
void TPYForm::Button1Click(TObject*) {
  ModalResult = mrNone;
  if (RadioButton2->Checked) {
    AnsiString amount, direction;
    if (!take_field(world, Edit3, 396, "你输入的极坐标平移数量中含有未知变量，请重新输入！", amount)) return;
    if (!take_field(world, Edit4, 397, "你输入的极坐标平移角度中含有未知变量，请重新输入！", direction)) return;
    // Converted after the check, so the name check sees what the user typed.
    if (RadioButton5->Checked) direction = radians_text_from_degrees(direction);
    // The brackets keep a sum together: the amount a+1 and the direction b give (a+1)*cos(b),
    // where a+1*cos(b) would scale only the 1.
    offset_x_text = "(" + amount + ")*cos(" + direction + ")";
    offset_y_text = "(" + amount + ")*sin(" + direction + ")";
  } else if (!by_vector()) {
    AnsiString x, y;
    if (!take_field(world, Edit1, 394, "你输入的X方向的平移量含有未知变量，请重新输入！", x)) return;
    if (!take_field(world, Edit2, 395, "你输入的Y方向的平移量含有未知变量，请重新输入！", y)) return;
    offset_x_text = x;
    offset_y_text = y;
  }
  accepted = 1;
  ModalResult = mrOk;
}

void TPYForm::Button2Click(TObject*) {
  accepted = 0;
  ModalResult = mrCancel;
}

// ---- sampling of a derived curve

TForm19::TForm19(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form19", "曲线属性", 300, 190);
  Caption = tr(48, "曲线属性");
  Memo1 = new TMemo(this);
  Memo1->Parent = this;
  Memo1->Name = "Memo1";
  Memo1->SetBounds(12, 10, 276, 64);
  Memo1->ReadOnly = true;
  make_label(this, "绘制方式:", 12, 90);
  ComboBox1 = common::make_list(this, "ComboBox1", {"绘点", "连线"}, 100, 86, 100);
  ComboBox1->ItemIndex = 1;
  make_label(this, "采样点数目：", 12, 122);
  Edit5 = make_edit(this, "Edit5", 100, 118, 100);
  Edit5->Text = "200";
  ok_cancel(this, BitBtn1, BitBtn2, 64, 152);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  // The keys go to the number of samples, the one thing to type here; on
  // the read-only note above it Enter would only have moved its caret.
  OnShow = [this](TObject*) { Edit5->SetFocus(); };
}

void TForm19::BitBtn1Click(TObject*) {
  ModalResult = mrNone;
  int n = 0;
  if (!calc::read_whole(Edit5->Text, n)) {
    ShowMessage(tr(104, "你输入的点的数目不是数字，请重新输入!"));
    Edit5->SetFocus();
    return;
  }
  // Both ends are allowed: 1 and 100000 pass, 0 and 100001 are refused. A text that is no whole
  // number has already been turned away with message 104.
  if (n < 1 || n > MAX_SAMPLES) {
    ShowMessage(tr(0, "点的数目应在1到100000之间，请重新输入！"));
    Edit5->SetFocus();
    return;
  }
  accepted = 1;
  ModalResult = mrOk;
}

}  // namespace geomsim
