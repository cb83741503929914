#pragma once
// TTimer: runs OnTimer every Interval milliseconds while Enabled, with the
// granularity of the system clock the programs were written for: a period is
// a whole number of 15.625 ms ticks, so a 1 ms timer fires once per tick.
#include <memory>

#include "platform/vcl/controls.h"

// One tick of the system clock, in milliseconds.
inline constexpr double kTimerTickMs = 15.625;

// The longest interval a timer takes: its period, a whole number of ticks,
// is still a count of milliseconds the toolkit's timer takes (an int). A
// longer interval is this one.
inline constexpr unsigned kLargestTimerInterval = 2147483640u;  // 137,438,953 ticks

// The period a timer of `interval` ms fires at: the interval rounded up to a
// whole number of ticks; 0 for 0 (a timer of interval 0 never fires).
double TimerPeriodMs(unsigned interval);
// The first firing time (ms since the timer started) later than `elapsed`;
// ticks missed while the program was busy are dropped, not queued.
double NextTimerDeadlineMs(double period, double elapsed);

struct TTimerImpl;

class TTimer : public TComponent {
public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  unsigned GetInterval() const { return interval_; }
  void SetInterval(unsigned v);
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v);
  VCL_PROP(TTimer, unsigned, Interval);
  VCL_PROP(TTimer, bool, Enabled);
  TNotifyEvent OnTimer;

  // The toolkit timer fired.
  void Fire();

private:
  void Restart();
  std::unique_ptr<TTimerImpl> impl_;
  unsigned interval_ = 1000;
  bool enabled_ = true;
};
