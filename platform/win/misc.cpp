#include "platform/win/misc.h"

#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <chrono>
#include <climits>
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

unsigned GetCurrentProcessId() { return static_cast<unsigned>(::getpid()); }

bool ProcessRunning(unsigned pid) {
  // 0 and the negative ids name process groups, never one process.
  if (pid == 0 || pid > unsigned(INT_MAX)) return false;
  // EPERM: it runs, under another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}
