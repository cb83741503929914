#pragma once
// The 帮助 command of every laboratory: opens the laboratory's help page with
// the desktop's browser, or tells the user why it cannot.
#include "platform/vcl/ansistring.h"

namespace common {

// The two messages, each with one %s for the page's file name; a laboratory
// passes its translated texts, the defaults are the Chinese ones.
struct HelpPageTexts {
  AnsiString missing = "找不到帮助文件“%s”。";
  AnsiString no_viewer = "没有找到能打开帮助页的浏览器。帮助文件是“%s”。";
};

// Opens `file` (a program path). When the file is missing or nothing can show
// it, a message box with `caption` says so; returns whether the page was
// handed to the browser.
bool OpenHelpPage(const AnsiString& file, const AnsiString& caption, const HelpPageTexts& texts = {});

}  // namespace common
