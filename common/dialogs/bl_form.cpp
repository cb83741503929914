/*
 * Builds the variable editor form and carries out its commands on a variable table that belongs to
 * the caller. The constructor creates the grid, has one of three layouts place the edits and
 * buttons, and then connects the handlers. The layout also aims six edit pointers, so the commands
 * run the same code whichever edits exist. Add, Delete and Change check first, then write to the
 * table and refill the grid from it; Delete and Change tell the host before the refill. Grid row r
 * shows record r - 1, row 0 being the header.
 */
#include "common/dialogs/bl_form.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/grid_row_select.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace common {

namespace {

// The number shown for `index` is the record's place counted from 0, so grid row 1 shows 0. The
// two kinds appear as plain numbers.
AnsiString field_text(const bl_record& rec, int index, BlField field) {
  switch (field) {
    case BlField::index: return IntToStr(index);
    case BlField::name: return rec.name;
    case BlField::explain: return rec.explain;
    case BlField::init_value: return rec.init_value;
    case BlField::kind: return IntToStr(rec.kind);
    case BlField::value_kind: return IntToStr(rec.value_kind);
  }
  // Reached only by a value outside the enumeration; the cell is then empty.
  return AnsiString();
}

// A name as the table compares it: "," stands for "." (as find_bl_index).
std::string comparable(const AnsiString& name) {
  // Works on a copy: "a,b" is looked up as "a.b" while the caller's text keeps its comma.
  std::string s = name.str();
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

// Whether a record other than `self` is called `name`.
bool other_has_name(const allbl& tab, const AnsiString& name, int self) {
  const std::string wanted = comparable(name);
  // Cutting the count to the capacity keeps the loop inside the table; a negative count gives no
  // turns.
  const int n = std::min<int>(tab.count, tab.capacity());
  for (int i = 0; i < n; ++i) {
    // Skipping the record itself lets Change keep a variable's name while altering its value or
    // explanation.
    if (i == self) continue;
    const std::string& have = tab.items[static_cast<std::size_t>(i)].name.str();
    // An empty name ends the search: records after it are not compared.
    if (have.empty()) return false;
    if (have == wanted) return true;
  }
  return false;
}

// Removes record `index`: the following records move down one place and the
// freed last slot is cleared.
void remove_record(allbl& tab, int index) {
  // With 4 records and index 1, records 2 and 3 move to places 1 and 2, place 3 is cleared and the
  // count becomes 3. An index outside the used records changes nothing.
  const int n = std::min<int>(tab.count, tab.capacity());
  if (index < 0 || index >= n) return;
  // The moves must run upward: each place is read before the next turn writes over it.
  for (int i = index; i + 1 < n; ++i)
    tab.items[static_cast<std::size_t>(i)] = std::move(tab.items[static_cast<std::size_t>(i + 1)]);
  tab.items[static_cast<std::size_t>(n - 1)] = bl_record{};
  tab.count = n - 1;
}

}  // namespace

BlFormHost& no_bl_form_host() {
  // One shared object, made on the first call, so that `host_` has something to point at and the
  // commands need no test for null.
  static BlFormHost host;
  return host;
}

// The table is held by reference and must outlive the form. The grid has to exist before a layout
// is built, because the layout sets its bounds, and the layout must come before the click
// handlers, because it creates the buttons.
TBlForm::TBlForm(TComponent* owner, allbl& table, BlFormOptions options)
    : TForm(owner), table_(table), options_(std::move(options)), host_(&no_bl_form_host()) {
  Name = "BlForm";
  Caption = "变量编辑器";
  ClientWidth = options_.client_width;
  ClientHeight = options_.client_height;
  BorderStyle = bsDialog;
  Position = poScreenCenter;
  Font->Name = "MS Sans Serif";
  Font->Height = -11;

  StringGrid1 = new TStringGrid(this);
  StringGrid1->Parent = this;
  // An empty column list still gives the grid one column.
  StringGrid1->ColCount = static_cast<int>(std::max<std::size_t>(1, options_.columns.size()));
  // The fixed header row needs an ordinary row beneath it, so the grid never has fewer than 2
  // rows, even for an empty table.
  StringGrid1->RowCount = 2;
  StringGrid1->FixedRows = 1;
  StringGrid1->FixedCols = 0;
  StringGrid1->DefaultRowHeight = 20;
  for (std::size_t c = 0; c < options_.columns.size(); ++c)
    StringGrid1->SetColWidths(static_cast<int>(c), options_.columns[c].width);
  SetGridRowSelect(*StringGrid1, true);
  StringGrid1->OnSelectCell = [this](TObject* s, int col, int row, bool& can) {
    StringGrid1SelectCell(s, col, row, can);
  };

  if (options_.one_edit_line) build_one_line();
  else build_two_lines();

  Label4 = make_label(this, "类别：", 8, 8);
  Label4->Visible = false;
  ComboBox1 = new TComboBox(this);
  ComboBox1->Parent = this;
  ComboBox1->Items->Add("数值");
  ComboBox1->Visible = false;

  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  // The commands are speed buttons: Tab reaches them after the fields, for a
  // pupil at the keyboard, and Space presses them.
  for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton4, SpeedButton3}) b->SetTabStop(true);
  // KeyPreview lets the form see the key before the focused edit or grid does; setting the key to
  // 0 keeps it from being handled again.
  if (options_.escape_closes) {
    KeyPreview = true;
    OnKeyDown = [this](TObject* s, unsigned short& key, TShiftState) {
      if (key != VK_ESCAPE) return;
      key = 0;
      SpeedButton3Click(s);
    };
  }
  OnShow = [this](TObject* s) { FormShow(s); };
  DoCreate();
}

TBlForm::~TBlForm() {
  // The grid's current cell can still move while the controls are freed
  // (focus leaves a grid that is hidden), after the edits are gone.
  StringGrid1->OnSelectCell = nullptr;
}

// At the default 628 x 319 the grid ends at y = 207, the add line stands at 217, the line for the
// selected variable at 253 and the lower buttons at 285, which leaves 8 pixels beneath them.
void TBlForm::build_two_lines() {
  const int w = options_.client_width;
  const int h = options_.client_height;
  StringGrid1->SetBounds(8, 8, w - 16, h - 120);
  const int y1 = h - 102;
  Label1 = make_label(this, "变量名称:", 8, y1 + 4);
  Edit1 = make_edit(this, "", 72, y1, 140);
  Label3 = make_label(this, "初始值:", 226, y1 + 4);
  Edit2 = make_edit(this, "", 276, y1, 110);
  SpeedButton1 = make_speed_button(this, "", "添加", w - 176, y1 - 2, 80, 26);
  SpeedButton2 = make_speed_button(this, "", "删除", w - 88, y1 - 2, 80, 26);

  const int y2 = h - 66;
  Label6 = make_label(this, "变量名称:", 8, y2 + 4);
  Edit3 = make_edit(this, "", 72, y2, 140);
  Label7 = make_label(this, "初始值:", 226, y2 + 4);
  Edit4 = make_edit(this, "", 276, y2, 110);
  Label5 = make_label(this, "说明:", 400, y2 + 4);
  Edit5 = make_edit(this, "", 436, y2, w - 444);

  const int y3 = h - 34;
  SpeedButton4 = make_speed_button(this, "", "修改", w - 176, y3, 80, 26);
  SpeedButton3 = make_speed_button(this, "", "关闭", w - 88, y3, 80, 26);

  // Edit3 is a name here but the explanation in the one-line layouts, so the commands must go
  // through these pointers and not through the numbered edits.
  add_name_ = Edit1;
  add_value_ = Edit2;
  add_explain_ = nullptr;
  edit_name_ = Edit3;
  edit_value_ = Edit4;
  edit_explain_ = Edit5;
}

void TBlForm::build_one_line() {
  const int w = options_.client_width;
  const int h = options_.client_height;
  // The other layout makes its own edits and buttons and sets the pointers itself, so nothing
  // further down may run after it.
  if (options_.edit_line_below) return build_line_below();
  Label1 = make_label(this, "变量名称：", 8, 12);
  Edit1 = make_edit(this, "", 72, 8, 100);
  Label3 = make_label(this, "初始值：", 182, 12);
  Edit2 = make_edit(this, "", 234, 8, 80);
  Label6 = make_label(this, "说明：", 324, 12);
  Edit3 = make_edit(this, "", 364, 8, w - 372);
  // There is no second line, so these stay null; code that uses them directly works with two lines
  // only.
  Label7 = nullptr;
  Edit4 = nullptr;
  Label5 = nullptr;
  Edit5 = nullptr;
  // At a width of 628 the grid ends at x = 524 and the buttons run from 532 to 620.
  StringGrid1->SetBounds(8, 40, w - 112, h - 48);
  const int bx = w - 96;
  SpeedButton1 = make_speed_button(this, "", "添加", bx, 40, 88, 26);
  SpeedButton2 = make_speed_button(this, "", "删除", bx, 74, 88, 26);
  SpeedButton4 = make_speed_button(this, "", "修改", bx, 108, 88, 26);
  SpeedButton3 = make_speed_button(this, "", "关闭", bx, h - 34, 88, 26);

  adds_and_edits_through_one_line();
}

// One line of edits serves both adding a variable and changing the chosen one.
void TBlForm::adds_and_edits_through_one_line() {
  // Because the edits are shared, selecting a row replaces whatever was typed for a new variable.
  add_name_ = edit_name_ = Edit1;
  add_value_ = edit_value_ = Edit2;
  add_explain_ = edit_explain_ = Edit3;
}

void TBlForm::build_line_below() {
  const int w = options_.client_width;
  const int h = options_.client_height;
  // The grid stops growing at 475 pixels, and further width goes to the buttons: a form 628 wide
  // gives them 133. Below 560 the grid shrinks instead and they keep 65.
  const int grid_w = std::min(475, w - 85);
  const int grid_h = h - 32;
  StringGrid1->SetBounds(8, 8, grid_w, grid_h);
  const int y = grid_h + 10;
  // Returns the control with its own type, so that labels and edits can both be styled inside
  // their assignment.
  const auto styled = [](auto* control) {
    control->Font->Name = "宋体";
    control->Font->Height = -13;
    control->Font->Color = clNavy;
    return control;
  };
  Label1 = styled(make_label(this, "名称：", 8, y + 3));
  Edit1 = styled(make_edit(this, "", 50, y, 110, 21));
  Label3 = styled(make_label(this, "初始值：", 170, y + 3));
  Edit2 = styled(make_edit(this, "", 226, y, 80, 21));
  Label6 = styled(make_label(this, "说明：", 316, y + 3));
  Edit3 = styled(make_edit(this, "", 358, y, w - 366, 21));
  Label7 = nullptr;
  Edit4 = nullptr;
  Label5 = nullptr;
  Edit5 = nullptr;
  const int bx = grid_w + 14;
  const int bw = w - bx - 6;
  SpeedButton1 = make_speed_button(this, "", "添加", bx, 8, bw, 26);
  SpeedButton2 = make_speed_button(this, "", "删除", bx, 42, bw, 26);
  SpeedButton4 = make_speed_button(this, "", "修改", bx, 76, bw, 26);
  // The button's lower edge falls at grid_h + 8, level with the bottom of the grid.
  SpeedButton3 = make_speed_button(this, "", "关闭", bx, grid_h - 18, bw, 26);
  // Change stays off until a row from 2 on is selected, or until FormShow turns it on.
  SpeedButton4->Enabled = false;

  adds_and_edits_through_one_line();
}

void TBlForm::FormShow(TObject*) {
  fill_grid();
  // More than 2 rows means at least two records: the header, the time variable and one other.
  if (options_.show_enables_change && StringGrid1->RowCount() > 2) SpeedButton4->Enabled = true;
}

void TBlForm::fill_grid() {
  // The count is held between 0 and the capacity, so a bad count can neither read past the table
  // nor size the grid wrongly.
  const int n = std::clamp(table_.count, 0, table_.capacity());
  const int cols = static_cast<int>(options_.columns.size());
  StringGrid1->RowCount = std::max(2, n + 1);
  for (int c = 0; c < cols; ++c) {
    StringGrid1->Cells(c, 0) = options_.columns[static_cast<std::size_t>(c)].caption.shown();
    // With no records, row 1 remains on the grid and would go on showing a deleted variable if it
    // were not blanked.
    if (n == 0) StringGrid1->Cells(c, 1) = AnsiString();
  }
  for (int r = 0; r < n; ++r) {
    const bl_record& rec = table_.items[static_cast<std::size_t>(r)];
    for (int c = 0; c < cols; ++c)
      StringGrid1->Cells(c, r + 1) = field_text(rec, r, options_.columns[static_cast<std::size_t>(c)].field);
  }
  // Edit3 is safe to use here because both one-line layouts create it. With two lines the typed
  // text stays after each command.
  if (options_.one_edit_line && !options_.show_enables_change) {
    Edit1->Clear();
    Edit2->Clear();
    Edit3->Clear();
  }
}

// With 3 records, rows 1 to 3 give 0 to 2, while rows 0 and 4 give -1. On an empty table the blank
// row 1 gives -1 too.
int TBlForm::record_of_row(int row) const {
  const int n = std::clamp(table_.count, 0, table_.capacity());
  return row >= 1 && row <= n ? row - 1 : -1;
}

// Copies the record of the row passed in, not of the grid's current row. Row 1 fills the edits as
// well, but Change is turned off for it.
void TBlForm::StringGrid1SelectCell(TObject*, int, int row, bool&) {
  const int i = record_of_row(row);
  if (i >= 0) {
    const bl_record& rec = table_.items[static_cast<std::size_t>(i)];
    edit_name_->Text = rec.name;
    edit_value_->Text = rec.init_value;
    edit_explain_->Text = rec.explain;
  }
  SpeedButton4->Enabled = row >= 2;
}

// Returns nothing, so that a command can report and leave in a single `return refuse(...)`. Focus
// is moved only if the edit can take it, since SetFocus on a hidden or disabled control is an
// error in the VCL.
void TBlForm::refuse(const DialogText& message, TEdit* edit) {
  ShowMessage(message.shown());
  if (edit->CanFocus()) edit->SetFocus();
}

// The first check that fails ends the command, and the table is untouched until they have all
// passed.
void TBlForm::SpeedButton1Click(TObject*) {
  const AnsiString name = add_name_->Text;
  const AnsiString value = add_value_->Text;
  double number = 0;
  if (name.IsEmpty()) return refuse(options_.add_no_name, add_name_);
  // The parsed number serves only as a test; the text is stored as typed, so "2.50" stays "2.50".
  if (value.IsEmpty() || !TryStrToFloat(value, number)) return refuse(options_.add_bad_value, add_value_);
  if (find_bl_index(table_, name) >= 0) return refuse(options_.add_duplicate, add_name_);
  // The count is also the index of the new record, so it must lie from 0 to capacity - 1.
  if (table_.count < 0 || table_.count >= table_.capacity()) return refuse(options_.table_full, add_name_);

  // A fresh record: a slot freed earlier keeps nothing of its former variable.
  bl_record& rec = table_.items[static_cast<std::size_t>(table_.count)];
  rec = bl_record{};
  rec.kind = options_.add_kind;
  rec.value_kind = 0;
  rec.init_value = value;
  rec.value = value;
  rec.name = name;
  if (add_explain_) rec.explain = add_explain_->Text;
  // Raised before the refill, which otherwise would not show the new record.
  ++table_.count;
  fill_grid();
}

void TBlForm::SpeedButton2Click(TObject*) {
  const int row = StringGrid1->Row;
  // Reads the first character of the message: an empty text refuses silently.
  if (row == 1 && *options_.delete_system.text) ShowMessage(options_.delete_system.shown());
  if (row < 2) return;
  const int i = record_of_row(row);
  if (i < 0) return;
  // Copied first, because the removal overwrites this record and the host still needs the name.
  const AnsiString name = table_.items[static_cast<std::size_t>(i)].name;
  remove_record(table_, i);
  host_->variable_deleted(name);
  fill_grid();
}

void TBlForm::SpeedButton4Click(TObject*) {
  const int row = StringGrid1->Row;
  if (row == 1 && *options_.modify_system.text) ShowMessage(options_.modify_system.shown());
  if (row < 2) return;
  const int i = record_of_row(row);
  if (i < 0) return;
  if (edit_name_->Text().IsEmpty()) return refuse(options_.modify_no_name, edit_name_);
  double number = 0;
  // Both ways check the name for duplicates, but in a different order: before the number test
  // here, after the test for an empty value below.
  if (options_.modify_checks_number) {
    if (other_has_name(table_, edit_name_->Text, i)) return refuse(options_.modify_duplicate, edit_name_);
    // Text that parses to an infinity or to "not a number" is refused as well.
    if (!TryStrToFloat(edit_value_->Text, number) || !std::isfinite(number))
      return refuse(options_.modify_bad_value, edit_value_);
  } else {
    if (edit_value_->Text().IsEmpty()) return refuse(options_.modify_no_value, edit_value_);
    if (other_has_name(table_, edit_name_->Text, i)) return refuse(options_.modify_duplicate, edit_name_);
  }

  bl_record& rec = table_.items[static_cast<std::size_t>(i)];
  // Kept before the name is overwritten, so that the host can find what still refers to the old
  // one.
  const AnsiString old_name = rec.name;
  if (options_.modify_checks_number) {
    rec.init_value = FloatToStr(number);
  } else {
    // The initial value need not be a number here: it is kept as typed.
    rec.init_value = edit_value_->Text;
    rec.value = rec.init_value;
  }
  rec.name = edit_name_->Text;
  rec.explain = edit_explain_->Text;
  // The host is called once the record is complete, and the reference it gets points into the
  // table itself.
  host_->variable_modified(old_name, rec);
  // Must come last: in a one-line layout the refill may empty the edits that were read above.
  fill_grid();
}

void TBlForm::SpeedButton3Click(TObject*) { Close(); }

}  // namespace common
