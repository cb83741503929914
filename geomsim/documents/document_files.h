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

// The document a link button of the lesson at `lesson` names by `link`. A
// lesson made on another machine names its companions by that machine's
// paths ("D:\\课件\\第二课.jvq"): a link that is no file here is looked for
// beside the lesson, first as a path relative to the lesson's folder, then
// by its file name alone (letter case aside, as the file system of the
// lesson's machine had it). A link found nowhere is given back unchanged.
AnsiString linked_document_path(const AnsiString& link, const AnsiString& lesson);

}  // namespace geomsim
