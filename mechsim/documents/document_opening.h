#pragma once
// Reading a document by its signature into the open experiment. The whole
// document is read into a fresh world first; only when all of it reads does
// it replace the experiment, so a file that cannot be read, is of no known
// version or is damaged leaves the open experiment exactly as it was.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "mechsim/documents/document_layout.h"
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

enum class OpenOutcome { opened, cannot_open, refused };

struct OpenResult {
  OpenOutcome outcome = OpenOutcome::refused;
  DocumentLayout layout = DocumentLayout::unknown;
  std::string why;               // for a refused document: what is wrong
  int undecodable_pictures = 0;  // pictures that did not decode (the document opened)
  std::uint64_t file_stamp = 0;  // read_by_signature: the content stamp of the bytes read
};

// Reads document bytes into `w` (no messages): the reader of the layout its
// signature names, the naming of an older document's objects, the keyword
// pass over the programs and the frames of the curve objects. `path` is the
// document's path (a 2.0 document's background lies beside it); it becomes
// w.file_name on success. `fresh_world_out`, when given, receives the world
// that held the replaced experiment, to be freed by the caller later (an
// event program that opened a document may still be running on its tables).
OpenResult read_document_bytes(World& w, const std::uint8_t* data, std::size_t size, const AnsiString& path,
                               std::unique_ptr<World>* replaced = nullptr);

// read_by_signature: the document at `path`, read as above, with the
// messages of the opening: a file that cannot be read (when `tell_missing`),
// "当前的版本不能打开这个高版本的文件;或这是一个无效的实验文件." for an
// unknown signature, "这是一个无效的实验文件，或版本不同。" for a damaged
// document, and a note when pictures inside it could not be shown.
OpenResult read_by_signature(World& w, const AnsiString& path, bool tell_missing = true,
                             std::unique_ptr<World>* replaced = nullptr);

}  // namespace mechsim
