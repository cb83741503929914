/*
 * Sets up one measurement in the du_liang_tab slot w_.cur_index. TMeasureDialog builds the shared
 * controls, checks the variable name and stores the common fields; TQuantityDialog adds a list of
 * objects and one of quantities, which its two derived classes fill; TGeometryDialog does
 * distances and angles between objects whose names the slot already holds. OK follows one order
 * throughout: find the slot, check the input, write the record, call write_common, close. A
 * refusal therefore leaves the slot as it was and the dialog open.
 */
#include "mechsim/dialogs/data/measure_dialogs.h"

#include <algorithm>

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/dialogs/data/measure_variables.h"
#include "mechsim/model/world.h"

namespace mechsim {

using common::choose_colour;
using common::make_button;
using common::make_check;
using common::make_combo;
using common::make_edit;
using common::make_label;
using common::make_swatch;

using namespace data_dialogs;

// The position is the stored code: item 4, "速度Vx分量", is saved as QUANTITY_BASE + 4. Reordering or
// inserting items would change what saved measurements mean.
const char* const MOVING_QUANTITY_ITEMS[MOVING_QUANTITY_COUNT] = {
    "位移x分量",     "位移y分量",   "位移绝对值r ", "位移角deg",    "速度Vx分量",      "速度Vy分量",
    "速度绝对值|V|", "速度角v_deg", "加速度ax分量", "加速度ay分量", "加速度绝对值|a|", "加速度角a_deg",
    "外力 fx",       "外力 fy",     "外力 |f|",     "外力 f_deg"};

namespace {

// Codes start at QUANTITY_BASE here too; obj_kind1 in the record tells these from the moving
// object quantities.
const char* const POINT_QUANTITY_ITEMS[] = {"坐标 x", "坐标 y"};
const char* const NAME_USED = "此变量名已存在，请重新定义变量名。";

}  // namespace

// ---- shared ------------------------------------------------------------------

TMeasureDialog::TMeasureDialog(TComponent* owner, World& w, const char* caption) : TForm(owner), w_(w) {
  Caption = caption;
  Position = poScreenCenter;
  ClientWidth = 330;
  ClientHeight = 250;
  BorderStyle = bsDialog;  // fixes the size: after it is set
  make_label(this, "定义变量名：", 12, 124);
  Edit2 = make_edit(this, "Edit2", 100, 120, 210);
  make_label(this, "标记说明：", 12, 154);
  Edit1 = make_edit(this, "Edit1", 100, 150, 210);
  make_label(this, "颜色：", 12, 184);
  Shape1 = make_swatch(this, "Shape1", 100, 182, 40, 18);
  Shape1->Color = clWhite;
  Shape1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape1MouseUp(s); };
  CheckBox1 = make_check(this, "CheckBox1", "显示标记", 160, 182, 150);
  BitBtn1 = make_button(this, "BitBtn1", "确定", 130, 212, 88);
  BitBtn1->Default = true;
  // The handler is supplied by the derived dialog, which is fully built by the time a click can
  // arrive.
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "取消", 226, 212, 88);
  BitBtn2->Cancel = true;
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TMeasureDialog::BitBtn2Click(TObject*) { close_form(); }

// Serves OK and Cancel alike, so a modal caller gets mrCancel either way and can't tell them apart
// by the result.
void TMeasureDialog::close_form() {
  if (IsModal()) ModalResult = mrCancel;  // closes; the opener looks at the slot
  else Close();
}

void TMeasureDialog::Shape1MouseUp(TObject*) {
  TColor c = 0;
  if (choose_colour(this, Shape1->Color, c)) Shape1->Color = c;
}

DU_LIANG* TMeasureDialog::slot() const {
  const int i = w_.cur_index;
  // The opener hands out slots below 99; the last one stays free.
  if (i < 0 || i >= DU_LIANG_CAP - 1) return nullptr;
  return &w_.du_liang_tab[i];
}

// Has to pass before write_common, which appends without a check of its own. Room in the table is
// tested first, whatever the name. An empty name is accepted and creates no variable; a name
// already in the table is refused unless the measurement shares it.
bool TMeasureDialog::check_variable(int full_id, int used_id, bool shared) {
  if (w_.bl_tab.count > MEASURE_VARIABLE_LIMIT || w_.bl_tab.count >= w_.bl_tab.capacity()) {
    plain_box(tr(full_id, "变量已经用完了."));
    return false;
  }
  if (!shared && !Edit2->Text().IsEmpty() && find_bl_index(w_.bl_tab, Edit2->Text) != -1) {
    plain_box(tr(used_id, NAME_USED));
    focus(Edit2);
    return false;
  }
  return true;
}

// Expects a cur_index that slot() has accepted. A variable is added only for a name that is
// neither empty nor shared, so sharing never makes a second entry.
void TMeasureDialog::write_common(DU_LIANG& d, bool shared, int var_class, int after_class, int after_that) {
  d.label_text = Edit1->Text;
  d.colour = Shape1->Color;
  d.var_name = Edit2->Text;
  if (!d.var_name.IsEmpty() && !shared)
    append_measure_variable(w_, d.var_name, d.label_text, var_class, after_class, after_that, "0");
  const int i = w_.cur_index;
  // The first labels are stacked 20 pixels apart: slot 3 gets y = 10 + 60 = 70. From
  // STACKED_LABELS on, the label position is left as the record has it.
  if (i < STACKED_LABELS) {
    d.label_x = 10;
    d.label_y = 10 + 20 * i;
  }
}

// ---- quantity of one object ------------------------------------------------------

TQuantityDialog::TQuantityDialog(TComponent* owner, World& w, const char* caption, int obj_kind, int measure_obj_index)
    : TMeasureDialog(owner, w, caption),
      measure_obj_index(measure_obj_index),
      obj_kind_(obj_kind),
      with_ids_(obj_kind == 1) {
  // Kind 1 is a moving object, kind 2 an auxiliary point. Only kind 1 has message ids; the other
  // passes 0, and tr then returns the text as it stands.
  make_label(this, obj_kind == 1 ? "运动对象名：" : "辅助点名：", 12, 16);
  ComboBox1 = make_combo(this, "ComboBox1", 12, 36, 300);
  make_label(this, "度量的参数：", 12, 66);
  ComboBox2 = make_combo(this, "ComboBox2", 12, 86, 300);
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };
  CheckBox1->Visible = false;  // always ticked: the label is drawn
}

void TQuantityDialog::FormActivate(TObject*) {
  CheckBox1->Checked = true;
  Edit1->Text = "";
  Edit2->Text = "";
  // The list must be filled before the preselection, which is checked against its count. An index
  // out of range selects nothing, and OK then asks for an object.
  fill_objects();
  if (measure_obj_index >= 0 && measure_obj_index < ComboBox1->Items->Count()) ComboBox1->ItemIndex = measure_obj_index;
  else ComboBox1->ItemIndex = -1;
  ComboBox2->ItemIndex = 0;
  Edit2->Enabled = true;
  // Called directly because setting ItemIndex from code doesn't fire OnChange in the VCL.
  variable_lookup();
  default_label();
}

// Replaces whatever the edit held. Object "P1" with "坐标 x" gives "P1 坐标 x "; a missing selection
// counts as empty text.
void TQuantityDialog::default_label() {
  const AnsiString obj = ComboBox1->ItemIndex >= 0 ? ComboBox1->Items->Strings(ComboBox1->ItemIndex) : AnsiString();
  const AnsiString q = ComboBox2->ItemIndex >= 0 ? ComboBox2->Items->Strings(ComboBox2->ItemIndex) : AnsiString();
  Edit1->Text = obj + " " + q + " ";
}

// Looks through the slots before the current one for a named measurement of the same object. If
// one has the same quantity, its variable name is shown greyed and the search ends; BitBtn1Click
// reads that greyed state as sharing. One with another quantity empties the edit, and the search
// goes on.
void TQuantityDialog::variable_lookup() {
  if (measure_obj_index < 0 || measure_obj_index >= ComboBox1->Items->Count()) return;
  const AnsiString name = object_name(measure_obj_index);
  const int quantity = QUANTITY_BASE + ComboBox2->ItemIndex;
  const int end = std::min(w_.cur_index, DU_LIANG_CAP);
  for (int i = 0; i < end; ++i) {
    const DU_LIANG& d = w_.du_liang_tab[i];
    if ((d.kind != 1 && d.kind != -1) || d.obj_kind1 != obj_kind_ || d.obj_name1 != name || d.var_name.IsEmpty())
      continue;
    if (d.quantity == quantity) {
      Edit2->Text = d.var_name;
      Edit2->Enabled = false;
      return;
    }
    Edit2->Text = "";
    Edit2->Enabled = true;
  }
}

void TQuantityDialog::ComboBox1Change(TObject*) {
  measure_obj_index = ComboBox1->ItemIndex;
  default_label();
  // Enabled before the lookup, which leaves the edit alone when no earlier slot measures this
  // object; a grey state from the previous choice would otherwise remain.
  Edit2->Enabled = true;
  variable_lookup();
}

void TQuantityDialog::ComboBox2Change(TObject*) {
  default_label();
  Edit2->Enabled = true;
  variable_lookup();
}

void TQuantityDialog::BitBtn1Click(TObject*) {
  DU_LIANG* d = slot();
  if (!d) {
    close_form();
    return;
  }
  if (ComboBox2->ItemIndex < 0) {
    plain_box(tr(with_ids_ ? 321 : 0, "请选择度量的参数"));
    return;
  }
  if (measure_obj_index < 0 || measure_obj_index >= ComboBox1->Items->Count()) {
    plain_box(tr(0, "请选择度量的对象。"));
    focus(ComboBox1);
    return;
  }
  // A greyed name is the variable this quantity already carries: the new
  // measurement shares it instead of being refused for it.
  const bool shared = !Edit2->Enabled && !Edit2->Text().IsEmpty() && find_bl_index(w_.bl_tab, Edit2->Text) != -1;
  if (!check_variable(with_ids_ ? 319 : 0, with_ids_ ? 322 : 0, shared)) return;

  // Writing starts only here, after the last check that can refuse.
  d->quantity = QUANTITY_BASE + ComboBox2->ItemIndex;
  d->kind = 1;
  d->obj_kind1 = obj_kind_;
  d->obj_name1 = object_name(measure_obj_index);
  d->show_lines = CheckBox1->Checked ? 1 : 0;
  write_common(*d, shared, VAR_CLASS_QUANTITY, 0, 0);
  close_form();
}

TF_duliangqj::TF_duliangqj(TComponent* owner, World& w, int measure_obj_index)
    : TQuantityDialog(owner, w, "度量运动对象的值", 1, measure_obj_index) {
  Name = "F_duliangqj";
  for (const char* item : MOVING_QUANTITY_ITEMS) ComboBox2->Items->Add(item);
  DoCreate();
}

// Stops at the first entry whose m0 is 0, so a list position equals its table index; object_name
// relies on that.
void TF_duliangqj::fill_objects() {
  ComboBox1->Items->Clear();
  for (int i = 0; i < S_OBJ_CAP && w_.s_obj_tab[i].m0 != 0; ++i) ComboBox1->Items->Add(w_.s_obj_tab[i].name);
}

// No range test: callers first compare the index with the list's count.
AnsiString TF_duliangqj::object_name(int i) const { return w_.s_obj_tab[i].name; }

TF_duliangfzd::TF_duliangfzd(TComponent* owner, World& w, int measure_obj_index)
    : TQuantityDialog(owner, w, "度量辅助点参数", 2, measure_obj_index) {
  Name = "F_duliangfzd";
  for (const char* item : POINT_QUANTITY_ITEMS) ComboBox2->Items->Add(item);
  DoCreate();
}

// Ends at the first unused entry, which again keeps list position and table index equal.
void TF_duliangfzd::fill_objects() {
  ComboBox1->Items->Clear();
  for (int i = 0; i < GU_DING_DIAN_CAP && w_.gu_ding_dian_tab[i].in_use != 0; ++i)
    ComboBox1->Items->Add(w_.gu_ding_dian_tab[i].name);
}

AnsiString TF_duliangfzd::object_name(int i) const { return w_.gu_ding_dian_tab[i].name; }

// ---- distance and angle ------------------------------------------------------------

TGeometryDialog::TGeometryDialog(TComponent* owner, World& w, const char* caption, int objects)
    : TMeasureDialog(owner, w, caption), objects_(objects) {
  Name = objects == 2 ? "F_duliangjl" : "F_duliangjd";
  make_label(this, objects == 2 ? "度量距离：" : "度量角：", 12, 16);
  Label1 = make_label(this, "", 24, 40);
  Label2 = make_label(this, "", 24, 62);
  // Exists only for an angle, which takes three objects; for a distance it is null and has to be
  // tested before use.
  Label3 = objects == 3 ? make_label(this, "", 24, 84) : nullptr;
  CheckBox1->Caption = objects == 2 ? "显示连线：" : "运行时显示连线:";
  DoCreate();
}

void TGeometryDialog::FormActivate(TObject*) {
  // Without a valid slot the names are empty and the dialog still opens; OK then closes it without
  // storing.
  const DU_LIANG* d = slot();
  const AnsiString n1 = d ? d->obj_name1 : AnsiString(), n2 = d ? d->obj_name2 : AnsiString();
  const AnsiString n3 = d ? d->obj_name3 : AnsiString();
  Label1->Caption = n1;
  Label2->Caption = n2;
  if (Label3) Label3->Caption = n3;
  CheckBox1->Checked = true;
  // Objects A and B give "A与B的距离 "; with C as the third, the angle gives "A、B、C的角度 ".
  Edit1->Text = objects_ == 2 ? n1 + "与" + n2 + "的距离 " : n1 + "、" + n2 + "、" + n3 + "的角度 ";
  Edit2->Text = "";
}

void TGeometryDialog::BitBtn1Click(TObject*) {
  DU_LIANG* d = slot();
  if (!d) {
    close_form();
    return;
  }
  // The distance dialog names its messages by id, the angle dialog only its first.
  if (!check_variable(319, objects_ == 2 ? 320 : 0, false)) return;
  d->kind = objects_ == 2 ? 2 : 3;
  d->show_lines = CheckBox1->Checked ? 1 : 0;
  // Never shared: a name already in use has been refused above, so a non-empty name here is a new
  // variable.
  write_common(*d, false, VAR_CLASS_GEOMETRY, 0, objects_ == 2 ? 3 : 1);
  close_form();
}

}  // namespace mechsim
