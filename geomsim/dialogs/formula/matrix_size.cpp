/*
 * Asks for the size of a matrix or determinant and writes its counts and elements into the formula
 * editor. The editor's brackets come first, with the caret between them; the size dialog then
 * inserts the counts, and either the fill-in grid inserts the cells or the dialog inserts numbered
 * placeholders. Each piece goes in at the caret the previous one left, so the order of the
 * insertions is the order of the text. Both windows are reused, so fields and grid are cleared
 * between uses.
 */
#include "geomsim/dialogs/formula/matrix_size.h"

#include <algorithm>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/calc/grid_setup.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_group;
using common::make_label;

namespace {

// ModalResult ends a modal showing but does not close a window opened with Show, which needs Close
// instead. The size dialog is opened both ways.
void close_form(TForm* f, TModalResult r) {
  if (f->IsModal()) f->ModalResult = r;
  else f->Close();
}

// No steps back and no selection: the caret stays behind the inserted text, still in front of the
// closing bracket, ready for the next piece.
void insert(Tformularymain& editor, const AnsiString& text) { editor.insert_template(text, 0, -1); }

}  // namespace

// ---- the fill-in grid

Tformulary_marrangform::Tformulary_marrangform(TComponent* owner, Tformularymain& editor)
    : TForm(owner), editor_(editor) {
  common::set_up_dialog(this, "formulary_marrangform", "矩阵和行列式的填写", 472, 345);
  Caption = tr(0, "矩阵和行列式的填写");
  GroupBox1 = make_group(this, "GroupBox1", tr(299, "生成矩阵:").c_str(), 10, 10, 300, 200);
  StringGrid1 = calc::make_grid(GroupBox1, "StringGrid1", 10, 18, 264, 104,
                                {.cols = 2, .rows = 2, .col_width = 66, .row_height = 26});
  BitBtn1 = make_button(this, "BitBtn1", "确定", 40, 230);
  BitBtn2 = make_button(this, "BitBtn2", "重填", 140, 230);
  BitBtn3 = make_button(this, "BitBtn3", "取消", 240, 230);
  BitBtn3->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  shape_grid(2, 2);
}

// Sizes the grid and fits the frame, the buttons and the window around it. Counts below 1 are
// raised to 1, so the grid keeps at least one cell.
void Tformulary_marrangform::shape_grid(int rows, int cols) {
  StringGrid1->RowCount = std::max(1, rows);
  StringGrid1->ColCount = std::max(1, cols);
  StringGrid1->DefaultRowHeight = 26;
  StringGrid1->DefaultColWidth = 66;
  // A little slack per cell for the grid lines.
  const int grid_w = StringGrid1->ColCount * 67 + 2, grid_h = StringGrid1->RowCount * 27 + 2;
  StringGrid1->SetBounds(10, 18, grid_w, grid_h);
  const int frame_w = grid_w + 20, frame_h = grid_h + 20 + 10;
  GroupBox1->SetBounds(10, 10, frame_w, frame_h);
  const int buttons_top = GroupBox1->Top + frame_h + 20;
  // The row of buttons needs about 300 pixels; a narrow frame widens the form instead.
  const int row_left = GroupBox1->Left + frame_w / 10;
  BitBtn1->SetBounds(row_left, buttons_top, 80, 28);
  BitBtn2->SetBounds(row_left + 95, buttons_top, 80, 28);
  BitBtn3->SetBounds(row_left + 190, buttons_top, 80, 28);
  // Two columns give a frame of 156 and a third button at 215; 156 is less than 275, so the window
  // becomes 315 wide. Four columns give a frame of 290 and a button at 229; 290 is not less than
  // 289, so the width is 290 + 70 = 360.
  const int width = frame_w < BitBtn3->Left + 60 ? BitBtn3->Left + 100 : frame_w + 70;
  ClientWidth = width;
  ClientHeight = frame_h + 100;
}

// Reads the cells row by row with ":" between neighbours and none at the end: rows 1, 2 and 3, 4
// give "1:2:3:4". An empty cell keeps its place, as in "1::3:4", so the number of separators
// always fits the grid.
AnsiString Tformulary_marrangform::joined_cells() const {
  AnsiString out;
  for (int r = 0; r < StringGrid1->RowCount; ++r) {
    for (int c = 0; c < StringGrid1->ColCount; ++c) {
      out += StringGrid1->Cells(c, r);
      if (c + 1 < StringGrid1->ColCount) out += ":";
    }
    if (r + 1 < StringGrid1->RowCount) out += ":";
  }
  return out;
}

void Tformulary_marrangform::BitBtn1Click(TObject*) {
  // The counts are already in the input, so a 2 x 2 matrix now reads "matrix(2;2;1:2:3:4)".
  insert(editor_, joined_cells());
  close_form(this, mrOk);
}

void Tformulary_marrangform::BitBtn2Click(TObject*) { calc::clear_grid(StringGrid1); }

void Tformulary_marrangform::BitBtn3Click(TObject*) {
  calc::clear_grid(StringGrid1);
  if (IsModal()) ModalResult = mrCancel;
}

// ---- the size dialog

Tformulary_dimension::Tformulary_dimension(TComponent* owner, Tformularymain& editor, Tformulary_marrangform& fill)
    : TForm(owner), editor_(editor), fill_(fill) {
  // Announces itself to the editor, whose matrix keys use the dialog through this pointer. A
  // dialog made later takes the place over.
  editor_.size_dialog = this;
  common::set_up_dialog(this, "formulary_dimension", "维数", 259, 181);
  Caption = tr(0, "维数");
  GroupBox2 = make_group(this, "GroupBox2", tr(0, "输入方式").c_str(), 8, 6, 243, 52);
  RadioButton1 = common::make_radio(GroupBox2, "RadioButton1", "简单矩阵", 10, 20, 110);
  RadioButton2 = common::make_radio(GroupBox2, "RadioButton2", "复杂矩阵", 126, 20, 110);
  RadioButton1->Checked = true;
  GroupBox1 = make_group(this, "GroupBox1", tr(219, "创建矩阵").c_str(), 8, 64, 243, 72);
  common::make_label(GroupBox1, "行数:", 10, 22);
  Edit1 = common::make_edit(GroupBox1, "Edit1", 50, 18, 60);
  common::make_label(GroupBox1, "列数:", 124, 22);
  Edit2 = common::make_edit(GroupBox1, "Edit2", 164, 18, 60);
  BitBtn1 = make_button(this, "BitBtn1", "确定", 40, 146);
  BitBtn2 = make_button(this, "BitBtn2", "取消", 140, 146);
  BitBtn2->Cancel = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
}

Tformulary_dimension::~Tformulary_dimension() {
  // Clears the pointer only while it still names this dialog, so a successor stays registered. The
  // editor must outlive the dialog, as it is read here.
  if (editor_.size_dialog == this) editor_.size_dialog = nullptr;
}

void Tformulary_dimension::set_request(bool for_determinant) {
  // BitBtn1Click reads this flag for the square check and the grid's caption, so the request has
  // to be set before the dialog is shown.
  determinant = for_determinant;
  if (determinant) {
    GroupBox1->Caption = tr(222, "创建行列式");
    RadioButton1->Caption = tr(223, "简单行列式");
    RadioButton2->Caption = tr(224, "复杂行列式");
  } else {
    GroupBox1->Caption = tr(219, "创建矩阵");
    RadioButton1->Caption = tr(220, "简单矩阵");
    RadioButton2->Caption = tr(221, "复杂矩阵");
  }
}

bool Tformulary_dimension::is_digit_text(const AnsiString& text) {
  // Shows the message itself, so callers just return. An empty text passes, which is why
  // BitBtn1Click tests for that beforehand.
  for (char ch : text.str()) {
    if (ch < '0' || ch > '9') {
      ShowMessage(tr(296, "输入有误"));
      return false;
    }
  }
  return true;
}

void Tformulary_dimension::done() { close_form(this, mrOk); }

void Tformulary_dimension::BitBtn1Click(TObject*) {
  const AnsiString rows_text = Edit1->Text().Trim(), cols_text = Edit2->Text().Trim();
  if (Edit1->Text().IsEmpty() || Edit2->Text().IsEmpty()) {
    ShowMessage(tr(297, "请输入您想创建对象的维数!!!"));
    return;
  }
  if (!is_digit_text(Edit1->Text()) || !is_digit_text(Edit2->Text())) return;
  // All digits, but a count beyond the grid's reach (ten digits would not
  // even fit a number) is refused the same way.
  const auto bounded = [](const AnsiString& t, int& n) {
    const std::string s = t.str();
    // Leading zeros do not count: "007" is 7 and "00" is 0, while "123" is refused for its three
    // digits. stoi therefore sees two digits at most and cannot overflow.
    std::size_t i = s.find_first_not_of('0');
    if (i != std::string::npos && s.size() - i > 2) return false;
    n = i == std::string::npos ? 0 : std::stoi(s.substr(i));
    return n <= MATRIX_SIDE_MAX;
  };
  int rows = 0, cols = 0;
  if (!bounded(rows_text, rows) || !bounded(cols_text, cols)) {
    ShowMessage(tr(296, "输入有误"));
    return;
  }
  fill_.GroupBox1->Caption = determinant ? tr(300, "生成行列式") : tr(299, "生成矩阵:");
  if (determinant && rows_text != cols_text) {
    ShowMessage(tr(302, "行列式的行和列的数目不等！"));
    return;
  }
  if (!RadioButton1->Checked && !RadioButton2->Checked) {
    ShowMessage(tr(303, "你选择要输入的方式！"));
    return;
  }
  // The expression language separates the counts and the elements with ";"
  // and the elements from each other with ":".
  insert(editor_, rows_text + ";" + cols_text + ";");
  // With counts 2 and 2 the input now reads "matrix(2;2;)", the caret in front of the closing
  // bracket, where either way of filling in continues.
  if (RadioButton1->Checked) {
    // The grid is shaped before it is cleared, so the clearing covers the cells of the new size as
    // well.
    fill_.shape_grid(rows, cols);
    calc::clear_grid(fill_.StringGrid1);
    // Returns after the grid has closed; its OK has inserted the cells by then, and the size
    // dialog can close in turn.
    fill_.ShowModal();
    Edit1->Text = "";
    Edit2->Text = "";
    done();
    return;
  }
  AnsiString elements;
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= cols; ++j) {
      // Each placeholder carries its row and column: 2 x 2 gives "X_ _11:X_ _12:X_ _21:X_ _22".
      // The first test below joins the elements of a row, the second joins the rows.
      elements += "X_ _" + IntToStr(i) + IntToStr(j);
      if (j < cols) elements += ":";
    }
    if (i < rows) elements += ":";
  }
  if (!elements.IsEmpty()) insert(editor_, elements);
  done();
  calc::clear_grid(fill_.StringGrid1);
  editor_.BringToFront();
}

void Tformulary_dimension::BitBtn2Click(TObject*) {
  // Empties the counts for the next use. Brackets inserted before the dialog opened stay in the
  // input.
  Edit1->Text = "";
  Edit2->Text = "";
  close_form(this, mrCancel);
}

void matrix_key(Tformularymain& editor, Tformulary_dimension& size, bool determinant) {
  // The order matters: the request sets the captions the user sees, and the brackets must be in
  // the input, caret between them, before the modal dialog runs and inserts there.
  size.set_request(determinant);
  editor.insert_template(determinant ? "range()" : "matrix()", 1, -1);
  size.ShowModal();
}

}  // namespace geomsim
