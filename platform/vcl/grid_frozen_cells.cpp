/*
 * Lays up to three extra views over a grid's table, for its fixed rows, its fixed columns and the
 * corner they share. Signals of the table's scroll bars and headers run Follow, which asks the two
 * callbacks for the counts, works out what has scrolled off and then places or hides each view.
 * Made builds a view when it is first needed; later calls reuse it. The views share the table's
 * model, selection model and delegate, so no cell is copied.
 */
#include "platform/vcl/grid_frozen_cells_p.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace {

// Shows the cells; clicks and keys on it do nothing, as on a fixed cell.
class FrozenView : public QTableView {
public:
  using QTableView::QTableView;

protected:
  // Accepting the event and returning true ends it here; otherwise Qt could pass it on to the
  // table, the view's parent.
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

void hide(QTableView* view) {
  if (view) view->hide();
}

}  // namespace

FrozenGridCells::FrozenGridCells(QTableWidget* table, std::function<int()> fixed_rows, std::function<int()> fixed_cols)
    : QObject(table), table_(table), fixed_rows_(std::move(fixed_rows)), fixed_cols_(std::move(fixed_cols)) {
  // Only the table's own bars and headers are watched, so the sizes and scroll values Follow sets
  // on the views do not call it again. A change of the fixed counts raises none of these signals
  // and needs a call to Follow.
  QObject::connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Follow(); });
  QObject::connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Follow(); });
  QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Follow(); });
  QObject::connect(table->verticalHeader(), &QHeaderView::sectionResized, this, [this] { Follow(); });
}

QTableView* FrozenGridCells::RowsShown() const { return rows_ && rows_->isVisible() ? rows_.data() : nullptr; }

QTableView* FrozenGridCells::ColumnsShown() const {
  return columns_ && columns_->isVisible() ? columns_.data() : nullptr;
}

QTableView* FrozenGridCells::Made(QPointer<QTableView>& view) {
  if (!view) {
    view = new FrozenView(table_);
    view->setModel(table_->model());
    view->setSelectionModel(table_->selectionModel());
    // The cells are drawn as the table draws them; the editors are the
    // table's alone, so the delegate's word of one is not this view's.
    QAbstractItemDelegate* delegate = table_->itemDelegate();
    // This call makes the two connections cut below, so it has to come first.
    view->setItemDelegate(delegate);
    QObject::disconnect(delegate, &QAbstractItemDelegate::commitData, view, nullptr);
    QObject::disconnect(delegate, &QAbstractItemDelegate::closeEditor, view, nullptr);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
  // Taken afresh at each call, so that changes reach a view already made. The scroll modes must
  // match because Follow copies scroll bar values, which count pixels in one mode and rows or
  // columns in the other.
  view->setHorizontalScrollMode(table_->horizontalScrollMode());
  view->setVerticalScrollMode(table_->verticalScrollMode());
  view->setShowGrid(table_->showGrid());
  view->setGridStyle(table_->gridStyle());
  view->setFont(table_->font());
  view->setPalette(table_->palette());
  return view;
}

void FrozenGridCells::Follow() {
  const int rows = table_->rowCount();
  const int cols = table_->columnCount();
  const int fixed_rows = fixed_rows_();
  const int fixed_cols = fixed_cols_();
  // The first row and column in sight; every one before them has scrolled
  // away.
  const bool rows_away = fixed_rows > 0 && fixed_rows < rows && table_->rowAt(0) > 0;
  // columnAt gives -1 where there is no column and 0 while the first is still partly in sight;
  // neither counts as away. With 2 of 10 columns fixed and column 1 leftmost, this is true.
  const bool cols_away = fixed_cols > 0 && fixed_cols < cols && table_->columnAt(0) > 0;
  const QRect port = table_->viewport()->geometry();
  int height = 0;
  for (int r = 0; r < std::min(fixed_rows, rows); ++r) height += table_->rowHeight(r);
  int width = 0;
  for (int c = 0; c < std::min(fixed_cols, cols); ++c) width += table_->columnWidth(c);
  height = std::min(height, port.height());
  width = std::min(width, port.width());
  // A view of the table's cells with only `shown_rows` rows and `shown_cols`
  // columns left in it, scrolled along with the table where `with_rows` or
  // `with_cols`.
  auto place = [&](QPointer<QTableView>& slot, int shown_rows, int shown_cols, int w, int h) {
    QTableView* view = Made(slot);
    for (int r = 0; r < rows; ++r) {
      view->setRowHidden(r, r >= shown_rows);
      view->setRowHeight(r, table_->rowHeight(r));
    }
    for (int c = 0; c < cols; ++c) {
      view->setColumnHidden(c, c >= shown_cols);
      view->setColumnWidth(c, table_->columnWidth(c));
    }
    view->setGeometry(port.x(), port.y(), w, h);
    // A view holding just the fixed columns stays at 0, while the one with all columns keeps the
    // table's place; the next line does the same for rows.
    view->horizontalScrollBar()->setValue(shown_cols < cols ? 0 : table_->horizontalScrollBar()->value());
    view->verticalScrollBar()->setValue(shown_rows < rows ? 0 : table_->verticalScrollBar()->value());
    view->show();
    view->raise();
  };
  if (rows_away) place(rows_, fixed_rows, cols, port.width(), height);
  else hide(rows_);
  if (cols_away) place(columns_, rows, fixed_cols, width, port.height());
  else hide(columns_);
  // Placed last, since raise must put it above the other two.
  if (rows_away && cols_away) place(corner_, fixed_rows, fixed_cols, width, height);
  else hide(corner_);
}
