#pragma once
// A main window for tests: its recompute pass is the update pass, and it
// counts what the commands asked of it.
#include <string>
#include <vector>

#include "geomsim/model/world.h"
#include "geomsim/ports/main_window.h"

namespace geomsim::testing {

struct WindowRecorder : MainWindowPort {
  explicit WindowRecorder(World& world) : w(&world) { world.ports.main_window = this; }
  World* w;
  int recalcs = 0, redraws = 0, snapshots = 0, selection_refreshes = 0;
  int layers = 0;  // pictures of the unmoving objects made
  std::vector<std::string> messages;
  // The failing-program editor: what it was shown and how the user leaves it.
  int failures_shown = 0;
  int failed_program = -1;
  std::string failure_message;
  bool stop_was_enabled = false;
  bool answer_stop = false;

  void recalc_all(bool) override {
    ++recalcs;
    update_pass(*w);
  }
  void recalc_after_script() override { update_pass(*w); }
  void redraw_all() override { ++redraws; }
  void cache_static_layer() override { ++layers; }
  void push_undo_snapshot() override { ++snapshots; }
  void refresh_selection_manager() override { ++selection_refreshes; }
  void show_message(const AnsiString& text) override { messages.push_back(text.str()); }
  bool show_failing_program(int program, const AnsiString& message) override {
    ++failures_shown;
    failed_program = program;
    failure_message = message.str();
    stop_was_enabled = w->run_controls.editor_stop_enabled;
    return answer_stop;
  }
};

}  // namespace geomsim::testing
