#include "platform/win/shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/fileutils.h"

namespace seam {
std::vector<AnsiString>& ShellOpened() {
  static std::vector<AnsiString> opened;
  return opened;
}
}  // namespace seam

std::intptr_t ShellExecute(void*, const char* verb, const char* file, const char*, const char*, int) {
  EnsureApplication();
  if (!file || !*file) return SE_ERR_FNF;
  AnsiString v = verb ? AnsiString(verb).LowerCase() : AnsiString("open");
  if (!v.IsEmpty() && v != "open") return SE_ERR_NOASSOC;
  const AnsiString target(file);
  const AnsiString lower = target.LowerCase();
  QUrl url;
  if (lower.Pos("http://") == 1 || lower.Pos("https://") == 1 || lower.Pos("mailto:") == 1) {
    url = QUrl(ToQ(target), QUrl::StrictMode);
    if (!url.isValid()) return SE_ERR_FNF;
  } else if (lower.Pos("://") || lower.Pos("file:") == 1) {
    return SE_ERR_NOASSOC;  // no other schemes
  } else {
    if (!FileExists(target) && !DirectoryExists(target)) return SE_ERR_FNF;
    url = QUrl::fromLocalFile(QString::fromStdString(MapPath(target)));
  }
  if (seam::Headless()) {
    seam::ShellOpened().push_back(FromQ(url.toString()));
    return 42;
  }
  return QDesktopServices::openUrl(url) ? 42 : SE_ERR_NOASSOC;
}
