#pragma once
// What a laboratory offers the event-program interpreter: the statements it
// understands (and in which order they are tested), how its keyword pass
// reads, and the services those statements call. One interpreter serves
// every laboratory through this interface.
#include <string>
#include <vector>

#include "common/interp/vars.h"
#include "platform/vcl/ansistring.h"

// Host statements; conditional blocks, comments and assignments are common.
enum class cx_statement {
  playsnd,
  open,
  flash,  // "闪照(name)": a snapshot of a moving object
  beep,
  pause,
  stop,
  rerun,
  pauseclock,
  stopclock,
  startclock,
  run,
  drawdot,
  hide,
  show,
  exit,
};

struct cx_statement_word {
  const char* word;
  cx_statement statement;
};

// Where a keyword of the keyword pass may stand.
enum class cx_keyword_place {
  statement,   // the first word of a line
  if_label,    // between the label of an if line and its "("
  if_tail,     // after the closing ")" of an if line
  condition,   // a logical operator inside the condition of an if line
};

struct cx_keyword {
  const char* phrase;       // as users write it
  const char* replacement;  // the interpreter's word
  cx_keyword_place place;
};

// The differences of the expression routines between laboratories.
struct cx_dialect {
  bool keep_commas = false;         // "," in a name is not read as "."
  char pow_separator = ';';
  bool clock_random_geta = true;    // the words clock, random and geta exist
  const char* tiny_value = "0";     // text of a value below 1e-20 in magnitude
  bool quoted_first_is_zero = true; // a first operand "..." counts as 0
  const char* and_word = "&&";
  const char* or_word = "||";
};

// The fixed description of one laboratory's flavour of the language.
struct cx_host_profile {
  const char* name;
  table_capacity capacity;
  std::vector<cx_keyword> keywords;          // applied in this order
  std::vector<cx_statement_word> statements; // tested in this order
  bool keyword_pass_before_run = false;
  bool open_does_nothing = false;      // the statement is recognised only
  bool unsaved_open_message = true;    // say so when a relative open has no document
  cx_dialect dialect;
};

const cx_host_profile& geomsim_profile();
const cx_host_profile& mechsim_profile();
const cx_host_profile& circsim_profile();
const cx_host_profile& reactsim_profile();
// The chemistry player runs programs with its own executor; only its
// expression dialect and capacities are shared.
const cx_dialect& reactplay_dialect();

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
