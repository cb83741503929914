#include "platform/vcl/font_family_p.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>

#include <map>
#include <string>

#include "platform/vcl/gbk.h"

namespace {

// Asked of the font configuration itself, which lists the installed faces by
// every family name they carry (a Chinese face by its Chinese names too),
// without the toolkit's font list, which is being filled beside the making of
// the first forms.
bool Installed(const std::string& utf8) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.c_str()));
  FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* faces = FcFontList(nullptr, pattern, wanted);
  const bool found = faces && faces->nfont > 0;
  if (faces) FcFontSetDestroy(faces);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

QString FontFamilyOnThisSystem(const AnsiString& name) {
  static std::map<std::string, QString> cache;
  auto it = cache.find(name.str());
  if (it != cache.end()) return it->second;
  const std::string utf8 = GbkToUtf8(name);
  QString family = QString::fromStdString(utf8);
  if (utf8.empty() || !Installed(utf8)) {
    static const char cjk[] = "WenQuanYi Micro Hei";
    family = Installed(cjk) ? QString::fromLatin1(cjk) : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }
  cache.emplace(name.str(), family);
  return family;
}
