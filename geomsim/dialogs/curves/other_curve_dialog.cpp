/*
 * Collects and checks the input for five kinds of curve, numbered 1 to 5 in the order of the radio
 * buttons. Picking a kind opens its fields and locks the others. The caller sets world,
 * decimal_kind and curve_kind before showing the dialog; FormShow then selects that kind. The
 * confirming button checks the active fields, the range and the sample count, and only then
 * publishes kind, range and accepted. The expressions, the count and the drawing mode stay in
 * their controls for the caller to read.
 */
#include "geomsim/dialogs/curves/other_curve_dialog.h"

#include <vector>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/expression_routines.h"
#include "platform/vcl/dialogs.h"

namespace geomsim {

using calc::tr;
using common::make_edit;
using common::make_label;
using common::make_radio;

namespace {

// The refusal message spells this limit out in its text, so the two must change together.
constexpr int MAX_SAMPLES = 100000;

// Ties a field to the message shown when its expression is refused.
struct FieldCheck {
  TEdit* edit;
  int id;
  const char* message;
};

}  // namespace

Tothercurve::Tothercurve(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "othercurve", "其他曲线", 430, 330);
  Caption = tr(0, "其他曲线");
  RadioButton1 = make_radio(this, "RadioButton1", "圆: (x-a)*(x-a)+(y-b)*(y-b)=r*r", 10, 8, 300);
  make_label(this, "a=", 30, 34);
  Edit6 = make_edit(this, "Edit6", 50, 30, 80);
  make_label(this, "b=", 140, 34);
  Edit7 = make_edit(this, "Edit7", 160, 30, 80);
  make_label(this, "r=", 250, 34);
  Edit8 = make_edit(this, "Edit8", 270, 30, 80);
  RadioButton2 = make_radio(this, "RadioButton2", "椭圆: x*x/(a*a)+y*y/(b*b)=1", 10, 58, 300);
  make_label(this, "a=", 30, 84);
  Edit9 = make_edit(this, "Edit9", 50, 80, 80);
  make_label(this, "b=", 140, 84);
  Edit10 = make_edit(this, "Edit10", 160, 80, 80);
  RadioButton3 = make_radio(this, "RadioButton3", "双曲线: x*x/(a*a)-y*y/(b*b)=1", 10, 108, 300);
  make_label(this, "a=", 30, 134);
  Edit12 = make_edit(this, "Edit12", 50, 130, 80);
  make_label(this, "b=", 140, 134);
  Edit13 = make_edit(this, "Edit13", 160, 130, 80);
  RadioButton4 = make_radio(this, "RadioButton4", "参数方程:", 10, 158, 100);
  make_label(this, "x=", 30, 184);
  Edit11 = make_edit(this, "Edit11", 50, 180, 130);
  make_label(this, "y=", 190, 184);
  Edit14 = make_edit(this, "Edit14", 210, 180, 130);
  TLabel* hint4 = make_label(this, "输入p代表Φ", 346, 184);
  RadioButton5 = make_radio(this, "RadioButton5", "极坐标方程:", 10, 208, 100);
  make_label(this, "r=", 30, 234);
  Edit4 = make_edit(this, "Edit4", 50, 230, 290);
  TLabel* hint5 = make_label(this, "输入p代表Φ", 346, 234);
  for (TLabel* h : {hint4, hint5}) {
    h->Font->Color = clBlue;
    h->FontChanged();
  }
  make_label(this, "Φ范围从", 10, 266);
  Edit2 = make_edit(this, "Edit2", 64, 262, 60);
  Edit2->Text = "0";
  make_label(this, "到", 130, 266);
  Edit3 = make_edit(this, "Edit3", 146, 262, 60);
  Edit3->Text = "6.28";
  make_label(this, "采样点数目:", 216, 266);
  Edit5 = make_edit(this, "Edit5", 290, 262, 60);
  Edit5->Text = "200";
  make_label(this, "绘制方式:", 10, 300);
  ComboBox1 = common::make_list(this, "ComboBox1", {"绘点", "连线"}, 70, 296, 80);
  ComboBox1->ItemIndex = 1;
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 250, 294, 80);
  BitBtn2 = common::make_button(this, "BitBtn2", "取消", 340, 294, 80);
  BitBtn2->Cancel = true;
  const TRadioButton* radios[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  // The position in the array gives the kind number, so the lambda captures k by value.
  for (int k = 1; k <= 5; ++k)
    const_cast<TRadioButton*>(radios[k - 1])->OnClick = [this, k](TObject*) { kind_clicked(k); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  // Checking a button can run its click handler; the flag makes kind_clicked return at once, and
  // enable_kind is then called directly.
  presetting_ = true;
  RadioButton1->Checked = true;
  presetting_ = false;
  enable_kind(1);
}

// Enables the fields of one kind and moves the focus to its first. The lists follow the kind
// numbers: kind 2 opens Edit9 and Edit10 and focuses Edit9. A number outside 1 to 5 would disable
// every field and focus none.
void Tothercurve::enable_kind(int kind) {
  const std::vector<std::vector<TEdit*>> fields = {
      {Edit6, Edit7, Edit8}, {Edit9, Edit10}, {Edit12, Edit13}, {Edit11, Edit14}, {Edit4}};
  for (std::size_t k = 0; k < fields.size(); ++k)
    for (TEdit* e : fields[k]) e->Enabled = static_cast<int>(k) + 1 == kind;
  if (kind >= 1 && kind <= 5) fields[static_cast<std::size_t>(kind - 1)].front()->SetFocus();
}

// Clears the last answer, so that closing the window in any way but the confirming button reads as
// not accepted. An unknown kind falls back to the circle. The range edits keep their texts,
// because the flag holds kind_clicked back.
void Tothercurve::FormShow(TObject*) {
  accepted = 0;
  TRadioButton* radios[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  if (curve_kind < 1 || curve_kind > 5) curve_kind = 1;
  presetting_ = true;
  radios[curve_kind - 1]->Checked = true;
  presetting_ = false;
  enable_kind(curve_kind);
}

void Tothercurve::kind_clicked(int kind) {
  if (presetting_) return;
  Edit2->Text = "0";
  // 6.28 is about one full turn in radians, written with the separator the user works with.
  Edit3->Text = decimal_kind == 2 ? "6,28" : "6.28";
  enable_kind(kind);
}

// Checks in the order expressions, range, count, and stops at the first fault with the focus on
// the field concerned.
void Tothercurve::BitBtn1Click(TObject*) {
  // Any early return below must leave the window open, so the result is reset first.
  ModalResult = mrNone;
  // Stands in when no page is set, so the checks have a world to work on.
  World blank;
  World& w = world ? *world : blank;
  // Emptied on each press, so names gathered by an earlier attempt do not remain.
  w.parent_list.clear();
  TRadioButton* radios[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  int kind = 1;
  for (int k = 1; k <= 5; ++k)
    if (radios[k - 1]->Checked) kind = k;
  const std::vector<std::vector<FieldCheck>> checks = {
      {{Edit6, 370, "你输入的圆的a值为无效的表达式，请重新输入!"},
       {Edit7, 371, "你输入的圆的b值为无效的表达式，请重新输入!"},
       {Edit8, 372, "你输入的圆的r值为无效的表达式，请重新输入!"}},
      {{Edit9, 373, "你输入的椭圆的a值为无效的表达式，请重新输入!"},
       {Edit10, 374, "你输入的椭圆的b值为无效的表达式，请重新输入!"}},
      {{Edit12, 375, "你输入的双曲线的a值为无效的表达式，请重新输入!"},
       {Edit13, 376, "你输入的双曲线的b值为无效的表达式，请重新输入!"}},
      {{Edit11, 377, "你输入的参数方程的x表达式为无效的表达式，请重新输入!"},
       {Edit14, 378, "你输入的参数方程的y表达式为无效的表达式，请重新输入!"}},
      {{Edit4, 379, "你输入的极坐标方程的r 表达式为无效的表达式，请重新输入!"}},
  };
  for (const FieldCheck& c : checks[static_cast<std::size_t>(kind - 1)]) {
    const AnsiString text = c.edit->Text;
    // An empty field is passed over, so an accepted dialog can still hold one.
    if (text.IsEmpty()) continue;
    // Kinds 4 and 5, whose expressions are written in p, are checked with a different argument
    // from the plain parameters of kinds 1 to 3.
    if (!check_simple_expression(w, "", text, kind >= 4 ? 2 : 0, false)) {
      ShowMessage(tr(c.id, c.message));
      c.edit->SetFocus();
      return;
    }
  }
  // Read into locals, so a refused entry leaves the published range as it was.
  double from = 0, to = 0;
  if (!calc::read_real(Edit2->Text, from)) {
    ShowMessage(tr(380, "你输入数值有误,请检查"));
    Edit2->SetFocus();
    return;
  }
  if (!calc::read_real(Edit3->Text, to)) {
    ShowMessage(tr(380, "你输入数值有误,请检查"));
    Edit3->SetFocus();
    return;
  }
  // A count that is no whole number, or none in range, is refused here
  // rather than failing in the opener's conversion; a number out of range
  // is told so, not that it is no number.
  int n = 0;
  if (!calc::read_whole(Edit5->Text, n)) {
    ShowMessage(tr(104, "你输入的点的数目不是数字，请重新输入!"));
    Edit5->SetFocus();
    return;
  }
  if (n < 1 || n > MAX_SAMPLES) {
    ShowMessage(tr(0, "点的数目应在1到100000之间，请重新输入！"));
    Edit5->SetFocus();
    return;
  }
  // Reached only when everything has passed, so the caller sees either a complete new set or the
  // old one.
  curve_kind = kind;
  phi_from = from;
  phi_to = to;
  accepted = 1;
  ModalResult = mrOk;
}

void Tothercurve::BitBtn2Click(TObject*) {
  accepted = 0;
  ModalResult = mrCancel;
}

}  // namespace geomsim
