#include "platform/vcl/when_painted.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/forms.h"

namespace {

// Runs its work once, after the next paint of the window it watches; freed
// with the window when that never comes. The work waits two turns of the
// loop: the paint of the whole window and its flush to the screen end in the
// first, and what else was waiting for the paint (the start-up benchmark's
// report) comes before it.
class PaintWaiter : public QObject {
public:
  PaintWaiter(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }
  void RunSoon() {
    if (armed_) return;
    armed_ = true;
    QTimer::singleShot(0, this, [this] {
      QTimer::singleShot(0, this, [this] {
        std::function<void()> then = std::move(then_);
        deleteLater();
        if (then) Application->Guard(then);
      });
    });
  }

protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) RunSoon();
    return false;
  }

private:
  std::function<void()> then_;
  bool armed_ = false;
};

}  // namespace

void WhenPainted(TForm* form, std::function<void()> then) {
  QWidget* w = form && form->Impl() ? form->Impl()->widget.data() : nullptr;
  if (!w || !then) return;
  auto* waiter = new PaintWaiter(w, std::move(then));
  if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()) waiter->RunSoon();
}
