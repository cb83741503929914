/*
 * Turns a stored type name into a scene object and lets that object read the rest of its record.
 * One table of names and maker functions serves both the lookup and the list of known names, so a
 * new class needs a single entry. ReadObjectRecord reads the name first, because the name decides
 * which class reads what follows.
 */
#include "lenssim/objects/factory.h"

#include "lenssim/objects/lenses.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/media.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/objects/tools.h"

namespace lenssim {

namespace {

template <class T>
std::unique_ptr<DrawObjectUnit> make(TCanvas* c, World& w) {
  return std::make_unique<T>(c, w);
}

struct Entry {
  const char* name;
  std::unique_ptr<DrawObjectUnit> (*make)(TCanvas*, World&);
};

// Stored names are compared with these strings, so the odd spellings must stay or existing records
// stop loading.
const Entry ENTRIES[] = {
    {"OPticsLine", make<OPticsLine>},
    {"Ruler", make<Ruler>},
    {"FlatMirror", make<FlatMirror>},
    {"ComplexlH", make<ComplexlH>},
    {"Concave", make<Concave>},
    {"ConcaveMirror", make<ConcaveMirror>},
    {"ConvexityMirror", make<ConvexityMirror>},
    {"DrawImage", make<DrawImage>},
    {"DrawString", make<DrawString>},
    {"FitfulObject", make<FitfulObject>},
    {"FourPrism", make<FourPrism>},
    {"IdealConcave", make<IdealConcave>},
    {"IdealMagnifier", make<IdealMagnifier>},
    {"ImagingSystem", make<ImagingSystem>},
    {"LampHouse", make<LampHouse>},
    {"Magnifier", make<Magnifier>},
    {"Protractor", make<Protractor>},
    {"RayFibre", make<RayFibre>},
    {"ReferenceFrame", make<ReferenceFrame>},
    {"ThreePrism", make<ThreePrism>},
    {"PointLampHouse", make<PointLampHouse>},
    {"RealObject", make<RealObject>},
};

}  // namespace

std::unique_ptr<DrawObjectUnit> CreateObjectByName(const AnsiString& type_name, TCanvas* canvas, World& w) {
  for (const auto& e : ENTRIES)
    if (type_name == e.name) return e.make(canvas, w);
  return nullptr;
}

const std::vector<AnsiString>& KnownTypeNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<AnsiString> names = [] {
    std::vector<AnsiString> v;
    for (const auto& e : ENTRIES) v.emplace_back(e.name);
    return v;
  }();
  return names;
}

std::unique_ptr<DrawObjectUnit> ReadObjectRecord(TStream& s, TCanvas* canvas, World& w, AnsiString& reason) {
  AnsiString name;
  try {
    RecordReader r(s);
    // The object later goes on reading from the same stream, right where the name ended.
    name = r.text(64, "type name");
  } catch (const DocumentDamaged& e) {
    reason = AnsiString(e.what());  // it names the field already
    return nullptr;
  }
  auto obj = CreateObjectByName(name, canvas, w);
  if (!obj) {
    reason = AnsiString("不能生成未知控件:") + name;
    return nullptr;
  }
  // A half-loaded object is destroyed on return, so its reason is taken out first.
  if (!obj->LoadFromStream(s)) {
    reason = obj->LoadError;
    return nullptr;
  }
  return obj;
}

}  // namespace lenssim
