#include "mechsim/run/frame_loop.h"

#include <cmath>
#include <cstdlib>

#include "mechsim/engine/kernel.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/ports.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/drawing/fun_graph.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/drawing/screen.h"
#include "platform/vcl/sysutils.h"

namespace {

constexpr double range_limit = 30000;  // screen pixels

bool due(double when) { return std::fabs(sim_time - when) < step_dt * 0.001; }

// The object left the drawable range, or its position is no longer a number.
bool out_of_range(const S_OBJ& o) {
  const double px = origin_x + o.x / metres_per_pixel + 0.5;
  const double py = origin_y - o.y / metres_per_pixel + 0.5;
  if (!std::isfinite(px) || !std::isfinite(py)) return true;
  return std::fabs(px) > range_limit || std::fabs(py) > range_limit;
}

double quantity(int index, double x, double y, double vx, double vy, double ax, double ay) {
  switch (index) {
    case 0: return sim_time;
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

bool inside_plot(double v) {
  const double t = std::trunc(v);
  return t > -200 && t < 1200;
}

void plot_data_curve_point(const S_OBJ& o, double vx, double vy, double ax, double ay) {
  if (!(graph_set.t_start <= sim_time && sim_time < graph_set.t_end)) return;
  DataCurveWindow& w = *neighbours().data_curve;
  const double hx = quantity(w.x_quantity(), o.x, o.y, vx, vy, ax, ay);
  const double vyv = quantity(w.y_quantity(), o.x, o.y, vx, vy, ax, ay);
  const double px = (hx - graph_set.h_origin) / graph_set.h_scale * 40 + 30;
  const double py = 226 - (vyv - graph_set.v_origin) / graph_set.v_scale * 40;
  if (!inside_plot(px) || !inside_plot(py)) return;
  const TColor colour = (o.red / 2) + (o.green / 2) * 256 + (o.blue / 2) * 65536;
  w.plot_dot(static_cast<int>(px), static_cast<int>(py), colour);
}

void output_sample(int i, const S_OBJ& o) {
  const double vx = o.vx, vy = o.vy;
  double ax = o.ax, ay = o.ay;
  if (run_state == 1) {
    ax = (o.vx - o.vx_prev) / step_dt;
    ay = (o.vy - o.vy_prev) / step_dt;
  }
  if (followed_obj == i) neighbours().realtime_panel->show_sample(sim_time, o.x, o.y, vx, vy, ax, ay);
  if (curve_recording == 1 && o.in_data_curve == 1) plot_data_curve_point(o, vx, vy, ax, ay);
}

void paint_frame() {
  Neighbours& nb = neighbours();
  SceneRenderer& r = *nb.renderer;
  r.clear_canvas(canvas_colour);
  r.draw_trail_bitmap();
  update_screen_positions();
  r.Draw_ding_zi();
  r.Draw_hua_lun();
  r.Draw_M();
  r.Draw_E();
  r.Draw_EA();
  r.Draw_BA();
  r.Draw_TB();
  r.Draw_CT();
  plot_fun_graph();
  r.Draw_fun_graph();
  r.Draw_TH(0);
  r.Draw_E_TH(0);
  r.Draw_SH(0);
  r.Draw_E_SH(0);
  r.Draw_GAN(0);
  r.Draw_E_GAN(0);
  r.Draw_gu_ding_dian();
  r.Draw_gdd_v(0);
  r.Draw_du_lianxian(0);
  r.Draw_du_liang(0);
  r.Draw_zhu_shi(0);
  r.draw_moving_objects();
  r.Draw_obj_v(0);
  if (!nb.board->stroke_in_progress()) nb.board->draw_board_to_canvas();
}

AnsiString time_label_text() {
  int digits = std::abs(data_digits);
  if (digits == 0) digits = 3;
  return AnsiString("  t = ") + FloatToStrF(sim_time, ffGeneral, digits, 0);
}

}  // namespace

void end_sub_step(S_OBJ& o) {
  o.ax_step = (o.vx - o.vx_prev) / step_dt;
  o.ay_step = (o.vy - o.vy_prev) / step_dt;
  o.vx_prev = o.vx;
  o.vy_prev = o.vy;
  o.x_prev = o.x;
  o.y_prev = o.y;
}

int movin() {
  step_dt = time_step;
  bool pause_hit = false;
  int prev_sx[S_OBJ_CAP];
  int prev_sy[S_OBJ_CAP];
  SceneRenderer& r = *neighbours().renderer;
  for (int s = 0; s < frame_steps; ++s) {
    sim_time += step_dt;
    if (next_pause_time > 0 && due(next_pause_time)) pause_hit = true;
    const bool last_step = s == frame_steps - 1;
    for (int i = 0; i < S_OBJ_CAP; ++i) {
      prev_sx[i] = s_obj_tab[i].sx;
      prev_sy[i] = s_obj_tab[i].sy;
    }
    kernel();
    for (int i = 0; i < S_OBJ_CAP && s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
      S_OBJ& o = s_obj_tab[i];
      if (o.trail != 0 && o.visible != 0) r.trail_line(prev_sx[i], prev_sy[i], o.sx, o.sy, o.color, line_width);
      if (out_of_range(o)) return movin_out_of_range;
      if (last_step || (o.flash == 1 && due(o.flash_next)) || (next_pause_time > 0 && due(next_pause_time)))
        output_sample(i, o);
      end_sub_step(o);
    }
    if (pause_hit) {
      next_pause_time += pause_period;
      return movin_pause;
    }
  }
  return movin_done;
}

void Timing() {
  if (run_state == 0) return;
  Neighbours& nb = neighbours();
  const int result = movin();
  nb.variables->jisuan_du_liang();

  // A Stop inside this frame (program failure, range) ends the run; the
  // automatic pause of the same frame must not start it again.
  bool stopped = false;
  if (!nb.programs->run_cx(0)) {
    if (cx_error.code == cx_err_missing) {
      run_enabled = 0;
      nb.main_window->show_message(15, "请先保存,当前的实验。");
      SpeedButton2Click();
      stopped = true;
    } else {
      const AnsiString text = AnsiString("(程序中第") + IntToStr(cx_error.line + 1) + "行有误)";
      run_state = 0;  // frames started by the editor's message loop return at once
      if (nb.programs->show_error_editor(cx_error.program, cx_error.line, text)) {
        run_enabled = 0;
        SpeedButton2Click();
        stopped = true;
      } else {
        run_state = 1;
      }
    }
  }

  nb.variables->write_bl_back();

  if (result == movin_out_of_range) {
    run_state = 0;
    nb.main_window->set_status_text(16, "有运动对象已经超越了显示的范围，当前实验已被停止。");
    SpeedButton2Click();
    stopped = true;
  }

  nb.renderer->draw_flash();
  paint_frame();
  nb.main_window->set_time_label(time_label_text());

  if (result == movin_pause && !stopped) SpeedButton3Click();

  if (recording == 1) {
    nb.renderer->save_canvas_picture(exe_dir + "/picture/" + IntToStr(frame_no) + ".bmp");
    ++frame_no;
  }
}

void Timer1Timer() {
  if (driver_mode == driver_timer && run_enabled != 0) Timing();
}

void on_idle(bool& done) {
  if (neighbours().board->tool_chosen()) return;
  if (driver_mode == driver_idle && run_enabled != 0) Timing();
  if (run_state == 0 && prepar_pending == 1) {
    prepar_obj();
    prepar_pending = 0;
  }
  done = true;
}
