/*
 * Turns typed coefficients into a square linear system, writes it out as text and solves it. The
 * size edit comes first: Edit1Change checks the number, shapes and heads the three grids, and
 * leaves the two input grids enabled only for a usable size. That Enabled state doubles as the
 * flag that a system exists, and the column count of StringGrid1 is the size the other methods
 * loop over. Writing and solving both start with validate(), so their later number reads ignore
 * the result. The grids are the only storage; nothing is cached between clicks.
 */
#include "geomsim/dialogs/calc/equation_solver.h"

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/calc/grid_setup.h"
#include "geomsim/numeric/matrix.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_edit;
using common::make_group;
using common::make_label;

namespace {

// The equations' grids: one fixed row of column names above the cells.
TStringGrid* make_grid(TWinControl* parent, const char* name, int left, int top, int width, int height, int cols,
                       int fixed_cols) {
  // Two rows are the heading and one blank line, which is what shows until a size is typed. Typing
  // is off here, and the constructor turns it on for the two input grids.
  return calc::make_grid(
      parent, name, left, top, width, height,
      {.cols = cols, .rows = 2, .fixed_cols = fixed_cols, .fixed_rows = 1, .col_width = 56, .editing = false});
}

// Columns count from 0 and names from 1, so column 0 is headed x1.
AnsiString variable_name(int j) { return "x" + IntToStr(j + 1); }

}  // namespace

TForm32::TForm32(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form32", "线性方程组", 640, 470);
  Caption = tr(0, "线性方程组");
  make_label(this, "方程组元数：", 8, 12);
  Edit1 = make_edit(this, "Edit1", 96, 8, 60);
  Label3 = make_label(this, "请在对应的参数下填写各方程的系数，没有的请填写0", 170, 12);
  Label3->Font->Color = clRed;
  Label3->FontChanged();
  StringGrid1 = make_grid(this, "StringGrid1", 8, 40, 420, 190, 1, 0);
  StringGrid1->Editing = true;
  Label2 = make_label(this, "=", 436, 120);
  Label2->Font->Height = -28;
  Label2->FontChanged();
  StringGrid2 = make_grid(this, "StringGrid2", 464, 40, 80, 190, 1, 0);
  StringGrid2->Editing = true;
  // No size has been typed yet, and validate() reads a disabled grid as exactly that.
  StringGrid1->Enabled = false;
  StringGrid2->Enabled = false;
  auto* result = make_group(this, "GroupBox1", "求解结果", 8, 238, 200, 224);
  StringGrid3 = make_grid(result, "StringGrid3", 8, 22, 184, 194, 2, 1);
  StringGrid3->Cells(0, 0) = tr(259, "变量");
  StringGrid3->Cells(1, 0) = tr(260, "值");
  auto* text = make_group(this, "GroupBox2", "方程组表达式", 216, 238, 328, 224);
  Memo1 = new TMemo(this);
  Memo1->Parent = text;
  Memo1->Name = "Memo1";
  Memo1->SetBounds(8, 22, 312, 194);
  Memo1->ScrollBars = ssVertical;
  Memo1->WordWrap = false;
  BitBtn2 = make_button(this, "BitBtn2", "生成方程组", 552, 40, 80);
  BitBtn1 = make_button(this, "BitBtn1", "求解", 552, 80, 80);
  BitBtn3 = make_button(this, "BitBtn3", "清空", 552, 120, 80);
  BitBtn4 = make_button(this, "BitBtn4", "关闭", 552, 434, 80);
  BitBtn4->Cancel = true;  // Esc closes the window as 关闭 does
  // Edit1Change reaches into all three grids, so it is attached once they exist.
  Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
}

// Runs at each change of the text, half-typed numbers included, so a bad size shows no message
// here; validate() reports it when a button is pressed. A refused size leaves the grids' shape and
// contents as they were.
void TForm32::Edit1Change(TObject*) {
  StringGrid1->Enabled = true;
  StringGrid2->Enabled = true;
  int count = 0;
  // n = 0 leaves no equation, so it counts as no size; so does one beyond
  // what a teacher would type in a grid.
  if (!calc::read_whole(Edit1->Text, count) || count <= 0 || count > MAX_VARIABLES) {
    StringGrid1->Enabled = false;
    StringGrid2->Enabled = false;
    return;
  }
  // One row more than the size makes room for the heading: a size of 3 gives 4 rows and 3 columns,
  // with the equations in rows 1 to 3.
  StringGrid1->RowCount = count + 1;
  // n() returns this count, so it must stay equal to the accepted size.
  StringGrid1->ColCount = count;
  for (int j = 0; j < count; ++j) StringGrid1->Cells(j, 0) = variable_name(j);
  StringGrid2->RowCount = count + 1;
  StringGrid2->Cells(0, 0) = tr(261, "右边值");
  StringGrid3->RowCount = count + 1;
  StringGrid3->Cells(0, 0) = tr(259, "变量");
  StringGrid3->Cells(1, 0) = tr(260, "值");
  for (int r = 1; r <= count; ++r) StringGrid3->Cells(0, r) = variable_name(r - 1);
}

// Stops at the first fault and makes the failing cell current, so the user can correct it at once.
// The left side is checked in full before the right side.
bool TForm32::validate() {
  if (!StringGrid1->Enabled) {
    ShowMessage(tr(262, "您还没有输入方程组的元数或者输入的不是数字！"));
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return false;
  }
  // Only a target for the reads; the callers read the cells again for their values.
  double v = 0.0;
  for (int r = 1; r <= n(); ++r)
    for (int c = 0; c < n(); ++c)
      if (!calc::read_real(StringGrid1->Cells(c, r), v)) {
        // Row 0 is the heading; columns count from 1.
        ShowMessage(tr(263, "填写方程中左边第") + IntToStr(r) + tr(264, "行第") + IntToStr(c + 1) +
                    tr(265, "列数据不是数字类型，不能形成方程组！"));
        StringGrid1->Col = c;
        StringGrid1->Row = r;
        return false;
      }
  for (int r = 1; r <= n(); ++r)
    if (!calc::read_real(StringGrid2->Cells(0, r), v)) {
      ShowMessage(tr(266, "填写方程中右边数据第") + IntToStr(r) + tr(267, "列数据不是数字类型，不能计算！"));
      StringGrid2->Col = 0;
      StringGrid2->Row = r;
      return false;
    }
  return true;
}

// Each equation is built from the cells' own text, not from the parsed numbers, so it shows what
// was typed. A row of 2, -3, 0 with 5 on the right becomes "2x1-3x2=5".
void TForm32::BitBtn2Click(TObject*) {
  // Cleared before the check, so a refused system leaves no earlier text standing.
  Memo1->Clear();
  if (!validate()) return;
  for (int r = 1; r <= n(); ++r) {
    AnsiString line;
    const AnsiString first = StringGrid1->Cells(0, r);
    if (first != "0") line = first + StringGrid1->Cells(0, 0).get();
    for (int j = 1; j < n(); ++j) {
      const AnsiString cell = StringGrid1->Cells(j, r);
      double v = 0.0;
      calc::read_real(cell, v);
      if (v == 0.0) continue;
      // A negative cell brings its own minus sign, and the first term of a line needs no plus.
      if (v < 0 || line.IsEmpty()) line += cell + StringGrid1->Cells(j, 0).get();
      else line += "+" + cell + StringGrid1->Cells(j, 0).get();
    }
    line += "=" + StringGrid2->Cells(0, r).get();
    Memo1->Lines->Add(line);
  }
}

// Flattens the coefficients row by row, n values for each equation, with the right-hand sides in
// the same row order. An empty answer from mat_solve means that there is no solution to show.
void TForm32::BitBtn1Click(TObject*) {
  if (!validate()) return;
  Values a, b;
  for (int r = 1; r <= n(); ++r) {
    for (int c = 0; c < n(); ++c) {
      double v = 0.0;
      calc::read_real(StringGrid1->Cells(c, r), v);
      a.push_back(v);
    }
    double v = 0.0;
    calc::read_real(StringGrid2->Cells(0, r), v);
    b.push_back(v);
  }
  const Values x = mat_solve(a, b);
  if (x.empty()) {
    for (int k = 1; k <= n(); ++k) StringGrid3->Cells(1, k) = AnsiString();  // no solution: none shown
    ShowMessage(tr(268, "该方程无解！"));
    return;
  }
  // Grid rows start at 1 below the heading while x starts at 0, so row 1 takes x[0].
  for (int k = 1; k <= n(); ++k) StringGrid3->Cells(1, k) = calc::short_number(x[std::size_t(k) - 1]);
  calc::fit_columns(StringGrid3);
}

// Empties cells one by one because calc::clear_grid would wipe the headings and the variable names
// too. The size and the written-out text stay.
void TForm32::BitBtn3Click(TObject*) {
  if (!StringGrid1->Enabled) return;
  for (int r = 1; r <= n(); ++r) {
    for (int c = 0; c < n(); ++c) StringGrid1->Cells(c, r) = AnsiString();
    StringGrid2->Cells(0, r) = AnsiString();
    StringGrid3->Cells(1, r) = AnsiString();
  }
}

// A modal window ends through its ModalResult; one shown without a modal loop has to be closed
// directly.
void TForm32::BitBtn4Click(TObject*) {
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

}  // namespace geomsim
