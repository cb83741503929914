/*
 * Gives the amount and the mass of one reagent row a variable name each, or takes the name away.
 * FormShow reads the row and its present names from the vessel dialog; OK passes each field to
 * apply, which compares the typed name with the old one and then adds, renames or removes the
 * variable. Three things have to stay in step, all held by the vessel dialog: the binding in
 * rq_edit_copy, the table bl_copy and the list curve_renames.
 */
#include "reactsim/dialogs/binding_dialog.h"

#include <algorithm>

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/model/world.h"

namespace reactsim {

namespace {

void say(int id, const char* def) { ShowMessage(Translate(id, def)); }

// The records the vessel dialog carries back into the world's table.
int usable_capacity(const VariableTable& t) { return std::min(t.capacity(), VARIABLE_CAPACITY - 1); }

// Closes the gap by moving later rows down, which keeps their order, then clears the freed last
// row. With 5 variables, removing index 1 moves rows 2 to 4 into 1 to 3, empties row 4 and leaves
// a count of 4.
void remove_variable(VariableTable& t, const AnsiString& name) {
  const int i = find_variable(t, name);
  if (i < 0 || i >= t.count) return;
  for (int k = i; k + 1 < t.count; ++k) t.items[static_cast<std::size_t>(k)] = t.items[static_cast<std::size_t>(k + 1)];
  t.items[static_cast<std::size_t>(t.count - 1)] = common::bl_record{};
  --t.count;
}

}  // namespace

TForm4_sub_bl::TForm4_sub_bl(TComponent* owner, World& w, TForm4& vessel) : TForm(owner), w_(w), vessel_(vessel) {
  common::set_up_dialog(this, "Form4_sub_bl", "为实验数据定义变量", 280, 126);
  Position = poOwnerFormCenter;
  Label1 = common::make_label(this, "药品名称：", 12, 12);
  Label5 = common::make_label(this, "", 84, 12);
  Label2 = common::make_label(this, "物质的量(mol) 变量名:", 12, 40);
  Edit1 = common::make_edit(this, "Edit1", 150, 36, 118);
  Label3 = common::make_label(this, "质    量(g)   变量名:", 12, 68);
  Edit2 = common::make_edit(this, "Edit2", 150, 64, 118);
  BitBtn1 = common::make_button(this, "BitBtn1", "确定", 56, 94, 76, 26);
  BitBtn1->Default = true;
  BitBtn2 = common::make_button(this, "BitBtn2", "取消", 148, 94, 76, 26);
  BitBtn2->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TForm4_sub_bl::FormShow(TObject*) {
  const int row = vessel_.StringGrid1->Row;
  name_ = vessel_.StringGrid1->Cells(1, row);
  Label5->Caption = name_;
  // Grid row 1 is reagent slot 0. Row 0 gives -1, which the range checks here and in BitBtn1Click
  // catch.
  slot_ = row - 1;
  const RONGQI& r = vessel_.rq_edit_copy;
  const bool slot_ok = slot_ >= 0 && slot_ < MAX_YP_SLOTS;
  old_mol_ = slot_ok ? r.mol_bl[static_cast<std::size_t>(slot_)] : AnsiString();
  old_mass_ = slot_ok ? r.mass_bl[static_cast<std::size_t>(slot_)] : AnsiString();
  Edit1->Text = old_mol_;
  Edit2->Text = old_mass_;
}

bool TForm4_sub_bl::apply(TEdit* field, AnsiString& binding, const AnsiString& old_name, int explain_id,
                          const char* explain) {
  VariableTable& vars = vessel_.bl_copy;
  const AnsiString typed = field->Text;
  // An emptied field means unbind: the variable goes, and the empty second name in curve_renames
  // marks it as gone. With no old name there is nothing to do.
  if (typed.IsEmpty()) {
    if (old_name.IsEmpty()) return true;
    binding = AnsiString();
    remove_variable(vars, old_name);
    vessel_.curve_renames.emplace_back(old_name, AnsiString());
    return true;
  }
  if (typed == old_name) return true;
  // The dialog's own table holds the world's variables and every name bound
  // since the vessel dialog opened, so a name cannot be given twice.
  if (find_variable(vars, typed) >= 0) {
    say(91, "已经有此名称的变量,请用另外一个名称。");
    field->SetFocus();
    return false;
  }
  // A rename keeps the variable's row and its other fields; only the name changes.
  if (!old_name.IsEmpty()) {
    binding = typed;
    const int renamed = find_variable(vars, old_name);
    if (renamed >= 0) vars.items[static_cast<std::size_t>(renamed)].name = typed;
    vessel_.curve_renames.emplace_back(old_name, typed);
    return true;
  }
  // Checked only for a new variable, since unbinding and renaming need no further row.
  if (vars.count >= usable_capacity(vars)) {
    ShowMessage(Translate(0, "变量已达上限，不能再定义新的变量。"));
    field->SetFocus();
    return false;
  }
  binding = typed;
  // The new row is the one just past the live ones. It is reset before filling, and the count goes
  // up last.
  common::bl_record& b = vars.items[static_cast<std::size_t>(vars.count)];
  b = common::bl_record{};
  b.kind = 1;
  b.value_kind = 0;
  b.name = typed;
  b.explain = Translate(92, "药品 ") + " " + name_ + " " + Translate(explain_id, explain);
  ++vars.count;
  return true;
}

void TForm4_sub_bl::BitBtn1Click(TObject*) {
  // Compared before either field is applied, so a refusal here changes nothing. Two empty fields
  // may be equal, as both then mean no variable.
  if (!Edit1->Text().IsEmpty() && Edit1->Text == Edit2->Text) {
    say(90, "变量名称不能同名,请重新输入。");
    Edit1->SetFocus();
    return;
  }
  if (slot_ < 0 || slot_ >= MAX_YP_SLOTS) return;
  RONGQI& r = vessel_.rq_edit_copy;
  const auto k = static_cast<std::size_t>(slot_);
  if (!apply(Edit1, r.mol_bl[k], old_mol_, 93, " 的摩尔量")) return;
  // The old name follows at once. If the mass name is refused next, another OK finds the amount's
  // name unchanged and does not define it a second time.
  old_mol_ = r.mol_bl[k];
  if (!apply(Edit2, r.mass_bl[k], old_mass_, 94, " 的质量")) return;
  old_mass_ = r.mass_bl[k];
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

void TForm4_sub_bl::BitBtn2Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

}  // namespace reactsim
