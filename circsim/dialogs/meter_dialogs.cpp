/*
 * Edits the galvanometer, the bell, the two dual-range pointer meters and the digital ammeter,
 * voltmeter and ohmmeter. FormShow copies the part's record into the boxes; OK tests the entries
 * first, then renames the part's variables while the record still holds the old name, and then
 * stores the new values. The dual-range and digital meters keep their behaviour in a shared base
 * class, and the classes below it supply captions, limits, tables and types. In the dual-range
 * dialog, the text last put up by show_range decides whether OK touches the resistances at all.
 */
#include "circsim/dialogs/meter_dialogs.h"

#include <cmath>

#include "circsim/variables/part_variables.h"
#include "platform/vcl/sysutils.h"

namespace circsim {

namespace {

bool positive(double v) { return v > 0; }

// Entry k is 10 to the power k - 2 and must stay in step with the items of ComboBox1 and with the
// formula in TForm13::BitBtn1Click.
constexpr double SENSITIVITY[6] = {0.01, 0.1, 1, 10, 100, 1000};

}  // namespace

// ---- galvanometer ---------------------------------------------------------------------------

TForm13::TForm13(TComponent* owner, World& w)
    : TPartForm(
          owner, w,
          {"Form13", "灵敏电流计", "Galvanometer1.obj", 40, 4, false, true, false, 360, 360, PartTable::two_obj, 118}) {
  Edit2 = name_edit;
  Edit1 = field("内部电阻：", "欧姆", 1);
  common::make_label(TabSheet1, "灵敏度：", 8, 8 + 2 * common::ROW_STEP + 4);
  ComboBox1 = common::make_combo(TabSheet1, "ComboBox1", 118, 8 + 2 * common::ROW_STEP, 120, csDropDownList);
  for (const char* s : {"*0.01", "*0.1", "*1", "*10", "*100", "*1000"}) ComboBox1->Items->Add(s);
  // The list cannot be typed into; its items are bold yellow on dark blue.
  ComboBox1->Style = csOwnerDrawFixed;
  ComboBox1->ItemHeight = 16;
  ComboBox1->OnDrawItem = [this](TWinControl*, int index, TRect r, TOwnerDrawState) { draw_sensitivity(index, r); };
  CheckBox1->Visible = false;  // the galvanometer shows no values
  // The needle at rest, straight up from the pivot: 1 x 49 pixels.
  needle_ = {59, 20, 59, 69};
}

void TForm13::draw_sensitivity(int index, const TRect& r) {
  TCanvas* c = ComboBox1->Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = SENSITIVITY_BACK;
  c->FillRect(r);
  c->Font->Color = clYellow;
  c->Font->Style << fsBold;
  // The background is already filled, so the text is drawn with a clear brush and does not paint a
  // box of its own.
  c->Brush->Style = bsClear;
  c->TextOut(r.Left + 2, r.Top + (r.Bottom - r.Top - c->TextHeight("*")) / 2, ComboBox1->Items->Strings(index));
}

void TForm13::FormShow(TObject*) {
  const FACT_TWO_OBJ& p = rec();
  // Stays -1, with nothing selected, if the stored factor is not one of the six. The small
  // tolerance is needed because OK computes the factor with pow and a product, which need not give
  // exactly 0.01 or 0.1.
  int index = -1;
  for (int k = 0; k < 6; ++k)
    if (std::fabs(p.p2 - SENSITIVITY[k]) < 1e-6) index = k;
  ComboBox1->ItemIndex = index;
  Edit1->Text = FloatToStr(p.r);
  Edit2->Text = p.name;
  BitBtn1->SetFocus();  // ready for a key
}

// Tells text that is no number apart from a number that is not positive, each with its own
// message. The combo box is not checked, as it offers nothing but its list.
void TForm13::BitBtn1Click(TObject*) {
  double r = 0;
  if (!read_number(Edit1->Text, r)) {
    refuse(Edit1, 94, "内部电阻的阻值必须是一个实数。");
    return;
  }
  if (!(r > 0)) {
    refuse(Edit1, 93, "内部电阻的阻值必须大于0。");
    return;
  }
  if (!check_name(92)) return;
  // Must come before the next line overwrites the name, because the rename needs the old one.
  rename_part_variables(w_, rec().name, Edit2->Text);
  rec().name = Edit2->Text;
  rec().r = r;
  // No choice stores 0.001, one below the list.
  rec().p2 = std::pow(10.0, ComboBox1->ItemIndex + 1) * 0.001;
  ModalResult = mrOk;
}

// ---- bell -----------------------------------------------------------------------------------

TForm15::TForm15(TComponent* owner, World& w) : TPartForm(owner, w, {"Form15", "电铃", "dl_bz.obj", 60, 6, false}) {
  Edit3 = name_edit;
  Edit1 = field("电铃电阻：", "（欧姆）", 1);
  Edit2 = field("起震电流：", "（安培）", 2);
}

void TForm15::FormShow(TObject*) {
  Edit3->Text = rec().name;
  Edit1->Text = FloatToStr(rec().r);
  Edit2->Text = FloatToStr(rec().p2);
  CheckBox1->Checked = rec().show_label == 1;
}

// The label flag is stored along with the name by store_name_and_flag, after both numbers and the
// name have been accepted.
void TForm15::BitBtn1Click(TObject*) {
  double r = 0, start = 0;
  if (!take(Edit1, Edit1->Text, positive, 96, "电铃的电阻必须是正实数。", r)) return;
  if (!take(Edit2, Edit2->Text, positive, 97, "电铃的起震电流必须是正实数。", start)) return;
  if (!check_name(92)) return;
  store_name_and_flag();
  rec().r = r;
  rec().p2 = start;
  ModalResult = mrOk;
}

// ---- dual-range meters ----------------------------------------------------------------------

TDualRangeForm::TDualRangeForm(TComponent* owner, World& w, PartFormLayout layout, Kind kind)
    : TPartForm(owner, w, layout), kind_(kind) {
  Edit3 = name_edit;
  const int y = 8 + common::ROW_STEP;
  RadioButton1 = common::make_radio(TabSheet1, "RadioButton1", kind.first, 8, y + 2, 150);
  RadioButton2 = common::make_radio(TabSheet1, "RadioButton2", kind.second, 8, y + 26, 150);
  // Both rows take the same place on the page; show_range makes one of them visible and hides the
  // other.
  row1_ = common::make_field(TabSheet1, "内阻:", "Edit1", "欧姆", 8, y + 56, 110, 120);
  row2_ = common::make_field(TabSheet1, "内阻:", "Edit2", "欧姆", 8, y + 56, 110, 120);
  Edit1 = row1_.edit;
  Edit2 = row2_.edit;
  BitBtn2 = common::make_button(TabSheet1, "BitBtn2", "使用默认值", 8, y + 90, 100, 26);
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  // Done before the click handlers exist, so show_range does not run while the form is still being
  // built.
  if (kind.design_choice == 2) RadioButton2->Checked = true;
  RadioButton1->OnClick = [this](TObject*) { show_range(); };
  RadioButton2->OnClick = [this](TObject*) { show_range(); };
  CheckBox1->Visible = false;  // the pointer meters show no values
}

// The two meters share one record type but live in separate tables, and slot_ counts within the
// table named by kind_.
FACT_3_15VBIAO& TDualRangeForm::meter() {
  auto& tab = kind_.table == PartTable::volt_meter ? w_.fact_3_15vbiao_tab : w_.fact_06_3abiao_tab;
  return tab[static_cast<std::size_t>(slot_)];
}

void TDualRangeForm::show_range() {
  const FACT_3_15VBIAO& m = meter();
  const bool first = RadioButton1->Checked;
  row1_.SetVisible(first);
  row2_.SetVisible(!first);
  const double r1_range = m.r1, sum_range = m.r1 + m.r2;
  TEdit* box = first ? Edit1 : Edit2;
  box->Text = FloatToStr(first == kind_.first_is_r1 ? r1_range : sum_range);
  // Reads the text back from the box, so that OK compares like with like when it looks for an
  // edit.
  shown_ = box->Text;
  defaults_taken_ = false;
}

// A range other than 3 or 4 leaves the button chosen in the constructor. show_range is called
// outright, since the box must be filled even when no button changed.
void TDualRangeForm::FormShow(TObject*) {
  const FACT_3_15VBIAO& m = meter();
  if (m.range == 3) RadioButton1->Checked = true;
  if (m.range == 4) RadioButton2->Checked = true;
  show_range();
  Edit3->Text = m.name;
}

// Fills the hidden box as well, but choosing the other range afterwards runs show_range, which
// brings back the stored value and clears the flag.
void TDualRangeForm::BitBtn2Click(TObject*) {
  Edit1->Text = kind_.first_default;
  Edit2->Text = kind_.second_default;
  defaults_taken_ = true;
}

void TDualRangeForm::BitBtn1Click(TObject*) {
  const bool first = RadioButton1->Checked;
  TEdit* box = first ? Edit1 : Edit2;
  double b = 0;
  if (!read_number(box->Text, b)) {
    refuse(box, kind_.number_id, "内阻的阻值必须是一个实数.");
    return;
  }
  // Zero and the upper bound itself are both refused: the ammeter takes 99.9 but not 100.
  if (!(b > 0) || !(b < kind_.upper)) {
    refuse(box, kind_.bound_id, kind_.bound_text);
    return;
  }
  // Every field is checked before anything is written: a refused name
  // leaves the resistances as they were.
  FACT_3_15VBIAO& m = meter();
  // Passes the name from the meter's own record, the one that is renamed below, instead of leaving
  // check_name to read it through rec().
  if (!check_name_from(m.name, 92)) return;
  // The resistance the range showed, left as it was, keeps both parts of
  // the meter as they are (a document's may not stand in the one to four
  // the dialog gives them).
  if (defaults_taken_ || box->Text != shown_) {
    // Splits the value one to four. An ammeter's first range is the sum, so 0.125 gives r1 = 0.025
    // and r2 = 0.1; a voltmeter's first range is r1, so 990 gives r2 = 3960.
    const bool is_r1 = first == kind_.first_is_r1;
    m.r1 = is_r1 ? b : 0.2 * b;
    m.r2 = is_r1 ? 4 * b : 0.8 * b;
  }
  m.range = first ? 3 : 4;
  rename_part_variables(w_, m.name, Edit3->Text);
  m.name = Edit3->Text;
  ModalResult = mrOk;
}

TForm24::TForm24(TComponent* owner, World& w)
    : TDualRangeForm(owner, w,
                     {"Form24", "0 3 15V 伏电压表", "3_15vdyb.obj", 90, 5, false, true, false, 360, 384,
                      PartTable::volt_meter, 118},
                     {PartTable::volt_meter, "使用 0-3  伏特档", "使用 0-15 伏特档", true, 0, 1e12, 105, 106,
                      "内阻的阻值必须大于零且小于1e12欧姆.", "990", "4990"}) {
  needle_ = {58, 70, 10, 33};
}

TForm25::TForm25(TComponent* owner, World& w)
    : TDualRangeForm(
          owner, w,
          {"Form25", "0 0.6 3A 安培表", "06_3adlb.obj", 90, 5, false, true, false, 360, 384, PartTable::amp_meter, 118},
          {PartTable::amp_meter, "使用 0-0.6安培档", "使用 0-3  安培档", false, 2, 100, 107, 108,
           "内阻的阻值必须大于零且小于100欧姆.", "0.125", "0.025"}) {
  needle_ = {58, 70, 10, 35};
}

// ---- digital meters -------------------------------------------------------------------------

TDigitalMeterForm::TDigitalMeterForm(TComponent* owner, World& w, PartFormLayout layout, int type, bool with_r)
    : TPartForm(owner, w, layout), type_(type) {
  Edit1 = name_edit;
  // Without a resistance Edit2 stays null, and the other methods test it before use.
  if (with_r) Edit2 = field("内阻：", "(欧姆)", 1);
  // One page: the variables stand under the fields, and no tab is offered.
  PageControl1->Tab(0)->Visible = false;
  PageControl1->Tab(1)->Visible = false;
  // Moves the grid that the frame put on the second page, which can no longer be reached once the
  // tabs are hidden.
  StringGrid1->Parent = TabSheet1;
  StringGrid1->SetBounds(8, 8 + 2 * common::ROW_STEP + 4, layout.width - 40, 4 * 24 + 6);
  CheckBox1->Visible = false;
  Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
}

// Works from the text in the box and not from the stored name, so the grid previews the new
// variable names while the user types. The row count follows the variables defined for the type,
// plus one for the heading.
void TDigitalMeterForm::Edit1Change(TObject*) {
  const std::vector<VariableDef>& defs = variables_of_type(type_);
  StringGrid1->RowCount = static_cast<int>(defs.size()) + 1;
  StringGrid1->Cells(0, 0) = tr(139, "变量说明");
  StringGrid1->Cells(1, 0) = tr(140, "变量名");
  int row = 1;
  for (const VariableDef& d : defs) {
    // A suffix other than ".p" and ".u" is labelled as a current.
    const int id = d.suffix == std::string(".p") ? 141 : d.suffix == std::string(".u") ? 136 : 137;
    const char* text = id == 141 ? "输出功率" : id == 136 ? "电压" : "电流";
    StringGrid1->Cells(0, row) = tr(id, text);
    StringGrid1->Cells(1, row) = Edit1->Text + d.suffix;
    ++row;
  }
}

void TDigitalMeterForm::FormShow(TObject* s) {
  Edit1->Text = rec().name;
  if (Edit2) Edit2->Text = FloatToStr(rec().r);
  // Called outright so that the grid is filled even if setting the text raised no change event.
  Edit1Change(s);
}

// The name is tested before the resistance here, and nothing is written until both have passed.
void TDigitalMeterForm::BitBtn1Click(TObject*) {
  if (!check_name(124)) return;
  double r = 0;
  if (Edit2 && !take(Edit2, Edit2->Text, positive, 125, "请输入一个大于零的实数。", r)) return;
  rename_part_variables(w_, rec().name, Edit1->Text);
  rec().name = Edit1->Text;
  if (Edit2) rec().r = r;
  ModalResult = mrOk;
}

TForm36::TForm36(TComponent* owner, World& w)
    : TDigitalMeterForm(owner, w, {"Form36", "数字电流表", "Ammeter00.obj", 50, 10, true, true, false, 360, 390},
                        T_AMMETER, true) {}
TForm37::TForm37(TComponent* owner, World& w)
    : TDigitalMeterForm(owner, w, {"Form37", "数字电压表", "Voltmeter00.obj", 50, 10, true, true, false, 360, 390},
                        T_VOLTMETER, true) {}
TForm38::TForm38(TComponent* owner, World& w)
    : TDigitalMeterForm(owner, w, {"Form38", "数字欧姆表", "Ohmmeter00.obj", 50, 10, true, true, false, 360, 390},
                        T_OHMMETER, false) {}

void register_meter_dialogs(PartDialogRegistry& r) {
  r.add(T_GALVANOMETER, part_dialog_factory<TForm13>());
  r.add(T_BELL, part_dialog_factory<TForm15>());
  r.add(T_DUAL_VOLTMETER, part_dialog_factory<TForm24>());
  r.add(T_DUAL_AMMETER, part_dialog_factory<TForm25>());
  r.add(T_AMMETER, part_dialog_factory<TForm36>());
  r.add(T_VOLTMETER, part_dialog_factory<TForm37>());
  r.add(T_OHMMETER, part_dialog_factory<TForm38>());
}

}  // namespace circsim
