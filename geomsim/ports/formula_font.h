#pragma once
// The formula editor's font between a request and the platform's font.
#include "geomsim/ports/property_dialogs.h"
#include "platform/vcl/graphics.h"

namespace geomsim {

void apply_formula_font(const FormulaFont& f, TFont& t);
FormulaFont formula_font_of(const TFont& t);

}  // namespace geomsim
