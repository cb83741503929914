/*
 * Shows a reference list in a grid and lets the user add, change, delete and move its rows. While
 * the window is open the grid itself holds the edited entries: the handlers change cells and call
 * mark_modified, and entries() reads the rows back when save() writes them. prepare_open must come
 * before the show, because FormShow picks the file and the headings by `theorems`. Reading and
 * saving may use different files, since a list read from the program's folder is saved to the
 * user's.
 */
#include "geomsim/dialogs/reference/reference_dialog.h"

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/documents/recent_files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_edit;
using common::make_label;

TForm30::TForm30(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form30", "常数列表", 640, 470);
  // The path methods read both folders afresh on each call, so a changed folder takes effect at
  // the next load or save.
  program_folder = ProgramFolder();
  user_folder = user_settings_folder();
  Label1 = make_label(this, "^表示乘方", 8, 8);
  Label1->Font->Color = clRed;
  Label1->FontChanged();
  StringGrid1 = new TStringGrid(this);
  StringGrid1->Parent = this;
  StringGrid1->Name = "StringGrid1";
  StringGrid1->SetBounds(8, 28, 624, 336);
  StringGrid1->ColCount = 2;
  // The grid needs more rows than its fixed ones, so two is the least it can have: the heading and
  // one row below.
  StringGrid1->RowCount = 2;
  StringGrid1->FixedRows = 1;
  StringGrid1->FixedCols = 1;
  StringGrid1->DefaultRowHeight = 24;
  StringGrid1->SetColWidths(0, 170);
  StringGrid1->SetColWidths(1, 430);
  StringGrid1->ShowHint = true;
  // The edits follow the row the user picks.
  StringGrid1->OnSelectCell = [this](TObject*, int, int row, bool&) { show_row(row); };
  make_label(this, "名称：", 8, 376);
  Edit1 = make_edit(this, "Edit1", 56, 372, 576);
  make_label(this, "内容：", 8, 406);
  Edit2 = make_edit(this, "Edit2", 56, 402, 576);
  BitBtn2 = make_button(this, "BitBtn2", "添加", 56, 434);
  BitBtn3 = make_button(this, "BitBtn3", "修改", 144, 434);
  BitBtn4 = make_button(this, "BitBtn4", "删除", 232, 434);
  BitBtn5 = make_button(this, "BitBtn5", "保存", 320, 434);
  BitBtn1 = make_button(this, "BitBtn1", "关闭", 552, 434);
  BitBtn1->Cancel = true;  // Esc closes the list as 关闭 does, through the close question
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
}

// Save starts disabled and is enabled by the first edit, through mark_modified.
void TForm30::prepare_open(bool theorem_list) {
  theorems = theorem_list;
  Caption = theorem_list ? tr(94, "中学定理定律") : tr(93, "常数列表");
  list_modified = false;
  BitBtn5->Enabled = false;
}

AnsiString TForm30::save_path() const {
  return user_folder.IsEmpty() ? reference_list_path(program_folder, theorems)
                               : user_reference_list_path(user_folder, theorems);
}

// Looked up anew each time, so once a user's copy has been saved the next show reads that instead
// of the program's list.
AnsiString TForm30::list_path() const {
  const AnsiString own = save_path();
  if (FileExists(own)) return own;
  // Whatever lies at the program's list (a file or not) is what it reads,
  // so an unreadable one is said rather than replaced.
  const AnsiString shipped = reference_list_path(program_folder, theorems);
  if (FileExists(shipped) || DirectoryExists(shipped)) return shipped;
  return own;
}

void TForm30::FormShow(TObject*) {
  ReferenceList list;
  AnsiString message;
  const ReferenceLoad how = load_reference_list(list_path(), list, message);
  list_readable = how != ReferenceLoad::failed;
  // Save isn't in this group, as it depends on whether there are edits; without these three
  // buttons none can be made.
  for (TButton* b : {BitBtn2, BitBtn3, BitBtn4}) b->Enabled = list_readable;
  if (!list_readable) {
    // Clears what an earlier show may have left in the grid, so old rows can't pass for the
    // unreadable list.
    StringGrid1->RowCount = 2;
    StringGrid1->Cells(0, 1) = AnsiString();
    StringGrid1->Cells(1, 1) = AnsiString();
  }
  if (how == ReferenceLoad::read) {
    // One row more than the entries, for the heading: three entries take four rows, and entry k
    // sits in row k + 1.
    StringGrid1->RowCount = static_cast<int>(list.entries.size()) + 1;
    for (std::size_t k = 0; k < list.entries.size(); ++k) {
      StringGrid1->Cells(0, int(k) + 1) = list.entries[k].name;
      StringGrid1->Cells(1, int(k) + 1) = list.entries[k].value;
    }
    if (list.entries.empty()) {
      // A grid keeps one row below its heading; it stands for no entry.
      StringGrid1->RowCount = 2;
      StringGrid1->Cells(0, 1) = AnsiString();
      StringGrid1->Cells(1, 1) = AnsiString();
    }
  }
  StringGrid1->Cells(0, 0) = theorems ? tr(161, "名称") : tr(231, "常数名称");
  StringGrid1->Cells(1, 0) = theorems ? tr(234, "内容") : tr(232, "常数值");
  // Shown after the grid is filled, since the message box holds up the rest of the method. A list
  // that was read can also have a message, about an unpaired last line.
  if (!message.IsEmpty()) ShowMessage(message);
}

void TForm30::StringGrid1Click(TObject*) { show_row(StringGrid1->Row); }

void TForm30::show_row(int r) {
  // Row 0 is the heading and must not reach the edits.
  if (r < 1 || r >= StringGrid1->RowCount) return;
  Edit1->Text = StringGrid1->Cells(0, r).get();
  Edit2->Text = StringGrid1->Cells(1, r).get();
  // A statement can be longer than its column is wide; the hint shows it whole.
  StringGrid1->Hint = StringGrid1->Cells(1, r).get();
}

void TForm30::mark_modified() {
  list_modified = true;
  BitBtn5->Enabled = true;
}

void TForm30::BitBtn2Click(TObject*) {
  if (!list_readable) return;
  // The empty row of an empty list takes the first entry.
  if (!entries().empty()) StringGrid1->RowCount = StringGrid1->RowCount + 1;
  // The last row is the new one. With three entries the count goes from 4 to 5 and r is 4; with an
  // empty list it stays 2 and r is 1.
  const int r = StringGrid1->RowCount - 1;
  StringGrid1->Cells(0, r) = Edit1->Text();
  StringGrid1->Cells(1, r) = Edit2->Text();
  mark_modified();
}

// Overwrites the current row in the grid only; the file changes when the list is saved.
void TForm30::BitBtn3Click(TObject*) {
  if (!list_readable) return;
  const int r = StringGrid1->Row;
  if (r < 1 || r >= StringGrid1->RowCount) return;
  StringGrid1->Cells(0, r) = Edit1->Text();
  StringGrid1->Cells(1, r) = Edit2->Text();
  mark_modified();
}

void TForm30::BitBtn4Click(TObject*) {
  if (!list_readable) return;
  const int r = StringGrid1->Row;
  const int rows = StringGrid1->RowCount;
  if (r < 1 || r >= rows) return;
  // Moves each later row up by one, then the last row is cut off. With four rows and r = 2, row 3
  // is copied to row 2 and the count becomes 3. With two rows the loop does nothing and the row is
  // emptied below.
  for (int k = r; k + 1 < rows; ++k)
    for (int c = 0; c < 2; ++c) StringGrid1->Cells(c, k) = StringGrid1->Cells(c, k + 1).get();
  if (rows > 2) {
    StringGrid1->RowCount = rows - 1;
  } else {
    // The last entry: the row below the heading stays, empty.
    StringGrid1->Cells(0, 1) = AnsiString();
    StringGrid1->Cells(1, 1) = AnsiString();
  }
  mark_modified();
}

// Redoes the drag on the cell texts by rotating the rows between the two places. From 1 to 3, row
// 2 goes to 1, row 3 to 2, and the kept texts go to row 3.
void TForm30::StringGrid1RowMoved(TObject*, int from, int to) {
  if (!list_readable) return;
  const int rows = StringGrid1->RowCount;
  if (from < 1 || to < 1 || from >= rows || to >= rows || from == to) return;
  // Copied out first, because the first step of the loop overwrites row `from`.
  const AnsiString name = StringGrid1->Cells(0, from), value = StringGrid1->Cells(1, from);
  // Walks towards the target, so each row is read before it is overwritten, whichever way the drag
  // went.
  const int step = from < to ? 1 : -1;
  for (int k = from; k != to; k += step)
    for (int c = 0; c < 2; ++c) StringGrid1->Cells(c, k) = StringGrid1->Cells(c, k + step).get();
  StringGrid1->Cells(0, to) = name;
  StringGrid1->Cells(1, to) = value;
  mark_modified();
}

// A blank row is left out only when it is the sole row below the heading; in a longer list it is
// kept as an entry with empty texts.
std::vector<ReferenceEntry> TForm30::entries() const {
  std::vector<ReferenceEntry> out;
  for (int r = 1; r < StringGrid1->RowCount; ++r) {
    ReferenceEntry e{StringGrid1->Cells(0, r), StringGrid1->Cells(1, r)};
    // The one empty row of an empty list is no entry.
    if (StringGrid1->RowCount == 2 && e.name.IsEmpty() && e.value.IsEmpty()) break;
    out.push_back(e);
  }
  return out;
}

// Writes to save_path(), not list_path(), so the program's own list stays untouched when a
// settings folder is known.
bool TForm30::save() {
  AnsiString message;
  if (save_reference_list(save_path(), entries(), message)) return true;
  ShowMessage(message);
  return false;
}

void TForm30::BitBtn5Click(TObject*) {
  BitBtn5->Enabled = false;
  if (!list_modified) return;
  // After a failed write the button comes back, so the user can try again.
  if (!save()) BitBtn5->Enabled = true;
}

// The close query offers to save.
void TForm30::BitBtn1Click(TObject*) { Close(); }

void TForm30::FormCloseQuery(TObject*, bool& can_close) {
  can_close = true;
  // A list without edits closes without a question.
  if (!list_modified) return;
  const AnsiString question = theorems ? tr(237, "退出前是否要保存当前对常用定理定律的修改？")
                                       : tr(235, "退出前是否要保存当前对常数列表的修改？");
  if (ShowMessageBox(question, tr(9, "警告"), MB_YESNO | MB_ICONWARNING) == IDYES) save();
}

}  // namespace geomsim
