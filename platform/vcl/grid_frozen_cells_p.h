#pragma once
// A grid's fixed rows and columns kept in sight while the rest scrolls: the
// toolkit's table scrolls every row and column alike, so once the first rows
// have scrolled away a view of the same cells showing the fixed rows alone
// stands over the top of the table, once the first columns have scrolled
// away another showing the fixed columns alone stands over its left side,
// and where both have, a third shows the fixed corner over the two. Each is
// drawn by the table's delegate, so a grid's own drawing of its headings
// shows there too. Where nothing has scrolled the table's own cells are there
// and the views are hidden. The views show; they take no clicks.
#include <QObject>
#include <QPointer>

#include <functional>

class QTableView;
class QTableWidget;

class FrozenGridCells : public QObject {
public:
  // `fixed_rows` and `fixed_cols` tell how many are fixed, asked at every
  // change.
  FrozenGridCells(QTableWidget* table, std::function<int()> fixed_rows, std::function<int()> fixed_cols);

  // Shows, places or hides the views after a scroll or a change of sizes.
  void Follow();
  // The views standing over the table now; null where none is shown.
  QTableView* RowsShown() const;
  QTableView* ColumnsShown() const;

private:
  QTableView* Made(QPointer<QTableView>& view);

  QTableWidget* table_;
  std::function<int()> fixed_rows_;
  std::function<int()> fixed_cols_;
  QPointer<QTableView> rows_;     // the fixed rows, across the top
  QPointer<QTableView> columns_;  // the fixed columns, down the left side
  QPointer<QTableView> corner_;   // where the two meet
};
