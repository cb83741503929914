#pragma once
// Texts of the bench: {name} placeholders replaced by variables' values, and
// the typesetting of formulas (subscripts, charges, the long equals sign with
// its condition) in captions and annotations.
#include <string>

#include "platform/vcl/graphics.h"
#include "reactsim/model/script_tables.h"

namespace reactsim {

// v written as printf's %g writes it with `digits` (1..15) significant
// digits, the last one rounded half up on the value's 15-digit decimal form,
// the form the variable table holds: 2.925 g of salt shows as 2.93 and a
// reading of 21.25 degrees as 21.3, where %g alone, which rounds the binary
// value with ties to even, shows 2.92 and 21.2.
std::string general_digits(double v, int digits);

// text with every {name} replaced by the value of the variable of that name,
// formatted with three significant digits (12.345 -> 12.3, 1234 -> 1.23e+03,
// 2.925 -> 2.93).
// A name that is no variable, or a value that is no number, leaves the whole
// text as typed.
AnsiString str_bl_to_str(const VariableTable& vars, const AnsiString& text);

// Draws text with a font made for the call (face, cell height, weight,
// colour, background mode and colour) and puts the canvas's font back.
void draw_text_with_font(TCanvas& c, int x, int y, const AnsiString& text, int height, int weight, TColor colour,
                         int background_mode, TColor background, const AnsiString& face);

// Typesets one line of a formula text at (x, y) in the canvas's font of
// font_size points (zoomed by zoom); returns the pen's x at the end. The
// long equals sign is drawn in sign_face; arial_pieces draws every other
// piece in Arial at the cell height of "A" (bold: weight 700).
int typeset_formula_line(TCanvas& c, int x, int y, const AnsiString& line, int font_size, double zoom,
                         const AnsiString& font_name, const AnsiString& sign_face = "Arial", bool arial_pieces = false,
                         bool bold = false);

}  // namespace reactsim
