#pragma once
// The laboratory's side of the event-program interpreter: the page's
// variables in and out of the table, and the run and clock statements. Run
// and Stop replace the page, so a program's stop is only noted here and the
// caller stops once the interpreter has returned (stop_requested).
#include "common/interp/host.h"
#include "geomsim/model/world.h"

namespace geomsim {

class ProgramHost : public common::cx_host {
public:
  explicit ProgramHost(World& w) : w_(w) {}

  void publish_bl() override;
  void write_bl_back() override;
  void show_message(const AnsiString& text) override;
  void run() override;
  void stop() override;
  void start_clock() override;
  void pause_clock() override;
  void stop_clock() override;
  bool set_visible(const AnsiString& object_name, bool visible) override;
  bool run_should_end() override { return stop_requested; }

  bool stop_requested = false;

private:
  World& w_;
};

// Runs program `program` of the page once: variables published, the program
// run, values written back unless it failed. Returns the interpreter's answer
// (1 ran to its end, 0 a line failed: w.cx_error says which); a program's
// stop is left in host.stop_requested.
int run_page_program(World& w, ProgramHost& host, int program);

}  // namespace geomsim
