#pragma once
// Copies the payload of a packed player (reactsim/documents/player_payload.h)
// out of its own program file: the resource archive to <folder>/res.obj and
// the experiment to <folder>/chem_data.tmp, each written beside its name and
// renamed over it.
#include "platform/vcl/ansistring.h"

namespace reactplay {

enum class Extracted {
  done,
  unreadable,    // the program file cannot be read: nothing written
  no_payload,    // the trailer does not hold: nothing written
  write_failed,  // a file could not be written (the other may have been)
};

// `program` and `folder` are program paths (platform/vcl/fileutils.h).
Extracted extract_payload(const AnsiString& program, const AnsiString& folder);

// What the player tells the user for an outcome other than done; the
// caption is empty for a simple message.
struct ExtractMessage {
  const char* text;
  const char* caption;
};
ExtractMessage extract_message(Extracted e);

}  // namespace reactplay
