#pragma once
// Opening documents and web pages with the desktop's default program. Only
// the verb "open" is known; nothing is ever run through a command shell.
#include <cstdint>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_NORMAL = 1, SW_SHOW = 5, SW_SHOWMAXIMIZED = 3 };
// Results below 33 are errors, as on the original platform.
enum : int { SE_ERR_FNF = 2, SE_ERR_PNF = 3, SE_ERR_ACCESSDENIED = 5, SE_ERR_NOASSOC = 31 };

// "open" of an http, https or mailto address, or of an existing file (a
// program path, mapped like every other); returns 42 when handed to the
// desktop, or an SE_ERR_* code. Parameters and folder are not used.
std::intptr_t ShellExecute(void* window, const char* verb, const char* file, const char* params, const char* dir,
                           int show);
inline std::intptr_t ShellExecuteA(void* window, const char* verb, const char* file, const char* params,
                                   const char* dir, int show) {
  return ShellExecute(window, verb, file, params, dir, show);
}

namespace seam {
// What was opened while the display was headless (nothing is launched then).
std::vector<AnsiString>& ShellOpened();
}  // namespace seam

// "osk.exe" (the on-screen keyboard) is not a program here: ShellExecute of
// that name shows the platform's own keyboard window, whose keys type into
// the window that has the focus. Headless, it is only recorded in
// seam::ShellOpened() as "osk.exe".
void ShowOnScreenKeyboard();

// The keyboard shown beside `window` (a window's frame in screen
// coordinates), so that it covers neither that window nor the menu bar:
// right of it, else left of it, else below or above it, kept on the screen.
// Headless it is only placed and recorded as "osk.exe".
void ShowOnScreenKeyboardBeside(const TRect& window);
// Where a keyboard of width x height goes beside `window` on `screen`.
TPoint OnScreenKeyboardPlaceBeside(const TRect& window, const TRect& screen, int width, int height);

namespace seam {
// The frame the keyboard was last placed in (screen coordinates).
TRect& OnScreenKeyboardFrame();
}  // namespace seam
