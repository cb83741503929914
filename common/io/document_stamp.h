#pragma once
// What a window last read from or wrote to its document's file, so that a
// save can tell whether another window (the teacher's demonstration beside a
// pupil's copy of the same laboratory) saved that file in the meantime.
#include <cstdint>
#include <string_view>

#include "platform/vcl/ansistring.h"

namespace common {

// A stamp of a file's bytes (FNV-1a): the same bytes, the same stamp. Never
// 0, which stands for a file never read.
std::uint64_t content_stamp(std::string_view bytes);

class DocumentStamp {
public:
  // The window read `bytes` from `path`, or wrote them there.
  void Took(const AnsiString& path, std::string_view bytes);
  // The same with the bytes the file at `path` holds now (none taken when it
  // cannot be read).
  void Took(const AnsiString& path);
  // The same with the content_stamp of the bytes, already made.
  void TookStamp(const AnsiString& path, std::uint64_t stamp);
  // Whether the file at `path` holds other bytes than this window last read
  // from or wrote to it. False for another path than the one taken, and for a
  // file gone or unreadable (a save simply writes it).
  bool SavedElsewhere(const AnsiString& path) const;

private:
  AnsiString path_;
  std::uint64_t stamp_ = 0;
};

}  // namespace common
