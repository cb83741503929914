#pragma once
// The experiment document as the program and the tests install it
// (World::ports.documents): TForm1::save_file / open_file over the experiment
// text in memory (doc_list) and .cem files.
//
// Every read parses into a BenchTables first and changes the bench only when
// the whole text was sound: the bench's clear_lab then runs and the tables
// are put on the bench. A refused read shows its message (with the file and
// line) and leaves bench, doc_list and the caller's document name as they
// were. A file is written to a temporary file renamed over the old one; a
// failed write leaves the old file and names the file.
#include <functional>
#include <string>

#include "common/io/document_stamp.h"
#include "reactsim/documents/decimal_point.h"
#include "reactsim/documents/experiment_text.h"

namespace reactsim {

// The end of every reading of an experiment (a file, the pre-run text at
// Stop, undo and redo, the reloads): the renderer's pictures of every object
// (RenderPort::set_rq_bitmap) and the sets of every slot.
void finish_reading(World& w);

class TextDocument : public DocumentPort {
public:
  bool save_file(World& w, const AnsiString& name, int mode) override;
  bool open_file(World& w, const AnsiString& name, int mode) override;
  // The experiment as text (an undo snapshot), doc_list left as it is.
  std::string bench_text(const World& w) const;
  // Reads `text` onto the bench as a file is read (`source` names it in a
  // message); doc_list is left as it is. False when refused.
  bool read_text(World& w, const std::string& text, const AnsiString& source);

  // The experiment text of the last save or the last mode-1 open.
  std::string doc_list;
  // Reads an object's pictures after a read when it did not keep them, before
  // the renderer's set_rq_bitmap (a wood block and a picture object keep what
  // this gives them); unset: nothing before the renderer.
  std::function<void(World&, int slot)> load_pictures;
  // The style of the default annotation font, which the flags add to.
  uint8_t note_style = 0;
  // The message of the last refused read or write, empty after a success.
  AnsiString last_error;
  // The file last read or written here (mode 1) as it was then: another
  // window of the program may have saved over it since.
  common::DocumentStamp stamp;
  // The decimal-separator guard every file access of the document runs in;
  // the packing and courseware exports use it too.
  DecimalPoint decimal_point;
};

// Reads a whole file; false with `error` naming it when it cannot be read.
bool read_document_file(const AnsiString& path, std::string& out, AnsiString& error);
// Writes through a temporary file renamed over `path`; false with `error`
// naming the file when that fails (the old file is left).
bool write_document_file(const AnsiString& path, std::string_view bytes, AnsiString& error);

}  // namespace reactsim
