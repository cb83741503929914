/*
 * Lets the user drag a grid row by a fixed cell, through an event filter on the table's viewport.
 * A press notes the row, the release hands both rows to MoveGridRow, and the callback runs only if
 * that moved something. The filter's presence is the sole record that dragging is on.
 */
#include "platform/vcl/grid_row_moving.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"

namespace {

QTableWidget* table_of(const TStringGrid& grid) {
  return grid.Impl() ? qobject_cast<QTableWidget*>(grid.Impl()->widget.data()) : nullptr;
}

constexpr const char* kFilterName = "vcl_row_moving";

// Watches the table's viewport for a press on a fixed first-column cell and
// the release over another row.
class RowDragFilter : public QObject {
public:
  RowDragFilter(TStringGrid* grid, QTableWidget* table, TMovedEvent moved)
      : QObject(table), grid_(grid), table_(table), moved_(std::move(moved)) {
    setObjectName(kFilterName);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    // Only presses and releases: the viewport also sees the events of the
    // table's own teardown, when it is a table no more.
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease) return false;
    if (!table_) return false;
    if (e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      const QModelIndex at = table_->indexAt(m->position().toPoint());
      // Any other press, such as the right button or a cell past the fixed columns, drops a drag
      // already noted.
      from_ = (m->button() == Qt::LeftButton && at.isValid() && at.column() < grid_->FixedCols()) ? at.row() : -1;
    } else if (e->type() == QEvent::MouseButtonRelease && from_ >= 0) {
      auto* m = static_cast<QMouseEvent*>(e);
      const QModelIndex at = table_->indexAt(m->position().toPoint());
      const int from = from_;
      // Cleared before the move and the callback, so neither can meet a stale drag.
      from_ = -1;
      if (at.isValid() && at.row() != from && MoveGridRow(*grid_, from, at.row()) && moved_) {
        TStringGrid* g = grid_;
        const int to = at.row();
        Application->Guard([&] { moved_(g, from, to); });
      }
    }
    return false;
  }

private:
  TStringGrid* grid_;
  QPointer<QTableWidget> table_;
  TMovedEvent moved_;
  int from_ = -1;
};

// RowDragFilter has no Q_OBJECT, so the name alone tells it from the table's other direct children
// and must stay unique among them.
RowDragFilter* filter_of(const QTableWidget* w) {
  return w ? w->findChild<RowDragFilter*>(kFilterName, Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

void SetGridRowMoving(TStringGrid& grid, bool on, TMovedEvent moved) {
  QTableWidget* w = table_of(grid);
  if (!w) return;
  // An old filter goes first, so a second call replaces the callback instead of moving rows twice
  // per drag.
  if (RowDragFilter* old = filter_of(w)) {
    w->viewport()->removeEventFilter(old);
    delete old;
  }
  if (!on) return;
  auto* f = new RowDragFilter(&grid, w, std::move(moved));
  w->viewport()->installEventFilter(f);
}

bool GridRowMoving(const TStringGrid& grid) { return filter_of(table_of(grid)) != nullptr; }

bool MoveGridRow(TStringGrid& grid, int from, int to) {
  const int rows = grid.RowCount(), fixed = grid.FixedRows();
  if (from == to || from < fixed || to < fixed || from >= rows || to >= rows) return false;
  const int cols = grid.ColCount();
  std::vector<AnsiString> moving(static_cast<std::size_t>(cols));
  for (int c = 0; c < cols; ++c) moving[static_cast<std::size_t>(c)] = grid.Cells(c, from);
  const int step = from < to ? 1 : -1;
  // Each row is overwritten only after its texts were saved or copied on. Moving row 2 to 4 in A B
  // C D E (rows 1 to 5) puts C in 2 and D in 3, then the saved B in 4: A C D B E.
  for (int r = from; r != to; r += step)
    for (int c = 0; c < cols; ++c) grid.Cells(c, r) = grid.Cells(c, r + step).get();
  for (int c = 0; c < cols; ++c) grid.Cells(c, to) = moving[static_cast<std::size_t>(c)];
  return true;
}
