/*
 * Calculates with one or two matrices typed into grids and shows the result in a third grid, or in
 * a message for the determinant. The chosen operation is kept in mode, which set_mode changes
 * together with the captions, the shape hint and the enabled state of matrix B. The size edits
 * reshape the input grids as they change. A calculation then checks the shapes, reads the cells,
 * sizes the result grid and fills it. A result can be copied back into A or B, which allows chains
 * of operations.
 */
#include "geomsim/dialogs/calc/matrix_calculator.h"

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
using common::make_radio;

namespace {

// A matrix grid: 3 x 3 cells to type into, no fixed rows or columns.
TStringGrid* make_grid(TWinControl* parent, const char* name, int left, int top, int width, int height) {
  return calc::make_grid(parent, name, left, top, width, height, calc::GridShape{});
}

// Reads a grid row by row into `out`; false (and the message, the failing
// cell made current) when a cell is no number.
bool read_grid(TStringGrid* g, const char* first_id_text, int first_id, Values& out) {
  // Values are appended row by row, so cell (r, c) ends up at r * ColCount + c. After a failure,
  // out holds just the cells before the bad one, and the caller must drop it.
  out.clear();
  for (int r = 0; r < g->RowCount; ++r)
    for (int c = 0; c < g->ColCount; ++c) {
      double v = 0.0;
      if (!calc::read_real(g->Cells(c, r), v)) {
        // Cells count from 1, as the teacher counts them.
        ShowMessage(tr(first_id, first_id_text) + IntToStr(r + 1) + tr(253, "行第") + IntToStr(c + 1) +
                    tr(254, "列数据不是数字类型，不能计算！"));
        g->Col = c;
        g->Row = r;
        return false;
      }
      out.push_back(v);
    }
  return true;
}

}  // namespace

TForm31::TForm31(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form31", "矩阵运算", 720, 440);
  Caption = tr(0, "矩阵运算");
  auto* ops = make_group(this, "GroupBox1", "运算", 8, 6, 704, 48);
  RadioButton1 = make_radio(ops, "RadioButton1", "加法", 12, 20, 70);
  RadioButton2 = make_radio(ops, "RadioButton2", "减法", 92, 20, 70);
  RadioButton3 = make_radio(ops, "RadioButton3", "乘法", 172, 20, 70);
  RadioButton4 = make_radio(ops, "RadioButton4", "逆", 252, 20, 60);
  RadioButton5 = make_radio(ops, "RadioButton5", "转置", 322, 20, 70);
  RadioButton6 = make_radio(ops, "RadioButton6", "值", 402, 20, 60);
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
  RadioButton4->OnClick = [this](TObject* s) { RadioButton4Click(s); };
  RadioButton5->OnClick = [this](TObject* s) { RadioButton5Click(s); };
  RadioButton6->OnClick = [this](TObject* s) { RadioButton6Click(s); };
  Label5 = make_label(this, "", 8, 60);
  Label5->Font->Color = clRed;
  Label5->FontChanged();

  GroupBox2 = make_group(this, "GroupBox2", "矩阵A", 8, 82, 228, 270);
  make_label(GroupBox2, "行数：", 8, 26);
  Edit1 = make_edit(GroupBox2, "Edit1", 52, 22, 50);
  make_label(GroupBox2, "列数：", 116, 26);
  Edit3 = make_edit(GroupBox2, "Edit3", 160, 22, 50);
  StringGrid1 = make_grid(GroupBox2, "StringGrid1", 8, 54, 212, 206);

  GroupBox3 = make_group(this, "GroupBox3", "矩阵B", 244, 82, 228, 270);
  make_label(GroupBox3, "行数：", 8, 26);
  Edit2 = make_edit(GroupBox3, "Edit2", 52, 22, 50);
  make_label(GroupBox3, "列数：", 116, 26);
  Edit4 = make_edit(GroupBox3, "Edit4", 160, 22, 50);
  StringGrid2 = make_grid(GroupBox3, "StringGrid2", 8, 54, 212, 206);

  GroupBox4 = make_group(this, "GroupBox4", "矩阵A+B", 480, 82, 232, 270);
  StringGrid3 = make_grid(GroupBox4, "StringGrid3", 8, 54, 216, 206);
  // The shared shape allows typing, which a result must not.
  StringGrid3->Editing = false;

  // Set before the change handlers are attached, so no resize runs; 3 matches the size the grids
  // are made with.
  for (TEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->Text = "3";
  Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
  Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
  Edit3->OnChange = [this](TObject* s) { Edit3Change(s); };
  Edit4->OnChange = [this](TObject* s) { Edit4Change(s); };

  BitBtn1 = make_button(this, "BitBtn1", "计算", 8, 362, 90);
  BitBtn2 = make_button(this, "BitBtn2", "清空矩阵A", 104, 362, 100);
  BitBtn3 = make_button(this, "BitBtn3", "清空矩阵B", 210, 362, 100);
  BitBtn4 = make_button(this, "BitBtn4", "清空结果矩阵", 316, 362, 110);
  BitBtn5 = make_button(this, "BitBtn5", "清空所有矩阵", 432, 362, 110);
  BitBtn6 = make_button(this, "BitBtn6", "上传结果矩阵数据到矩阵A", 8, 400, 200);
  BitBtn7 = make_button(this, "BitBtn7", "上传结果矩阵数据到矩阵B", 214, 400, 200);
  BitBtn8 = make_button(this, "BitBtn8", "关闭", 632, 400, 80);
  BitBtn8->Cancel = true;  // Esc closes the window as 关闭 does
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
  BitBtn6->OnClick = [this](TObject* s) { BitBtn6Click(s); };
  BitBtn7->OnClick = [this](TObject* s) { BitBtn7Click(s); };
  BitBtn8->OnClick = [this](TObject* s) { BitBtn8Click(s); };

  RadioButton1->Checked = true;
  // Called directly as well, so that captions and hint are filled whether or not checking the
  // button ran its click handler.
  set_mode(ADD);
}

// The one place where the operation changes. It keeps the checked radio button, the captions and
// the state of matrix B in step with mode.
void TForm31::set_mode(Mode m) {
  mode = m;
  struct Row {
    int caption_id;
    const char* caption;
    bool b;
    int hint_id;
    const char* hint;
  };
  // Indexed by Mode, so the rows must keep the order of its enumerators, as must the buttons array
  // below. A new operation needs an entry in both.
  static const Row rows[] = {
      {238, "矩阵A+B", true, 239, "矩阵A和矩阵B的行数和列数必须相等"},
      {240, "矩阵A-B", true, 239, "矩阵A和矩阵B的行数和列数必须相等"},
      {241, "矩阵AB", true, 242, "矩阵A列数和矩阵B的行数必须相等"},
      {243, "矩阵A的逆", false, 244, "矩阵A列数和行数必须相等"},
      {245, "矩阵A的转置", false, 0, ""},
      {258, "矩阵A的值", false, 244, "矩阵A列数和行数必须相等"},
  };
  const Row& r = rows[m];
  GroupBox4->Caption = tr(r.caption_id, r.caption);
  // More than appearance: BitBtn1Click reads matrix B only while this box is enabled.
  GroupBox3->Enabled = r.b;
  // An id of 0 marks an operation without a shape rule; transposing takes any shape.
  Label5->Caption = r.hint_id ? tr(r.hint_id, r.hint) : AnsiString();
  TRadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
  // When a click led here the button is already checked, and setting it again could run its
  // handler once more.
  if (!buttons[m]->Checked) buttons[m]->Checked = true;
}

// Applies one size edit to its grid, as a row or a column count according to the flag. A refused
// number leaves the grid at its last good size, so the edit and the grid can differ until the text
// is corrected; calculations go by the grid.
void TForm31::size_changed(TEdit* edit, TStringGrid* grid, bool rows) {
  int n = 0;
  if (!calc::read_whole(edit->Text, n)) return;  // retyping: wait for a number
  if (n <= 0) {
    ShowMessage(rows ? tr(246, "矩阵行数不能是小于零的整数。") : tr(247, "矩阵列数不能是小于零的整数。"));
    if (edit->CanFocus()) edit->SetFocus();
    return;
  }
  if (n > MAX_SIDE) {
    ShowMessage(tr(0, "矩阵的行数和列数不能大于30。"));
    if (edit->CanFocus()) edit->SetFocus();
    return;
  }
  if (rows) grid->RowCount = n;
  else grid->ColCount = n;
}

// Works in stages, each of which may stop the run: shapes, then cells, then the operation itself.
// A failed shape or cell check leaves the previous result on show, since the result grid is
// touched only after both.
void TForm31::BitBtn1Click(TObject*) {
  const int ra = StringGrid1->RowCount, ca = StringGrid1->ColCount;
  const int rb = StringGrid2->RowCount, cb = StringGrid2->ColCount;
  switch (mode) {
    case ADD:
    case SUB:
      if (ra != rb) {
        ShowMessage(tr(248, "矩阵A和矩阵B的行数不相等，不能相加减！"));
        return;
      }
      if (ca != cb) {
        ShowMessage(tr(249, "矩阵A和矩阵B的列数不相等，不能相加减！"));
        return;
      }
      break;
    // Only the inner sizes must agree: a 2 x 3 matrix times a 3 x 4 one is allowed and gives 2 x
    // 4.
    case MUL:
      if (ca != rb) {
        ShowMessage(tr(250, "矩阵A的列数和矩阵B的行数不相等，不能相乘！"));
        return;
      }
      break;
    case INVERSE:
    case VALUE:
      if (ra != ca) {
        ShowMessage(tr(251, "矩阵A行数和矩阵A的列数不相等，不能进行求逆运算！"));
        return;
      }
      break;
    case TRANSPOSE: break;
  }
  Values a, b;
  if (!read_grid(StringGrid1, "矩阵A第", 252, a)) return;
  // For the inverse, the transpose and the determinant, b stays empty and a bad cell in matrix B
  // does not matter.
  if (GroupBox3->Enabled && !read_grid(StringGrid2, "矩阵B第", 255, b)) return;
  Values out;
  // The result grid gets its shape before the cells are written, because the copying loop below
  // takes its bounds and row length from that grid.
  switch (mode) {
    case ADD:
      StringGrid3->RowCount = ra;
      StringGrid3->ColCount = ca;
      out = mat_add(ra, ca, a, rb, cb, b);
      break;
    case SUB:
      StringGrid3->RowCount = ra;
      StringGrid3->ColCount = ca;
      out = mat_sub(ra, ca, a, rb, cb, b);
      break;
    case MUL:
      StringGrid3->RowCount = ra;
      StringGrid3->ColCount = cb;
      out = mat_mul(ra, ca, a, rb, cb, b);
      break;
    case INVERSE:
      StringGrid3->RowCount = ra;
      StringGrid3->ColCount = ca;
      out = mat_inverse(ra, ca, a);
      if (out.empty()) {
        clear_grid(StringGrid3);  // the box stands over no earlier inverse
        ShowMessage(tr(256, "该矩阵没有逆矩阵！"));
      }
      break;
    // Rows and columns change places: a 2 x 3 matrix gives a 3 x 2 result.
    case TRANSPOSE:
      StringGrid3->RowCount = ca;
      StringGrid3->ColCount = ra;
      out = mat_transpose(ra, ca, a);
      break;
    case VALUE:
      // The value is answered in its box; no old result stays beside it.
      clear_grid(StringGrid3);
      // The answer is a single number, so this case leaves before the code that fills the grid.
      ShowMessage(tr(257, "矩阵A的值|A|=") + calc::short_number(mat_determinant(a)));
      return;
  }
  if (out.empty()) {
    clear_grid(StringGrid3);  // no result: none shown
    return;
  }
  // The results lie row by row. With 3 columns, row 1 and column 2 come from out[1 * 3 + 2], the
  // sixth value.
  const int cols = StringGrid3->ColCount;
  for (int i = 0; i < StringGrid3->RowCount; ++i)
    for (int j = 0; j < cols; ++j) StringGrid3->Cells(j, i) = calc::short_number(out[std::size_t(i) * cols + j]);
  calc::fit_columns(StringGrid3);
}

// Only the texts go; sizes and the chosen operation stay.
void TForm31::BitBtn5Click(TObject*) {
  clear_grid(StringGrid1);
  clear_grid(StringGrid2);
  clear_grid(StringGrid3);
}

// Forwards to the shared helper, so the class header can use it in its click handlers without
// including grid_setup.h.
void TForm31::clear_grid(TStringGrid* g) { calc::clear_grid(g); }

// Copies the result into A or B, together with its size. The source is the displayed text, so a
// following calculation starts from the numbers as short_number wrote them, not from the full
// values. Result sizes come from the input grids, whose edits stop at MAX_SIDE, so the change
// handlers accept them.
void TForm31::upload(TEdit* rows, TEdit* cols, TStringGrid* target) {
  rows->Text = IntToStr(StringGrid3->RowCount);
  cols->Text = IntToStr(StringGrid3->ColCount);
  // The edits resize the grid through their change handling; a text equal to
  // the old one runs none, so the sizes are set here as well.
  target->RowCount = StringGrid3->RowCount;
  target->ColCount = StringGrid3->ColCount;
  // Runs after the resizing, when every result cell has a place in the target.
  for (int r = 0; r < StringGrid3->RowCount; ++r)
    for (int c = 0; c < StringGrid3->ColCount; ++c) target->Cells(c, r) = StringGrid3->Cells(c, r).get();
}

// Sets the modal result when a modal loop is waiting for one, and closes the window otherwise.
void TForm31::BitBtn8Click(TObject*) {
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

}  // namespace geomsim
