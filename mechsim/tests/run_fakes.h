/*
 * Stands in for the window, programs, variables, renderer, board and data windows that the run
 * code reaches through World::ports. The fakes count or store the calls they receive, and some
 * also return answers that a test sets beforehand. RunFixture owns one of each beside a fresh
 * world, connects them in SetUp and takes them out again in TearDown. A test sets up the world,
 * drives it through the run functions, and then reads both the world and the recorders.
 */
#pragma once
// Recording stand-ins for the ports of the run control and frame loop,
// and a fixture that empties the world around each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechsim/model/world.h"
#include "mechsim/ports/ports.h"

namespace mechsim {

struct RecordingUi : MainWindowView {
  std::vector<int> messages;
  std::vector<int> status_ids;
  AnsiString time_label;
  bool editor_visible = false;
  AnsiString editor_text;
  AnsiString editor_var_name;
  int video_starts = 0;
  // Stays at -1 until the run code sets the button, so a call that releases it (0) can be told
  // from no call at all.
  int pause_down = -1;

  void show_message(int id, const AnsiString&) override { messages.push_back(id); }
  void set_status_text(int id, const AnsiString&) override { status_ids.push_back(id); }
  void set_time_label(const AnsiString& text) override { time_label = text; }
  void set_pause_down(bool down) override { pause_down = down ? 1 : 0; }
  bool value_editor_visible() const override { return editor_visible; }
  AnsiString value_editor_text() const override { return editor_text; }
  AnsiString value_editor_var_name() const override { return editor_var_name; }
  // Clears the same flag that value_editor_visible reports, so the run code sees the editor closed
  // from then on.
  void hide_value_editor() override { editor_visible = false; }
  void start_video_tool() override { ++video_starts; }
};

// Succeeds until a test sets fail_code; after that each run fails in the same way and fills the
// world's error record as a failed program would.
struct ScriptedPrograms : EventPrograms {
  int runs = 0;
  int fail_code = 0;  // 0: every run succeeds
  int fail_line = 0;
  bool editor_stops = false;
  std::vector<std::string> editor_texts;
  // Must point to the world before a failure is scripted, because run_cx writes through it without
  // a check.
  World* world = nullptr;  // whose error record a failed run fills in

  bool run_cx(int n) override {
    ++runs;
    if (fail_code == 0) return true;
    world->cx_error.code = fail_code;
    world->cx_error.program = n;
    world->cx_error.line = fail_line;
    return false;
  }
  // The scripted answer stands for the user's choice: true stops the run, false lets it go on.
  bool show_error_editor(int, int, const AnsiString& text) override {
    editor_texts.push_back(text.str());
    return editor_stops;
  }
};

struct CountingVariables : VariableService {
  int published = 0;
  int written_back = 0;
  void jisuan_du_liang() override { ++published; }
  void write_bl_back() override { ++written_back; }
};

struct RecordingRenderer : SceneRenderer {
  std::vector<std::string> saved_pictures;
  int trail_lines = 0;
  int board_overlays = 0;
  void trail_line(int, int, int, int, TColor, int) override { ++trail_lines; }
  void save_canvas_picture(const AnsiString& path) override { saved_pictures.push_back(path.str()); }
};

struct RecordingBoard : DrawingBoard {
  int pen = 0;
  int eraser = 0;
  int overlays = 0;
  int closes = 0;
  int pen_mode() const override { return pen; }
  int eraser_mode() const override { return eraser; }
  void draw_board_to_canvas() override { ++overlays; }
  void Close() override { ++closes; }
};

struct Sample {
  double t, x, y, vx, vy, ax, ay;
};
struct RecordingPanel : RealtimePanel {
  std::vector<Sample> samples;
  void show_sample(double t, double x, double y, double vx, double vy, double ax, double ay) override {
    samples.push_back({t, x, y, vx, vy, ax, ay});
  }
};

struct Dot {
  int px, py;
  TColor colour;
};
struct RecordingCurveWindow : DataCurveWindow {
  // With these defaults the window asks for time across and the y position upwards.
  int xq = 0, yq = 2;
  std::vector<Dot> dots;
  int x_quantity() const override { return xq; }
  int y_quantity() const override { return yq; }
  void plot_dot(int px, int py, TColor c) override { dots.push_back({px, py, c}); }
};

// Empties the world, installs the recorders and puts the run state to
// editing; the defaults go back afterwards.
class RunFixture : public ::testing::Test {
protected:
  // A fresh world for every test, on the heap: it is large.
  const std::unique_ptr<World> world = std::make_unique<World>();
  // Declared after world because members are initialised in the order of their declaration, and
  // this reference needs the object to exist.
  World& w = *world;
  RecordingUi ui;
  ScriptedPrograms programs;
  CountingVariables variables;
  RecordingRenderer renderer;
  RecordingBoard board;
  RecordingPanel panel;
  RecordingCurveWindow curve_window;

  void SetUp() override {
    // The recorders are assigned afresh and not just left as constructed, because table-driven
    // tests call TearDown and SetUp again between their cases.
    ui = RecordingUi();
    programs = ScriptedPrograms();
    variables = CountingVariables();
    renderer = RecordingRenderer();
    board = RecordingBoard();
    panel = RecordingPanel();
    curve_window = RecordingCurveWindow();
    clear_all_obj(w);
    w.run_state = 0;
    w.snapshot_taken = 0;
    w.run_enabled = 1;
    w.recording = 0;
    w.frame_no = 0;
    w.driver_mode = 0;
    w.prepar_pending = 0;
    w.curve_recording = 0;
    // Has to follow the assignment of programs above, which sets this pointer back to null.
    programs.world = &w;
    Ports& n = w.ports;
    n.main_window = &ui;
    n.programs = &programs;
    n.variables = &variables;
    n.renderer = &renderer;
    n.board = &board;
    n.realtime_panel = &panel;
    n.data_curve = &curve_window;
  }
  void TearDown() override {
    // The recorders are declared after the world and so are destroyed before it; resetting the
    // ports keeps the world from pointing at them in the meantime.
    w.ports = default_ports();
    clear_all_obj(w);
    w.run_state = 0;
    w.snapshot_taken = 0;
  }
};

}  // namespace mechsim
