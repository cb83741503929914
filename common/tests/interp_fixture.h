/*
 * Lets a test run script lines against in-memory tables and see what the script asked of its host.
 * InterpBench owns the tables, the interpreter and a RecordingHost; its run stores the lines as a
 * program and executes it. Effects on variables are then read with value_of, and effects on the
 * outside world from the host's list of calls. The free functions also work on tables a test has
 * made itself.
 */
#pragma once
// A small variable table, a recording host and a sample language for the
// interpreter tests (the laboratories' tests use them with their own profiles).
#include <string>
#include <utility>
#include <vector>

#include "common/interp/executor.h"
#include "common/interp/host.h"
#include "common/interp/statements.h"
#include "common/interp/vars.h"

namespace interp_test {

using namespace common;

// A language as a laboratory would describe it: the shared keywords with
// pause, stop, rerun and exit, and the statements bound to the ready actions.
inline const ScriptProfile& sample_profile() {
  // Built on the first call and kept until the process ends, so the returned reference stays valid
  // for each bench that uses it.
  static const ScriptProfile p{
      .name = "sample",
      .capacity = {.variables = 200, .programs = 8},
      .keywords = run_control_keywords(),
      .statements = {{"playsnd", PLAY_SOUND},
                     {"open", OPEN_TARGET},
                     {"闪照", FLASH},
                     {"beep", BEEP},
                     {"pause", PAUSE},
                     {"stop", STOP},
                     {"rerun", RUN},
                     {"exit", EXIT_PROGRAM}},
  };
  return p;
}

// Takes the next free item, so the table must have room left. The initial value is set equal to
// the current one.
inline void add_variable(allbl& t, const char* name, const char* value) {
  bl_record& r = t.items[static_cast<std::size_t>(t.count++)];
  r.name = name;
  r.value = value;
  r.init_value = value;
}

// The name must be in the table, as its index is used directly. The result refers to the table's
// own item, so it shows later changes by a script.
inline const AnsiString& value_of(const allbl& t, const char* name) {
  return t.items[static_cast<std::size_t>(find_bl_index(t, name))].value;
}

// Raises the program count to cover n, so filling program 2 of an empty table makes the count 3;
// it never lowers it. Lines left from a longer program stay in the array, beyond the line count.
inline void set_program(allcx& tab, int n, const std::vector<std::string>& lines) {
  cx_record& r = tab.items[static_cast<std::size_t>(n)];
  r.line_count = static_cast<int>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) r.lines[i] = AnsiString(lines[i]);
  if (tab.count <= n) tab.count = n + 1;
}

// Records every service call as one text, in order.
class RecordingHost : public cx_host {
public:
  // Filled in call order, so comparing the whole list checks the sequence as well as the calls
  // themselves.
  std::vector<std::string> calls;
  std::string doc = "/lab/docs/one.exp";
  std::vector<std::string> objects{"A"};

  AnsiString document_path() override { return AnsiString(doc); }
  void show_message(const AnsiString& t) override { calls.push_back("message " + t.str()); }
  void play_sound(const std::string& f) override { calls.push_back("sound " + f); }
  void beep() override { calls.push_back("beep"); }
  void shell_open(const std::string& t) override { calls.push_back("shell " + t); }
  // The text must be longer than the ending, so a bare ".exp" is not taken for a document.
  bool is_own_document(const std::string& f) override { return f.size() > 4 && f.substr(f.size() - 4) == ".exp"; }
  void open_own_document(const std::string& f) override { calls.push_back("load " + f); }
  void run() override { calls.push_back("run"); }
  void stop() override { calls.push_back("stop"); }
  void pause() override { calls.push_back("pause"); }
  void flash(const AnsiString& n) override { calls.push_back("flash " + n.str()); }
  void start_clock() override { calls.push_back("startclock"); }
  void pause_clock() override { calls.push_back("pauseclock"); }
  void stop_clock() override { calls.push_back("stopclock"); }
  // Coordinates are written with cx_value_text, so the recorded text has the interpreter's own
  // number format.
  void draw_dot(double x, double y) override {
    calls.push_back("dot " + cx_value_text(x).str() + " " + cx_value_text(y).str());
  }
  // Only names in objects are known. Another name returns false and records nothing, which lets a
  // test play the case of a missing object.
  bool set_visible(const AnsiString& n, bool v) override {
    for (const std::string& o : objects)
      if (o == n.str()) {
        calls.push_back((v ? "show " : "hide ") + o);
        return true;
      }
    return false;
  }
  void exit_program() override { calls.push_back("exit"); }
};

// Tables of a laboratory with its interpreter.
struct InterpBench {
  // Members are built in the order they are declared, so the tables and records given to the
  // interpreter must stay declared before it. The sizes, 200 variables and 8 programs, match the
  // capacity in sample_profile.
  explicit InterpBench(const ScriptProfile& p = sample_profile()) : bl(200), cx(8), it(p, bl, cx, err, zx) {
    reset_bl_tab(bl);
    reset_cx_tab(cx);
  }
  // Returns what run_cx returns. Variables and recorded calls are not reset here, so a second run
  // on the same bench continues from the first.
  int run(const std::vector<std::string>& lines, int n = 0) {
    set_program(cx, n, lines);
    return it.run_cx(n, host);
  }
  allbl bl;
  allcx cx;
  cx_error_record err;
  zx_record zx;
  Interpreter it;
  RecordingHost host;
};

}  // namespace interp_test
