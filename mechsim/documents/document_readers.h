#pragma once
// The readers of experiment documents, one per layout. Each reads the whole
// document from `r` (positioned at byte 0) into `w`, which the caller has
// emptied and given its pictures, and throws DocumentDamaged when the bytes
// cannot be what the layout says. Opening (document_opening.h) reads into a
// fresh world and only then replaces the open experiment.
#include "mechsim/documents/byte_io.h"
#include "mechsim/documents/record_sections.h"

namespace mechsim {

struct World;

// The current layout.
void Read_file_5(World& w, ByteReader& r, ReadNotes& notes);
// Versions 3.2 and 3.5 (the curve objects by signature byte 9).
void Read_file_320(World& w, ByteReader& r, ReadNotes& notes);
// Versions 2.5 and 3.0.
void Read_file_250(World& w, ByteReader& r, ReadNotes& notes);
// Version 2.0; its background is the BMP file beside the document (the
// document's path with "bmp" for its last three characters).
void Read_file_200(World& w, ByteReader& r, const AnsiString& doc_path, ReadNotes& notes);

// Holds what a reader took as stored to what the program itself sets: the
// font heights and sizes of the notes, multi-line notes, auxiliary points and
// display entries to the font dialog's range (a larger one becomes the largest).
void bound_read_values(World& w);

}  // namespace mechsim
