#pragma once
// A text of a shared dialog: shown through Translate(id, text) so that the
// host's language file can replace it; id 0 shows the text as it is.
#include "platform/lang/translate.h"
#include "platform/vcl/ansistring.h"

namespace common {

struct DialogText {
  int id = 0;
  const char* text = "";
  AnsiString shown() const { return id != 0 ? Translate(id, text) : AnsiString(text); }
};

}  // namespace common
