/*
 * Counts paint events with an event filter on the control's widget; the filter returns false, so
 * the widget still paints as usual.
 */
#include "platform/testing/paint_count.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/vcl/controls.h"
#include "platform/vcl/controls_p.h"

namespace seam {

struct PaintCount::Counter : QObject {
  // Becomes null if the widget is destroyed first, and the destructor then has nothing to detach
  // from.
  QPointer<QWidget> widget;
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

PaintCount::PaintCount(TControl* c) : counter_(std::make_unique<Counter>()) {
  if (c && c->Impl() && c->Impl()->widget) {
    counter_->widget = c->Impl()->widget.data();
    counter_->widget->installEventFilter(counter_.get());
  }
}

PaintCount::~PaintCount() {
  if (counter_->widget) counter_->widget->removeEventFilter(counter_.get());
}

int PaintCount::paints() const { return counter_->paints; }

}  // namespace seam
