/*
 * Keeps key, value and editing properties in items_ and mirrors the texts into the cells of a
 * string grid. Item n of the vector is grid row n + 1, since row 0 is the heading. Changes to the
 * set of rows go through Sync, which rewrites the cells, while a changed value updates its item
 * and its one cell. Text typed in a cell arrives at CellEdited and passes through TypeValue, which
 * decides whether the row takes it.
 */
#include "platform/vcl/valuelist.h"

#include <algorithm>

TValueListEditor::TValueListEditor(TComponent* owner) : TStringGrid(owner) {
  SetColCount(2);
  SetFixedCols(0);
  SetFixedRows(1);
  // The values are typed in place; the editor follows the current cell and
  // stays shown while the focus is elsewhere in the form.
  SetEditing(true);
  SetAlwaysShowEditor(true);
  Sync();
}

// A cells area of 200 with a key column of 80 gives 120; an area of 90 would leave 10, so the
// column gets 24.
void TValueListEditor::FitValueColumn() { SetColWidths(1, std::max(24, CellsAreaWidth() - ColWidths(0))); }

void TValueListEditor::DispatchResize() {
  TStringGrid::DispatchResize();
  FitValueColumn();
}

bool TValueListEditor::CellEditable(int col, int row) const {
  // The row is checked against the items, not the grid's row count: an empty list still shows a
  // blank row 1, which must not be edited.
  return col == 1 && row >= 1 && row <= int(items_.size());
}

TCellEditStyle TValueListEditor::CellEditStyle(int col, int row) const {
  TCellEditStyle s;
  if (!CellEditable(col, row)) return s;
  const TItemProp& p = items_[row - 1].props;
  s.kind = p.EditStyle == esEllipsis   ? TCellEditStyle::Ellipsis
           : p.EditStyle == esPickList ? TCellEditStyle::PickList
                                       : TCellEditStyle::Text;
  s.read_only = p.ReadOnly;
  s.picks = p.PickList;
  return s;
}

// Typed in the cell's editor: taken as TypeValue takes it, or the cell shows
// the row's value again.
void TValueListEditor::CellEdited(int col, int row, const AnsiString& text) {
  if (!CellEditable(col, row)) return;
  // Unchanged text returns before the checks in TypeValue, so leaving a cell as it was is no
  // refusal.
  if (items_[row - 1].value == text) return;
  if (!TypeValue(row, text)) SetCell(1, row, items_[row - 1].value);
}

void TValueListEditor::EditButtonPressed(int, int row) { ClickEditButton(row); }

void TValueListEditor::Sync() {
  // Three items need four rows; an empty list keeps the heading and one blank row.
  SetRowCount(std::max(2, int(items_.size()) + 1));
  SetCell(0, 0, key_title_);
  SetCell(1, 0, value_title_);
  // Runs over the grid's rows rather than the items, so the blank row loses the text of the last
  // item deleted.
  for (int r = 1; r < GetRowCount(); ++r) {
    const bool have = r - 1 < int(items_.size());
    SetCell(0, r, have ? items_[r - 1].key : AnsiString());
    SetCell(1, r, have ? items_[r - 1].value : AnsiString());
  }
}

void TValueListEditor::SetTitleCaptions(const AnsiString& key, const AnsiString& value) {
  key_title_ = key;
  value_title_ = value;
  SetCell(0, 0, key_title_);
  SetCell(1, 0, value_title_);
}

void TValueListEditor::Clear() {
  CloseEditor();
  items_.clear();
  Sync();
}

// Keys are not checked for duplicates; lookups by key then find the topmost row.
int TValueListEditor::InsertRow(const AnsiString& key, const AnsiString& value, bool append) {
  Item it{key, value, {}};
  if (append) {
    items_.push_back(std::move(it));
    Sync();
    return int(items_.size());
  }
  items_.insert(items_.begin(), std::move(it));
  Sync();
  return 1;
}

void TValueListEditor::DeleteRow(int row) {
  if (row < 1 || row > int(items_.size())) return;
  items_.erase(items_.begin() + (row - 1));
  Sync();
}

int TValueListEditor::FindRow(const AnsiString& key) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].key == key) return int(i) + 1;
  return 0;
}

AnsiString TValueListEditor::Keys(int row) const {
  return row >= 1 && row <= int(items_.size()) ? items_[row - 1].key : AnsiString();
}

AnsiString TValueListEditor::Values(const AnsiString& key) const {
  const int r = FindRow(key);
  return r ? items_[r - 1].value : AnsiString();
}

// Sets the value directly, without the read-only and pick list checks that typed text meets in
// TypeValue.
void TValueListEditor::SetValues(const AnsiString& key, const AnsiString& value) {
  const int r = FindRow(key);
  if (r) {
    items_[r - 1].value = value;
    SetCell(1, r, value);
  } else {
    InsertRow(key, value, true);
  }
}

TItemProp* TValueListEditor::ItemProps(const AnsiString& key) { return ItemProps(FindRow(key)); }

// The pointer leads into items_, so inserting, deleting or clearing rows can leave it dangling;
// fetch it again after such a change.
TItemProp* TValueListEditor::ItemProps(int row) {
  return row >= 1 && row <= int(items_.size()) ? &items_[row - 1].props : nullptr;
}

bool TValueListEditor::ClickEditButton(int row) {
  TItemProp* p = ItemProps(row);
  if (!p || p->EditStyle != esEllipsis) return false;
  // The row is made current before the handler runs, because the handler receives just the sender
  // and has to ask the grid which row was meant.
  SetRow(row);
  if (OnEditButtonClick) OnEditButtonClick(this);
  return true;
}

bool TValueListEditor::TypeValue(int row, const AnsiString& text) {
  TItemProp* p = ItemProps(row);
  if (!p) return false;
  const bool listed = std::find(p->PickList.begin(), p->PickList.end(), text) != p->PickList.end();
  // A read-only row with a list still takes one of its choices.
  if (p->ReadOnly && !(p->EditStyle == esPickList && listed)) return false;
  // An empty pick list restricts nothing here: a row that is not read-only then takes any text.
  if (p->EditStyle == esPickList && !p->PickList.empty() && !listed) return false;
  items_[row - 1].value = text;
  SetCell(1, row, text);
  return true;
}
