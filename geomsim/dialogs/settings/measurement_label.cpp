/*
 * Edits the name and number format of the measurement label selected on the page. prepare_open
 * remembers the page and the label and must run before each show, since BitBtn1Click writes to
 * those remembered objects. On confirmation read_code turns the fields into one signed number,
 * which goes to the label through the page's shared property_list; then the label is recomputed,
 * the page redrawn and an undo step offered.
 */
#include "geomsim/dialogs/settings/measurement_label.h"

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/labels.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_label;

namespace {

// Cuts at the last "=" so that a formula in the name survives: "b=a+1=3.00" gives "b=a+1". A text
// without "=" comes back whole.
AnsiString before_last_equals(const AnsiString& text) {
  const std::string s = text.str();
  const std::size_t at = s.rfind('=');
  return at == std::string::npos ? text : AnsiString(s.substr(0, at).c_str());
}

}  // namespace

TForm23::TForm23(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form23", "度量标签设置", 260, 190);
  Caption = tr(0, "度量标签设置");
  make_label(this, "度量标签：", 12, 16);
  Edit3 = common::make_edit(this, "Edit3", 84, 12, 160);
  TGroupBox* g = common::make_group(this, "GroupBox1", "数字显示设置", 8, 44, 244, 96);
  RadioButton1 = common::make_radio(g, "RadioButton1", "小数位数", 12, 24, 100);
  Edit1 = common::make_edit(g, "Edit1", 130, 22, 90);
  Edit1->Text = "2";
  RadioButton2 = common::make_radio(g, "RadioButton2", "有效位数", 12, 58, 100);
  Edit2 = common::make_edit(g, "Edit2", 130, 56, 90);
  Edit2->Text = "4";
  RadioButton1->Checked = true;
  BitBtn1 = make_button(this, "BitBtn1", "确定", 60, 152);
  BitBtn2 = make_button(this, "BitBtn2", "取消", 160, 152);
  BitBtn2->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
}

bool TForm23::prepare_open(World& w) {
  world_ = &w;
  // The cast gives null for a selected object of another class, so that case ends like an empty
  // selection.
  label_ = w.selected_list.empty() ? nullptr : dynamic_cast<Labels*>(w.selected_list[0]);
  accepted = false;
  if (!label_) return false;
  Edit3->Text = before_last_equals(label_->text);
  // The sign picks the button: −3 shows as 3 decimal places, 4 as 4 significant digits. A code of
  // 0 lands on the significant digits and reads back as 0 again.
  if (label_->effect_num < 0) {
    RadioButton1->Checked = true;
    Edit1->Text = IntToStr(-label_->effect_num);
  } else {
    RadioButton2->Checked = true;
    Edit2->Text = IntToStr(label_->effect_num);
  }
  return true;
}

bool TForm23::read_code(int& code) {
  // Only the field of the chosen button is read; the other may hold anything.
  TEdit* field = RadioButton1->Checked ? Edit1 : Edit2;
  int n = 0;
  if (!calc::read_whole(field->Text(), n)) {
    ShowMessage(tr(214, "你输入的有效位数不是数字，请重新输入！"));
    field->SetFocus();
    return false;
  }
  if (n < 0) {
    ShowMessage(tr(213, "你输入的有效位数不能是负数，请重新输入！"));
    field->SetFocus();
    return false;
  }
  code = RadioButton1->Checked ? -n : n;
  return true;
}

void TForm23::BitBtn1Click(TObject*) {
  int code = 0;
  if (!read_code(code)) return;
  if (label_ && world_) {
    // The label rebuilds its text from the part before its last "=": the
    // "=" after the name keeps a name that holds one itself (a
    // calculation's formula) whole.
    if (!Edit3->Text().IsEmpty()) label_->text = Edit3->Text() + "=";
    // The list belongs to the page and may hold earlier entries, hence the clear; the property
    // name goes in first, its value second.
    TStringList& l = world_->property_list;
    l.Clear();
    l.Add("effect_num");
    l.Add(IntToStr(code));
    label_->set_properties(&l);
    // The guard on the parent makes the label rebuild its text from it.
    Base_Transfer* parent = label_->parents.empty() ? nullptr : label_->parents[0];
    if (parent) parent->moving = true;
    label_->recompute();
    if (parent) parent->moving = false;
    label_->moving = false;
    world_->ports.main_window->redraw_all();
    // The same prefix and digits again: no undo step.
    world_->ports.main_window->push_undo_snapshot_if_changed();
  }
  accepted = true;
  if (IsModal()) ModalResult = mrOk;
  else Close();
}

void TForm23::BitBtn2Click(TObject*) {
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

}  // namespace geomsim
