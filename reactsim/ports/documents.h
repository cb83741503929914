#pragma once
// The experiment document in memory, the dialogs, the translation of names
// and the event-program editor.
#include <array>
#include <vector>

#include "platform/vcl/ansistring.h"

namespace reactsim {

struct World;

// The experiment document: TForm1::save_file(name, mode) / open_file(name,
// mode). Mode 1 writes or reads the file `name`; mode 0 the text in memory
// (doc_list), the pre-run text that Stop reads back. Both return success; a
// refused open has shown its message and changed nothing. The world's default
// does nothing and fails; the program and the tests install the document
// (reactsim/documents/text_document.h).
class DocumentPort {
public:
  virtual ~DocumentPort() = default;
  virtual bool save_file(World&, const AnsiString& /*name*/, int /*mode*/) { return false; }
  virtual bool open_file(World&, const AnsiString& /*name*/, int /*mode*/) { return false; }
};

// The vessel dialog's live refresh, built by the tick.
struct VesselDialogView {
  std::vector<std::array<AnsiString, 4>> reagent_rows;  // row 0 is the header, left empty
  std::vector<AnsiString> equation_rows;                // column 1 of rows 1..
  bool has_equation = false;
  AnsiString heat, condition, rate, k;
  int mode_index = 2;  // 0 单向, 1 可逆, -1 unchanged, 2 for an empty list
};

// Dialogs, messages, translation and the program editor.
class DialogPort {
public:
  virtual ~DialogPort() = default;
  virtual void show_message(const AnsiString& /*text*/) {}
  virtual AnsiString yp_name_to_lang(const AnsiString& name) { return name; }
  virtual AnsiString condition_to_lang(const AnsiString& text) { return text; }
  virtual void refresh_vessel_dialog(const VesselDialogView&) {}
  // The vessel dialog's current equation row (1-based).
  virtual int vessel_dialog_equation_row() { return 1; }
  // The event-program editor shown modally at a failing line; true when the
  // user asked to stop the run.
  virtual bool show_program_editor(int /*program*/, int /*line*/, const AnsiString& /*text*/) { return false; }
  // Runs event program n once (the interpreter); 1 on success, 0 with
  // w.cx_error filled in. The default runs nothing and succeeds.
  virtual int run_cx(World&, int /*program*/) { return 1; }
  // The way back from the active language to the databases' names and
  // condition texts (the inverses of yp_name_to_lang, condition_to_lang).
  virtual AnsiString yp_name_from_lang(const AnsiString& name) { return name; }
  virtual AnsiString condition_from_lang(const AnsiString& text) { return text; }
};

}  // namespace reactsim
