#pragma once
// Why a document could not be saved at a path, in the words a teacher reads:
// the folder is not there, the name is a folder's, the file is read-only, the
// folder takes no new files; else that the disk may be full or the file in
// use by another program.
#include "platform/vcl/ansistring.h"

namespace common {

enum class SaveFailure { no_folder, is_folder, read_only_file, read_only_folder, other };

SaveFailure save_failure_of(const AnsiString& path);
// The message after a failed save. `read_only_text` is the laboratory's own
// message for a read-only file, shown as it stands; the other reasons are
// named after "保存失败。".
AnsiString save_failure_message(const AnsiString& path, const AnsiString& read_only_text);

}  // namespace common
