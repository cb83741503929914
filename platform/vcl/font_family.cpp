#include "platform/vcl/font_family_p.h"

#include <QFontDatabase>

#include <map>
#include <string>

#include "platform/vcl/gbk.h"

QString FontFamilyOnThisSystem(const AnsiString& name) {
  static std::map<std::string, QString> cache;
  auto it = cache.find(name.str());
  if (it != cache.end()) return it->second;
  QString family = QString::fromStdString(GbkToUtf8(name));
  if (family.isEmpty() || !QFontDatabase::hasFamily(family)) {
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    family = QFontDatabase::hasFamily(cjk) ? cjk : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }
  cache.emplace(name.str(), family);
  return family;
}
