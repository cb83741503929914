#include "geomsim/documents/old_texts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "geomsim/model/record_lines.h"
#include "geomsim/model/text_formats.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

StartupLocale::StartupLocale() : kind_(LocalePort().decimal_separator_kind()) {}

namespace {

std::vector<AnsiString*> expression_texts(Base_Transfer& o) {
  switch (o.type_code) {
    case TYPE_VAR: {
      auto& v = static_cast<Var&>(o);
      if (v.type == VAR_CALCULATED) return {&v.expression};
      return {};
    }
    case TYPE_LABELS: {
      auto& l = static_cast<Labels&>(o);
      if (l.type == LABEL_FUNCTION_FORMULA || l.type == LABEL_CALCULATION || l.type == LABEL_FORMULA) return {&l.text};
      return {};
    }
    case TYPE_STANDARD_CURVE: return {&o.text};
    case TYPE_OTHER_CURVE: {
      auto& c = static_cast<Other_Curve&>(o);
      return {&c.text, &c.a, &c.b, &c.r, &c.str_x, &c.str_y};
    }
    default: return {};
  }
}

// A variable's value as a machine with a decimal comma writes it ("2,5"):
// one number, so its comma can be nothing but the decimal separator.
bool number_with_comma(const AnsiString& text) {
  std::string s = text.str();
  if (std::count(s.begin(), s.end(), ',') != 1) return false;
  std::replace(s.begin(), s.end(), ',', '.');
  double v = 0;
  return read_real(AnsiString(s), v);
}

}  // namespace

void DocumentObjectsHost::upgrade_old_expression_text(Base_Transfer& object) {
  const bool older = object.world().document_version == 1;
  const bool comma_locale = locale_.decimal_separator_kind() != 1;
  for (AnsiString* t : expression_texts(object)) {
    if (older) *t = replace_all_text(replace_all_text(*t, ";", ":"), ",", ";");
    if (comma_locale) *t = replace_all_text(*t, ".", ",");
    // Elsewhere a comma may part arguments and stays; a variable that is a
    // number reads with a point here as it was typed there.
    else if (object.type_code == TYPE_VAR && number_with_comma(*t)) *t = replace_all_text(*t, ",", ".");
  }
}

}  // namespace geomsim
