#include "platform/vcl/grid_col_sizing.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>

#include <algorithm>
#include <cstdlib>

#include "platform/vcl/controls_p.h"

namespace {

QTableWidget* table_of(const TStringGrid& grid) {
  return grid.Impl() ? qobject_cast<QTableWidget*>(grid.Impl()->widget.data()) : nullptr;
}

constexpr const char* kFilterName = "vcl_col_sizing";
constexpr int kGrip = 3;       // pixels either side of a column's edge
constexpr int kNarrowest = 8;  // a column is never made narrower

// Watches the table's viewport for a press on a column edge in a heading
// row, then sizes that column while the button is held.
class ColSizeFilter : public QObject {
public:
  ColSizeFilter(TStringGrid* grid, QTableWidget* table) : QObject(table), grid_(grid), table_(table) {
    setObjectName(kFilterName);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) return false;
    if (!table_) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint p = m->position().toPoint();
    if (t == QEvent::MouseButtonPress) {
      if (m->button() != Qt::LeftButton) return false;
      const int c = edge_at(p);
      if (c < 0) return false;
      sizing_ = c;
      start_x_ = p.x();
      start_width_ = table_->columnWidth(c);
      return true;
    }
    if (t == QEvent::MouseMove) {
      if (sizing_ < 0) {
        if (edge_at(p) >= 0) table_->viewport()->setCursor(Qt::SplitHCursor);
        else table_->viewport()->unsetCursor();
        return false;
      }
      grid_->SetColWidths(sizing_, std::max(kNarrowest, start_width_ + p.x() - start_x_));
      return true;
    }
    if (sizing_ < 0) return false;
    grid_->SetColWidths(sizing_, std::max(kNarrowest, start_width_ + p.x() - start_x_));
    sizing_ = -1;
    return true;
  }

private:
  // The column whose right edge lies under p in a heading row, or -1.
  int edge_at(QPoint p) const {
    const int row = table_->rowAt(p.y());
    if (row < 0 || row >= grid_->FixedRows()) return -1;
    for (int c = 0; c < table_->columnCount(); ++c) {
      const int right = table_->columnViewportPosition(c) + table_->columnWidth(c);
      if (std::abs(p.x() - right) <= kGrip) return c;
    }
    return -1;
  }
  TStringGrid* grid_;
  QPointer<QTableWidget> table_;
  int sizing_ = -1, start_x_ = 0, start_width_ = 0;
};

ColSizeFilter* filter_of(const QTableWidget* w) {
  return w ? w->findChild<ColSizeFilter*>(kFilterName, Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

void SetGridColSizing(TStringGrid& grid, bool on) {
  QTableWidget* w = table_of(grid);
  if (!w) return;
  if (ColSizeFilter* old = filter_of(w)) {
    w->viewport()->removeEventFilter(old);
    delete old;
  }
  if (!on) return;
  // The toolkit's own least width would stop a drag short of ours.
  w->horizontalHeader()->setMinimumSectionSize(kNarrowest);
  auto* f = new ColSizeFilter(&grid, w);
  w->viewport()->installEventFilter(f);
  w->viewport()->setMouseTracking(true);
}

bool GridColSizing(const TStringGrid& grid) { return filter_of(table_of(grid)) != nullptr; }
