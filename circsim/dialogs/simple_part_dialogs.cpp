/*
 * Builds the property dialogs of the resistor, the sources, the fuse and the resistance wire, and
 * registers a factory for each. A constructor lays out the boxes, FormShow copies the record into
 * them, and OK parses the boxes into locals or members before it touches the record. Where there
 * is a name, it is checked last, because storing it renames the part's variables and nothing after
 * that step can refuse. Setting ModalResult ends the modal run, so a handler that returns early
 * leaves the dialog open.
 */
#include "circsim/dialogs/simple_part_dialogs.h"

#include <cmath>

#include "circsim/dialogs/adjustable_part_dialogs.h"
#include "circsim/dialogs/curve_dialog.h"
#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/dialogs/meter_dialogs.h"
#include "platform/vcl/sysutils.h"

namespace circsim {

namespace {

// Plain functions, because `take` receives its test as a function pointer. Zero is what separates
// the two: it fails this one and passes the next.
bool positive(double v) { return v > 0; }
bool non_negative(double v) { return v >= 0; }

// A positive whole number typed without fraction or exponent.
bool read_count(const AnsiString& text, int& out) {
  int v = 0;
  // Blanks around the number are allowed, so " 6 " gives 6, while 0 and -3 parse but are refused.
  // `out` is assigned only on success.
  if (!TryStrToInt(text.Trim(), v) || v <= 0) return false;
  out = v;
  return true;
}

}  // namespace

// ---- resistor -------------------------------------------------------------------------

TForm2::TForm2(TComponent* owner, World& w)
    : TPartForm(owner, w, {"Form2", "电阻元件", "General Resistance1.obj", 70, 16}) {
  // An alias of the frame's name box, not a second control; the frame's name check and store work
  // on the same text.
  Edit2 = name_edit;
  common::make_label(TabSheet1, "电阻值：", 8, 8 + common::ROW_STEP + 4);
  // The drop-down style also accepts typed values, so the list is merely a help and OK has to
  // check the text itself.
  ComboBox1 = common::make_combo(TabSheet1, "ComboBox1", 118, 8 + common::ROW_STEP, 120, csDropDown);
  for (const char* v : {"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000", "2000", "5000", "10000"})
    ComboBox1->Items->Add(v);
  common::make_label(TabSheet1, "欧姆", 244, 8 + common::ROW_STEP + 4);
}

void TForm2::FormShow(TObject*) {
  ComboBox1->Text = FloatToStr(rec().r);
  Edit2->Text = rec().name;
  CheckBox1->Checked = rec().show_label == 1;
}

void TForm2::BitBtn1Click(TObject*) {
  double r = 0;
  if (!take(ComboBox1, ComboBox1->Text, positive, 100, "请输入一个正实数！", r)) return;
  // Must come before the store, which renames the variables: a clash found later would leave the
  // record half changed.
  if (!check_name(92)) return;
  store_name_and_flag();
  rec().r = r;
  ModalResult = mrOk;
}

// ---- infinite power supply ------------------------------------------------------------

TForm3::TForm3(TComponent* owner, World& w)
    : TPartForm(owner, w, {"Form3", "无限电源", "Super Power1.obj", 56, 8, true, true, true}) {
  // The three closing `true` values of the layout are, in order, the transparent picture, the name
  // box and the output power row of the variables grid.
  Edit3 = name_edit;
  Edit1 = field("电压值：", "(伏特)", 1);
  Edit2 = field("内阻：", "(欧姆)", 2);
}

void TForm3::FormShow(TObject*) {
  Edit1->Text = FloatToStr(rec().emf);
  Edit2->Text = FloatToStr(rec().r);
  Edit3->Text = rec().name;
  CheckBox1->Checked = rec().show_label == 1;
}

void TForm3::BitBtn1Click(TObject*) {
  double emf = 0, r = 0;
  // Any finite number passes, zero and negative ones included, so there is no range test to hand
  // to `take`. A refusal puts "0" in the box, which passes this check at the next OK.
  if (!read_number(Edit1->Text, emf)) {
    w_.ports.prompts->message_box(tr(112, "请输入一个实数。"));
    PageControl1->SetActivePageIndex(0);
    Edit1->Text = "0";
    return;
  }
  if (!take(Edit2, Edit2->Text, non_negative, 95, "请输入一个大于或等于零的实数!", r)) return;
  if (!check_name(92)) return;
  store_name_and_flag();
  rec().emf = emf;
  rec().r = r;
  ModalResult = mrOk;
}

// ---- single cells ---------------------------------------------------------------------

TCellForm::TCellForm(TComponent* owner, World& w, PartFormLayout layout, const char* voltage_text, int name_message)
    : TPartForm(owner, w, layout), name_message_(name_message) {
  Edit2 = name_edit;
  Edit1 = field("内阻：", "（欧姆）", 1);
  // The voltage is a fixed text, not a box: OK leaves `emf` as the record has it and writes the
  // name, the check box and `r`.
  common::make_label(TabSheet1, voltage_text, 8, 8 + 2 * common::ROW_STEP + 4);
}

void TCellForm::FormShow(TObject*) {
  Edit1->Text = FloatToStr(rec().r);
  Edit2->Text = rec().name;
  CheckBox1->Checked = rec().show_label == 1;
}

void TCellForm::BitBtn1Click(TObject*) {
  double r = 0;
  if (!take(Edit1, Edit1->Text, non_negative, 95, "请输入一个大于或等于零的实数!", r)) return;
  if (!check_name(name_message_)) return;
  store_name_and_flag();
  rec().r = r;
  ModalResult = mrOk;
}

TForm9::TForm9(TComponent* owner, World& w)
    : TCellForm(owner, w, {"Form9", "1.5伏干电池", "Batteries1.obj", 45, 12, true, true, true}, "电压值：1.5 伏特",
                124) {
  CheckBox1->Caption = "显示名称与参数";
}
TForm14::TForm14(TComponent* owner, World& w)
    : TCellForm(owner, w, {"Form14", "蓄电池", "Battery.obj", 45, 10}, "电压值：2.0 伏特", 92) {}
// The closing `false` switches off the picture's transparency, not the name box. TCellForm needs
// that box, since its FormShow fills it without a null test.
TForm16::TForm16(TComponent* owner, World& w)
    : TCellForm(owner, w, {"Form16", "9V 电池", "9vBattery.obj", 72, 4, false}, "电压值：9 伏特", 92) {}

// ---- battery packs --------------------------------------------------------------------

TPackForm::TPackForm(TComponent* owner, World& w, PartFormLayout layout, double cell_volts, const char* count_caption,
                     const char* voltage_text)
    : TPartForm(owner, w, layout), cell_volts_(cell_volts) {
  Edit3 = name_edit;
  Edit1 = field("单节内阻：", "（欧姆）", 1);
  Edit2 = field(count_caption, "（节）", 2);
  common::make_label(TabSheet1, voltage_text, 8, 8 + 3 * common::ROW_STEP + 4);
}

void TPackForm::FormShow(TObject*) {
  // The boxes show the per-cell resistance `p3` and the cell count `p2`; the totals in `r` and
  // `emf` are worked out from them at OK.
  Edit1->Text = FloatToStr(rec().p3);
  Edit2->Text = FloatToStr(rec().p2);
  Edit3->Text = rec().name;
  CheckBox1->Checked = rec().show_label == 1;
}

void TPackForm::BitBtn1Click(TObject*) {
  double cell_r = 0;
  int count = 0;
  if (!take(Edit1, Edit1->Text, non_negative, 95, "请输入一个大于或等于零的实数!", cell_r)) return;
  if (!read_count(Edit2->Text, count)) {
    // `take` handles numbers tested as doubles, so the whole-number count is read apart and calls
    // the refusal directly.
    refuse(Edit2, 99, "请输入一个大于零的整数!");
    return;
  }
  if (!check_name(92)) return;
  store_name_and_flag();
  rec().p2 = count;
  rec().p3 = cell_r;
  // The cells count as joined in series, so both totals grow with the count: 4 dry cells of 0.5
  // ohm give r = 2 and emf = 4 * 1.5 = 6. A change to `p2` or `p3` must update these two as well.
  rec().r = count * cell_r;
  rec().emf = count * cell_volts_;
  ModalResult = mrOk;
}

TForm18::TForm18(TComponent* owner, World& w)
    : TPackForm(owner, w, {"Form18", "干电池组", "Dry battery.obj", 54, 10}, 1.5, "电池节数：",
                "单节电压值：1.5 伏特") {}
TForm19::TForm19(TComponent* owner, World& w)
    : TPackForm(owner, w, {"Form19", "蓄电池组", "Battery2.obj", 60, 6}, 2.0, "蓄电池节数：", "单节电压值：2.0 伏特") {}

// ---- fuse -----------------------------------------------------------------------------

TForm17::TForm17(TComponent* owner, World& w)
    : TPartForm(owner, w, {"Form17", "保险丝", "Fuse1.obj", 64, 14, false, false, false, 200, 142}) {
  // One page without a tab: the field stands right under the picture.
  PageControl1->Tab(0)->Visible = false;
  // The width of 192 leaves a margin of 4 on each side of the 200 wide form.
  PageControl1->SetBounds(4, 34, 192, 66);
  TabSheet1->SetBounds(0, 0, 192, 66);
  TabSheet1->SetBevelOuter(bvNone);
  Edit1 = common::make_field(TabSheet1, "最大电流：", "Edit1", "（安培）", 4, 4, 64, 64).edit;
  CheckBox1->SetBounds(4, 36, 100, 20);
}

void TForm17::FormShow(TObject*) {
  Edit1->Text = FloatToStr(rec().p1);
  CheckBox1->Checked = rec().show_label == 1;
}

void TForm17::BitBtn1Click(TObject*) {
  double amps = 0;
  if (!take(Edit1, Edit1->Text, positive, 98, "保险丝的最大电流必须是正实数。", amps)) return;
  rec().p1 = amps;
  // Without a name box there is no name to check or variables to rename, so the check box is
  // stored here directly.
  rec().show_label = CheckBox1->Checked ? 1 : 0;
  ModalResult = mrOk;
}

// ---- resistance wire ------------------------------------------------------------------

TForm11::TForm11(TComponent* owner, World& w)
    : TPartForm(owner, w, {"Form11", "电阻丝", "Resistance wire1.obj", 80, 10, true, true, false, 400, 360}) {
  Edit4 = name_edit;
  Edit1 = field("电阻率:", "", 1);
  Edit2 = field("电阻丝长度:", "(米)", 2);
  // The unit of the cross-section, "(米²)": the square is a label of its own,
  // raised, with the closing bracket after it (laid out when shown, where
  // the text before each ends in the dialog's font).
  const int area_top = 8 + 3 * common::ROW_STEP;
  const common::FieldRow area = common::make_field(TabSheet1, "电阻丝截面积:", "", "(米", 8, area_top, 110, 120);
  Edit3 = area.edit;
  area_unit_ = area.unit;
  area_square_ = common::make_label(TabSheet1, "2", area_unit_->Left, area_top - 2);
  area_square_->Font->Height = -9;
  area_square_->FontChanged();
  area_close_ = common::make_label(TabSheet1, ")", area_unit_->Left, area_top + 4);
  const int y = 8 + 4 * common::ROW_STEP;
  Button1 = common::make_button(TabSheet1, "Button1", "计算阻值", 8, y, 80, 24);
  // No page switch is needed, as this button sits on the first page itself. OK passes true,
  // because it can be pressed while the variables page shows.
  Button1->OnClick = [this](TObject*) { compute(false); };
  common::make_label(TabSheet1, "R=ρ*l/s  =", 100, y + 5);
  Label14 = common::make_label(TabSheet1, "值", 180, y + 5);
  Label14->ShowHint = true;
}

// Reads the boxes into the members and stops at the first bad one. A refusal may therefore leave
// some members already replaced, and the label keeps its earlier result; the record is not touched
// here.
bool TForm11::compute(bool switch_page) {
  auto bad = [&](TEdit* e, int id, const char* text) {
    w_.ports.prompts->message_box(tr(id, text));
    if (switch_page) PageControl1->SetActivePageIndex(0);
    refused_field = e;
    e->SetFocus();
    return false;
  };
  if (!read_number(Edit1->Text, rho_) || !(rho_ > 0)) return bad(Edit1, 89, "电阻率必须是一个正实数");
  if (!read_number(Edit2->Text, len_) || !(len_ > 0)) return bad(Edit2, 90, "电阻丝的长度必须是一个正实数");
  if (!read_number(Edit3->Text, area_) || !(area_ > 0)) return bad(Edit3, 91, "电阻丝的截面积必须是一个正实数");
  // The wire's resistance follows from the three: boxes of tiny values can
  // work out to none at all, a plain wire the dialog must not make. (One
  // beyond every number stays: the wire then opens the circuit.)
  const double ohms = rho_ * len_ / area_;
  // For example, 1e-200 * 1e-200 underflows to 0, although each box passed its own check. No
  // single box is at fault then, so the focus goes to the first.
  if (!(ohms > 0)) return bad(Edit1, 264, "电阻丝的阻值太小，请检查电阻率、长度和截面积。");
  // With resistivity 1e-6, length 2 and cross-section 1e-7, the label shows 20 and the unit.
  Label14->Caption = FloatToStr(ohms) + tr(182, "欧姆");
  Label14->Hint = Label14->Caption;
  return true;
}

void TForm11::lay_out_area_unit() {
  // The bitmap is never drawn; its canvas serves to measure text, and takes each label's font
  // before measuring. With the unit at 240 and its text 20 wide, the square lands at 261; a "2" 5
  // wide then puts the bracket at 267.
  TBitmap probe;
  probe.Canvas->Font->Assign(*area_unit_->Font);
  const int square_left = area_unit_->Left + probe.Canvas->TextWidth(area_unit_->Caption()) + 1;
  area_square_->Left = square_left;
  probe.Canvas->Font->Assign(*area_square_->Font);
  area_close_->Left = square_left + probe.Canvas->TextWidth("2") + 1;
}

void TForm11::FormShow(TObject*) {
  lay_out_area_unit();
  Edit1->Text = FloatToStr(rec().p2);
  Edit2->Text = FloatToStr(rec().p3);
  Edit3->Text = FloatToStr(rec().p4);
  Edit4->Text = rec().name;
  CheckBox1->Checked = rec().show_label == 1;
  // Has to follow the filling of the boxes, which it reads. A record with unusable values brings
  // up the message already at opening.
  compute(false);
}

void TForm11::BitBtn1Click(TObject*) {
  // Recomputes from the boxes as they stand now, so edits made after the last press of the button
  // are checked and stored too.
  if (!compute(true)) return;
  if (!check_name(92)) return;
  store_name_and_flag();
  rec().p2 = rho_;
  rec().p3 = len_;
  rec().p4 = area_;
  rec().r = rho_ * len_ / area_;
  ModalResult = mrOk;
}

// Registering makes no window: each factory creates its form when it is called for a world.
void register_part_dialogs(PartDialogRegistry& r) {
  r.add(T_RESISTOR, part_dialog_factory<TForm2>());
  r.add(T_SUPPLY, part_dialog_factory<TForm3>());
  r.add(T_DRY_CELL, part_dialog_factory<TForm9>());
  r.add(T_STORAGE, part_dialog_factory<TForm14>());
  r.add(T_BATTERY_9V, part_dialog_factory<TForm16>());
  r.add(T_DRY_PACK, part_dialog_factory<TForm18>());
  r.add(T_STORAGE_PACK, part_dialog_factory<TForm19>());
  r.add(T_FUSE, part_dialog_factory<TForm17>());
  r.add(T_RES_WIRE, part_dialog_factory<TForm11>());
  register_adjustable_part_dialogs(r);
  register_lamp_dialogs(r);
  register_meter_dialogs(r);
  register_dial_dialogs(r);
  r.add(TOOL_CURVE, part_dialog_factory<TForm_fungraph>());
}

}  // namespace circsim
