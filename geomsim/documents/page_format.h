#pragma once
// The text of a document: one block of lines per page (header, event
// programs, fonts, timer intervals, the objects, the closing marker) and the
// whole document (header line, page count, current page, the blocks). One
// writer and one reader per block, both walking the same order of fields.
#include "geomsim/model/line_cursor.h"
#include "geomsim/model/line_sink.h"
#include "geomsim/model/world.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

inline constexpr const char* kDocumentHeader = "Tovalin2";
inline constexpr const char* kPageMarker = "quenvar fenge ye biaoji chu";

// Why a read failed: the message a damaged input gets.
enum class ReadFailure {
  none,
  not_a_document,  // message 30: the header, a count or a value is unreadable
  objects_failed,  // message 29: an object record or a parent name failed
};

// Appends the block of the live page of w. A button caught running is
// written at rest (the animation itself goes on).
void write_page(World& w, TStringList* list);
void write_page(World& w, LineSink& lines);
// Reads one page block at the cursor into w, whose page must be empty. On
// failure no object of the block stays on the page.
ReadFailure read_page(World& w, LineCursor& lines);

// The whole document: the live page written back into its block first.
void assemble_document(World& w, TStringList* out);
// Reads a whole document into w, a fresh world: every page block is checked
// (counts in range, every page readable) and the current page is read into
// object_list. On failure w holds no objects and its page list is empty.
ReadFailure read_document(World& w, const TStringList& lines);

// Resets w to the start-up page: the five built-in variables, the default
// view centred on a canvas of that size, one page named by text id 2.
void reset_to_blank_page(World& w, int canvas_width, int canvas_height);
// Writes the live page back into its block of page_list.
void store_current_page(World& w);
// The lines of assemble_document, with the live page written straight into
// `out` instead of into its block first (`as_read`: the blocks are the text
// just read, and the live page is not written). The live page's block keeps
// what it held: whatever reads the blocks of a document writes the live page
// back first (saving, switching pages, the page dialog, Run); its first line,
// the page's name, changes only in the page dialog.
void write_document(World& w, LineSink& out, bool as_read = false);

}  // namespace geomsim
