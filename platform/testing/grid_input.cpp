/*
 * Works a string grid's cell editors by sending real toolkit events. The public functions all
 * begin with ClickCell, which scrolls to the cell, clicks it and waits for an editor; they then
 * look for the kind of editor they need among the visible children of the table's viewport and
 * report failure, or an empty list, if it is not there. Events are processed between steps because
 * the grid opens and closes its editors while handling them.
 */
#include "platform/testing/grid_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>

#include "platform/testing/input.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_p.h"

namespace seam {
namespace {

QTableWidget* TableOf(TStringGrid* g) { return static_cast<QTableWidget*>(g->Impl()->widget.data()); }

// The open editor's widget of that kind and name (closed ones are hidden
// until they are freed).
template <class W>
W* OpenEditor(TStringGrid* g, const char* name) {
  for (W* w : TableOf(g)->viewport()->findChildren<W*>(QString::fromLatin1(name)))
    if (w->isVisible()) return w;
  return nullptr;
}

// Unlike MouseClick, this takes a bare widget, since the editor's button and the drop-down list
// are not controls of the platform.
void Click(QWidget* w, QPoint at) {
  const QPointF local(at);
  QMouseEvent press(QEvent::MouseButtonPress, local, w->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, w->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

bool EditorOpen(TStringGrid* g) {
  QWidget* viewport = TableOf(g)->viewport();
  // Only direct children count: an editor sits right on the viewport, while a line edit deeper
  // down may be part of another widget.
  for (QWidget* w : viewport->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!w->isVisible()) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
        w->objectName() == QLatin1String("EllipsisEditor"))
      return true;
  }
  return false;
}

// A click on the cell: it becomes the current one and its editor opens. On a
// cell that already was current the toolkit opens the editor only after the
// double-click time, which the user waits out.
bool ClickCell(TStringGrid* g, int col, int row) {
  // A cell out of sight is scrolled to first, as the user scrolls to it.
  QTableWidget* table = TableOf(g);
  if (const QModelIndex at = table->model()->index(row, col); at.isValid()) {
    table->scrollTo(at);
    ProcessEvents();
  }
  const TRect r = g->CellRect(col, row);
  // An empty rectangle means the cell is not in view even after scrolling, so there is nowhere to
  // click.
  if (r.Right <= r.Left) return false;
  MouseClick(g, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  ProcessEvents();
  // The grid may refuse to make the cell current; going on would work the editor of another cell.
  if (g->GetCol() != col || g->GetRow() != row) return false;
  QElapsedTimer waited;
  waited.start();
  // With a double-click time of 400 ms the wait ends after 900 ms at the latest, and sooner once
  // an editor shows.
  while (!EditorOpen(g) && waited.elapsed() < QApplication::doubleClickInterval() + 500) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  ProcessEvents();
  // True says only that the cell is current. A cell without an editor gets here too, once the wait
  // has run out, so callers must look for the editor themselves.
  return true;
}

}  // namespace

bool PressCellEllipsis(TStringGrid* grid, int col, int row) {
  if (!ClickCell(grid, col, row)) return false;
  QToolButton* button = OpenEditor<QToolButton>(grid, "EditButton");
  if (!button) return false;
  Click(button, button->rect().center());
  ProcessEvents();
  return true;
}

bool TypeIntoCell(TStringGrid* grid, int col, int row, const AnsiString& text) {
  if (!ClickCell(grid, col, row)) return false;
  QLineEdit* edit = nullptr;
  for (QLineEdit* e : TableOf(grid)->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) edit = e;
  if (!edit) return false;
  auto key = [edit](int k, Qt::KeyboardModifiers mods, const QString& chars) {
    QKeyEvent press(QEvent::KeyPress, k, mods, chars);
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, chars);
    QCoreApplication::sendEvent(edit, &release);
  };
  key(Qt::Key_A, Qt::ControlModifier, QString());  // what the cell held is replaced
  // An ASCII letter or digit has its upper-case code as key code, so "a" goes out as key 65 with
  // the text "a". Other characters go with key 0, and the text alone carries them.
  for (QChar ch : ToQ(text)) key(ch.isLetterOrNumber() && ch.unicode() < 0x80 ? ch.toUpper().unicode() : 0, {}, ch);
  key(Qt::Key_Return, {}, QStringLiteral("\r"));
  ProcessEvents();
  return true;
}

std::vector<AnsiString> CellChoices(TStringGrid* grid, int col, int row) {
  std::vector<AnsiString> out;
  if (!ClickCell(grid, col, row)) return out;
  if (QComboBox* box = OpenEditor<QComboBox>(grid, "PickList"))
    for (int i = 0; i < box->count(); ++i) out.push_back(FromQ(box->itemText(i)));
  return out;
}

bool ChooseCellItem(TStringGrid* grid, int col, int row, const AnsiString& text) {
  if (!ClickCell(grid, col, row)) return false;
  QComboBox* box = OpenEditor<QComboBox>(grid, "PickList");
  if (!box) return false;
  const int i = box->findText(ToQ(text));
  // A text that is not on the list is turned down before the list drops down, so no popup is left
  // open.
  if (i < 0) return false;
  box->showPopup();
  ProcessEvents();
  QAbstractItemView* view = box->view();
  // The entry's place is known only once the list is shown and laid out, hence the popup and the
  // event round before it.
  const QRect item = view->visualRect(view->model()->index(i, box->modelColumn()));
  Click(view->viewport(), item.center());
  ProcessEvents();
  // A list still open after the click would keep catching the input that follows.
  if (view->isVisible()) box->hidePopup();
  return true;
}

}  // namespace seam
