/*
 * Computes factorials, permutations, combinations and the terms and sums of sequences from typed
 * numbers. Each command reads its fields through calc_text, reports the first bad entry in a
 * message and stops, so the loops run only on checked values. TForm33 writes its results into edit
 * fields with long_number; TForm34 uses short_number and shows them in its memo or a message. In
 * TForm34 the checked radio button decides the formula at the moment a command runs.
 */
#include "geomsim/dialogs/calc/counting.h"

#include <cmath>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_edit;
using common::make_group;
using common::make_label;
using common::make_radio;

namespace {

TLabel* big_label(TWinControl* parent, const char* text, int left, int top) {
  TLabel* l = make_label(parent, text, left, top);
  // A negative height in the VCL gives the size of the characters themselves, without the leading.
  l->Font->Height = -28;
  l->FontChanged();
  return l;
}

void focus(TEdit* e) {
  // SetFocus on a hidden or disabled control raises an error in the VCL, so the test comes first.
  if (e->CanFocus()) e->SetFocus();
}

void close_form(TForm* f) {
  // ModalResult ends a modal show only, hence the other branch. The calculators return nothing, so
  // mrCancel serves for every way of closing.
  if (f->IsModal()) f->ModalResult = mrCancel;
  else f->Close();
}

}  // namespace

TForm33::TForm33(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form33", "排列组合阶乘计算", 420, 340);
  Caption = tr(0, "排列组合阶乘计算");
  Label4 = make_label(this, "所有填写的数据必须是自然数，小数将", 12, 8);
  Label5 = make_label(this, "自动去掉小数部分", 12, 26);
  for (TLabel* l : {Label4, Label5}) {
    l->Font->Color = clRed;
    l->FontChanged();
  }
  auto* g1 = make_group(this, "GroupBox1", "阶乘", 8, 48, 404, 70);
  Edit1 = make_edit(g1, "Edit1", 16, 30, 60);
  big_label(g1, "！", 80, 22);
  BitBtn1 = make_button(g1, "BitBtn1", "=", 120, 28, 40, 26);
  Edit2 = make_edit(g1, "Edit2", 168, 30, 220);
  auto* g2 = make_group(this, "GroupBox2", "排列", 8, 124, 404, 80);
  big_label(g2, "A", 16, 28);
  Edit3 = make_edit(g2, "Edit3", 42, 18, 50);
  Edit4 = make_edit(g2, "Edit4", 42, 48, 50);
  BitBtn2 = make_button(g2, "BitBtn2", "=", 120, 32, 40, 26);
  Edit5 = make_edit(g2, "Edit5", 168, 34, 220);
  auto* g3 = make_group(this, "GroupBox3", "组合", 8, 210, 404, 80);
  big_label(g3, "C", 16, 28);
  Edit6 = make_edit(g3, "Edit6", 42, 18, 50);
  Edit7 = make_edit(g3, "Edit7", 42, 48, 50);
  BitBtn3 = make_button(g3, "BitBtn3", "=", 120, 32, 40, 26);
  Edit8 = make_edit(g3, "Edit8", 168, 34, 220);
  BitBtn4 = make_button(this, "BitBtn4", "关闭", 332, 302, 80);
  BitBtn4->Cancel = true;  // Esc closes the window as 关闭 does
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
}

void TForm33::BitBtn1Click(TObject*) {
  int n = 0;
  if (!calc::read_whole(Edit1->Text, n)) {
    ShowMessage(tr(271, "所求数的阶乘数不是数字，不能计算！"));
    focus(Edit1);
    return;
  }
  if (n <= 0) {
    ShowMessage(tr(269, "所求数的阶乘必须是自然数，不能为零，或者负数！"));
    focus(Edit1);
    return;
  }
  // The limit keeps the product far inside a double: 100! is about 9.3E157.
  if (n > 100) {
    ShowMessage(tr(270, "所求数的阶乘数太大了，占不支持计算！"));
    return;
  }
  double v = 1.0;
  for (int i = 1; i <= n; ++i) v = i * v;
  Edit2->Text = calc::long_number(v);
}

// Serves both groups, with m in the upper field and n in the lower one. The flag picks the fields,
// the messages and the formula.
void TForm33::arrange(bool comb) {
  TEdit* upper = comb ? Edit6 : Edit3;
  TEdit* lower = comb ? Edit7 : Edit4;
  TEdit* result = comb ? Edit8 : Edit5;
  const AnsiString not_natural = comb ? tr(276, "所求数的组合必须是自然数，不能为零，或者负数！")
                                      : tr(272, "所求数的排列必须是自然数，不能为零，或者负数！");
  const AnsiString too_big =
      comb ? tr(277, "所求数的组合数太大了，占不支持计算！") : tr(273, "所求数的排列数太大了，占不支持计算！");
  int m = 0, n = 0;
  if (!calc::read_whole(upper->Text, m) || !calc::read_whole(lower->Text, n)) {
    ShowMessage(comb ? tr(279, "所求组合的两个数中有不是数字的，不能计算！")
                     : tr(275, "所求排列的两个数中有不是数字的，不能计算！"));
    return;
  }
  struct Check {
    bool fails;
    // Only a reference, so the two message strings have to be named variables that outlive the
    // array.
    const AnsiString& message;
    TEdit* edit;
  };
  // The order is the order of reporting: with m = 0 and n = 200 only the message about m appears.
  const Check checks[] = {
      {m <= 0, not_natural, upper}, {m > 100, too_big, upper}, {n <= 0, not_natural, lower}, {n > 100, too_big, lower}};
  for (const Check& c : checks)
    if (c.fails) {
      ShowMessage(c.message);
      focus(c.edit);
      return;
    }
  // Choosing more than there are makes no sense, and the loop below would run k down to 0. With m
  // <= n the last factor is n-m+1, at least 1.
  if (n < m) {
    ShowMessage(comb ? tr(278, "所求组合右上角数不能大于右下角的数字，请重新输入！")
                     : tr(274, "所求排列右上角数不能大于右下角的数字，请重新输入！"));
    focus(upper);
    return;
  }
  double v = 1.0, k = n;
  for (int i = 1; i <= m; ++i) {
    // For m = 2 and n = 5 the permutations go 5, 20 and the combinations 5, 10. Multiplying before
    // dividing matters: C(7,3) ends with 21 * 5 / 3 = 35, while 5 / 3 alone would not be exact.
    // After step i the value is C(n,i), a whole number.
    v = comb ? v * k / i : k * v;
    k -= 1;
  }
  result->Text = calc::long_number(v);
}

void TForm33::BitBtn4Click(TObject*) { close_form(this); }

TForm34::TForm34(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form34", "数列", 480, 330);
  Caption = tr(0, "数列");
  RadioButton1 = make_radio(this, "RadioButton1", "等差数列", 12, 10, 100);
  RadioButton2 = make_radio(this, "RadioButton2", "等比数列", 120, 10, 100);
  make_label(this, "首项a1：", 12, 44);
  Edit1 = make_edit(this, "Edit1", 80, 40, 80);
  Label2 = make_label(this, "公差d", 12, 76);
  Edit2 = make_edit(this, "Edit2", 80, 72, 80);
  make_label(this, "项数n：", 12, 108);
  Edit3 = make_edit(this, "Edit3", 80, 104, 80);
  make_label(this, "通项公式：", 12, 150);
  Label6 = make_label(this, "an=a1+(n-1)d", 84, 150);
  Label8 = make_label(this, "n-1", 150, 142);
  make_label(this, "前n项和：", 12, 180);
  Label7 = make_label(this, "na1+n(n-1)d/2", 84, 180);
  Memo1 = new TMemo(this);
  Memo1->Parent = this;
  Memo1->Name = "Memo1";
  Memo1->SetBounds(250, 10, 220, 270);
  Memo1->ScrollBars = ssVertical;
  Memo1->ReadOnly = true;
  BitBtn1 = make_button(this, "BitBtn1", "生成数列", 12, 216, 100);
  BitBtn3 = make_button(this, "BitBtn3", "求第n项", 120, 216, 100);
  BitBtn4 = make_button(this, "BitBtn4", "求n项和", 12, 252, 100);
  BitBtn2 = make_button(this, "BitBtn2", "退出", 390, 292, 80);
  BitBtn2->Cancel = true;  // Esc closes the window as 退出 does
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  // Run last, since it needs all the labels and the memo to exist.
  prepare_open();
}

void TForm34::prepare_open() {
  RadioButton1->Checked = true;
  // Called directly so that the labels match the mode even if setting Checked raises no click. The
  // typed a1, step and n are kept.
  RadioButton1Click(nullptr);
  Memo1->Clear();
}

void TForm34::RadioButton1Click(TObject*) {
  Label2->Caption = tr(280, "公差d");
  Label6->Caption = "an=a1+(n-1)d";
  Label7->Caption = "na1+n(n-1)d/2";
  Label8->Visible = false;
}

void TForm34::RadioButton2Click(TObject*) {
  Label2->Caption = tr(281, "公比q");
  Label6->Caption = "an=a1 q";
  Label8->Caption = "n-1";
  // Label8 is the raised exponent, set right behind the "q" of Label6 and half a line higher.
  // Label6 gets its caption first because its width fixes the place.
  Label8->Left = Label6->Left + Label6->Width;
  Label8->Top = Label6->Top - Label6->Height / 2;
  Label8->Visible = true;
  Label7->Caption = "(a1-an*q)/(1-q)";
}

// Fields are read in the order a1, step, n, and the first bad one gets the focus. On false some of
// the outputs may already be written, so callers must return without using them.
bool TForm34::read_input(double& a1, double& step, int& n) {
  if (!calc::read_real(Edit1->Text, a1)) {
    ShowMessage(tr(282, "你输入的首项不是数字，请重新输入！"));
    focus(Edit1);
    return false;
  }
  if (!calc::read_real(Edit2->Text, step)) {
    // The caption's name of the quantity, cut at a character boundary.
    ShowMessage(tr(283, "你输入的") + Label2->Caption + tr(284, "不是数字，请重新输入！"));
    focus(Edit2);
    return false;
  }
  if (!calc::read_whole(Edit3->Text, n)) {
    ShowMessage(tr(0, "你输入的项数不是整数，请重新输入！"));
    focus(Edit3);
    return false;
  }
  if (n <= 0) {
    ShowMessage(tr(285, "项数必须是大于0的整数!"));
    focus(Edit3);
    return false;
  }
  // Bounds the loops of the three commands and the number of lines the memo can get.
  if (n > 100000) {
    ShowMessage(tr(0, "项数不能大于100000。"));
    focus(Edit3);
    return false;
  }
  return true;
}

namespace {

// A term or sum beyond a double is told, not shown as "inf".
bool within_range(double v) {
  if (std::isfinite(v)) return true;
  ShowMessage(tr(0, "结果太大，超出了能计算的范围！"));
  return false;
}

}  // namespace

void TForm34::BitBtn1Click(TObject*) {
  double a1 = 0, step = 0;
  int n = 0;
  if (!read_input(a1, step, n)) return;
  // Emptied only after the input has passed, so a typing error leaves the old list in place.
  Memo1->Clear();
  double term = a1;
  for (int i = 0; i < n; ++i) {
    // Each term comes from the one before it, the first being a1 itself. With a1 = 2, step 3 and n
    // = 4 the list is 2, 5, 8, 11 or, geometric, 2, 6, 18, 54.
    if (i > 0) term = geometric() ? term * step : term + step;
    // The terms within range stay listed.
    if (!within_range(term)) return;
    Memo1->Lines->Add(calc::short_number(term));
  }
}

void TForm34::BitBtn3Click(TObject*) {
  double a1 = 0, step = 0;
  int n = 0;
  if (!read_input(a1, step, n)) return;
  double v = a1;
  if (geometric())
    for (int i = 1; i < n; ++i) v *= step;
  else v = a1 + (n - 1) * step;
  if (!within_range(v)) return;
  ShowMessage(tr(286, "第") + IntToStr(n) + tr(287, "项为：") + calc::short_number(v));
}

void TForm34::BitBtn4Click(TObject*) {
  double a1 = 0, step = 0;
  int n = 0;
  if (!read_input(a1, step, n)) return;
  double sum = 0;
  if (!geometric()) {
    // The product is formed in double because 100000 * 99999 does not fit a 32-bit int. For 2, 3
    // and 4 the sum is 8 + 18 = 26.
    sum = n * a1 + double(n) * (n - 1) * step * 0.5;
  } else if (std::fabs(step - 1) < 0.00001) {
    sum = n * a1;
  } else {
    // Starting from q, n-1 multiplications give q to the power n. With a1 = 2, q = 3 and n = 4
    // that is 81, and the sum is (1 - 81) * 2 / (1 - 3) = 80.
    double qn = step;
    for (int i = 1; i < n; ++i) qn *= step;
    sum = (1 - qn) * a1 / (1 - step);
  }
  // An overflow in the power above leaves a sum that is not finite, and it is caught here.
  if (!within_range(sum)) return;
  ShowMessage(tr(286, "第") + IntToStr(n) + tr(288, "项和为：") + calc::short_number(sum));
}

void TForm34::BitBtn2Click(TObject*) { close_form(this); }

}  // namespace geomsim
