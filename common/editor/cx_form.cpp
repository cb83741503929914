/*
 * Lists the event programs of a table in a grid, shows the lines of the chosen one, and lets the
 * user edit or delete it in place. The grid's last column holds each program's index in the table;
 * select_row reads it back into selected_program, which the buttons then act on. A deletion shifts
 * those indexes, so fill rebuilds the whole grid and returns the selection to program 0.
 */
#include "common/editor/cx_form.h"

#include <algorithm>

#include "common/editor/gc_form.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace common {

std::vector<CxRow> list_programs(const allcx& programs, const CxTexts& texts) {
  std::vector<CxRow> rows;
  // The count is capped by the capacity, so a larger stored count can't lead past the records.
  const int count = std::min<int>(programs.count, programs.capacity());
  for (int n = 0; n < count; ++n) {
    const cx_record& p = programs.items[std::size_t(n)];
    CxRow r;
    r.system = n;
    if (p.event_kind == 3) {
      r.name = texts.clock_event;
    } else if (p.event_kind == 1 || p.event_kind == 2) {
      r.object = p.obj_name;
      r.name = p.obj_name + (p.event_kind == 1 ? texts.move_event : texts.click_event);
    } else if (p.event_kind <= 0) {
      r.object = p.obj_name;
    } else {
      // A skipped record takes no row number, so number and index drift apart: kinds 3, 7, 1 give
      // rows 1 and 2 with system 0 and 2.
      continue;
    }
    r.number = int(rows.size()) + 1;
    rows.push_back(r);
  }
  return rows;
}

bool delete_program(allcx& programs, int n) {
  const int count = std::min<int>(programs.count, programs.capacity());
  if (n <= 0 || n >= count) return false;
  // With count 4 and n 1, records 2 and 3 move to places 1 and 2. The count becomes 3, and record
  // 3, still found through the old `count`, loses its lines.
  for (int k = n; k + 1 < count; ++k) programs.items[std::size_t(k)] = programs.items[std::size_t(k + 1)];
  --programs.count;
  programs.items[std::size_t(count - 1)].line_count = 0;
  return true;
}

namespace {

TButton* make_button(TForm* form, const AnsiString& caption, int left, int top) {
  auto* b = new TButton(form);
  b->Parent = form;
  b->Caption = caption;
  b->SetBounds(left, top, 90, 25);
  return b;
}

}  // namespace

TCxForm::TCxForm(TComponent* owner, allcx& programs, const CxTexts& texts, TGcForm* editor)
    : TForm(owner), programs_(programs), texts_(texts), editor_(editor) {
  Name = "CxForm";
  Caption = texts_.caption;
  Position = poScreenCenter;
  ClientWidth = 560;
  ClientHeight = 400;
  BorderStyle = bsDialog;

  StringGrid1 = new TStringGrid(this);
  StringGrid1->Parent = this;
  StringGrid1->SetBounds(8, 8, 544, 170);
  StringGrid1->ColCount = 4;
  StringGrid1->RowCount = 2;
  StringGrid1->FixedRows = 1;
  StringGrid1->FixedCols = 0;
  StringGrid1->SetColWidths(0, 60);
  StringGrid1->SetColWidths(1, 220);
  StringGrid1->SetColWidths(2, 150);
  StringGrid1->SetColWidths(3, 90);
  StringGrid1->OnSelectCell = [this](TObject*, int, int row, bool&) {
    if (!filling_) select_row(row);
  };

  Memo1 = new TMemo(this);
  Memo1->Parent = this;
  Memo1->SetBounds(8, 186, 440, 206);
  Memo1->ReadOnly = true;
  Memo1->ScrollBars = ssBoth;

  EditButton = make_button(this, texts_.edit, 462, 186);
  EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
  DeleteButton = make_button(this, texts_.remove, 462, 220);
  DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
  OkButton = make_button(this, texts_.ok, 462, 367);
  OkButton->Default = true;
  OkButton->OnClick = [this](TObject* s) { OkButtonClick(s); };

  OnShow = [this](TObject* s) { FormShow(s); };
}

void TCxForm::FormShow(TObject*) {
  table_changed = false;
  fill();
}

void TCxForm::fill() {
  // Keeps selection events raised while the grid is being refilled from reaching select_row, which
  // would read rows that are not yet complete.
  filling_ = true;
  selected_program = 0;
  const std::vector<CxRow> rows = list_programs(programs_, texts_);
  // At least two rows, the heading and one below it, even for an empty list: 0 programs give 2
  // rows, 5 give 6.
  StringGrid1->RowCount = int(rows.size()) + 1 < 2 ? 2 : int(rows.size()) + 1;
  StringGrid1->Cells(0, 0) = texts_.number;
  StringGrid1->Cells(1, 0) = texts_.name;
  StringGrid1->Cells(2, 0) = texts_.object;
  StringGrid1->Cells(3, 0) = texts_.system;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = int(i) + 1;
    StringGrid1->Cells(0, r) = IntToStr(rows[i].number);
    StringGrid1->Cells(1, r) = rows[i].name;
    StringGrid1->Cells(2, r) = rows[i].object;
    StringGrid1->Cells(3, r) = IntToStr(rows[i].system);
  }
  StringGrid1->Row = 1;
  filling_ = false;
  // The move to row 1 was ignored under filling_, so the memo and the Delete button are brought up
  // to date here.
  show_program();
}

void TCxForm::show_program() {
  Memo1->Lines->Clear();
  if (selected_program >= 0 && selected_program < programs_.capacity()) {
    const cx_record& p = programs_.items[std::size_t(selected_program)];
    const int n = std::min<int>(p.line_count, int(p.lines.size()));
    for (int i = 0; i < n; ++i) Memo1->Lines->Add(p.lines[std::size_t(i)]);
  }
  DeleteButton->Enabled = selected_program != 0;
}

// The heading row and a row without a system number leave the selection alone. An index outside
// the count falls back to program 0.
void TCxForm::select_row(int row) {
  if (row < 1 || row >= StringGrid1->RowCount) return;
  const AnsiString system = StringGrid1->Cells(3, row);
  if (system.IsEmpty()) return;
  const int n = StrToIntDef(system, 0);
  selected_program = n >= 0 && n < programs_.count ? n : 0;
  show_program();
}

void TCxForm::EditButtonClick(TObject*) {
  if (!editor_) return;
  // Must be set before ShowModal, because the editor loads its record by this index while being
  // shown.
  editor_->program_index = selected_program;
  editor_->ShowModal();
  show_program();
}

void TCxForm::DeleteButtonClick(TObject*) {
  // The button is disabled for program 0, but the handler is public and can be called directly.
  if (selected_program == 0) {
    ShowMessage(texts_.clock_not_deleted);
    return;
  }
  if (!delete_program(programs_, selected_program)) return;
  table_changed = true;
  fill();
}

void TCxForm::OkButtonClick(TObject*) {
  ok_flag = true;
  ModalResult = mrOk;
}

}  // namespace common
