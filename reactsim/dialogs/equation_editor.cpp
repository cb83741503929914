/*
 * Builds the equation editor dialog and works directly on the world's equation table, w_.fcs. list
 * or search fills the upper grid, whose third column carries the table position through which
 * selecting, copying, changing and deleting find their record. Selecting a row loads the record
 * into the detail panes. Adding and changing go the other way, through check_panes, find_chong_fu
 * and fill_from_panes, and then rebuild the list. The panes also hold the query of a search, so
 * follow_selection is switched off while results are filled in.
 */
#include "reactsim/dialogs/equation_editor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/grid_row_select.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/db/databases.h"
#include "reactsim/dialogs/reagent_editor.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/model/lookups.h"
#include "reactsim/model/world.h"

namespace reactsim {

using common::make_button;
using common::make_edit;
using common::make_label;

namespace {

// Data rows of both detail grids, below the heading in row 0. Loops over the panes run
// 1..DETAIL_ROWS, so a side shows and accepts at most ten terms.
constexpr int DETAIL_ROWS = 10;

void say(int id, const char* def) { ShowMessage(Translate(id, def)); }
// Only IDOK counts as consent; on another answer the callers return before they touch the table.
bool confirm(int id, const char* def) {
  return ShowMessageBox(Translate(id, def), Translate(23, "提示"), MB_OKCANCEL) == IDOK;
}

// The form owns the grid and frees it; the parent only hosts it. With one fixed row, row 0 is the
// heading and data starts at row 1, which the row arithmetic in the other methods relies on.
TStringGrid* make_grid(TForm* form, TWinControl* parent, const char* name, int cols, int left, int top, int width,
                       int height) {
  auto* g = new TStringGrid(form);
  g->Name = name;
  g->Parent = parent;
  g->SetBounds(left, top, width, height);
  g->ColCount = cols;
  g->FixedCols = 0;
  g->FixedRows = 1;
  g->DefaultRowHeight = 20;
  return g;
}

}  // namespace

TForm_fcs_edit::TForm_fcs_edit(TComponent* owner, World& w) : TForm(owner), w_(w) {
  common::set_up_dialog(this, "Form_fcs_edit", "方程式编辑器", 780, 560);
  StringGrid1 = make_grid(this, this, "StringGrid1", 3, 8, 8, 560, 260);
  StringGrid1->SetColWidths(0, 40);
  StringGrid1->SetColWidths(1, 470);
  StringGrid1->SetColWidths(2, 30);
  SetGridRowSelect(*StringGrid1, true);  // the list selects whole rows
  StringGrid1->OnSelectCell = [this](TObject*, int, int row, bool&) { StringGrid1SelectCell(row); };
  StringGrid1->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) { StringGrid1MouseUp(b, x, y); };

  make_label(this, "反应物：", 8, 278);
  StringGrid2 = make_grid(this, this, "StringGrid2", 2, 8, 296, 220, 224);
  make_label(this, "生成物：", 236, 278);
  StringGrid3 = make_grid(this, this, "StringGrid3", 2, 236, 296, 220, 224);
  for (TStringGrid* g : {StringGrid2, StringGrid3}) {
    g->RowCount = DETAIL_ROWS + 1;
    g->SetColWidths(0, 64);
    g->SetColWidths(1, 140);
    g->Editing = true;
  }
  make_label(this, "方程式参数：", 464, 278);
  Edit1 = common::make_field(this, "反应条件：", "Edit1", "", 464, 298, 84, 120).edit;
  Edit2 = common::make_field(this, "反应速度：", "Edit2", "", 464, 328, 84, 120).edit;
  // The heat field is created but hidden. It still takes part in the round trip: selecting a row
  // writes the record's heat here and fill_from_panes reads it back, so changing an equation does
  // not reset its heat to 0.
  const common::FieldRow heat = common::make_field(this, "反应热：", "Edit3", "", 464, 520, 84, 120);
  Edit3 = heat.edit;
  heat.SetVisible(false);
  make_label(this, "平衡方式：", 464, 362);
  ComboBox1 = common::make_combo(this, "ComboBox1", 548, 358, 120);
  Edit5 = common::make_field(this, "平衡常数：", "Edit5", "", 464, 388, 84, 120).edit;
  make_label(this, "方程式类型：", 464, 422);
  ComboBox2 = common::make_combo(this, "ComboBox2", 548, 418, 120);

  struct ButtonRow {
    TButton** button;
    const char* name;
    const char* caption;
    void (TForm_fcs_edit::*handler)(TObject*);
    int left, top, width;
  };
  // Each entry gives the address of the member that receives the button and the member function
  // its click runs. The loop below needs both, so a button is added by adding an entry.
  const ButtonRow rows[] = {
      {&BitBtn9, "BitBtn9", "显示所有方程式", &TForm_fcs_edit::BitBtn9Click, 576, 8, 196},
      {&BitBtn13, "BitBtn13", "显示所有离子反应方程式", &TForm_fcs_edit::BitBtn13Click, 576, 40, 196},
      {&BitBtn14, "BitBtn14", "显示所有可逆反应方程式", &TForm_fcs_edit::BitBtn14Click, 576, 72, 196},
      {&BitBtn10, "BitBtn10", "根据反应物查询", &TForm_fcs_edit::BitBtn10Click, 576, 112, 196},
      {&BitBtn11, "BitBtn11", "根据生成物查询", &TForm_fcs_edit::BitBtn11Click, 576, 144, 196},
      {&BitBtn12, "BitBtn12", "根据反应物与生成物查询", &TForm_fcs_edit::BitBtn12Click, 576, 176, 196},
      {&BitBtn7, "BitBtn7", "打开药品编辑器", &TForm_fcs_edit::BitBtn7Click, 576, 216, 196},
      {&Button1, "Button1", "复制方程式", &TForm_fcs_edit::N1Click, 576, 248, 196},
      {&BitBtn4, "BitBtn4", "添加", &TForm_fcs_edit::BitBtn4Click, 464, 456, 72},
      {&BitBtn6, "BitBtn6", "删除", &TForm_fcs_edit::BitBtn6Click, 540, 456, 72},
      {&BitBtn5, "BitBtn5", "修改", &TForm_fcs_edit::BitBtn5Click, 616, 456, 72},
      {&BitBtn8, "BitBtn8", "按字母排序", &TForm_fcs_edit::BitBtn8Click, 692, 456, 80},
      {&BitBtn1, "BitBtn1", "保存", &TForm_fcs_edit::BitBtn1Click, 540, 520, 72},
      {&BitBtn3, "BitBtn3", "确定", &TForm_fcs_edit::BitBtn3Click, 616, 520, 72},
      {&BitBtn2, "BitBtn2", "取消", &TForm_fcs_edit::BitBtn2Click, 692, 520, 80},
  };
  for (const ButtonRow& b : rows) {
    *b.button = make_button(this, b.name, b.caption, b.left, b.top, b.width, 28);
    // The handler is copied because b refers into the local array, which is gone once the
    // constructor returns, while the click closure lives on with the button.
    auto handler = b.handler;
    (*b.button)->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
  }
  BitBtn2->Cancel = true;
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  N1 = NewItem(PopupMenu1->Items, "复制方程式", {}, 0, "N1");
  N1->OnClick = [this](TObject* s) { N1Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

AnsiString TForm_fcs_edit::db_path() const { return w_.program_folder + "/res/allfcs.txt"; }

// Rebuilds the list from the table, keeping only the equations that pass the filter, in table
// order. The mode is remembered so that later rebuilds can repeat it. The filter compares the
// stored Chinese words, not their translations.
void TForm_fcs_edit::list(int mode) {
  list_mode = mode;
  TStringGrid* g = StringGrid1;
  std::vector<int> shown;
  for (int i = 0; i < w_.fcs_count; ++i) {
    const FANGCHENGSHI& e = w_.fcs[static_cast<std::size_t>(i)];
    if (mode == 1 && e.fcs_type != "离子") continue;
    if (mode == 2 && e.mode != "可逆") continue;
    shown.push_back(i);
  }
  // One data row stays even when nothing matches. Its cells are cleared first, so an empty result
  // leaves a blank position, which selected_position reports as -1.
  g->RowCount = std::max(static_cast<int>(shown.size()) + 1, 2);
  for (int c = 0; c < 3; ++c) g->Cells(c, 1) = AnsiString();
  g->Cells(0, 0) = Translate(95, "序号");
  g->Cells(1, 0) = Translate(99, "化学方程式");
  for (std::size_t r = 0; r < shown.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    g->Cells(0, row) = AnsiString(row);
    g->Cells(1, row) = equation_grid_text(w_, w_.fcs[static_cast<std::size_t>(shown[r])]);
    // The position differs from the running number once a filter is on: if positions 0, 3 and 7
    // pass, row 2 shows number 2 but stores 3.
    g->Cells(2, row) = AnsiString(shown[r]);
  }
}

void TForm_fcs_edit::FormShow(TObject*) {
  // db_path is built from this folder, so it has to be set before a save.
  if (w_.program_folder.IsEmpty()) w_.program_folder = ProgramFolder();
  // Must be 1 before select_row(1) below, or StringGrid1SelectCell would return at once and leave
  // the panes unfilled.
  follow_selection = 1;
  list(0);
  StringGrid2->Cells(0, 0) = Translate(170, "反应系数");
  StringGrid2->Cells(1, 0) = Translate(171, "反应物");
  StringGrid3->Cells(0, 0) = Translate(170, "反应系数");
  StringGrid3->Cells(1, 0) = Translate(172, "生成物");
  // The order of the items matters: elsewhere the mode and type are set and read by index, so the
  // captions can be translated freely while the records keep the Chinese words.
  ComboBox1->Items->Clear();
  ComboBox1->Items->Add(Translate(122, "单向"));
  ComboBox1->Items->Add(Translate(123, "可逆"));
  ComboBox1->ItemIndex = 0;
  ComboBox2->Items->Clear();
  ComboBox2->Items->Add(Translate(124, "普通"));
  ComboBox2->Items->Add(Translate(125, "离子"));
  ComboBox2->Items->Add(Translate(126, "扩展"));
  ComboBox2->ItemIndex = 0;
  // Comes after the combo boxes are filled, because showing the equation sets their ItemIndex.
  select_row(1);
  StringGrid2->Col = 1;
  StringGrid3->Col = 1;
}

// Clamping lets callers pass a row that may no longer exist after a rebuild: row 9 with a RowCount
// of 6 becomes 5. The panes are filled by a direct call, so this does not depend on the grid
// raising its event when the row stays the same.
void TForm_fcs_edit::select_row(int row) {
  row = std::clamp(row, 1, StringGrid1->RowCount - 1);
  StringGrid1->Row = row;
  StringGrid1SelectCell(row);
}

// Gives the table index of the selected row, or -1 when the cell is blank, not a number or outside
// the table. Callers must test for -1 before indexing w_.fcs.
int TForm_fcs_edit::selected_position() const {
  int pos = -1;
  const AnsiString cell = StringGrid1->Cells(2, StringGrid1->Row);
  if (cell.IsEmpty() || !TryStrToInt(cell, pos) || pos < 0 || pos >= w_.fcs_count) return -1;
  return pos;
}

// Clears the panes first, so a shorter equation leaves no terms of the previous one behind and a
// blank row shows empty fields. The combo boxes are not cleared and keep their last choice in that
// case.
void TForm_fcs_edit::StringGrid1SelectCell(int row) {
  if (follow_selection != 1) return;
  for (TStringGrid* g : {StringGrid2, StringGrid3})
    for (int r = 1; r <= DETAIL_ROWS; ++r) g->Cells(0, r) = g->Cells(1, r) = AnsiString();
  for (TEdit* e : {Edit1, Edit2, Edit3, Edit5}) e->Text = "";
  // With an empty table the one blank row is row 1, which is greater than the count 0, so nothing
  // is looked up.
  if (row > w_.fcs_count || StringGrid1->RowCount < 2) return;
  const AnsiString cell = StringGrid1->Cells(2, row);
  int pos = -1;
  if (cell.IsEmpty() || !TryStrToInt(cell, pos) || pos < 0 || pos >= w_.fcs_count) return;
  const FANGCHENGSHI& e = w_.fcs[static_cast<std::size_t>(pos)];
  DialogPort& d = *w_.ports.dialogs;
  // Names and conditions are converted to the display language here; fill_from_panes converts them
  // back before storing.
  for (int i = 0; i < e.reactant_count && i < DETAIL_ROWS; ++i) {
    StringGrid2->Cells(0, i + 1) = AnsiString(e.reactant_coef[i]);
    StringGrid2->Cells(1, i + 1) = d.yp_name_to_lang(e.reactants[i]);
  }
  for (int i = 0; i < e.product_count && i < DETAIL_ROWS; ++i) {
    StringGrid3->Cells(0, i + 1) = AnsiString(e.product_coef[i]);
    StringGrid3->Cells(1, i + 1) = d.yp_name_to_lang(e.products[i]);
  }
  Edit1->Text = d.condition_to_lang(e.condition);
  Edit2->Text = FloatToStr(e.rate);
  Edit3->Text = FloatToStr(e.heat);
  Edit5->Text = FloatToStr(e.k);
  if (e.mode == "单向") ComboBox1->ItemIndex = 0;
  if (e.mode == "可逆") ComboBox1->ItemIndex = 1;
  if (e.fcs_type == "普通") ComboBox2->ItemIndex = 0;
  if (e.fcs_type == "离子") ComboBox2->ItemIndex = 1;
  if (e.fcs_type == "扩展") ComboBox2->ItemIndex = 2;
}

// The menu is opened at screen coordinates, so the point inside the grid is converted first.
void TForm_fcs_edit::StringGrid1MouseUp(TMouseButton button, int x, int y) {
  Caption = AnsiString(StringGrid1->Row);
  if (button != mbRight) return;
  const TPoint at = StringGrid1->ClientToScreen(TPoint{x, y});
  PopupMenu1->Popup(at.x, at.y);
}

void TForm_fcs_edit::N1Click(TObject*) {
  const int pos = selected_position();
  if (pos < 0) return;
  Clipboard()->AsText = equation_copy_text(w_.fcs[static_cast<std::size_t>(pos)]);
}

void TForm_fcs_edit::BitBtn9Click(TObject*) {
  list(0);
  StringGrid1SelectCell(StringGrid1->Row);
}
void TForm_fcs_edit::BitBtn13Click(TObject*) { list(1); }
void TForm_fcs_edit::BitBtn14Click(TObject*) { list(2); }

// The grid cells hold display names, so the stored names are converted before the comparison.
// Adding passes -1, which leaves no equation out; changing passes the equation's own position,
// since it would otherwise often match itself.
int TForm_fcs_edit::find_chong_fu(int skip) const {
  DialogPort& d = *w_.ports.dialogs;
  // Equation i with R reactants and P products is repeated when its names
  // meet the grid rows 1..R and 1..P R and P times; coefficients and order
  // play no part, rows below are not looked at.
  for (int i = 0; i < w_.fcs_count; ++i) {
    if (i == skip) continue;
    const FANGCHENGSHI& e = w_.fcs[static_cast<std::size_t>(i)];
    const int R = std::min(e.reactant_count, DETAIL_ROWS), P = std::min(e.product_count, DETAIL_ROWS);
    int reactants = 0, products = 0;
    for (int n = 0; n < R; ++n)
      for (int r = 1; r <= R; ++r)
        if (StringGrid2->Cells(1, r) == d.yp_name_to_lang(e.reactants[n])) ++reactants;
    for (int n = 0; n < P; ++n)
      for (int r = 1; r <= P; ++r)
        if (StringGrid3->Cells(1, r) == d.yp_name_to_lang(e.products[n])) ++products;
    // Order is ignored because each name is tried against each row: stored A, B against typed B, A
    // meets at row 2 and then row 1, giving 2 matches for R = 2.
    if (reactants == R && products == P) return i;
  }
  return -1;
}

namespace {

// Whether every queried name (rows 1.. up to the first with an empty
// coefficient or name) is among `names`.
int holds_query(const TStringGrid* g, DialogPort& d, const std::array<AnsiString, MAX_FCS_TERMS>& names, int count) {
  for (int r = 1; r <= DETAIL_ROWS; ++r) {
    const AnsiString coef = g->Cells(0, r), name = g->Cells(1, r);
    // An empty first row ends the loop before a test, so a blank pane matches every equation.
    if (coef.IsEmpty() || name.IsEmpty()) break;
    const AnsiString key = d.yp_name_from_lang(name);
    // The range stops at count, so names left in the array beyond the equation's own terms cannot
    // match.
    if (std::find(names.begin(), names.begin() + count, key) == names.begin() + count) return -1;
  }
  return 1;
}

}  // namespace

int TForm_fcs_edit::m_find_fyw(int i) const {
  const FANGCHENGSHI& e = w_.fcs[static_cast<std::size_t>(i)];
  return holds_query(StringGrid2, *w_.ports.dialogs, e.reactants, e.reactant_count);
}

int TForm_fcs_edit::m_find_scw(int i) const {
  const FANGCHENGSHI& e = w_.fcs[static_cast<std::size_t>(i)];
  return holds_query(StringGrid3, *w_.ports.dialogs, e.products, e.product_count);
}

// Kind 0 tests the reactants, 1 the products and 2 both; the side not asked for passes without
// being tested.
void TForm_fcs_edit::search(int kind) {
  // The search itself is not remembered: a later list(list_mode) shows the whole table again.
  list_mode = 0;
  // The panes hold the query. Following the selection while rows are rebuilt and row 1 is chosen
  // would overwrite it, so following resumes only after g->Row is set.
  follow_selection = 0;
  std::vector<int> found;
  for (int i = 0; i < w_.fcs_count; ++i) {
    const bool r = kind == 1 || m_find_fyw(i) == 1;
    const bool p = kind == 0 || m_find_scw(i) == 1;
    if (r && p) found.push_back(i);
  }
  TStringGrid* g = StringGrid1;
  g->RowCount = std::max(static_cast<int>(found.size()) + 1, 2);
  for (int c = 0; c < 3; ++c) g->Cells(c, 1) = AnsiString();
  for (std::size_t k = 0; k < found.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    g->Cells(0, row) = AnsiString(row);
    g->Cells(1, row) = equation_grid_text(w_, w_.fcs[static_cast<std::size_t>(found[k])]);
    g->Cells(2, row) = AnsiString(found[k]);
  }
  g->Row = 1;
  follow_selection = 1;
  if (!found.empty()) return;
  if (kind == 0) say(200, "方程式库中没有查找到此反应物的相关方程式。");
  if (kind == 1) say(201, "方程式库中没有查找到此生成物的相关方程式。");
  if (kind == 2) say(202, "方程式库中没有查找到相关的方程式。");
}

void TForm_fcs_edit::BitBtn10Click(TObject*) { search(0); }
void TForm_fcs_edit::BitBtn11Click(TObject*) { search(1); }
void TForm_fcs_edit::BitBtn12Click(TObject*) { search(2); }

// The inner block destroys the reagent editor before the reagents are loaded again. The list is
// then rebuilt and the selected equation shown afresh, so both draw on the reloaded reagents.
void TForm_fcs_edit::BitBtn7Click(TObject*) {
  {
    TForm_yp_edit f(this, w_);
    f.ShowModal();
  }
  // Reagent changes that were not saved are gone with the reload.
  const DbReport report = load_yp_db(w_, w_.program_folder + "/res/allyp.txt");
  if (!report.loaded && !report.error.IsEmpty()) ShowMessage(report.error);
  list(list_mode);
  select_row(StringGrid1->Row);
}

// Counts rows from the top up to the first empty coefficient. Coefficients in rows 1, 2 and 4 give
// 2, so row 4 is neither checked nor stored.
int TForm_fcs_edit::rows_in_use(const TStringGrid* g) const {
  int n = 0;
  while (n < DETAIL_ROWS && !g->Cells(0, n + 1).IsEmpty()) ++n;
  return n;
}

// Stops at the first wrong entry, shows its message, puts the focus on the control and returns
// false. The adding flag changes only the wording for a reactant coefficient below one, not the
// rules.
bool TForm_fcs_edit::check_panes(bool adding) {
  DialogPort& d = *w_.ports.dialogs;
  struct Side {
    TStringGrid* grid;
    int not_integer, below_one, no_name;
    const char *not_integer_text, *below_one_text, *no_name_text;
  };
  const Side sides[] = {
      {StringGrid2, 174, adding ? 192 : 173, 175, "反应物的系数必须是整数，请检查输入是否正确。",
       adding ? "反应系数必须大于零。" : "反应物系数必须大于零。", "请输入对应的反应物。"},
      {StringGrid3, 178, 177, 179, "生成物的系数必须是整数，请检查输入是否正确。", "生成物系数必须大于零。",
       "请输入对应的生成物。"},
  };
  for (const Side& s : sides) {
    const int rows = rows_in_use(s.grid);
    for (int r = 1; r <= rows; ++r) {
      int coef = 0;
      const auto fail = [&](int id, const char* text) {
        say(id, text);
        s.grid->SetFocus();
        return false;
      };
      if (!TryStrToInt(s.grid->Cells(0, r).get().Trim(), coef)) return fail(s.not_integer, s.not_integer_text);
      if (coef < 1) return fail(s.below_one, s.below_one_text);
      if (s.grid->Cells(1, r).get().IsEmpty()) return fail(s.no_name, s.no_name_text);
      // Stored equations refer to reagents by name, so a typed name must already exist in the
      // reagent table after conversion from the display language.
      if (find_yp_index(w_, d.yp_name_from_lang(s.grid->Cells(1, r))) < 0)
        return fail(176, "您输入的药品名称不存在，请检查输入是否正确。");
    }
  }
  const auto fail = [](int id, const char* text, TWinControl* focus) {
    say(id, text);
    focus->SetFocus();
    return false;
  };
  double v = 0;
  if (Edit2->Text().Trim().IsEmpty()) return fail(180, "请输入反应速度。", Edit2);
  if (!TryStrToFloat(Edit2->Text().Trim(), v)) return fail(181, "反应速度必须是大于零的实数，请重新输入。", Edit2);
  if (v <= 0) return fail(182, "反应速度必须大于零，请重新输入。", Edit2);
  // The heat field is not shown: left empty it counts 0.
  if (!Edit3->Text().Trim().IsEmpty() && !TryStrToFloat(Edit3->Text().Trim(), v))
    return fail(184, "反应热必须是个实数，请重新输入。", Edit3);
  if (Edit5->Text().Trim().IsEmpty()) return fail(185, "请输入反应平衡度。", Edit5);
  // Both ends are allowed: 0 and 100 pass, 100.5 is refused.
  if (!TryStrToFloat(Edit5->Text().Trim(), v) || v < 0 || v > 100)
    return fail(186, "反应平衡度是[0,100]之间的实数，请重新输入。", Edit5);
  if (ComboBox1->Text().IsEmpty()) return fail(187, "请输入平衡方式。", ComboBox1);
  if (ComboBox2->Text().IsEmpty()) return fail(188, "请输入方程式类型。", ComboBox2);
  return true;
}

// Expects panes that check_panes has accepted; text that is not a number would silently become 0
// here. Terms beyond the new counts are not cleared, so readers have to respect the counts.
void TForm_fcs_edit::fill_from_panes(FANGCHENGSHI& e) const {
  DialogPort& d = *w_.ports.dialogs;
  e.reactant_count = rows_in_use(StringGrid2);
  for (int i = 0; i < e.reactant_count; ++i) {
    e.reactant_coef[i] = static_cast<int>(std::trunc(StrToFloatDef(StringGrid2->Cells(0, i + 1).get().Trim(), 0)));
    e.reactants[i] = d.yp_name_from_lang(StringGrid2->Cells(1, i + 1));
  }
  e.product_count = rows_in_use(StringGrid3);
  for (int i = 0; i < e.product_count; ++i) {
    e.product_coef[i] = static_cast<int>(std::trunc(StrToFloatDef(StringGrid3->Cells(0, i + 1).get().Trim(), 0)));
    e.products[i] = d.yp_name_from_lang(StringGrid3->Cells(1, i + 1));
  }
  e.condition = d.condition_from_lang(Edit1->Text);
  e.rate = StrToFloatDef(Edit2->Text().Trim(), 0);
  e.heat = StrToFloatDef(Edit3->Text().Trim(), 0);
  e.mode = ComboBox1->ItemIndex == 1 ? "可逆" : "单向";
  e.k = StrToFloatDef(Edit5->Text().Trim(), 0);
  const char* const types[] = {"普通", "离子", "扩展"};
  // The clamp keeps the index inside the array: with no item chosen, -1 becomes 0 and the type is
  // 普通.
  e.fcs_type = types[std::clamp(ComboBox2->ItemIndex(), 0, 2)];
  // Runs last because the record's names have to be in place before its keys are resolved.
  resolve_fcs_keys(w_, e);
}

void TForm_fcs_edit::BitBtn5Click(TObject* sender) {
  if (!check_panes(false)) return;
  const int pos = selected_position();
  // With nothing listed there is no equation to change: the panes are added.
  if (pos < 0) return BitBtn4Click(sender);
  if (find_chong_fu(pos) >= 0 && !confirm(189, "您输入的方程式可能与方程式库中的方程式重复，是否确定修改？")) return;
  fill_from_panes(w_.fcs[static_cast<std::size_t>(pos)]);
  const int row = StringGrid1->Row;
  list(list_mode);
  select_row(row);
  say(158, "修改完成。");
}

// Validation, the capacity test and the repeat question all come before the table is touched, so a
// refusal leaves it unchanged.
void TForm_fcs_edit::BitBtn4Click(TObject*) {
  if (!check_panes(true)) return;
  if (w_.fcs_count >= MAX_FCS) return ShowMessage(Translate(245, "方程式库已满，不能再添加方程式。"));
  if (find_chong_fu(-1) >= 0 && !confirm(193, "您输入的方程式可能与方程式库中的方程式重复，是否确定添加？")) return;
  FANGCHENGSHI e;
  fill_from_panes(e);
  w_.fcs[static_cast<std::size_t>(w_.fcs_count++)] = e;
  // The full list is shown because a filter could hide the new equation. It stands at the end of
  // the table and so in the last row, which is selected next.
  list(0);
  select_row(StringGrid1->RowCount - 1);
  say(163, "添加完成。");
}

void TForm_fcs_edit::BitBtn6Click(TObject*) {
  if (!confirm(112, "您确定要删除这个方程式吗?")) return;
  const int pos = selected_position();
  if (pos < 0) return;
  // Closes the gap so positions 0..fcs_count-1 stay in use without holes. Deleting position 2 of 5
  // moves 3 to 2 and 4 to 3, then resets slot 4 and lowers the count to 4.
  for (int i = pos; i + 1 < w_.fcs_count; ++i)
    w_.fcs[static_cast<std::size_t>(i)] = w_.fcs[static_cast<std::size_t>(i + 1)];
  w_.fcs[static_cast<std::size_t>(w_.fcs_count - 1)] = FANGCHENGSHI{};
  --w_.fcs_count;
  list(0);
  // In the full list, position pos is row pos + 1, now holding the equation that followed the
  // deleted one. If the last was deleted, the clamp selects the new last row.
  select_row(pos + 1);
  say(166, "删除完成。");
}

// Exchange sort on the upper-cased name of the first reactant, so case plays no part. Only a
// strictly greater key causes a swap, and equations with equal keys may still change their
// relative order. Table positions change, so the list is rebuilt afterwards.
void TForm_fcs_edit::BitBtn8Click(TObject*) {
  const int count = w_.fcs_count;
  auto key = [this](int i) { return w_.fcs[static_cast<std::size_t>(i)].reactants[0].UpperCase().str(); };
  for (int i = 0; i < count; ++i)
    for (int j = i; j < count; ++j)
      if (key(i) > key(j)) std::swap(w_.fcs[static_cast<std::size_t>(i)], w_.fcs[static_cast<std::size_t>(j)]);
  list(0);
  select_row(1);
  say(168, "排序完成。");
}

// Undefined reagent names are reported one message per occurrence, but they only warn: the save
// goes on.
void TForm_fcs_edit::BitBtn1Click(TObject*) {
  DialogPort& d = *w_.ports.dialogs;
  for (int i = 0; i < w_.fcs_count; ++i) {
    const FANGCHENGSHI& e = w_.fcs[static_cast<std::size_t>(i)];
    const auto report = [&](const AnsiString& name) {
      if (find_yp_index(w_, name) < 0)
        ShowMessage(Translate(197, "方程式中存在没有定义的药品名称: ") + d.yp_name_to_lang(name));
    };
    for (int n = 0; n < e.reactant_count; ++n) report(e.reactants[n]);
    for (int n = 0; n < e.product_count; ++n) report(e.products[n]);
  }
  if (!may_write_database(db_path(), w_.fcs_db_stamp)) return;
  AnsiString error;
  if (!save_fcs_db(w_, db_path(), error)) return ShowMessage(error);
  say(169, "保存完成。");
}

// Saves without the name check of BitBtn1Click. A refused or failed write returns before
// ModalResult is set, so the dialog stays open with the edits still in the table.
void TForm_fcs_edit::BitBtn3Click(TObject*) {
  if (!may_write_database(db_path(), w_.fcs_db_stamp)) return;
  AnsiString error;
  if (!save_fcs_db(w_, db_path(), error)) return ShowMessage(error);
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

// Nothing is rolled back here: changes already made to the table stay in memory when the form
// closes. Setting ModalResult ends a modal run; a modeless form has to be closed explicitly.
void TForm_fcs_edit::BitBtn2Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

}  // namespace reactsim
