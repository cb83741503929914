#pragma once
// A grid's fixed rows kept in sight while its rows scroll: the toolkit's
// table scrolls every row alike, so once the first rows have scrolled away a
// view of the same cells showing the fixed rows alone stands over the top of
// the table (drawn by the same delegate, so a grid's own drawing of its
// heading shows there too). Where nothing has scrolled, the table's own rows
// are there and the view is hidden. The view shows; it takes no clicks.
#include <QObject>
#include <QPointer>

#include <functional>

class QTableView;
class QTableWidget;

class FrozenGridRows : public QObject {
public:
  // `fixed_rows` tells how many rows are fixed, asked at every change.
  FrozenGridRows(QTableWidget* table, std::function<int()> fixed_rows);

  // Shows, places or hides the view after a scroll or a change of sizes.
  void Follow();
  // The view standing over the table now; null where none is shown.
  QTableView* Shown() const;

private:
  QTableWidget* table_;
  std::function<int()> fixed_rows_;
  QPointer<QTableView> view_;
};
