#pragma once
// What a laboratory offers the event-program interpreter: the statements it
// understands (and in which order they are tested), how its keyword pass
// reads, and the services those statements call. One interpreter serves
// every laboratory through this interface; each laboratory describes its own
// flavour in a ScriptProfile kept in its own folder.
#include <string>
#include <string_view>
#include <vector>

#include "common/interp/vars.h"
#include "platform/vcl/ansistring.h"

namespace common {

class Interpreter;
class cx_host;
struct RunOptions;

// Where a keyword of the keyword pass may stand.
enum class KeywordPlace {
  statement,  // the first word of a line
  if_label,   // between the label of an if line and its "("
  if_tail,    // after the closing ")" of an if line
  condition,  // a logical operator inside the condition of an if line
};

struct Keyword {
  const char* phrase;       // as users write it
  const char* replacement;  // the interpreter's word
  KeywordPlace place;
};

// The differences of the expression routines between laboratories.
struct Dialect {
  bool keep_commas = false;  // "," in a name is not read as "."
  char pow_separator = ';';
  bool clock_random_geta = true;     // the words clock, random and geta exist
  const char* tiny_value = "0";      // text of a value below 1e-20 in magnitude
  bool quoted_first_is_zero = true;  // a first operand "..." counts as 0
  const char* and_word = "&&";
  const char* or_word = "||";
};

// One statement line as the interpreter hands it to the statement's action.
struct StatementCall {
  Interpreter& interpreter;  // evaluates the arguments
  cx_host& host;
  const RunOptions& options;
  std::string_view word;    // the statement word that matched
  std::string_view stored;  // the line as written
  std::string_view bare;    // its blank-free copy

  // The text between "word(" and the first ")" of the blank-free line.
  std::string_view argument() const;
  // The text between "word(" and the last ")" of the stored line: object
  // names may hold blanks.
  std::string_view name_argument() const;
};

// What a statement's action tells the interpreter: go on with the next line,
// fail the line with an error code, or end the run successfully.
struct StatementResult {
  enum class Kind { next, fail, end_run };
  Kind kind = Kind::next;
  int error_code = 0;

  static StatementResult next() { return {}; }
  static StatementResult end_run() { return {Kind::end_run, 0}; }
  static StatementResult fail(int code) { return {Kind::fail, code}; }
};

// How the decimal pass of the keyword pass treats a statement's arguments.
enum class ArgumentText {
  expressions,  // numbers: the locale's decimal separator is rewritten
  names,        // file and object names: the line is left as written
  point,        // two coordinates: the comma between them stays
};

// What a statement does, and how its arguments read.
struct StatementAction {
  StatementResult (*run)(StatementCall& call) = nullptr;
  ArgumentText arguments = ArgumentText::expressions;
};

// One word of a laboratory's statement set.
struct Statement {
  const char* word;
  StatementAction action;
};

// The fixed description of one laboratory's flavour of the language.
struct ScriptProfile {
  const char* name = "";
  TableCapacity capacity{};
  std::vector<Keyword> keywords{};      // applied in this order
  std::vector<Statement> statements{};  // tested in this order
  bool keyword_pass_before_run = false;
  bool unsaved_open_message = true;  // say so when a relative open has no document
  Dialect dialect{};
};

// Services of the laboratory's main window. Every default does nothing, so a
// host overrides what its statement set needs.
class cx_host {
public:
  virtual ~cx_host() = default;

  // Object values into the variable table before a run, and the values the
  // program assigned back into the objects after it.
  virtual void publish_bl() {}
  virtual void write_bl_back() {}
  // The laboratory's reaction to a failed run of its clock program: a
  // message, the program editor at the failing line, stopping the run.
  virtual void report_error(const cx_error_record& /*error*/) {}

  // Full path of the current document (or the program folder), empty when
  // the document has not been saved yet.
  virtual AnsiString document_path() { return AnsiString(); }
  // A message box of the laboratory.
  virtual void show_message(const AnsiString& /*text*/) {}

  // Start playing a sound file; a file that cannot be played is ignored.
  virtual void play_sound(const std::string& /*file*/) {}
  virtual void beep() {}
  // Hand a web address or a document file to the desktop.
  virtual void shell_open(const std::string& /*target*/) {}
  // True when the host opens documents of this name itself (in-process).
  virtual bool is_own_document(const std::string& /*file*/) { return false; }
  // Replace the open experiment by this document.
  virtual void open_own_document(const std::string& /*file*/) {}

  virtual void run() {}
  virtual void stop() {}
  virtual void pause() {}
  virtual void flash(const AnsiString& /*object_name*/) {}
  virtual void start_clock() {}
  virtual void pause_clock() {}
  virtual void stop_clock() {}
  virtual void draw_dot(double /*x*/, double /*y*/) {}
  // False when no object has this name.
  virtual bool set_visible(const AnsiString& /*object_name*/, bool /*visible*/) { return false; }
  // End the whole program at once, saving and asking nothing.
  virtual void exit_program() {}
  // Asked after every host statement: true when the program's document has
  // gone (another one was opened in place), so the run must end.
  virtual bool run_should_end() { return false; }
};

}  // namespace common
