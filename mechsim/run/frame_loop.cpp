/*
 * Advances a run frame by frame. The timer or the idle handler calls Timing, which lets movin step
 * the physics, then publishes the variables, runs the program, writes its assignments back and
 * paints. movin reports through its result why a frame ended; Timing alone acts on it, by calling
 * the Stop or Pause handler. run_state is the shared switch: at 0 a frame returns at once, and
 * Stop, Pause and the error editor all work through it.
 */
#include "mechsim/run/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "mechsim/drawing/screen.h"
#include "mechsim/engine/engine_scratch.h"
#include "mechsim/engine/frame_copy.h"
#include "mechsim/engine/kernel.h"
#include "mechsim/model/clock.h"
#include "mechsim/model/screen_mapping.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/ports.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/run/scene_layers.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

constexpr double range_limit = 30000;  // screen pixels

// The clock moves in steps and gathers rounding errors, so times are matched within a thousandth
// of a step: with step_dt 0.01 the tolerance is 0.00001.
bool due(World& w, double when) { return std::fabs(w.sim_time - when) < w.step_dt * 0.001; }

// The object left the drawable range, or its position is no longer a number.
bool out_of_range(World& w, const S_OBJ& o) {
  const double px = screen_px(w, o.x);
  const double py = screen_py(w, o.y);
  // This test must come first: a comparison with NaN is false, so the limit test below would let
  // it pass as in range.
  if (!std::isfinite(px) || !std::isfinite(py)) return true;
  return std::fabs(px) > range_limit || std::fabs(py) > range_limit;
}

// The index is the data curve window's choice for an axis: 0 time, 1 to 3 position and distance
// from the origin, 4 to 6 velocity and speed, 7 to 9 acceleration and its size. Other values plot
// as 0.
double quantity(World& w, int index, double x, double y, double vx, double vy, double ax, double ay) {
  switch (index) {
    case 0: return w.sim_time;
    case 1: return x;
    case 2: return y;
    case 3: return std::sqrt(x * x + y * y);
    case 4: return vx;
    case 5: return vy;
    case 6: return std::sqrt(vx * vx + vy * vy);
    case 7: return ax;
    case 8: return ay;
    case 9: return std::sqrt(ax * ax + ay * ay);
    default: return 0;
  }
}

// Also keeps NaN and huge values, which fail the comparison, away from the casts to int in the
// caller.
bool inside_plot(double v) {
  const double t = std::trunc(v);
  return t > -200 && t < 1200;
}

void plot_data_curve_point(World& w, const S_OBJ& o, double vx, double vy, double ax, double ay) {
  if (!(w.graph_set.t_start <= w.sim_time && w.sim_time < w.graph_set.t_end)) return;
  DataCurveWindow& curve = *w.ports.data_curve;
  const double hx = quantity(w, curve.x_quantity(), o.x, o.y, vx, vy, ax, ay);
  const double vyv = quantity(w, curve.y_quantity(), o.x, o.y, vx, vy, ax, ay);
  // One scale unit is 40 pixels and the origin lies at (30, 226), with y growing upwards. With
  // both origins 0 and both scales 1, the point (2, 3) lands at (110, 106).
  const double px = (hx - w.graph_set.h_origin) / w.graph_set.h_scale * 40 + 30;
  const double py = 226 - (vyv - w.graph_set.v_origin) / w.graph_set.v_scale * 40;
  if (!inside_plot(px) || !inside_plot(py)) return;
  // Each channel is halved, so the dots are darker than the object; red is in the low byte, as
  // TColor expects.
  const TColor colour = (o.red / 2) + (o.green / 2) * 256 + (o.blue / 2) * 65536;
  curve.plot_dot(static_cast<int>(px), static_cast<int>(py), colour);
}

void output_sample(World& w, int i, const S_OBJ& o) {
  const double vx = o.vx, vy = o.vy;
  double ax = o.ax, ay = o.ay;
  // During a run the acceleration shown is the velocity change over this sub-step. That needs
  // vx_prev from before the step, so end_sub_step must not run first.
  if (w.run_state == 1) {
    ax = (o.vx - o.vx_prev) / w.step_dt;
    ay = (o.vy - o.vy_prev) / w.step_dt;
  }
  if (w.followed_obj == i) w.ports.realtime_panel->show_sample(w.sim_time, o.x, o.y, vx, vy, ax, ay);
  if (w.curve_recording == 1 && o.in_data_curve == 1) plot_data_curve_point(w, o, vx, vy, ax, ay);
}

void paint_frame(World& w) {
  SceneRenderer& r = *w.ports.renderer;
  r.clear_to_trail(w.canvas_colour);
  update_screen_positions(w);
  draw_scene_layers(w, ScenePass::running);
}

AnsiString time_label_text(World& w) {
  int digits = std::abs(w.data_digits);
  if (digits == 0) digits = 3;
  // The whole seconds are always shown: past 10^digits seconds the clock
  // would otherwise turn to 1.25E3 and move only every ten seconds or more.
  const double whole = std::round(std::fabs(w.sim_time));
  // At 1234 s with 3 digits set, floor(log10(1234)) + 1 raises the count to 4. Below 1 s the
  // setting stands, and log10 never sees 0.
  if (whole >= 1 && whole < 1e15) digits = std::max(digits, static_cast<int>(std::floor(std::log10(whole))) + 1);
  return AnsiString("  t = ") + FloatToStrF(w.sim_time, ffGeneral, digits, 0);
}

}  // namespace

void end_sub_step(World& w, S_OBJ& o) {
  // The differences must be taken before the previous values are overwritten below.
  o.ax_step = (o.vx - o.vx_prev) / w.step_dt;
  o.ay_step = (o.vy - o.vy_prev) / w.step_dt;
  o.vx_prev = o.vx;
  o.vy_prev = o.vy;
  o.x_prev = o.x;
  o.y_prev = o.y;
}

int movin(World& w) {
  w.step_dt = w.time_step;
  bool pause_hit = false;
  int prev_sx[S_OBJ_CAP];
  int prev_sy[S_OBJ_CAP];
  SceneRenderer& r = *w.ports.renderer;
  // Nothing the frame copy reads changes between the sub-steps of a frame
  // (see frame_copy.h): one copy serves them all.
  FrameCopy frame;
  read_frame_copy(w, frame);
  for (int s = 0; s < w.frame_steps; ++s) {
    // The clock moves before the kernel step, so the due tests in this sub-step compare with the
    // time at its end.
    advance_clock(w);
    if (w.next_pause_time > 0 && due(w, w.next_pause_time)) pause_hit = true;
    const bool last_step = s == w.frame_steps - 1;
    // Only the used slots (up to the first free one) draw a trail below.
    for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
      // Saved before the kernel moves the objects; the trail segment runs from here to the new
      // screen position.
      prev_sx[i] = w.s_obj_tab[i].sx;
      prev_sy[i] = w.s_obj_tab[i].sy;
    }
    EngineScratch sc(frame);
    kernel(w, sc);
    for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
      S_OBJ& o = w.s_obj_tab[i];
      if (o.trail != 0 && o.visible != 0) r.trail_line(prev_sx[i], prev_sy[i], o.sx, o.sy, o.color, w.line_width);
      // Leaves at once: later slots get no trail, sample or end_sub_step for this sub-step. The
      // caller ends the run on this result.
      if (out_of_range(w, o)) return movin_out_of_range;
      if (last_step || (o.flash == 1 && due(w, o.flash_next)) || (w.next_pause_time > 0 && due(w, w.next_pause_time)))
        output_sample(w, i, o);
      end_sub_step(w, o);
    }
    // Tested only after the object loop, so every object finishes the sub-step before the pause.
    if (pause_hit) {
      // Sets the following pause for a periodic one; 0 switches the automatic pause off, since the
      // tests above need a time greater than 0.
      w.next_pause_time = w.pause_period > 0 ? next_multiple(w.next_pause_time, w.pause_period) : 0;
      return movin_pause;
    }
  }
  return movin_done;
}

void Timing(World& w) {
  if (w.run_state == 0) return;
  Ports& nb = w.ports;
  const int result = movin(w);
  // The program reads the variables, so they are published from the new state before it runs.
  nb.variables->jisuan_du_liang();
  // The time of this frame, also while a program failure of it is shown.
  nb.main_window->set_time_label(time_label_text(w));

  // A Stop inside this frame (program failure, range) ends the run; the
  // automatic pause of the same frame must not start it again.
  bool stopped = false;
  if (!nb.programs->run_cx(0)) {
    if (w.cx_error.code == cx_err_missing) {
      w.run_enabled = 0;
      nb.main_window->show_message(15, "请先保存,当前的实验。");
      SpeedButton2Click(w);
      stopped = true;
    } else {
      const AnsiString text = AnsiString("(程序中第") + IntToStr(w.cx_error.line + 1) + "行有误)";
      w.run_state = 0;  // frames started by the editor's message loop return at once
      if (nb.programs->show_error_editor(w.cx_error.program, w.cx_error.line, text)) {
        w.run_enabled = 0;
        SpeedButton2Click(w);
        stopped = true;
      } else {
        // The editor returned false, so the run goes on and this frame is still painted.
        w.run_state = 1;
      }
    }
  }

  nb.variables->write_bl_back();

  if (result == movin_out_of_range) {
    w.run_state = 0;
    nb.main_window->set_status_text(16, "有运动对象已经超越了显示的范围，当前实验已被停止。");
    SpeedButton2Click(w);
    stopped = true;
  }

  nb.renderer->draw_flash();
  paint_frame(w);
  // Set again because a stop in this frame has put sim_time back to 0.
  nb.main_window->set_time_label(time_label_text(w));

  if (result == movin_pause && !stopped) SpeedButton3Click(w);

  // Stop clears recording, so a frame that ended the run saves no picture; a frame that ended in a
  // pause still does.
  if (w.recording == 1) {
    nb.renderer->save_canvas_picture(w.exe_dir + "/picture/" + IntToStr(w.frame_no) + ".bmp");
    ++w.frame_no;
  }
}

void Timer1Timer(World& w) {
  if (w.driver_mode == driver_timer && w.run_enabled != 0) Timing(w);
}

void on_idle(World& w, bool& done) {
  if (w.ports.board->tool_chosen()) return;
  if (w.driver_mode == driver_idle && w.run_enabled != 0) Timing(w);
  // Independent of the driver mode: a requested preparation waits until no run is advancing, and
  // several requests before then cost one preparation.
  if (w.run_state == 0 && w.prepar_pending == 1) {
    prepar_obj(w);
    w.prepar_pending = 0;
  }
  done = true;
}

}  // namespace mechsim
