#pragma once
// Documents on disk: opening into a fresh world that replaces the open one
// only when the whole document has read, and saving through the platform's
// atomic replace (a temporary file renamed over the target).
#include <memory>
#include "geomsim/model/world.h"

namespace geomsim {

struct OpenResult {
  std::unique_ptr<World> world;  // null when the document was refused
  AnsiString message;            // what to tell the user when refused
};

// Reads the document at path into a new world carrying the ports of
// `like`. A missing, unreadable or damaged file gives no world and a
// message naming the file.
OpenResult open_document_file(const World& like, const AnsiString& path);

// Writes the whole document of w to path; on success the page list's file
// name becomes path and the document is unmodified. A target that cannot
// be written gives false and a message naming it; w is unchanged then.
bool save_document_file(World& w, const AnsiString& path, AnsiString& message);

}  // namespace geomsim
