/*
 * Puts equations from the world's table into the equation list of the vessel being edited,
 * vessel_.rq_edit_copy. TForm2 scans the whole table and takes the equations whose terms are among
 * the vessel's reagents, while TForm8 lists the table and adds the selected row. Both go through
 * append_equation, which refuses repeats and respects the list's capacity, and then have the
 * vessel dialog refresh its equations.
 */
#include "reactsim/dialogs/equation_search.h"

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/grid_row_select.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/engine/reactions.h"
#include "reactsim/model/world.h"

namespace reactsim {

using common::make_button;

namespace {

// Said once per search or click when the vessel's list has no free place.
void say_full() { ShowMessage(Translate(0, "容器中的方程式已达50个，不能再添加。")); }

// The vessel stores reagents as indices into w.yp. An index outside the table is skipped rather
// than read, and the match is by exact name.
bool reagent_listed(const World& w, const RONGQI& r, const AnsiString& name) {
  for (int i = 0; i < r.yp_count; ++i) {
    const int y = r.yp[static_cast<std::size_t>(i)];
    if (y >= 0 && y < w.yp_count && w.yp[static_cast<std::size_t>(y)].yp_name == name) return true;
  }
  return false;
}

// How many terms, from the first, are among the vessel's reagents.
int leading_terms_listed(const World& w, const RONGQI& r, const std::array<AnsiString, MAX_FCS_TERMS>& names,
                         int count) {
  // Stops at the first missing term, so the result equals count only when all are present: with
  // the second of three missing it is 1. A count of 0 gives 0 and therefore passes the callers'
  // test.
  int j = 0;
  while (j < count && reagent_listed(w, r, names[static_cast<std::size_t>(j)])) ++j;
  return j;
}

}  // namespace

bool equation_listed(const RONGQI& r, const FANGCHENGSHI& candidate) {
  for (int i = 0; i < r.fcs_count; ++i)
    if (same_fcs(r.fcs[static_cast<std::size_t>(i)], candidate)) return true;
  return false;
}

// Returns true only when the equation was added. The repeat test comes first, so a repeat in a
// full list does not raise the flag. *full is only ever set, never cleared: the caller starts it
// at false and can collect it over many calls. It may be null.
bool append_equation(RONGQI& r, const FANGCHENGSHI& e, bool* full) {
  if (equation_listed(r, e)) return false;
  if (r.fcs_count >= MAX_RQ_FCS) {
    if (full) *full = true;
    return false;
  }
  r.fcs[static_cast<std::size_t>(r.fcs_count)] = e;
  ++r.fcs_count;
  return true;
}

// The world and the vessel dialog are kept as references, so both must outlive this form.
TForm2::TForm2(TComponent* owner, World& w, TForm4& vessel) : TForm(owner), w_(w), vessel_(vessel) {
  common::set_up_dialog(this, "Form2", "搜索方程式", 300, 190);
  GroupBox1 = common::make_group(this, "GroupBox1", "搜索条件设置", 10, 8, 280, 130);
  CheckBox1 = common::make_check(GroupBox1, "CheckBox1", "考虑离子反应", 14, 22, 250);
  CheckBox2 = common::make_check(GroupBox1, "CheckBox2", "考虑扩展方程式", 14, 46, 250);
  RadioButton1 = common::make_radio(GroupBox1, "RadioButton1", "根据反应物搜索", 14, 74, 250);
  RadioButton2 = common::make_radio(GroupBox1, "RadioButton2", "根据反应物和生成物搜索", 14, 98, 250);
  CheckBox1->Checked = false;
  CheckBox2->Checked = false;
  RadioButton1->Checked = true;
  BitBtn1 = make_button(this, "BitBtn1", "搜索", 54, 150, 84, 28);
  BitBtn1->Default = true;
  BitBtn2 = make_button(this, "BitBtn2", "取消", 162, 150, 84, 28);
  BitBtn2->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
}

void TForm2::BitBtn1Click(TObject*) {
  RONGQI& r = vessel_.rq_edit_copy;
  const bool by_products = RadioButton2->Checked;
  bool full = false;
  for (int i = 0; i < w_.fcs_count; ++i) {
    const FANGCHENGSHI& e = w_.fcs[static_cast<std::size_t>(i)];
    // Ionic and extended equations are left out unless their box is ticked; other types are always
    // considered.
    if (e.fcs_type == "离子" && !CheckBox1->Checked) continue;
    if (e.fcs_type == "扩展" && !CheckBox2->Checked) continue;
    const int j = leading_terms_listed(w_, r, e.reactants, e.reactant_count);
    if (j != e.reactant_count) continue;
    if (by_products && leading_terms_listed(w_, r, e.products, e.product_count) != e.product_count) continue;
    // The result is ignored on purpose: a repeat is simply passed over, and a full list is
    // remembered in full, so the message appears once after the loop.
    append_equation(r, e, &full);
  }
  if (full) say_full();
  vessel_.refresh_equations();
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

void TForm2::BitBtn2Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

TForm8::TForm8(TComponent* owner, World& w, TForm4& vessel) : TForm(owner), w_(w), vessel_(vessel) {
  common::set_up_dialog(this, "Form8", "添加方程式", 460, 330);
  StringGrid1 = new TStringGrid(this);
  StringGrid1->Name = "StringGrid1";
  StringGrid1->Parent = this;
  StringGrid1->SetBounds(8, 8, 444, 270);
  StringGrid1->ColCount = 2;
  StringGrid1->FixedCols = 1;
  StringGrid1->FixedRows = 1;
  StringGrid1->DefaultRowHeight = 20;
  StringGrid1->SetColWidths(0, 28);
  StringGrid1->SetColWidths(1, 407);
  SetGridRowSelect(*StringGrid1, true);
  BitBtn1 = make_button(this, "BitBtn1", "添加", 272, 290, 84, 28);
  BitBtn2 = make_button(this, "BitBtn2", "关闭", 368, 290, 84, 28);
  BitBtn2->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TForm8::FormShow(TObject*) {
  // At least one data row is kept below the heading, even with an empty table.
  StringGrid1->RowCount = std::max(w_.fcs_count, 1) + 1;
  StringGrid1->Cells(0, 0) = Translate(95, "序号");
  StringGrid1->Cells(1, 0) = Translate(99, "方程式");
  for (int i = 0; i < w_.fcs_count; ++i) {
    StringGrid1->Cells(0, i + 1) = AnsiString(i + 1);
    StringGrid1->Cells(1, i + 1) = equation_grid_text(w_, w_.fcs[static_cast<std::size_t>(i)]);
  }
  StringGrid1->Row = 1;
}

void TForm8::BitBtn1Click(TObject*) {
  // Row 1 shows position 0, as FormShow lists the table unfiltered and in order.
  const int i = StringGrid1->Row - 1;
  // An empty database leaves a blank row 1 with nothing to add.
  if (i >= 0 && i < w_.fcs_count) {
    bool full = false;
    append_equation(vessel_.rq_edit_copy, w_.fcs[static_cast<std::size_t>(i)], &full);
    if (full) say_full();
  }
  // The dialog stays open after adding, so several equations can be taken one after another.
  vessel_.refresh_equations();
}

void TForm8::BitBtn2Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

}  // namespace reactsim
