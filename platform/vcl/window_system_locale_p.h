#pragma once
// The window system library's text conversions for the process's locale.

// Loads them (the library parses its locale files, about half a millisecond),
// so that the toolkit finds them loaded when it first converts a window's
// title. Safe from any thread; the locale must already be the one the
// toolkit will run under.
void LoadWindowSystemLocale();
