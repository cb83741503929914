/*
 * Edits one vessel's reagents, equations, settings and label on working copies and puts them into
 * the world on OK. FormShow fills rq_edit_copy and bl_copy from the world and loads the controls;
 * the button handlers change the copies and grids; BitBtn1Click gathers the controls and writes
 * both copies back. For reagents the grid text is the source, from which rebuild_reagents refills
 * the slots. For equations the copy is the source, and fill_equations redraws the grid from it.
 * show_live feeds the same controls from a view of the live vessel instead.
 */
#include "reactsim/dialogs/vessel_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/grid_col_sizing.h"
#include "platform/vcl/grid_row_moving.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/binding_dialog.h"
#include "reactsim/dialogs/button_dialog.h"
#include "reactsim/dialogs/equation_search.h"
#include "reactsim/documents/experiment_text.h"
#include "reactsim/engine/binding.h"
#include "reactsim/model/lookups.h"
#include "reactsim/model/world.h"

namespace reactsim {

using common::make_button;
using common::make_check;
using common::make_edit;
using common::make_label;
using common::make_radio;

namespace {

// SPOON and FILTER_PAPER are the vessel types for which BitBtn4Click accepts only reagents of
// state 1.
constexpr int SPOON = 286;
constexpr int FILTER_PAPER = 290;
constexpr int GRID_ROWS = MAX_YP_SLOTS;  // one row per reagent slot

void say(int id, const char* def) { ShowMessage(Translate(id, def)); }
// True only for the OK button; any other way of leaving the box counts as no.
bool confirm(int id, const char* def) {
  return Application->MessageBox(Translate(id, def), Translate(23, "提示"), MB_OKCANCEL) == IDOK;
}

// Removes the variable called `name` from the table (nothing when absent).
void delete_variable(VariableTable& t, const AnsiString& name) {
  // A slot without a variable has an empty name, which must not be looked up.
  if (name.IsEmpty()) return;
  const int i = find_variable(t, name);
  if (i < 0 || i >= t.count) return;
  // Closes the gap and keeps the order: removing entry 1 of 4 moves entries 2 and 3 to 1 and 2,
  // clears entry 3 and leaves a count of 3.
  for (int k = i; k + 1 < t.count; ++k) t.items[static_cast<std::size_t>(k)] = t.items[static_cast<std::size_t>(k + 1)];
  t.items[static_cast<std::size_t>(t.count - 1)] = common::bl_record{};
  --t.count;
}

void copy_variables(const VariableTable& from, VariableTable& to) {
  to.count = std::min(from.count, to.capacity());
  // The loop runs by capacity and not by count, so entries past the count, such as those
  // delete_variable cleared, replace stale ones in the target too.
  const int n = std::min({from.capacity(), to.capacity(), VARIABLE_CAPACITY - 1});
  for (int i = 0; i < n; ++i) to.items[static_cast<std::size_t>(i)] = from.items[static_cast<std::size_t>(i)];
}

}  // namespace

// Coefficients are written even when they are 1, and names are translated with their state, as in
// "2 A + 1 B == 2 C". Without reactants the " == " is left out.
AnsiString equation_grid_text(World& w, const FANGCHENGSHI& e) {
  DialogPort& d = *w.ports.dialogs;
  AnsiString t;
  for (int i = 0; i < e.reactant_count; ++i) {
    if (i > 0) t += " + ";
    t += AnsiString(e.reactant_coef[i]) + " " + d.yp_name_to_lang(e.reactants[i]);
  }
  if (e.reactant_count > 0) t += " == ";
  for (int i = 0; i < e.product_count; ++i) {
    if (i > 0) t += " + ";
    t += AnsiString(e.product_coef[i]) + " " + d.yp_name_to_lang(e.products[i]);
  }
  return t;
}

// Unlike the grid text, this drops a coefficient of 1 and the state suffix. The first loop notes
// whether a solid or a gas goes in, because a product gets ↓ or ↑ only when no reactant has that
// same state. So a gas made from a solid and a solute gets ↑, but a gas made from another gas does
// not.
AnsiString equation_copy_text(const FANGCHENGSHI& e) {
  AnsiString t;
  bool solid_in = false, gas_in = false;
  for (int i = 0; i < e.reactant_count; ++i) {
    if (e.reactant_coef[i] != 1) t += AnsiString(e.reactant_coef[i]);
    t += get_yp_name_part(e.reactants[i]);
    // The last reactant is followed by the equals sign, so an equation without reactants has none.
    t += i + 1 < e.reactant_count ? " + " : " ═  ";
    const AnsiString s = get_yp_state_part(e.reactants[i]);
    solid_in = solid_in || s == "(固体)";
    gas_in = gas_in || s == "(气体)";
  }
  for (int i = 0; i < e.product_count; ++i) {
    if (i > 0) t += " + ";
    if (e.product_coef[i] != 1) t += AnsiString(e.product_coef[i]);
    t += get_yp_name_part(e.products[i]);
    const AnsiString s = get_yp_state_part(e.products[i]);
    if (s == "(固体)" && !solid_in) t += "↓";
    if (s == "(气体)" && !gas_in) t += "↑";
  }
  return t;
}

// Creates and wires the controls; their contents come from FormShow, so a second showing starts
// from the world again. `slot` is the vessel's index in w.rq. `adder` may be null, and
// BitBtn3Click then does nothing.
TForm4::TForm4(TComponent* owner, World& w, int slot, TForm5* adder) : TForm(owner), w_(w), slot_(slot), adder_(adder) {
  common::set_up_dialog(this, "Form4", "容器属性", 560, 420);
  PageControl1 = common::make_page_control(this, "PageControl1", 8, 8, 544, 362);
  TPanel* p1 = PageControl1->AddPage("TabSheet1", "容器中的药品");
  TPanel* p2 = PageControl1->AddPage("TabSheet2", "容器中的反应");
  TPanel* p3 = PageControl1->AddPage("TabSheet3", "容器相关设置");

  // Makes a grid whose heading row and number column are fixed, so data rows start at 1 and row r
  // stands for entry r - 1.
  auto grid = [this](TPanel* page, const char* name, int cols, int width, int height) {
    auto* g = new TStringGrid(this);
    g->Name = name;
    g->Parent = page;
    g->SetBounds(6, 6, width, height);
    g->ColCount = cols;
    g->FixedCols = 1;
    g->FixedRows = 1;
    g->DefaultRowHeight = 20;
    g->SetColWidths(0, 36);
    return g;
  };
  StringGrid1 = grid(p1, "StringGrid1", 4, 528, 200);
  // Amounts and masses show their 15 significant digits whole.
  StringGrid1->SetColWidths(1, 160);
  StringGrid1->SetColWidths(2, 160);
  StringGrid1->SetColWidths(3, 160);
  StringGrid1->OnSelectCell = [this](TObject*, int, int row, bool&) { StringGrid1SelectCell(row); };
  // Both grids' columns are sized by dragging their edges in the heading row.
  SetGridColSizing(*StringGrid1, true);
  make_label(p1, "药品名称", 8, 218);
  Edit1 = make_edit(p1, "Edit1", 8, 238, 180);
  RadioButton1 = make_radio(p1, "RadioButton1", "物质的量", 200, 214, 90);
  RadioButton2 = make_radio(p1, "RadioButton2", "质量", 296, 214, 80);
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  // Edit2 with its mol label and Edit3 with its g label share one place on the page;
  // RadioButton1Click shows one pair at a time.
  Edit2 = make_edit(p1, "Edit2", 200, 238, 120);
  Label_mol = make_label(p1, "mol", 326, 242);
  Edit3 = make_edit(p1, "Edit3", 200, 238, 120);
  Label_g = make_label(p1, "g", 326, 242);
  BitBtn3 = make_button(p1, "BitBtn3", "添加", 8, 276, 96, 28);
  BitBtn4 = make_button(p1, "BitBtn4", "修改", 112, 276, 96, 28);
  BitBtn5 = make_button(p1, "BitBtn5", "删除", 216, 276, 96, 28);
  BitBtn10 = make_button(p1, "BitBtn10", "全部删除", 320, 276, 96, 28);
  BitBtn8 = make_button(p1, "BitBtn8", "定义变量", 424, 276, 96, 28);
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  // Enter in the reagent's name or amount puts what was typed into the
  // current row, as 修改 does; elsewhere it is the dialog's 确定.
  for (TEdit* e : {Edit1, Edit2, Edit3})
    e->OnKeyDown = [this](TObject*, unsigned short& key, TShiftState s) {
      if (key != VK_RETURN || s != 0) return;
      // Zero marks the key as used up, so that this Enter is not also taken for the default
      // button, which would close the dialog.
      key = 0;
      // FormShow disables 修改 unless the run is stopped, and Enter must obey the same rule.
      if (BitBtn4->Enabled) BitBtn4Click(nullptr);
    };
  BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
  BitBtn10->OnClick = [this](TObject* s) { BitBtn10Click(s); };

  StringGrid2 = grid(p2, "StringGrid2", 2, 528, 180);
  StringGrid2->SetColWidths(1, 470);
  StringGrid2->OnSelectCell = [this](TObject*, int, int row, bool&) { StringGrid2SelectCell(row); };
  SetGridColSizing(*StringGrid2, true);
  // Dragging an equation's number onto another row swaps the two equations.
  SetGridRowMoving(*StringGrid2, true, [this](TObject*, int from, int to) { StringGrid2RowMoved(from, to); });
  // Hidden, but it carries the equation's heat: show_equation puts it here and BitBtn7Click reads
  // it back, so changing the rate or condition does not lose it.
  Edit4 = make_edit(p2, "Edit4", 8, 300, 60);
  Edit4->Visible = false;
  Edit5 = common::make_field(p2, "反应条件:", "Edit5", "", 8, 196, 72, 150).edit;
  Edit6 = common::make_field(p2, "反应速度:", "Edit6", "", 8, 226, 72, 150).edit;
  Edit7 = common::make_field(p2, "平衡常数:", "Edit7", "", 250, 196, 72, 150).edit;
  make_label(p2, "平衡方式:", 250, 230);
  ComboBox1 = common::make_combo(p2, "ComboBox1", 322, 226, 150);
  BitBtn11 = make_button(p2, "BitBtn11", "添加", 8, 262, 84, 28);
  BitBtn9 = make_button(p2, "BitBtn9", "删除", 96, 262, 84, 28);
  BitBtn12 = make_button(p2, "BitBtn12", "全部删除", 184, 262, 84, 28);
  BitBtn6 = make_button(p2, "BitBtn6", "自动搜索", 272, 262, 84, 28);
  BitBtn7 = make_button(p2, "BitBtn7", "修改", 360, 262, 84, 28);
  Button1 = make_button(p2, "Button1", "复制方程式", 448, 262, 84, 28);
  BitBtn9->OnClick = [this](TObject* s) { BitBtn9Click(s); };
  BitBtn12->OnClick = [this](TObject* s) { BitBtn12Click(s); };
  BitBtn7->OnClick = [this](TObject* s) { BitBtn7Click(s); };
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  N1 = NewItem(PopupMenu1->Items, "复制方程式", {}, 0, "N1");
  N1->OnClick = [this](TObject* s) { Button1Click(s); };
  StringGrid2->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) { StringGrid2MouseUp(b, x, y); };
  BitBtn6->OnClick = [this](TObject* s) { BitBtn6Click(s); };
  BitBtn11->OnClick = [this](TObject* s) { BitBtn11Click(s); };
  BitBtn8->OnClick = [this](TObject* s) { BitBtn8Click(s); };

  CheckBox1 = make_check(p3, "CheckBox1", "智能处理反应", 8, 8, 160);
  CheckBox2 = make_check(p3, "CheckBox2", "考虑离子反应", 176, 8, 160);
  CheckBox3 = make_check(p3, "CheckBox3", "计算物质的溶解与析出", 344, 8, 190);
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  make_label(p3, "反应速度调节：", 8, 42);
  make_label(p3, "*0.1", 112, 42);
  // The slider position itself is what speed(r) holds; FormShow reads it from there and OK stores
  // it back.
  TrackBar1 = common::make_slider(p3, "TrackBar1", 144, 36, 300, 0, 20, 10);
  make_label(p3, "*10", 450, 42);
  make_label(p3, "容器标签：", 8, 80);
  Memo1 = new TMemo(this);
  Memo1->Name = "Memo1";
  Memo1->Parent = p3;
  Memo1->SetBounds(8, 100, 360, 150);
  // Indexed by SpeedButton number. The buttons count from 1, so entry 0 is a filler.
  const char* const symbols[13] = {"", "±", "℃", "α", "β", "γ", "↑", "↓", "△", "→", "变量", "·", "═"};
  // In the order the buttons stand on the form.
  const int order[12] = {11, 6, 7, 12, 9, 8, 1, 2, 3, 4, 5, 10};
  for (int k = 0; k < 12; ++k) {
    const int b = order[k];
    const AnsiString name = AnsiString("SpeedButton") + AnsiString(b);
    // Button 10 has a two-character caption and is wider than the 26-pixel step, which works
    // because it stands last in the row.
    const int width = b == 10 ? 48 : 24;
    auto* sb = common::make_speed_button(p3, name.c_str(), symbols[b], 8 + 26 * k + (k == 11 ? 0 : 0), 256, width, 24);
    sb->OnClick = [this, b](TObject*) { SymbolClick(b); };
    SpeedButton[static_cast<std::size_t>(b)] = sb;
  }
  BitBtn13 = make_button(p3, "BitBtn13", "选择字体", 380, 100, 96, 28);
  BitBtn13->OnClick = [this](TObject* s) { BitBtn13Click(s); };
  const common::FieldRow holder = common::make_field(p3, "容器提示：", "Edit9", "", 8, 296, 72, 200);
  Edit9 = holder.edit;
  // The holder's name is not shown, yet FormShow fills the field and OK stores it back, so the
  // name must be kept here.
  holder.SetVisible(false);
  FontDialog1 = new TFontDialog(this);

  BitBtn1 = make_button(this, "BitBtn1", "确定", 368, 380, 84, 30);
  BitBtn1->Default = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "取消", 464, 380, 84, 30);
  BitBtn2->Cancel = true;
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
}

// Reloads everything from the world at each showing. rq_dialog_open stays 1 until FormClose resets
// it.
void TForm4::FormShow(TObject*) {
  // With a language file in use the copy button and the symbol buttons are
  // hidden; the equation grid's menu still copies.
  const bool foreign = lang::IsActive();
  Button1->Visible = !foreign;
  for (int b = 1; b <= 12; ++b) SpeedButton[static_cast<std::size_t>(b)]->Visible = !foreign;
  w_.rq_dialog_open = 1;
  rq_edit_copy = w_.rq[slot_];
  RONGQI& r = rq_edit_copy;
  if (r.caption.lines.empty()) {
    // With a working width of 100 and height of 80 this gives x -50 and y 45. These starting
    // values are dropped again by BitBtn1Click if the label stays empty.
    r.caption.x = -(work_width(w_, slot_) / 2);
    r.caption.y = work_height(w_, slot_) / 2 + 5;
    r.caption.charset = 134;  // GB2312
    r.caption.colour = 0x800000;
    r.caption.font_height = -14;
    r.caption.font_size = 10;
    r.caption.pitch = 0;
    r.caption.style = 0;
    r.caption.font_name = "宋体";
  }
  copy_variables(w_.bl_tab, bl_copy);
  // Names left from an earlier showing would otherwise be applied to the graph on the next OK.
  curve_renames.clear();

  DialogPort& d = *w_.ports.dialogs;
  Edit1->Text = "";
  Edit2->Text = "";
  Edit3->Text = "";
  // The heading plus at least one data row: 3 reagents give 4 rows, and an empty vessel gives 2,
  // the second blank.
  StringGrid1->RowCount = std::max(r.yp_count, 1) + 1;
  StringGrid1->Cells(0, 0) = Translate(95, "序号");
  StringGrid1->Cells(1, 0) = Translate(96, "药品名称");
  StringGrid1->Cells(2, 0) = Translate(97, "物质的量(mol)");
  StringGrid1->Cells(3, 0) = Translate(98, "质量(g)");
  // Numbers the possible rows and not just those in use, so that rows appended later have theirs.
  for (int i = 1; i <= GRID_ROWS; ++i) StringGrid1->Cells(0, i) = AnsiString(i);
  for (int i = 0; i < r.yp_count; ++i) {
    // A slot holds an index into the world's reagent table. The grid shows the translated name,
    // which rebuild_reagents turns back into an index.
    StringGrid1->Cells(1, i + 1) = d.yp_name_to_lang(w_.yp[static_cast<std::size_t>(r.yp[i])].yp_name);
    StringGrid1->Cells(2, i + 1) = FloatToStr(r.mol[i]);
    StringGrid1->Cells(3, i + 1) = FloatToStr(r.mass[i]);
  }
  StringGrid1->Row = 1;
  // Called directly so that the fields are filled even when row 1 was already the current one.
  StringGrid1SelectCell(1);
  RadioButton1->Checked = true;
  RadioButton1Click(nullptr);

  ComboBox1->Items->Clear();
  ComboBox1->Items->Add(Translate(122, "单向"));
  ComboBox1->Items->Add(Translate(123, "可逆"));
  // The blank third item stands for no equation; empty_equation_fields selects it by its index, 2.
  ComboBox1->Items->Add(" ");
  ComboBox1->ItemIndex = 0;
  fill_equations("化学方程式", 99);

  CheckBox1->Checked = r.auto_select == 1;
  CheckBox2->Enabled = r.auto_select == 1;
  CheckBox2->Checked = ion_mode(r) == 1;
  CheckBox3->Checked = dissolve_mode(r) == 1;
  TrackBar1->Position = speed(r);
  Edit9->Text = r.holder_name;
  Memo1->Lines->Clear();
  for (const AnsiString& line : r.caption.lines) Memo1->Lines->Add(line);
  box_font_to(r.caption, *FontDialog1->Font);

  // Editing and OK are for a stopped run. Cancel and the copy button are not in the list, so they
  // stay usable while it runs.
  const bool stopped = w_.run_state == RUN_STOPPED;
  for (TButton* b :
       {BitBtn1, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9, BitBtn10, BitBtn11, BitBtn12})
    b->Enabled = stopped;
}

void TForm4::FormClose(TObject*) { w_.rq_dialog_open = 0; }

// Redraws the equation grid from rq_edit_copy and ends on row 1, so a caller that wants another
// row must select it afterwards.
void TForm4::fill_equations(const char* header_default, int header_id) {
  const RONGQI& r = rq_edit_copy;
  StringGrid2->RowCount = std::max(r.fcs_count, 1) + 1;
  // Goes through the full range, not just the current count, so rows of deleted equations do not
  // keep their old text.
  for (int i = 1; i <= MAX_RQ_FCS; ++i) {
    StringGrid2->Cells(0, i) = AnsiString(i);
    StringGrid2->Cells(1, i) = AnsiString();
  }
  StringGrid2->Cells(0, 0) = Translate(95, "序号");
  StringGrid2->Cells(1, 0) = Translate(header_id, header_default);
  for (int i = 0; i < r.fcs_count; ++i) StringGrid2->Cells(1, i + 1) = equation_grid_text(w_, r.fcs[i]);
  StringGrid2->Row = 1;
  if (r.fcs_count > 0) show_equation(1);
  else empty_equation_fields();
}

void TForm4::empty_equation_fields() {
  for (TEdit* e : {Edit4, Edit5, Edit6, Edit7}) e->Text = "";
  ComboBox1->ItemIndex = 2;
}

// Grid row 1 is fcs[0]. A row without an equation leaves the fields as they were.
void TForm4::show_equation(int row) {
  if (row < 1 || row > rq_edit_copy.fcs_count) return;
  const FANGCHENGSHI& e = rq_edit_copy.fcs[static_cast<std::size_t>(row - 1)];
  Edit4->Text = FloatToStr(e.heat);
  Edit5->Text = w_.ports.dialogs->condition_to_lang(e.condition);
  Edit6->Text = FloatToStr(e.rate);
  Edit7->Text = FloatToStr(e.k);
  // A mode that is neither of the two texts leaves the combo box where it stood.
  if (e.mode == "单向") ComboBox1->ItemIndex = 0;
  if (e.mode == "可逆") ComboBox1->ItemIndex = 1;
}

void TForm4::StringGrid1SelectCell(int row) {
  if (row < 1) return;  // the header is not a reagent
  Edit1->Text = StringGrid1->Cells(1, row);
  Edit2->Text = StringGrid1->Cells(2, row);
  Edit3->Text = StringGrid1->Cells(3, row);
}

// Serves both radio buttons by looking at the first alone. Just the visibility changes; both
// fields keep their values.
void TForm4::RadioButton1Click(TObject*) {
  const bool by_mol = RadioButton1->Checked;
  Edit2->Visible = by_mol;
  Label_mol->Visible = by_mol;
  Edit3->Visible = !by_mol;
  Label_g->Visible = !by_mol;
}

// Refills the slots from the grid text. It stops at the first blank name and skips unknown ones,
// so the slots come out without gaps. The variable names in mol_bl and mass_bl are not touched: a
// caller that moves rows must move those too, as BitBtn5Click does.
void TForm4::rebuild_reagents() {
  RONGQI& r = rq_edit_copy;
  for (int k = 0; k < r.yp_count; ++k) {
    r.yp[k] = NO_YP;
    r.mass[k] = r.mol[k] = 0;
  }
  // Reset after the loop above, which needs the old count to know which slots to clear.
  r.yp_count = 0;
  DialogPort& d = *w_.ports.dialogs;
  for (int row = 1; row < StringGrid1->RowCount && row <= GRID_ROWS; ++row) {
    const AnsiString name = StringGrid1->Cells(1, row);
    if (name.IsEmpty()) break;
    const int y = find_yp_index(w_, d.yp_name_from_lang(name));
    // A row naming no reagent of the database cannot become a slot.
    if (y < 0) continue;
    const int k = r.yp_count++;
    r.yp[k] = y;
    // Text that is not a number counts as 0.
    r.mol[k] = StrToFloatDef(StringGrid1->Cells(2, row), 0);
    r.mass[k] = StrToFloatDef(StringGrid1->Cells(3, row), 0);
  }
}

// Lends the grid and edit fields to the adder while it is open. The flag and the pointers are
// taken back afterwards, and then the slots are rebuilt from whatever rows the grid now has.
void TForm4::BitBtn3Click(TObject*) {
  if (!adder_) return;
  adder_->target = {StringGrid1, Edit1, Edit2, Edit3};
  w_.add_yp_to_dialog = 1;
  adder_->ShowModal();
  w_.add_yp_to_dialog = 0;
  adder_->target = {};
  rebuild_reagents();
}

// Puts the typed name and amount into the current row. The checks come before the first write, so
// refused input leaves both the row and its slot as they were.
void TForm4::BitBtn4Click(TObject*) {
  const int row = StringGrid1->Row;
  const int y = find_yp_index(w_, w_.ports.dialogs->yp_name_from_lang(Edit1->Text));
  if (y < 0) {
    say(100, "在药品库中没有这种药品，请检查输入的药品名称是否正确。");
    Edit1->SetFocus();
    return;
  }
  const YAOPIN& yp = w_.yp[static_cast<std::size_t>(y)];
  if ((rq_edit_copy.type == SPOON || rq_edit_copy.type == FILTER_PAPER) && yp.state != 1)
    return say(101, "只可以添加固体！");
  const bool by_mol = RadioButton1->Checked;
  // Only the visible field is read; the other amount is worked out from it.
  TEdit* field = by_mol ? Edit2 : Edit3;
  double v = 0;
  if (!TryStrToFloat(field->Text().Trim(), v)) {
    say(104, "请输入一个实数");
    field->SetFocus();
    return;
  }
  if (v < 0) {
    if (by_mol) say(102, "药品的mol量不能为负数");
    else say(103, "药品的质量不能为负数");
    field->SetFocus();
    return;
  }
  // An amount whose mass or volume is not finite could not be read back
  // from the experiment's text.
  if (!amount_fits(yp, by_mol ? v : (yp.mol_weight == 0 ? 0 : v / yp.mol_weight))) {
    say(246, "药品的量太大，请重新输入。");
    field->SetFocus();
    return;
  }
  // The current row is skipped, so the amount of a reagent can be changed without its own name
  // counting as a duplicate.
  for (int r = 1; r < StringGrid1->RowCount && r <= GRID_ROWS; ++r) {
    const AnsiString name = StringGrid1->Cells(1, r);
    if (name.IsEmpty()) break;
    if (r != row && name == Edit1->Text()) {
      say(105, "容器中已经存在这种药品。");
      Edit1->SetFocus();
      return;
    }
  }
  StringGrid1->Cells(1, row) = Edit1->Text;
  if (by_mol) {
    StringGrid1->Cells(2, row) = FloatToStr(v);
    // 2 mol of a reagent with molecular weight 18 gives 36 g.
    StringGrid1->Cells(3, row) = FloatToStr(v * yp.mol_weight);
  } else {
    StringGrid1->Cells(3, row) = FloatToStr(v);
    // The reverse of the above: 36 g at weight 18 gives 2 mol. A weight of 0 gives 0 mol instead
    // of a division by zero.
    StringGrid1->Cells(2, row) = FloatToStr(yp.mol_weight == 0 ? 0 : v / yp.mol_weight);
  }
  Edit2->Text = StringGrid1->Cells(2, row);
  Edit3->Text = StringGrid1->Cells(3, row);
  const int k = row - 1;
  // Writes the slot directly and leaves yp_count alone. A name typed into the blank row of an
  // empty vessel is counted when OK calls rebuild_reagents.
  if (k >= 0 && k < MAX_YP_SLOTS) {
    rq_edit_copy.yp[k] = y;
    rq_edit_copy.mass[k] = StrToFloatDef(Edit3->Text, 0);
    rq_edit_copy.mol[k] = StrToFloatDef(Edit2->Text, 0);
  }
  say(106, "修改成功。");
}

void TForm4::BitBtn5Click(TObject*) {
  if (!confirm(107, "确定要删除此药品吗？")) return;
  RONGQI& r = rq_edit_copy;
  const int row = StringGrid1->Row;
  const int k = row - 1;
  if (k < 0 || k >= MAX_YP_SLOTS) return;
  // The variables must go before the shift below, which overwrites their names in this slot.
  delete_variable(bl_copy, r.mol_bl[k]);
  delete_variable(bl_copy, r.mass_bl[k]);
  const int rows = StringGrid1->RowCount;
  // Moves the later rows and their variable names up together, so a name stays with its reagent.
  // With 3 reagents, deleting row 2 copies row 3 into it and blanks row 3, while slot 1 takes the
  // names of slot 2.
  for (int d = row; d < rows; ++d) {
    for (int c = 1; c <= 3; ++c) StringGrid1->Cells(c, d) = d + 1 < rows ? StringGrid1->Cells(c, d + 1) : AnsiString();
    const int s = d - 1;
    if (s < MAX_YP_SLOTS) {
      r.mol_bl[s] = s + 1 < MAX_YP_SLOTS ? r.mol_bl[s + 1] : AnsiString();
      r.mass_bl[s] = s + 1 < MAX_YP_SLOTS ? r.mass_bl[s + 1] : AnsiString();
    }
  }
  // The heading and one data row must remain, so the last reagent leaves a blank row.
  if (rows > 2) StringGrid1->RowCount = rows - 1;
  // The shift moved cells and variable names only; this brings the indices and amounts into line
  // with them.
  rebuild_reagents();
  StringGrid1SelectCell(StringGrid1->Row);
}

void TForm4::BitBtn10Click(TObject*) {
  if (!confirm(113, "确定要删除所有的药品吗？")) return;
  RONGQI& r = rq_edit_copy;
  for (int k = 0; k < r.yp_count; ++k) {
    // Removed from the working table, so the world's variables are unchanged until OK.
    delete_variable(bl_copy, r.mol_bl[k]);
    delete_variable(bl_copy, r.mass_bl[k]);
    r.mol_bl[k] = r.mass_bl[k] = AnsiString();
    r.yp[k] = NO_YP;
    r.mass[k] = r.mol[k] = 0;
  }
  r.yp_count = 0;
  StringGrid1->RowCount = 2;
  for (int c = 0; c < 4; ++c) StringGrid1->Cells(c, 1) = AnsiString();
  StringGrid1SelectCell(1);
}

void TForm4::StringGrid2SelectCell(int row) { show_equation(row); }

void TForm4::StringGrid2RowMoved(int from, int to) {
  RONGQI& r = rq_edit_copy;
  // Both ends must be rows with an equation; a drop on the heading or on a blank row is ignored.
  if (from < 1 || to < 1 || from > r.fcs_count || to > r.fcs_count) return;
  // Equations in between keep their places: dragging 1 onto 4 exchanges those two and leaves 2 and
  // 3.
  std::swap(r.fcs[static_cast<std::size_t>(from - 1)], r.fcs[static_cast<std::size_t>(to - 1)]);
  fill_equations("方程式", 99);
}

// Checks the rate and the constant before writing anything. The rate must be above zero, while the
// constant may be any real number.
void TForm4::BitBtn7Click(TObject*) {
  const int row = StringGrid2->Row;
  double rate = 0, k = 0;
  if (!TryStrToFloat(Edit6->Text().Trim(), rate)) {
    say(110, "反应速度必须是个实数，请重新输入。");
    Edit6->SetFocus();
    return;
  }
  if (rate <= 0) {
    say(109, "反应速度必须大于零，请重新输入。");
    Edit6->SetFocus();
    return;
  }
  if (!TryStrToFloat(Edit7->Text().Trim(), k)) {
    say(111, "平衡常数必须是个实数，请重新输入。");
    Edit7->SetFocus();
    return;
  }
  if (row < 1 || row > rq_edit_copy.fcs_count) return;
  // The grid needs no redraw, as it shows coefficients and names, which the assignments below do
  // not touch.
  FANGCHENGSHI& e = rq_edit_copy.fcs[static_cast<std::size_t>(row - 1)];
  e.heat = StrToFloatDef(Edit4->Text().Trim(), 0);
  e.condition = w_.ports.dialogs->condition_from_lang(Edit5->Text);
  e.rate = rate;
  e.k = k;
  // Anything but the second item, the blank one included, is stored as 单向.
  e.mode = ComboBox1->ItemIndex == 1 ? "可逆" : "单向";
  resolve_fcs_keys(w_, e);
  say(106, "修改成功。");
}

void TForm4::BitBtn9Click(TObject*) {
  if (!confirm(112, "确定要删除此方程式吗？")) return;
  RONGQI& r = rq_edit_copy;
  const int row = StringGrid2->Row;
  if (row >= 1 && row <= r.fcs_count && !StringGrid2->Cells(1, row).get().IsEmpty()) {
    // Shifts the whole array down by one and resets the last entry, so no copy of the final
    // equation is left behind.
    for (int i = row - 1; i + 1 < MAX_RQ_FCS; ++i)
      r.fcs[static_cast<std::size_t>(i)] = r.fcs[static_cast<std::size_t>(i + 1)];
    r.fcs[MAX_RQ_FCS - 1] = FANGCHENGSHI{};
    --r.fcs_count;
  }
  fill_equations("方程式", 99);
  // fill_equations went back to row 1; this returns to the place of the deletion. Deleting row 3
  // of 3 selects row 2, and deleting the sole equation selects the blank row 1.
  const int current = std::clamp(row, 1, std::max(r.fcs_count, 1));
  StringGrid2->Row = current;
  if (r.fcs_count > 0) show_equation(current);
  else empty_equation_fields();
}

void TForm4::BitBtn12Click(TObject*) {
  if (!confirm(114, "确定要删除所有的方程式吗？")) return;
  // The count alone empties the list; the old entries stay in the array beyond it.
  rq_edit_copy.fcs_count = 0;
  StringGrid2->RowCount = 2;
  for (int c = 0; c < 2; ++c) StringGrid2->Cells(c, 1) = AnsiString();
  empty_equation_fields();
}

void TForm4::Button1Click(TObject*) {
  const int row = StringGrid2->Row;
  if (row < 1 || row > rq_edit_copy.fcs_count) return;
  // Taken from the working copy, so equations not yet confirmed with OK can be copied too.
  Clipboard()->AsText = equation_copy_text(rq_edit_copy.fcs[static_cast<std::size_t>(row - 1)]);
}

void TForm4::StringGrid2MouseUp(TMouseButton button, int x, int y) {
  if (button != mbRight) return;
  // The mouse event gives grid coordinates, but the menu is placed in screen coordinates.
  const TPoint at = StringGrid2->ClientToScreen(TPoint{x, y});
  PopupMenu1->Popup(at.x, at.y);
}

void TForm4::CheckBox1Click(TObject*) { CheckBox2->Enabled = CheckBox1->Checked; }

void TForm4::SymbolClick(int button) {
  if (button == 10) {
    // Replaces the selected text, if any, and leaves the caret after the pair, hence the step back
    // by one.
    Memo1->SelText = "{}";
    Memo1->SelStart = Memo1->SelStart - 1;  // between the braces
  } else {
    Memo1->SelText = SpeedButton[static_cast<std::size_t>(button)]->Caption;
  }
  if (Memo1->CanFocus()) Memo1->SetFocus();
}

// The choice stays in FontDialog1 until BitBtn1Click moves it into the label.
void TForm4::BitBtn13Click(TObject*) { FontDialog1->Execute(); }

namespace {

// Compares text and font but leaves out place and size, because the caller has just measured the
// size anew.
bool same_label(const ZHU_SHI_S& a, const ZHU_SHI_S& b) {
  return a.lines == b.lines && a.charset == b.charset && a.colour == b.colour && a.font_height == b.font_height &&
         a.pitch == b.pitch && a.font_size == b.font_size && a.style == b.style && a.font_name == b.font_name;
}

}  // namespace

// Gathers the controls into the working copy, then writes vessel, variables and renames to the
// world. The experiment's text is taken before and after, and save_to_list is called only if the
// two differ.
void TForm4::BitBtn1Click(TObject*) {
  // OK on what was shown keeps the experiment as it was: no undo step, and
  // the document saves byte for byte as before.
  const std::string before = write_experiment(w_);
  rebuild_reagents();
  RONGQI& r = rq_edit_copy;
  r.auto_select = CheckBox1->Checked ? 1 : 0;
  // Stored even while CheckBox2 is disabled, so its setting is not lost when CheckBox1 is off.
  ion_mode(r) = CheckBox2->Checked ? 1 : 0;
  dissolve_mode(r) = CheckBox3->Checked ? 1 : 0;
  speed(r) = TrackBar1->Position;
  r.holder_name = Edit9->Text;
  // Must come before the height is worked out below, which uses the new font_height.
  font_to_box(*FontDialog1->Font, r.caption);
  r.caption.lines.clear();
  for (int i = 0; i < Memo1->Lines->Count(); ++i) r.caption.lines.push_back(Memo1->Lines->Strings(i));
  // The one-pixel bitmap is there just to lend a canvas on which text can be measured in the
  // chosen font.
  TBitmap measure(1, 1);
  measure.Canvas->Font->Assign(*FontDialog1->Font);
  int widest = 0;
  for (const AnsiString& line : r.caption.lines) widest = std::max(widest, measure.Canvas->TextWidth(line));
  r.caption.width = widest;
  // Font heights can be negative, as the -14 set in FormShow, hence fabs: 2 lines at -14 give
  // 30.8, cut to 30.
  r.caption.height =
      static_cast<int>(std::fabs(static_cast<double>(r.caption.lines.size()) * r.caption.font_height * 1.1));
  // Refers to the vessel's present label, so the comparisons must be done before the vessel is
  // overwritten.
  const ZHU_SHI_S& shown = w_.rq[slot_].caption;
  // A label left empty draws nothing: the place and font the dialog offered
  // for it are not written over what the vessel had. A label left as it was
  // keeps the size it was given (a second measure may differ by a pixel).
  if (r.caption.lines.empty() && shown.lines.empty()) r.caption = shown;
  else if (same_label(r.caption, shown)) {
    r.caption.width = shown.width;
    r.caption.height = shown.height;
  }
  w_.rq[slot_] = r;
  copy_variables(bl_copy, w_.bl_tab);
  for (const auto& [old_name, new_name] : curve_renames) rename_bl_in_fun_graph(w_, old_name, new_name, 0);
  if (write_experiment(w_) != before) w_.ports.bench->save_to_list(w_);
  ModalResult = mrOk;
  // Setting ModalResult ends a modal showing; a form opened without ShowModal has to close itself.
  if (!IsModal()) Close();
}

// Writes nothing back; the working copies are filled afresh at the next FormShow.
void TForm4::BitBtn2Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

}  // namespace reactsim

namespace reactsim {

// To be called after rq_edit_copy.fcs has been changed from elsewhere; the selection goes back to
// row 1.
void TForm4::refresh_equations() { fill_equations("化学方程式", 99); }

void TForm4::BitBtn6Click(TObject*) {
  TForm2 f(this, w_, *this);
  f.ShowModal();
}

void TForm4::BitBtn11Click(TObject*) {
  TForm8 f(this, w_, *this);
  f.ShowModal();
}

void TForm4::BitBtn8Click(TObject*) {
  const int row = StringGrid1->Row;
  // A variable belongs to a reagent's slot, so the heading and a blank row are refused.
  if (row < 1 || StringGrid1->Cells(1, row).get().IsEmpty()) return;
  TForm4_sub_bl f(this, w_, *this);
  f.ShowModal();
}

// Replaces what the controls show with the contents of `view`. Entry 0 of both row lists is the
// heading, so 4 reagent rows mean 3 reagents, and a list with just the heading gives one blank
// row.
void TForm4::show_live(const VesselDialogView& view) {
  // The reagents: one row per slot (a blank row for an empty vessel).
  const int reagents = static_cast<int>(view.reagent_rows.size()) - 1;
  StringGrid1->RowCount = std::max(reagents, 1) + 1;
  for (int i = 1; i <= std::max(reagents, 1); ++i)
    for (int c = 1; c < 4; ++c)
      StringGrid1->Cells(c, i) =
          i <= reagents ? view.reagent_rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] : AnsiString();
  // The equations, the current row kept; copying takes the live ones.
  const RONGQI& live = w_.rq[slot_];
  // Only the equations are taken over, which is what Button1Click reads; the reagent slots of the
  // copy are left alone.
  rq_edit_copy.fcs = live.fcs;
  rq_edit_copy.fcs_count = live.fcs_count;
  // Read before the row count changes and clamped afterwards: row 4 becomes row 2 when just 3 grid
  // rows, heading included, remain.
  const int row = StringGrid2->Row;
  const int rows = static_cast<int>(view.equation_rows.size());
  StringGrid2->RowCount = std::max(rows, 2);
  for (int i = 1; i < std::max(rows, 2); ++i)
    StringGrid2->Cells(1, i) = i < rows ? view.equation_rows[static_cast<std::size_t>(i)] : AnsiString();
  StringGrid2->Row = std::clamp(row, 1, StringGrid2->RowCount - 1);
  // The fields are filled after the row is set, so the view's values replace whatever a row
  // selection has put there.
  if (view.has_equation) {
    Edit4->Text = view.heat;
    Edit5->Text = view.condition;
    Edit6->Text = view.rate;
    Edit7->Text = view.k;
    // A negative index means no mode to show, and the combo box stays as it is.
    if (view.mode_index >= 0) ComboBox1->ItemIndex = view.mode_index;
  } else {
    empty_equation_fields();
  }
}

}  // namespace reactsim
