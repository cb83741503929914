/*
 * Decides whether a completed name may be written, sparing a second question.
 */
#include "geomsim/dialogs/completed_name.h"

#include "platform/vcl/dialogs.h"

namespace geomsim {

bool may_replace_completed_name(const TOpenDialog& dialog, const AnsiString& path) {
  return path == dialog.FileName || dialog.MayReplace(path);
}

}  // namespace geomsim
