#pragma once
// The question before 保存 writes over what another window (another copy of
// the laboratory) saved in the document's file since this one read or wrote
// it: the teacher's demonstration and a pupil's copy may hold the same file.
#include "common/io/document_stamp.h"
#include "platform/vcl/ansistring.h"

namespace common {

enum class SaveOver {
  write,    // nobody else saved the file since, or the user chose 是
  save_as,  // 否: the window's document goes under another name
  keep,     // 取消: nothing is written, the document stays unsaved
};

SaveOver ask_save_over(const DocumentStamp& stamp, const AnsiString& path, const AnsiString& caption);

}  // namespace common
