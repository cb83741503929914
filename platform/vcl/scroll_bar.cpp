// The scroll bar's steps, its parameters and the user's scroll events.
#include <QPainter>
#include <QPen>
#include <QScrollBar>

#include <algorithm>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_p.h"

namespace {

// The bar that has the keys shows it: a dotted frame inside its edge (the
// toolkit's bar has no mark of its own, and a dialog of several bars left the
// user guessing which one the arrows move).
class ScrollBarWidget : public FocusMarkedWidget<QScrollBar> {
public:
  using FocusMarkedWidget<QScrollBar>::FocusMarkedWidget;

protected:
  void paintEvent(QPaintEvent* e) override {
    QScrollBar::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
  }
};

QScrollBar* bar_of(const TScrollBar* b) { return static_cast<QScrollBar*>(b->Impl()->widget.data()); }

}  // namespace

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
  auto* w = new ScrollBarWidget(this, Qt::Horizontal);
  // A tab stop, as the desktop's scroll bar: Tab and a click give it the keys.
  w->setFocusPolicy(Qt::StrongFocus);
  w->setRange(0, 100);
  AttachWidget(this, w);
  QObject::connect(w, &QScrollBar::valueChanged, [this] {
    if (OnChange) Application->Guard([&] { OnChange(this); });
  });
  WireScroll();
  SetBounds(0, 0, 121, 16);
}

int TScrollBar::GetSmallChange() const { return bar_of(this)->singleStep(); }
void TScrollBar::SetSmallChange(int v) { bar_of(this)->setSingleStep(std::max(1, v)); }
int TScrollBar::GetLargeChange() const { return bar_of(this)->pageStep(); }
void TScrollBar::SetLargeChange(int v) { bar_of(this)->setPageStep(std::max(1, v)); }

void TScrollBar::SetParams(int position, int min, int max) {
  QScrollBar* w = bar_of(this);
  w->setRange(min, std::max(min, max));
  w->setValue(position);
}

void TScrollBar::WireScroll() {
  QScrollBar* w = bar_of(this);
  w->setSingleStep(1);
  w->setPageStep(1);
  // Right and End go towards Max (the toolkit turns a bar's keys round).
  w->setInvertedControls(false);
  QObject::connect(w, &QAbstractSlider::actionTriggered, [this, w](int action) {
    if (!OnScroll) return;
    TScrollCode code = scPosition;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: code = scLineDown; break;
      case QAbstractSlider::SliderSingleStepSub: code = scLineUp; break;
      case QAbstractSlider::SliderPageStepAdd: code = scPageDown; break;
      case QAbstractSlider::SliderPageStepSub: code = scPageUp; break;
      case QAbstractSlider::SliderToMinimum: code = scTop; break;
      case QAbstractSlider::SliderToMaximum: code = scBottom; break;
      case QAbstractSlider::SliderMove: code = scTrack; break;
      default: return;
    }
    // The slider has taken the new position but not yet the value.
    int pos = w->sliderPosition();
    Application->Guard([&] { OnScroll(this, code, pos); });
    w->setSliderPosition(std::clamp(pos, w->minimum(), w->maximum()));
  });
  QObject::connect(w, &QAbstractSlider::sliderReleased, [this, w] {
    if (!OnScroll) return;
    int pos = w->value();
    Application->Guard([&] {
      OnScroll(this, scPosition, pos);
      OnScroll(this, scEndScroll, pos);
    });
  });
}
