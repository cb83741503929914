#include "platform/win/misc.h"

#include <QApplication>
#include <chrono>
#include <thread>

#include "platform/vcl/application.h"
#include "platform/win/clock_p.h"

void Beep(unsigned, unsigned) {
  EnsureApplication();
  QApplication::beep();
}

void MessageBeep(unsigned) { Beep(); }

void Sleep(unsigned milliseconds) {
  if (clock_detail::manual) {  // a test holds the clock: time passes at once
    clock_detail::manual_ms += milliseconds;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
