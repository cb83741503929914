// The frame loop: integration over frames, the automatic pause, the range
// stop, program failures, the data windows, recording and the drivers.
#include <cmath>
#include <limits>

#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/tests/run_fakes.h"

namespace mechsim {

namespace {

// Adds one body under gravity to the fixture: it starts at (1, 100) with velocity (2, 3), high
// enough to fall freely in these tests.
class FrameLoop : public RunFixture {
protected:
  int body = -1;
  void SetUp() override {
    // The base set-up comes first because it empties the world; a body added before it would be
    // lost.
    RunFixture::SetUp();
    w.use_gravity = 1;
    body = demo::add_body(w, 1.0, 100.0, 2.0, 3.0, 0.5, 0.1);
  }
  void run_frames(int n) {
    for (int k = 0; k < n; ++k) Timing(w);
  }
};

// Under constant acceleration the position is quadratic in time, and Heun's second-order step
// reproduces that without a step error. The tolerance of 1e-9 therefore covers rounding alone.
TEST_F(FrameLoop, FreeFallUnderHeunIsExact) {
  SpeedButton1Click(w);
  ASSERT_EQ(w.run_state, 1);
  const S_OBJ& o = w.s_obj_tab[body];
  // Checks after one frame and again after 19 more, so an error that builds up over the frames
  // shows as well. The 20 frames of 0.05 s end at t = 1, where x is 3 and y is 103 - g/2.
  for (int frames : {1, 19}) {
    run_frames(frames);
    const double t = w.sim_time;
    EXPECT_NEAR(o.x, 1.0 + 2.0 * t, 1e-9);
    EXPECT_NEAR(o.y, 100.0 + 3.0 * t - 0.5 * w.const_g * t * t, 1e-9);
    EXPECT_NEAR(o.vx, 2.0, 1e-9);
    EXPECT_NEAR(o.vy, 3.0 - w.const_g * t, 1e-9);
  }
  EXPECT_NEAR(w.sim_time, 20 * w.frame_steps * w.time_step, 1e-9);
  EXPECT_NEAR(w.s_obj_tab[body].y, 100.0 + 3.0 - 0.5 * w.const_g, 1e-9);
}

TEST_F(FrameLoop, EachFrameAdvancesTheClockAndItsLabel) {
  SpeedButton1Click(w);
  Timing(w);
  EXPECT_NEAR(w.sim_time, 0.05, 1e-12);
  EXPECT_EQ(ui.time_label, AnsiString("  t = 0.05"));
  Timing(w);
  EXPECT_EQ(ui.time_label, AnsiString("  t = 0.1"));
  EXPECT_EQ(variables.published, variables.written_back);
}

TEST_F(FrameLoop, AutomaticPauseEveryPausePeriod) {
  w.pause_period = 0.3;
  SpeedButton1Click(w);
  int frames = 0;
  // The limit of 100 frames lets the test fail instead of hanging if the pause does not come.
  while (w.run_state == 1 && frames < 100) {
    Timing(w);
    ++frames;
  }
  // A frame lasts 0.05 s, so 0.3 s is reached after six frames, and the next pause moves on by one
  // period to 0.6 s.
  EXPECT_EQ(frames, 6);
  EXPECT_NEAR(w.sim_time, 0.3, 1e-9);
  EXPECT_NEAR(w.next_pause_time, 0.6, 1e-12);
  EXPECT_EQ(w.snapshot_taken, 1);  // paused, not stopped
  EXPECT_EQ(ui.pause_down, 1);

  SpeedButton3Click(w);  // continue
  frames = 0;
  while (w.run_state == 1 && frames < 100) {
    Timing(w);
    ++frames;
  }
  EXPECT_EQ(frames, 6);
  EXPECT_NEAR(w.sim_time, 0.6, 1e-9);
}

// The pause needs a sub-step that lands on the pause time. 0.00075 s falls between two of them and
// is passed over, so the run goes on through all ten frames to 0.5 s.
TEST_F(FrameLoop, PauseTimeBetweenSubStepsNeverPauses) {
  w.pause_period = 0.00075;
  SpeedButton1Click(w);
  run_frames(10);
  EXPECT_EQ(w.run_state, 1);
  EXPECT_NEAR(w.sim_time, 0.5, 1e-9);
}

TEST_F(FrameLoop, LeavingTheRangeStopsTheRunAndRestoresTheWorld) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double x0, vx0;
    int frames_before_stop;
  } cases[] = {
      {"crosses 30000 pixels in the second frame", 2900.0, 1000.0, 2},
      {"velocity not a number", 0.0, nan, 1},
      {"infinite velocity", 0.0, inf, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case with an empty world and cleared recorders; SetUp also adds the body again.
    TearDown();
    SetUp();
    // The initial values are changed, not the current ones, because Run starts the motion from
    // them.
    w.s_obj_tab[body].x0 = c.x0;
    w.s_obj_tab[body].vx0 = c.vx0;
    SpeedButton1Click(w);
    int frames = 0;
    while (w.run_state == 1 && frames < 10) {
      Timing(w);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames_before_stop);
    ASSERT_FALSE(ui.status_ids.empty());
    EXPECT_EQ(ui.status_ids.back(), 16);
    EXPECT_EQ(w.snapshot_taken, 0);
    EXPECT_EQ(w.sim_time, 0);
    EXPECT_EQ(w.bl_tab.items[0].value, AnsiString("0"));
    // Compares the position and not the velocity, since the NaN of the second case would not be
    // equal even to itself.
    EXPECT_EQ(w.s_obj_tab[body].x, c.x0);
    EXPECT_EQ(w.s_obj_tab[body].y, 100.0);
  }
}

TEST_F(FrameLoop, ClockProgramFailures) {
  struct Case {
    const char* what;
    int code;
    bool editor_stops;
    bool still_running;
    int run_enabled_after;
    int message;
  } cases[] = {
      {"document path needed", cx_err_missing, false, false, 0, 15},
      {"syntax error, user stops", cx_err_assignment, true, false, 0, 0},
      {"syntax error, user goes on", cx_err_assignment, false, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    SpeedButton1Click(w);
    // Set after Run, so the programs that run at the start still succeed and the first failure
    // falls inside a frame.
    programs.fail_code = c.code;
    programs.fail_line = 3;
    programs.editor_stops = c.editor_stops;
    Timing(w);
    EXPECT_EQ(w.run_state == 1, c.still_running);
    EXPECT_EQ(w.run_enabled, c.run_enabled_after);
    if (c.message) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0], c.message);
      EXPECT_TRUE(programs.editor_texts.empty());
    } else {
      ASSERT_EQ(programs.editor_texts.size(), 1u);
      EXPECT_EQ(programs.editor_texts[0], "(程序中第4行有误)");
    }
    // A stop caused by a program restores the world too, so the body is back at its starting
    // height.
    if (!c.still_running) { EXPECT_EQ(w.s_obj_tab[body].y, 100.0); }
  }
}

// The pause at 0.05 s falls due in the very first frame, together with the program failure. The
// stop must win: a mere pause would leave snapshot_taken at 1.
TEST_F(FrameLoop, ProgramStopInTheFrameOfAnAutomaticPauseEndsTheRun) {
  w.pause_period = 0.05;
  SpeedButton1Click(w);
  programs.fail_code = cx_err_missing;
  Timing(w);
  EXPECT_EQ(w.run_state, 0);
  EXPECT_EQ(w.snapshot_taken, 0);
}

TEST_F(FrameLoop, RealTimePanelAndDataCurveGetTheFrameEndSample) {
  w.followed_obj = body;
  w.curve_recording = 1;
  w.s_obj_tab[body].in_data_curve = 1;
  w.graph_set.t_start = 0;
  w.graph_set.t_end = 10;
  w.graph_set.h_origin = 0;
  w.graph_set.h_scale = 0.05;
  w.graph_set.v_origin = 90;
  w.graph_set.v_scale = 5;
  SpeedButton1Click(w);
  // Drops samples that the start may have sent, so that the count below belongs to the one frame.
  panel.samples.clear();
  Timing(w);
  ASSERT_EQ(panel.samples.size(), 1u);
  const Sample& s = panel.samples[0];
  const S_OBJ& o = w.s_obj_tab[body];
  EXPECT_EQ(s.t, w.sim_time);
  EXPECT_EQ(s.y, o.y);
  EXPECT_NEAR(s.ay, -w.const_g, 1e-6);  // difference quotient over the last sub-step
  EXPECT_NEAR(s.ax, 0, 1e-6);
  ASSERT_EQ(curve_window.dots.size(), 1u);
  const Dot& d = curve_window.dots[0];
  // One scale unit is 40 pixels wide and the plot begins at pixel 30, so 0.05 s at 0.05 s per unit
  // gives 40 + 30 = 70.
  EXPECT_EQ(d.px, static_cast<int>(w.sim_time / 0.05 * 40 + 30));
  // Row 226 stands for v_origin and larger values lie higher up. With g near 9.8 the body is at
  // about 100.14 m, which is 81.1 pixels above that row and truncates to 144.
  EXPECT_EQ(d.py, static_cast<int>(226 - (o.y - 90) / 5 * 40));
  // The dot has the object's colour at half brightness, with red in the lowest byte.
  EXPECT_EQ(d.colour, (o.red / 2) + (o.green / 2) * 256 + (o.blue / 2) * 65536);

  // Outside the time range, or beyond the picture's margins, nothing is plotted.
  w.graph_set.v_origin = 1000;
  // With the origin at 1000 the dot would fall near row 7426, far below the picture.
  Timing(w);
  w.graph_set.v_origin = 90;
  w.graph_set.t_end = w.sim_time;
  // This frame ends 0.05 s after t_end, so its sample is out of range.
  Timing(w);
  EXPECT_EQ(curve_window.dots.size(), 1u);
}

TEST_F(FrameLoop, TrailsOnlyForVisibleObjectsWithTrail) {
  struct Case {
    int trail, visible, lines_per_frame;
  } cases[] = {{1, 1, 100}, {1, 0, 0}, {0, 1, 0}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    w.s_obj_tab[body].trail = c.trail;
    w.s_obj_tab[body].visible = c.visible;
    SpeedButton1Click(w);
    Timing(w);
    // One frame of 0.05 s draws 100 pieces of trail, so the trail follows the motion inside the
    // frame and not just its end points.
    EXPECT_EQ(renderer.trail_lines, c.lines_per_frame) << c.trail << c.visible;
  }
}

TEST_F(FrameLoop, RecordingSavesEveryFrameAndStopStartsTheVideoTool) {
  w.exe_dir = "/opt/lab";
  SpeedButton1Click(w);
  w.recording = 1;
  Timing(w);
  Timing(w);
  ASSERT_EQ(renderer.saved_pictures.size(), 2u);
  EXPECT_EQ(renderer.saved_pictures[0], "/opt/lab/picture/0.bmp");
  EXPECT_EQ(renderer.saved_pictures[1], "/opt/lab/picture/1.bmp");
  SpeedButton2Click(w);
  // Stop hands the saved pictures to the video tool, ends the recording and sets the numbering
  // back, so a new recording starts again at 0.bmp.
  EXPECT_EQ(ui.video_starts, 1);
  EXPECT_EQ(w.recording, 0);
  EXPECT_EQ(w.frame_no, 0);
}

TEST_F(FrameLoop, BoardOverlayIsLeftOutDuringAStroke) {
  SpeedButton1Click(w);
  // Clears what Run itself may have drawn, so that the next count belongs to the frame.
  board.overlays = 0;
  Timing(w);
  EXPECT_EQ(board.overlays, 1);
  board.pen = 2;
  Timing(w);
  EXPECT_EQ(board.overlays, 1);
}

// Mode 1 lets the timer advance the run, mode 0 the idle handler, and mode 2 neither of them.
// Comparing the clock after each call shows which driver moved it.
TEST_F(FrameLoop, DriversFollowTheDriverMode) {
  struct Case {
    int mode;
    bool timer_runs, idle_runs;
  } cases[] = {{1, true, false}, {0, false, true}, {2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    w.driver_mode = c.mode;
    SpeedButton1Click(w);
    Timer1Timer(w);
    EXPECT_EQ(w.sim_time > 0, c.timer_runs);
    const double after_timer = w.sim_time;
    bool done = false;
    on_idle(w, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(w.sim_time > after_timer, c.idle_runs);
    w.run_enabled = 0;  // a program-error stop: no driver calls the frame
    const double before = w.sim_time;
    Timer1Timer(w);
    on_idle(w, done);
    EXPECT_EQ(w.sim_time, before);
  }
}

TEST_F(FrameLoop, IdleHandlerWaitsForTheBoardAndPreparesAfterDrags) {
  w.driver_mode = 0;
  SpeedButton1Click(w);
  board.pen = 1;
  bool done = false;
  // With the pen down the handler runs no frame and leaves done false, unlike the idle calls in
  // the test above.
  on_idle(w, done);
  EXPECT_EQ(w.sim_time, 0);
  EXPECT_FALSE(done);
  board.pen = 0;
  SpeedButton2Click(w);

  // Outside a run a pending drag preparation runs once.
  w.s_obj_tab[body].x = 42;
  w.prepar_pending = 1;
  on_idle(w, done);
  EXPECT_EQ(w.prepar_pending, 0);
  // The preparation replaced the dragged value of 42 with the initial position, and the cleared
  // flag keeps the next idle call from preparing again.
  EXPECT_EQ(w.s_obj_tab[body].x, w.s_obj_tab[body].x0);
}

}  // namespace

}  // namespace mechsim
