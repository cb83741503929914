#pragma once
// A variable's value is a text in the user's number format while a document
// is open ("3,5" where decimals take a comma), and a text with a point in the
// document, so that a machine with the other separator reads the same
// number. These turn the one form into the other; a text that is not one
// plain number ([sign]digits[mark digits][e[sign]digits], blanks around it
// allowed) stays as it is.
#include "platform/vcl/ansistring.h"

namespace common {

// A value text as the document holds it: the user's decimal mark becomes ".".
AnsiString decimal_text_for_document(const AnsiString& text, char user_separator);
// A document's value text in the user's form: its "." (or the "," of a
// document saved on a machine that writes a decimal comma) becomes the
// user's decimal mark.
AnsiString decimal_text_from_document(const AnsiString& text, char user_separator);

}  // namespace common
