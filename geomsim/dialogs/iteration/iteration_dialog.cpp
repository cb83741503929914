/*
 * Lets the user map each start point of an iteration to image points in a table and then creates
 * the iteration or recomputes an existing one. Rows stand for start points and columns for
 * mappings, numbered from the right. prepare_open or prepare_edit must run before the form is
 * used, as they set the world and fill the table. Picked points go into the current cell, which
 * the grid's mouse handler and the column buttons move as well. OK turns the names back into
 * objects and hands them on, mapping 1 first.
 */
#include "geomsim/dialogs/iteration/iteration_dialog.h"

#include <algorithm>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/commands/iteration.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/calc/grid_setup.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/process_obj.h"
#include "geomsim/ports/main_window.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_label;

TForm4::TForm4(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "Form4", "迭代", 300, 330);
  Caption = tr(292, "迭代");
  // Shown without waiting while the images are clicked on the canvas: it
  // stays above the main window.
  FormStyle = fsStayOnTop;
  make_label(this, "迭代次数： ", 10, 14);
  Edit1 = common::make_edit(this, "Edit1", 80, 10, 60);
  Edit1->Text = "3";
  RadioButton1 = common::make_radio(this, "RadioButton1", "完全迭代", 150, 4, 100);
  RadioButton2 = common::make_radio(this, "RadioButton2", "最终迭代", 150, 24, 100);
  RadioButton1->Checked = true;
  // Column 0 holds the start points and row 0 the mapping titles. Typing is off, so the cells are
  // filled from code.
  StringGrid1 =
      calc::make_grid(this, "StringGrid1", 10, 48, 280, 170,
                      {.cols = 2, .rows = 2, .fixed_cols = 1, .fixed_rows = 1, .col_width = 64, .editing = false});
  make_label(this, "可供迭代的点： ", 10, 232);
  ComboBox1 = common::make_combo(this, "ComboBox1", 104, 228, 110);
  BitBtn5 = make_button(this, "BitBtn5", "添加", 222, 226, 68, 26);
  BitBtn1 = make_button(this, "BitBtn1", "添加新的映射", 10, 260, 136, 26);
  BitBtn2 = make_button(this, "BitBtn2", "删除当前映射", 154, 260, 136, 26);
  BitBtn3 = make_button(this, "BitBtn3", "确定", 50, 296);
  BitBtn4 = make_button(this, "BitBtn4", "关闭", 170, 296);
  BitBtn4->Cancel = true;
  // At the screen's top right, clear of the figure whose points are clicked
  // into the table; a place of its own, so showing it does not centre it.
  Position = poDesigned;
  Top = 0;
  // Uses the width that set_up_dialog has given the form, so it has to come after that call.
  Left = Screen->Width - Width;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
  StringGrid1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { StringGrid1MouseUp(s); };
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
}

// Resets the form for a new iteration. It keeps a pointer to the world, which must stay alive
// while the form is open.
void TForm4::prepare_open(World& w) {
  world_ = &w;
  made_ = nullptr;
  edited_ = nullptr;
  TStringGrid* g = StringGrid1;
  const int k = int(w.iteration_starts.size());
  g->ColCount = 2;
  // Without start points only the title row remains, and point_picked then finds no cell to fill.
  g->RowCount = k + 1;
  calc::clear_grid(g);
  g->Cells(0, 0) = tr(0, "初像");
  for (int r = 1; r <= k; ++r) g->Cells(0, r) = w.iteration_starts[std::size_t(r - 1)]->name;
  renumber();
  ComboBox1->Items->Clear();
  for (Base_Transfer* o : w.iteration_sources)
    if (o->type_code == TYPE_DOT) ComboBox1->Items->Add(o->name);
  // The first point stands chosen, ready for 添加.
  ComboBox1->ItemIndex = ComboBox1->Items->Count() > 0 ? 0 : -1;
  current_column = current_row = 1;
  select_current();
}

// Runs prepare_open first because that call clears edited_ and the table; the object being edited
// is set only afterwards.
void TForm4::prepare_edit(World& w, Base_Transfer& process) {
  prepare_open(w);
  edited_ = &process;
  Caption = process.name + tr(44, "的属性");
  auto* p = dynamic_cast<Process_Obj*>(&process);
  // An object that is not a Process_Obj shows the count 0 and counts as a complete iteration.
  Edit1->Text = IntToStr(p ? p->pro_num : 0);
  const bool full = !p || p->type == 0;
  RadioButton1->Checked = full;
  RadioButton2->Checked = !full;
  // Each group of as many images as starts is one mapping: the first group
  // (mapping 1) fills the rightmost column.
  TStringGrid* g = StringGrid1;
  const std::size_t s = w.iteration_starts.size();
  // The check for zero prevents a division by zero. Images left over after the last full group are
  // ignored.
  const int mappings = s == 0 ? 0 : int(w.iteration_images.size() / s);
  // Keeps one empty column when there is no mapping, as the grid needs a column to fill.
  g->ColCount = std::max(mappings, 1) + 1;
  for (int c = 1; c < g->ColCount; ++c)
    for (int r = 1; r < g->RowCount; ++r) g->Cells(c, r) = AnsiString();
  // With 2 starts and 6 images there are 3 mappings: images 0 and 1 go to column 3, images 4 and 5
  // to column 1.
  for (int m = 0; m < mappings; ++m)
    for (std::size_t r = 0; r < s; ++r)
      g->Cells(mappings - m, int(r) + 1) = w.iteration_images[std::size_t(m) * s + r]->name;
  renumber();
  select_current();
}

// Stops at the first empty cell. A table without start rows has nothing to check and counts as
// complete.
bool TForm4::table_complete() const {
  for (int c = 1; c < StringGrid1->ColCount; ++c)
    for (int r = 1; r < StringGrid1->RowCount; ++r)
      if (StringGrid1->Cells(c, r).get().IsEmpty()) return false;
  return true;
}

// Must follow each change of ColCount. With 4 columns, columns 1 to 3 get the numbers 3, 2 and 1.
void TForm4::renumber() {
  const int n = StringGrid1->ColCount;
  for (int c = 1; c < n; ++c) StringGrid1->Cells(c, 0) = tr(45, "映象") + IntToStr(n - c);
}

// Moves the grid's selection to the current cell and skips an index outside the table.
void TForm4::select_current() {
  if (current_column >= 1 && current_column < StringGrid1->ColCount) StringGrid1->Col = current_column;
  if (current_row >= 1 && current_row < StringGrid1->RowCount) StringGrid1->Row = current_row;
}

// The new mapping enters at column 1 and the others move right. As the numbers count from the
// right, existing mappings keep theirs.
void TForm4::BitBtn1Click(TObject*) {
  if (!table_complete()) {
    ShowMessage(tr(289, "您上次创建的映像还没有添完初像点还没有添完，不能再添加新的映像！"));
    return;
  }
  TStringGrid* g = StringGrid1;
  current_column = current_row = 1;
  g->ColCount = g->ColCount + 1;
  // Goes from right to left, so each column is read before it is overwritten.
  for (int c = g->ColCount - 1; c >= 2; --c)
    for (int r = 1; r < g->RowCount; ++r) g->Cells(c, r) = g->Cells(c - 1, r).get();
  // Column 1 still holds the names just copied to column 2.
  for (int r = 1; r < g->RowCount; ++r) g->Cells(1, r) = AnsiString();
  renumber();
  select_current();
}

void TForm4::BitBtn2Click(TObject*) {
  TStringGrid* g = StringGrid1;
  if (g->ColCount <= 2) {
    ShowMessage(tr(291, "只有一个映象了，不能再删除了！"));
    return;
  }
  // Closes the gap from left to right, the reverse of adding, so that again no column is
  // overwritten before it is read.
  for (int c = std::max(1, current_column); c < g->ColCount - 1; ++c)
    for (int r = 1; r < g->RowCount; ++r) g->Cells(c, r) = g->Cells(c + 1, r).get();
  for (int r = 1; r < g->RowCount; ++r) g->Cells(g->ColCount - 1, r) = AnsiString();
  g->ColCount = g->ColCount - 1;
  renumber();
  // Needed when the rightmost mapping was deleted: with 4 columns and column 3 current, 3 remain
  // and the current one becomes 2.
  if (current_column > g->ColCount - 1) --current_column;
  select_current();
}

// Fills the current cell and steps down, going back to row 1 of the same column after the last
// start point. Picks outside the table are ignored.
void TForm4::point_picked(const AnsiString& name) {
  TStringGrid* g = StringGrid1;
  if (current_column < 1 || current_column >= g->ColCount || current_row < 1 || current_row >= g->RowCount) return;
  g->Cells(current_column, current_row) = name;
  if (++current_row > g->RowCount - 1) current_row = 1;
  select_current();
}

void TForm4::BitBtn5Click(TObject*) {
  if (ComboBox1->ItemIndex < 0) return;
  point_picked(ComboBox1->Items->Strings(ComboBox1->ItemIndex));
}

// Takes over the cell the user clicked, so the next picked point goes there.
void TForm4::StringGrid1MouseUp(TObject*) {
  current_column = StringGrid1->Col;
  current_row = StringGrid1->Row;
}

// Leaves its result in found_object for the caller, and reports a name that no longer belongs to
// an object.
bool TForm4::locate_object(const AnsiString& name) {
  found_object = world_ ? find_by_name(world_->object_list, name) : nullptr;
  if (!found_object) ShowMessage("Error!");
  return found_object != nullptr;
}

// Checks everything before it touches the world; each failed check returns with the form still
// open and the table intact.
void TForm4::BitBtn3Click(TObject*) {
  if (!world_) return;
  World& w = *world_;
  if (!table_complete()) {
    ShowMessage(tr(293, "您创建的映像还没有添完初像点还没有添完，不能进行迭代！"));
    return;
  }
  int count = 0;
  if (!calc::read_whole(Edit1->Text(), count)) {
    ShowMessage(tr(294, "您输入的迭代次数不是数字，请重新输入！"));
    Edit1->SetFocus();
    return;
  }
  const int final_only = RadioButton1->Checked ? 0 : 1;
  BASE_Transfer_LIST images;
  // Reads the columns from right to left, so mapping 1 comes first, the same order prepare_edit
  // expects. With 2 starts and 3 mappings, column 3 supplies images 0 and 1.
  for (int c = StringGrid1->ColCount - 1; c >= 1; --c) {
    for (int r = 1; r < StringGrid1->RowCount; ++r) {
      if (!locate_object(StringGrid1->Cells(c, r))) return;
      if (found_object->type_code != TYPE_DOT) {
        ShowMessage(tr(295, "在迭代初像中有非点对象，不能进行迭代！"));
        return;
      }
      images.push_back(found_object);
    }
  }
  if (edited_) {
    // The iteration edited must still be on the page.
    const auto& list = w.object_list;
    // Compares pointers only and does not look inside edited_, because the object may have been
    // deleted while this form stood open.
    if (std::find(list.begin(), list.end(), edited_) == list.end()) {
      ShowMessage("Error!");
      return;
    }
    const CopyResult r = reiterate(w, *edited_, images, count, final_only);
    if (r == CopyResult::too_many) {
      ShowMessage(tr(0, "迭代要生成的对象超过100000个，请减少迭代次数或映象！"));
      return;
    }
    if (r != CopyResult::done) return;  // an image not among the sources, told by the copier
    clear_selection(w);
    edited_->selected = true;
    // The flag on the object and the world's list have to agree, so both are set after the old
    // selection is cleared.
    w.selected_list.push_back(edited_);
    // The values are recalculated before they are drawn, and the undo snapshot comes last so that
    // it records the finished state.
    w.ports.main_window->recalc_all(true);
    w.ports.main_window->redraw_all();
    w.ports.main_window->push_undo_snapshot_if_changed();
    Close();
    return;
  }
  CopyResult result = CopyResult::done;
  made_ = iterate(w, images, count, final_only, &result);
  if (!made_) {
    ShowMessage(tr(0, "迭代要生成的对象超过100000个，请减少迭代次数或映象！"));
    return;
  }
  w.ports.main_window->recalc_all(true);
  w.ports.main_window->redraw_all();
  w.ports.main_window->push_undo_snapshot();
  Close();
}

void TForm4::BitBtn4Click(TObject*) { Close(); }

// Runs for the close button as well as after a successful OK. Clearing edited_ makes the next OK
// create a new iteration unless prepare_edit is called again, and the title loses the edited
// object's name.
void TForm4::FormClose(TObject*) {
  if (world_) world_->iteration_pick_mode = 0;
  edited_ = nullptr;
  Caption = tr(292, "迭代");
}

}  // namespace geomsim
