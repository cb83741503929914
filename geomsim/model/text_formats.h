#pragma once
// Text forms of the object model: displayed numbers, fonts in records,
// number lists, and plain replacement.
#include <memory>
#include "geomsim/numeric/vec.h"
#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"

namespace geomsim {

// 0: no decimals; -1..-9: that many decimals; below -9: ten; above 0: that
// many significant digits in the general form. Always "." as separator.
AnsiString format_number(double value, int code);

// charset##color##height##size##pitch##bold##italic##underline##strikeout##name
AnsiString font_to_text(const TFont* font);
// nullptr for a malformed line.
std::unique_ptr<TFont> text_to_font(const AnsiString& line);

// "1;x;2;3" gives (1, 2): parts that are no number are skipped, a last part
// without ";" is ignored.
Values parse_number_list(const AnsiString& text);
// Every element followed by ";".
AnsiString number_list_text(const Values& values);

AnsiString replace_all_text(AnsiString text, const AnsiString& old_text, const AnsiString& new_text);

}  // namespace geomsim
