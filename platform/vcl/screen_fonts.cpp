/*
 * Lists the font database's families as GBK names, or none while there is no Qt application
 * object.
 */
#include "platform/vcl/screen_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "platform/vcl/gbk.h"

std::vector<AnsiString> ScreenFontNames() {
  std::vector<AnsiString> out;
  if (!QGuiApplication::instance()) return out;
  for (const QString& family : QFontDatabase::families()) out.push_back(Utf8ToGbk(family.toStdString()));
  return out;
}
