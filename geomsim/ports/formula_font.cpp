/*
 * Copies a font's fields both ways between request and platform.
 */
#include "geomsim/ports/formula_font.h"

namespace geomsim {

void apply_formula_font(const FormulaFont& f, TFont& t) {
  t.Name = f.name;
  t.Height = f.height;
  // The set starts empty and replaces the whole style, so a flag that is off in f also clears it
  // in t.
  TFontStyles s;
  if (f.bold) s << fsBold;
  if (f.italic) s << fsItalic;
  if (f.underline) s << fsUnderline;
  if (f.strikeout) s << fsStrikeOut;
  t.Style = s;
  t.Color = f.colour;
}

FormulaFont formula_font_of(const TFont& t) {
  FormulaFont f;
  f.name = t.Name;
  f.height = t.Height;
  f.bold = t.Style.Contains(fsBold);
  f.italic = t.Style.Contains(fsItalic);
  f.underline = t.Style.Contains(fsUnderline);
  f.strikeout = t.Style.Contains(fsStrikeOut);
  f.colour = t.Color;
  return f;
}

}  // namespace geomsim
