#pragma once
// The two reference lists beside the program, "help/qvrconstant.ocx" (names
// of constants and their values, powers written with "^") and
// "help/qvrtheorem.ocx" (theorems and laws and their statements): GBK text,
// CR LF, one entry as two lines, name then value (which may be empty). A
// user's edited lists are kept in the user's settings folder, since the
// program's folder may be read-only and is shared by everyone who runs it.
#include <string>
#include <vector>

#include "platform/vcl/ansistring.h"

namespace geomsim {

struct ReferenceEntry {
  AnsiString name;
  AnsiString value;
  bool operator==(const ReferenceEntry&) const = default;
};

struct ReferenceList {
  std::vector<ReferenceEntry> entries;
  // The text ended with a name and no value line: that name is the last
  // entry, with an empty value.
  bool unpaired_last = false;
};

// The entries of a list file's bytes; bare CR or LF also end a line.
ReferenceList parse_reference_list(const AnsiString& bytes);
// The bytes a list file is written as.
AnsiString reference_list_text(const std::vector<ReferenceEntry>& entries);

// The file of a list under the program's folder (ending in a separator).
AnsiString reference_list_path(const AnsiString& program_folder, bool theorems);
// The user's own copy of a list in the user's settings folder
// (user_settings_folder, documents/recent_files.h).
AnsiString user_reference_list_path(const AnsiString& user_folder, bool theorems);

enum class ReferenceLoad { read, created_empty, failed };
// Reads a list file. A missing file is created empty (its folder too);
// `message` says what happened when the result is not a plain read or the
// last line had no partner, and is empty otherwise.
ReferenceLoad load_reference_list(const AnsiString& path, ReferenceList& out, AnsiString& message);
// Writes through a temporary file renamed over the old one, making its
// folder first; false and a message when it could not be written (the old
// file stays).
bool save_reference_list(const AnsiString& path, const std::vector<ReferenceEntry>& entries, AnsiString& message);

}  // namespace geomsim
