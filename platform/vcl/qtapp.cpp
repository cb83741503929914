#include "vcl/qtapp_p.h"

#include <QApplication>

void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "lab";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);  // lives until the program ends
  (void)app;
}

// The font configuration library keeps caches it never frees; they are not
// leaks of ours, so the leak checker of sanitizer builds is told to skip them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
