#include "platform/vcl/window_system_locale_p.h"

#include <X11/Xlib.h>

// The library keeps what it loaded for the locale's name, and locks its locale
// tables itself (it is set up for threads as it is loaded).
void LoadWindowSystemLocale() { XSupportsLocale(); }
