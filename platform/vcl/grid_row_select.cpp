/*
 * Switches a grid's table between selecting whole rows and single cells; the table's own selection
 * behaviour is the only record of the setting.
 */
#include "platform/vcl/grid_row_select.h"

#include <QTableWidget>

#include "platform/vcl/controls_p.h"

namespace {

QTableWidget* table_of(const TStringGrid& grid) {
  return grid.Impl() ? qobject_cast<QTableWidget*>(grid.Impl()->widget.data()) : nullptr;
}

}  // namespace

void SetGridRowSelect(TStringGrid& grid, bool on) {
  QTableWidget* w = table_of(grid);
  if (!w) return;
  w->setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  // The current row (or cell) shows as selected at once.
  const int row = w->currentRow(), col = w->currentColumn();
  // Both are -1 when there is no current cell, and nothing is then selected.
  if (row >= 0 && col >= 0) {
    w->clearSelection();
    // NoUpdate is zero, so switching off selects just the one cell.
    w->setCurrentCell(
        row, col,
        QItemSelectionModel::ClearAndSelect | (on ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
  }
}

bool GridRowSelect(const TStringGrid& grid) {
  const QTableWidget* w = table_of(grid);
  return w && w->selectionBehavior() == QAbstractItemView::SelectRows;
}
