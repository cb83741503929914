#pragma once
// The variables' values are texts in the user's own number format ("3,5"
// where decimals take a comma). A document holds them with a point, as every
// computer reads them; these turn the one form into the other. Texts that
// are not plain numbers are left as they are.
#include "platform/vcl/ansistring.h"

namespace circsim {

// A value text as the document holds it: the user's decimal mark becomes ".".
AnsiString number_text_for_document(const AnsiString& text, char user_separator);
// A value text of a document in the user's form: its "." (or the "," of a
// document an earlier version saved on a comma computer) becomes the user's
// decimal mark.
AnsiString number_text_from_document(const AnsiString& text, char user_separator);

}  // namespace circsim
