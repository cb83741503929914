/*
 * Makes a list box's selection follow the held left mouse button, and tells which entry lies at a
 * point and where an entry lies. Following is an event filter on the list's viewport, found again
 * by its object name, so its presence is what tells that following is on. The filter is a child of
 * the list widget and goes with it. A list with no QListWidget behind it gives -1, false or an
 * empty rectangle.
 */
#include "platform/vcl/list_box_follow.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>

#include "platform/vcl/controls_p.h"

namespace {

QListWidget* list_of(const TListBox& list) {
  return list.Impl() ? qobject_cast<QListWidget*>(list.Impl()->widget.data()) : nullptr;
}

constexpr const char* kFilterName = "vcl_list_follows_mouse";

// The row under a viewport point; above the first row the first, below the
// last the last.
int row_at(const QListWidget* w, const QPoint& p) {
  const int n = w->count();
  if (n == 0) return -1;
  const QModelIndex at = w->indexAt(p);
  if (at.isValid()) return at.row();
  const QRect first = w->visualItemRect(w->item(0));
  if (p.y() < first.top()) return 0;
  const QRect last = w->visualItemRect(w->item(n - 1));
  if (p.y() > last.bottom()) return n - 1;
  // Level with the rows but on none of them: the filter then leaves the selection as it is.
  return -1;
}

// Watches the list's viewport: a left press starts the following, the
// release ends it, and every move between selects the row under the mouse.
class FollowFilter : public QObject {
public:
  FollowFilter(TListBox* list, QListWidget* widget) : QObject(widget), list_(list), widget_(widget) {
    setObjectName(kFilterName);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    // Only the mouse: the viewport also sees the list's teardown.
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) return false;
    if (!widget_) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    if (t == QEvent::MouseButtonPress) {
      // A press on the empty space below the last row starts nothing, though a drag begun on a row
      // may go there.
      held_ = m->button() == Qt::LeftButton && widget_->indexAt(m->position().toPoint()).isValid();
    } else if (t == QEvent::MouseButtonRelease) {
      if (m->button() == Qt::LeftButton) held_ = false;
    } else if (held_ && (m->buttons() & Qt::LeftButton)) {
      const int row = row_at(widget_, m->position().toPoint());
      if (row >= 0 && row != list_->ItemIndex()) list_->ItemIndex = row;
    }
    return false;
  }

private:
  TListBox* list_;
  QPointer<QListWidget> widget_;
  bool held_ = false;
};

FollowFilter* filter_of(const QListWidget* w) {
  return w ? w->findChild<FollowFilter*>(kFilterName, Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

void SetListBoxFollowsMouse(TListBox& list, bool on) {
  QListWidget* w = list_of(list);
  if (!w) return;
  // An earlier filter goes first, so switching on twice still leaves just one.
  if (FollowFilter* old = filter_of(w)) {
    w->viewport()->removeEventFilter(old);
    delete old;
  }
  if (!on) return;
  w->setDragEnabled(false);
  w->viewport()->installEventFilter(new FollowFilter(&list, w));
}

bool ListBoxFollowsMouse(const TListBox& list) { return filter_of(list_of(list)) != nullptr; }

int ListBoxItemAtPos(const TListBox& list, TPoint p) {
  const QListWidget* w = list_of(list);
  if (!w) return -1;
  const QModelIndex at = w->indexAt(QPoint(p.x, p.y));
  return at.isValid() ? at.row() : -1;
}

TRect ListBoxItemRect(const TListBox& list, int index) {
  const QListWidget* w = list_of(list);
  if (!w || index < 0 || index >= w->count()) return TRect{0, 0, 0, 0};
  const QRect r = w->visualItemRect(w->item(index));
  // Right and Bottom lie one past the entry: top 20 and height 16 give Bottom 36, where
  // QRect::bottom() would give 35.
  return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
