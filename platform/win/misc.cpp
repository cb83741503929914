#include "platform/win/misc.h"

#include <QApplication>
#include <chrono>
#include <thread>

#include "platform/vcl/application.h"

void Beep(unsigned, unsigned) {
  EnsureApplication();
  QApplication::beep();
}

void MessageBeep(unsigned) { Beep(); }

void Sleep(unsigned milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
