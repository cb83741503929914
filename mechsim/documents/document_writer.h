#pragma once
// The writer of experiment documents: the whole world in the current layout
// (document_layout.h), the exact byte sequence Read_file_5 consumes.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// Where each part of a document begins: the numbered sections of the layout
// and, inside them, each small-kind block and each record table's count.
struct DocumentMarks {
  struct Mark {
    const char* what;
    std::size_t offset;
  };
  std::vector<Mark> marks;
};

// The document of the world, in memory; `marks`, when given, receives where
// its parts begin (for the tests and the fuzzer).
std::string document_bytes(const World& w, DocumentMarks* marks = nullptr);

// Save_Write: writes the document to `path` through a temporary file beside
// it that is renamed over the target, so a failed or interrupted save leaves
// the previous document whole. False, with `error` naming the file and the
// cause, when it cannot be written.
bool Save_Write(const World& w, const AnsiString& path, AnsiString* error = nullptr);

}  // namespace mechsim
