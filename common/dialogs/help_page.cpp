#include "common/dialogs/help_page.h"

#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"

namespace common {

namespace {

// The file named as the desktop writes paths, so that a message never shows
// the program's own separators mixed with the system's.
AnsiString with_name(const AnsiString& text, const AnsiString& file) {
  const int at = text.Pos("%s");
  if (at == 0) return text;
  // The native path is UTF-8; the message's text is GBK.
  return text.SubString(1, at - 1) + Utf8ToGbk(NativePath(file)) + text.SubString(at + 2, text.Length());
}

}  // namespace

bool OpenHelpPage(const AnsiString& file, const AnsiString& caption, const HelpPageTexts& texts) {
  if (file.IsEmpty() || !FileExists(file)) {
    ShowMessageBox(with_name(texts.missing, file), caption, MB_OK | MB_ICONWARNING);
    return false;
  }
  if (ShellExecute(nullptr, "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL) <= 32) {
    ShowMessageBox(with_name(texts.no_viewer, file), caption, MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

}  // namespace common
