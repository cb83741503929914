/*
 * Moves an experiment between the bench, the text kept in doc_list and files on disk. Mode 1 goes
 * through a file, while other modes stop at doc_list. Opening and direct text reads both end in
 * read_text, which parses into separate tables and touches the bench only once that succeeds.
 * Failures become a false result, with the message shown and kept in last_error.
 */
#include "reactsim/documents/text_document.h"

#include <exception>
#include <memory>

#include "platform/lang/translate.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/db/text_encoding.h"
#include "reactsim/ports/rendering.h"

namespace reactsim {

bool read_document_file(const AnsiString& path, std::string& out, AnsiString& error) {
  try {
    out = gbk_text_of(ReadFileBytes(path));
    return true;
  } catch (const std::exception&) {
    error = Translate(917, "不能读取文件：") + path;
    return false;
  }
}

bool write_document_file(const AnsiString& path, std::string_view bytes, AnsiString& error) {
  try {
    WriteFileAtomically(path, bytes);
    return true;
  } catch (const std::exception&) {
    error = Translate(918, "不能写入文件：") + path;
    return false;
  }
}

bool TextDocument::save_file(World& w, const AnsiString& name, int mode) {
  last_error = "";
  // The text is taken before the mode is looked at, so doc_list holds the current bench even when
  // the file write then fails.
  doc_list = write_experiment(w);
  if (mode != 1) return true;
  const DecimalPointGuard guard(decimal_point);
  if (write_document_file(name, doc_list, last_error)) {
    stamp.Took(name);
    return true;
  }
  w.ports.dialogs->show_message(last_error);
  return false;
}

void finish_reading(World& w) {
  // Every object's pictures for its pose, stopper and filter paper (one
  // message names what is missing), then each vessel's bubble and
  // precipitate sets.
  if (!w.ports.render) return;
  w.ports.render->set_rq_bitmap(w);
  for (int i = 0; i < w.rq_count; ++i) w.ports.render->set_rq_buble_and_deposit(w, i);
}

bool TextDocument::open_file(World& w, const AnsiString& name, int mode) {
  last_error = "";
  std::string file_text;
  const DecimalPointGuard guard(decimal_point);
  if (mode == 1 && !read_document_file(name, file_text, last_error)) {
    w.ports.dialogs->show_message(last_error);
    return false;
  }
  if (!read_text(w, mode == 1 ? file_text : doc_list, mode == 1 ? name : AnsiString("内存中的实验"))) return false;
  // Stamp and doc_list change only after the bench has accepted the text, so a refused file leaves
  // both alone.
  if (mode == 1) {
    stamp.Took(name);
    doc_list = std::move(file_text);
  }
  return true;
}

std::string TextDocument::bench_text(const World& w) const { return write_experiment(w); }

bool TextDocument::read_text(World& w, const std::string& text, const AnsiString& source) {
  last_error = "";
  const DecimalPointGuard guard(decimal_point);
  auto tables = std::make_unique<BenchTables>();
  const DocumentRead r = read_experiment(text, w, note_style, *tables);
  if (!r.ok) {
    last_error = document_read_text(r, source);
    w.ports.dialogs->show_message(last_error);
    return false;
  }
  // The pictures must be collected before clear_lab empties the bench, or install_bench would have
  // none to hand back to unchanged slots.
  const BenchPictures before = bench_pictures(w);
  w.ports.bench->clear_lab(w);
  install_bench(w, std::move(*tables), before, load_pictures);
  finish_reading(w);
  // Unknown reagent keys do not refuse the read: the message appears, but the result is true and
  // last_error stays empty.
  if (!r.unknown_keys.empty()) w.ports.dialogs->show_message(document_read_text(r, source));
  return true;
}

}  // namespace reactsim
