/*
 * Wraps a QProgressBar that itself holds the range and position, so the getters and setters keep
 * no copy.
 */
#include "platform/vcl/progress_bar.h"

#include <QProgressBar>
#include <algorithm>

#include "platform/vcl/controls_p.h"

namespace {

// The unchecked cast relies on the constructor having attached a QProgressBar-based widget.
QProgressBar* bar_of(const TControl* c) { return static_cast<QProgressBar*>(c->Impl()->widget.data()); }

}  // namespace

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {
  auto* w = new ControlWidget<QProgressBar>(this);
  w->setRange(0, 100);
  w->setValue(0);
  w->setTextVisible(false);
  AttachWidget(this, w);
  SetBounds(0, 0, 150, 16);
}

int TProgressBar::GetMin() const { return bar_of(this)->minimum(); }
void TProgressBar::SetMin(int v) { bar_of(this)->setMinimum(v); }
int TProgressBar::GetMax() const { return bar_of(this)->maximum(); }
void TProgressBar::SetMax(int v) { bar_of(this)->setMaximum(v); }
int TProgressBar::GetPosition() const { return bar_of(this)->value(); }

void TProgressBar::SetPosition(int v) {
  QProgressBar* b = bar_of(this);
  // QProgressBar ignores out-of-range values, so 130 in 0..100 is clamped to 100 first; the inner
  // max keeps clamp's bounds in order.
  b->setValue(std::clamp(v, b->minimum(), std::max(b->minimum(), b->maximum())));
}
