/*
 * Runs a repeating timer on a single-shot toolkit timer and a clock, so that firings stay on whole
 * multiples of a tick-rounded period. Restart starts the clock and arms the first deadline; a
 * timeout enters Fire, which works out the next deadline, arms it and then calls OnTimer.
 * Deadlines count from the clock's start, so rounding and late delivery do not add up.
 */
#include "platform/vcl/timer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/vcl/application.h"

namespace {
// Milliseconds as the toolkit's timer takes them.
int ToolkitMs(double ms) { return static_cast<int>(std::clamp(std::ceil(ms), 0.0, double(INT_MAX))); }
}  // namespace

double TimerPeriodMs(unsigned interval) {
  if (interval == 0) return 0.0;
  // 20 ms is 1.28 ticks, rounded up to 2, which makes the period 31.25 ms.
  return std::ceil(std::min(interval, kLargestTimerInterval) / kTimerTickMs) * kTimerTickMs;
}

double NextTimerDeadlineMs(double period, double elapsed) {
  if (period <= 0) return elapsed;
  double k = std::floor(elapsed / period) + 1.0;
  return k * period;
}

struct TTimerImpl {
  QTimer timer;
  QElapsedTimer clock;
  double deadline = 0;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), impl_(std::make_unique<TTimerImpl>()) {
  EnsureApplication();
  impl_->timer.setSingleShot(true);
  impl_->timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&impl_->timer, &QTimer::timeout, [this] { Fire(); });
  Restart();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(unsigned v) {
  v = std::min(v, kLargestTimerInterval);
  if (v == interval_) return;
  interval_ = v;
  Restart();
}

void TTimer::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Restart();
}

void TTimer::Restart() {
  impl_->timer.stop();
  if (!enabled_ || interval_ == 0) return;
  impl_->clock.start();
  impl_->deadline = TimerPeriodMs(interval_);
  impl_->timer.start(ToolkitMs(impl_->deadline));
}

void TTimer::Fire() {
  if (!enabled_ || interval_ == 0) return;
  // Re-armed before the handler runs, so that nested message loops inside it
  // (a modal box) keep receiving ticks, as the programs expect.
  const double elapsed = static_cast<double>(impl_->clock.nsecsElapsed()) / 1e6;
  // A timeout that arrives before its deadline by this clock counts as on time; otherwise the same
  // deadline would be armed again. With a period of 31.25, 70 ms elapsed gives 93.75.
  impl_->deadline = NextTimerDeadlineMs(TimerPeriodMs(interval_), std::max(elapsed, impl_->deadline));
  impl_->timer.start(ToolkitMs(impl_->deadline - elapsed));
  if (OnTimer) Application->Guard([&] { OnTimer(this); });
}
