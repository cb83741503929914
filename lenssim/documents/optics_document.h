#pragma once
// The optics document (".exo"): the header, the page record, the object
// records in scene order, the start offset S and the trailer "VQMEXE" and four
// zero bytes. The same bytes are a file of their own or follow a player stub.
//
// The reader reads into scratch copies and swaps them into the world only
// when the whole document was sound; a refused document leaves the open one
// (scene, page, header, file name) as it was.
#include <functional>
#include <string>
#include <vector>

#include "lenssim/model/world.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"

namespace lenssim {

inline constexpr int TRAILER_SIZE = 14;
inline constexpr int EMPTY_DOCUMENT_SIZE = 120 + 108 + TRAILER_SIZE;
inline constexpr const char* PROGRAM_TEXT = "物理光学软件";

// The text of a fixed header field up to its first NUL.
AnsiString FieldText(const std::uint8_t* field, int width);
// Sets a fixed field to the text (cut to width - 1 bytes, never inside a GBK
// pair) and a NUL; the bytes after the NUL are zero.
void SetFieldText(std::uint8_t* field, int width, const AnsiString& text);
// Version 6.0, "vqm", the local date and time, the program text.
void StampHeader(OpticsFileHeader& h);
// The header names this program (anything else is an older document).
bool IsCurrentDocument(const OpticsFileHeader& h);

// Writes one document at the stream's position S and leaves the position at
// the end; the header's total size becomes S plus the document's length.
// Stream failures propagate.
void SaveDocument(World& w, TStream& s);
// Reads one document from the stream's position to its end (objects on the
// canvas). False with the reason when it is damaged; nothing changes then.
bool LoadDocument(World& w, TCanvas* canvas, TStream& s, AnsiString& error);

// Page and scene bytes of the open document: what "unsaved changes" compares.
std::string DocumentContent(World& w);

struct OpenOutcome {
  bool opened = false;
  // The messages shown, in order, when it is refused (an older document
  // without its converter gets two).
  std::vector<AnsiString> messages;
  // Shown after a document of an earlier version was opened (obsolete kinds).
  std::vector<AnsiString> notices;
};
// The Open command's reading of a file: header checks, then LoadDocument.
// On success the document's file name is the path and it counts as saved.
// A document of an earlier version is converted in memory (the file is never
// written) and read after ask_older says yes (no question when it is empty).
OpenOutcome OpenDocumentFile(World& w, TCanvas* canvas, const AnsiString& path,
                             const std::function<bool()>& ask_older = {});
// Writes the document to the path through a temporary file renamed over it.
// False with a message naming the file when it cannot be written; nothing
// of the old file is lost then and the document stays unsaved.
bool SaveDocumentFile(World& w, const AnsiString& path, AnsiString& error);
// Why a file could not be written at the path, in Chinese: the folder is
// missing, the name is a folder's, the file or folder is read-only, or else
// the disk may be full.
AnsiString WriteFailureText(const AnsiString& path);
// Where a damaged document's reader stopped, from its reason ("... (at byte
// 558 of 1224)"), as a Chinese line for the message; empty when the reason
// names no place.
AnsiString DamagePlace(const AnsiString& reason);

}  // namespace lenssim
