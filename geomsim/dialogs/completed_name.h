#pragma once
// A save dialog asks before it names a file that exists. The commands that
// complete the chosen name with their own extension (a picture of the page
// or of a formula, a plug-in, a recording) write a file the dialog never
// asked about: they ask the same question of it before writing.
#include "platform/vcl/ansistring.h"

class TOpenDialog;

namespace geomsim {

// True when `path` may be written: it is the dialog's own name (the dialog
// asked), no file of that name exists, or the user agrees to replace it.
bool may_replace_completed_name(const TOpenDialog& dialog, const AnsiString& path);

}  // namespace geomsim
