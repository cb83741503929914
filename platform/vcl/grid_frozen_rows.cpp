/*
 * Keeps a grid's heading rows on show by laying one extra view over the top of its table. The
 * table's scroll bars and headers signal each change to Follow, which asks the callback for the
 * number of fixed rows, then hides the view or brings its sizes, look and sideways scroll into
 * line with the table.
 */
#include "platform/vcl/grid_frozen_rows_p.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include <utility>

namespace {

// Shows the cells; clicks and keys on it do nothing, as on a fixed cell.
class FrozenView : public QTableView {
public:
  using QTableView::QTableView;

protected:
  // Ends mouse and wheel events here, so they do not go on to the table, the view's parent;
  // painting and the rest are handled as usual.
  bool viewportEvent(QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel: e->accept(); return true;
      default: return QTableView::viewportEvent(e);
    }
  }
};

}  // namespace

FrozenGridRows::FrozenGridRows(QTableWidget* table, std::function<int()> fixed_rows)
    : QObject(table), table_(table), fixed_rows_(std::move(fixed_rows)) {
  QObject::connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Follow(); });
  QObject::connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Follow(); });
  QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Follow(); });
  QObject::connect(table->verticalHeader(), &QHeaderView::sectionResized, this, [this] { Follow(); });
}

QTableView* FrozenGridRows::Shown() const { return view_ && view_->isVisible() ? view_.data() : nullptr; }

void FrozenGridRows::Follow() {
  const int fixed = fixed_rows_();
  const int rows = table_->rowCount();
  // The first row in sight; every row above it has scrolled away.
  const int top = table_->rowAt(0);
  // rowAt gives -1 for an empty table, which lands here too. With 1 of 50 rows fixed, a top of 0
  // hides the view and a top of 4 shows it.
  if (fixed <= 0 || fixed >= rows || top <= 0) {
    if (view_) view_->hide();
    return;
  }
  if (!view_) {
    view_ = new FrozenView(table_);
    view_->setModel(table_->model());
    view_->setSelectionModel(table_->selectionModel());
    view_->setItemDelegate(table_->itemDelegate());
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollMode(table_->horizontalScrollMode());
    view_->setFrameShape(QFrame::NoFrame);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
  view_->setShowGrid(table_->showGrid());
  view_->setGridStyle(table_->gridStyle());
  view_->setFont(table_->font());
  view_->setPalette(table_->palette());
  int height = 0;
  // Runs over all rows, since the row count or the fixed count may differ from the last call. Two
  // fixed rows of 24 pixels give a height of 48.
  for (int r = 0; r < rows; ++r) {
    view_->setRowHidden(r, r >= fixed);
    if (r < fixed) {
      view_->setRowHeight(r, table_->rowHeight(r));
      height += table_->rowHeight(r);
    }
  }
  for (int c = 0; c < table_->columnCount(); ++c) view_->setColumnWidth(c, table_->columnWidth(c));
  const QRect port = table_->viewport()->geometry();
  view_->setGeometry(port.x(), port.y(), port.width(), std::min(height, port.height()));
  // Keeps each heading above its column; the value means the same in both because the view was
  // given the table's horizontal scroll mode.
  view_->horizontalScrollBar()->setValue(table_->horizontalScrollBar()->value());
  view_->show();
  view_->raise();
}
