#include "platform/vcl/font_family_p.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>

#include <map>
#include <string>

#include "platform/vcl/gbk.h"

namespace {

// A pattern asking the font configuration for a family (UTF-8).
FcPattern* FamilyPattern(const char* utf8) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8));
  return pattern;
}

// Asked of the font configuration itself, which lists the installed faces by
// every family name they carry (a Chinese face by its Chinese names too),
// without the toolkit's font list, which is being filled beside the making of
// the first forms. That list, which a program's choice of the screen's fonts
// shows, names a family several makers give as "Family [maker]"; the
// configuration knows the family alone.
bool Installed(std::string utf8) {
  const std::size_t maker = utf8.rfind(" [");
  if (maker != std::string::npos && utf8.back() == ']') utf8.erase(maker);
  FcPattern* pattern = FamilyPattern(utf8.c_str());
  FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* faces = FcFontList(nullptr, pattern, wanted);
  const bool found = faces && faces->nfont > 0;
  if (faces) FcFontSetDestroy(faces);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return found;
}

constexpr const char* CJK_FACE = "WenQuanYi Micro Hei";

std::map<std::string, QString>& FamilyOfName() {
  static std::map<std::string, QString> families;
  return families;
}

// The installed family a name asks for, else the Chinese face when installed,
// else empty: the toolkit's own face.
QString ConfiguredFamily(const std::string& utf8) {
  if (!utf8.empty() && Installed(utf8)) return QString::fromStdString(utf8);
  static const bool cjk_installed = Installed(CJK_FACE);
  return cjk_installed ? QString::fromLatin1(CJK_FACE) : QString();
}

}  // namespace

QString FontFamilyOnThisSystem(const AnsiString& name) {
  std::map<std::string, QString>& cache = FamilyOfName();
  auto it = cache.find(name.str());
  if (it != cache.end()) return it->second;
  QString family = ConfiguredFamily(GbkToUtf8(name));
  if (family.isEmpty()) family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  cache.emplace(name.str(), family);
  return family;
}

void LookUpFaceEarly(const AnsiString& name) {
  const QString family = ConfiguredFamily(GbkToUtf8(name));
  if (family.isEmpty()) return;  // the toolkit's own face, asked of the toolkit at first use
  FamilyOfName().emplace(name.str(), family);
  FaceDrawnUnhinted(family);
}

bool FaceDrawnUnhinted(const QString& family) {
  static std::map<QString, bool> cache;
  auto it = cache.find(family);
  if (it != cache.end()) return it->second;
  FcPattern* pattern = FamilyPattern(family.toUtf8().constData());
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // The match carries the settings the configuration gives the face itself.
  FcPattern* face = FcFontMatch(nullptr, pattern, &result);
  FcBool hinting = FcTrue;
  if (face) {
    FcPatternGetBool(face, FC_HINTING, 0, &hinting);
    FcPatternDestroy(face);
  }
  FcPatternDestroy(pattern);
  return cache.emplace(family, hinting == FcFalse).first->second;
}
