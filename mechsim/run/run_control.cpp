#include "mechsim/run/run_control.h"

#include <cmath>

#include "mechsim/drawing/fun_graph.h"
#include "mechsim/drawing/screen.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/ports.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/world_snapshot.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/clock.h"

namespace mechsim {

namespace {

constexpr double taut_factor = 0.99999999;

// Slot of a moving object held in a double, or -1 when it names no slot.
int object_slot(double v) {
  if (!(v > -1.0 && v < S_OBJ_CAP)) return -1;
  return static_cast<int>(v);  // truncation towards zero
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Step 1 of Run: the in-place editor's value goes into its variable first.
// False when its text is not a number (the run does not start).
bool commit_value_editor(World& w) {
  MainWindowView& ui = *w.ports.main_window;
  if (!ui.value_editor_visible()) return true;
  const int k = find_bl_index(w.bl_tab, ui.value_editor_var_name());
  if (k >= 0) {
    const AnsiString text = ui.value_editor_text();
    double value = 0;
    if (!TryStrToFloat(text, value)) {
      ui.show_message(25, "请输入一个实数。");
      return false;
    }
    // Run resets every variable from its stored value below, so the edited
    // value is stored too, as the editor's own Enter does.
    w.bl_tab.items[static_cast<std::size_t>(k)].value = text;
    w.bl_tab.items[static_cast<std::size_t>(k)].init_value = text;
  }
  ui.hide_value_editor();
  return true;
}

void reset_variables_from_stored(World& w) {
  const int n = std::min(w.bl_tab.count, w.bl_tab.capacity());
  for (int i = 0; i < n; ++i) {
    bl_record& r = w.bl_tab.items[static_cast<std::size_t>(i)];
    r.value = r.init_value;
  }
}

void set_time_variable_zero(World& w) {
  if (w.bl_tab.capacity() > 0) w.bl_tab.items[0].value = "0";
}

// Step 4 of Run: contact state of every moving object.
void reset_contacts(World& w) {
  const int now = clock_ms();
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    w.gif_frame_index[i] = 0;
    w.gif_frame_clock[i] = now;
    o.contact = 0;
    w.contact_work_a[i] = w.contact_work_b[i] = w.contact_work_c[i] = 0;
    if (o.sub_kind == SK_SLIDER && o.fixed_on_support == 1 && o.support >= 0 && o.support < S_OBJ_CAP &&
        w.s_obj_tab[o.support].sub_kind == SK_PLATE) {
      const S_OBJ& plate = w.s_obj_tab[o.support];
      o.contact = 1;
      o.fix_dx = o.x0 - plate.x0;
      o.fix_dy = o.y0 - plate.y0;
    }
  }
}

void take_or_restore_snapshot(World& w) {
  if (w.snapshot_taken == 0) {
    w.snapshot_taken = 1;
    take_world_snapshot(w);
  } else {
    restore_world_snapshot(w);
  }
}

}  // namespace

void SpeedButton1Click(World& w) {
  Ports& nb = w.ports;
  MainWindowView& ui = *nb.main_window;
  if (!commit_value_editor(w)) return;

  w.sel_kind = 0;
  w.next_pause_time = w.pause_period;
  w.sim_time = 0;
  w.run_enabled = 1;
  ui.set_status_text(0, "");
  ui.show_time_label(true);
  ui.set_time_label("  t = 0");  // not the time the last run ended at

  nb.board->Close();

  // The snapshot is taken before the contact state is reset, so that Stop
  // gives back the world exactly as it was; a restart restores it and then
  // resets the contacts the same way.
  take_or_restore_snapshot(w);
  reset_contacts(w);

  reset_variables_from_stored(w);
  set_link_length(w);

  w.run_state = 1;
  set_time_variable_zero(w);
  prepar_obj(w);
  reset_fun_graph(w);
  w.run_state = 1;
  // Only once the world runs, so that the window's edit buttons go off with
  // the rest; the real-time panel below holds the window until the run ends.
  ui.set_running_controls(true);

  for (S_OBJ& o : w.s_obj_tab) o.flash_next = o.flash_period;
  nb.snapshot_memo->clear();

  if (w.followed_obj >= 0) {
    ui.set_run_buttons_enabled(false);
    nb.realtime_panel->show_modal();
  }
}

void SpeedButton2Click(World& w) {
  Ports& nb = w.ports;
  MainWindowView& ui = *nb.main_window;
  w.sel_kind = 0;
  ui.show_time_label(false);

  w.run_state = 0;
  if (w.snapshot_taken == 1) {
    w.snapshot_taken = 0;
    restore_world_snapshot(w);
  }

  reset_variables_from_stored(w);
  set_time_variable_zero(w);
  w.sim_time = 0;
  // Only now is the world editable again: the window's edit buttons follow
  // that, whoever stops the run (the button, a program, the frame loop).
  ui.set_running_controls(false);

  nb.variables->jisuan_du_liang();
  nb.programs->run_cx(0);  // its result is not examined, nothing is written back

  ui.set_pause_enabled(false);
  ui.show_component_box();

  prepar_obj(w);
  reset_fun_graph(w);

  if (w.recording == 1) {
    w.recording = 0;
    w.frame_no = 0;
    ui.start_video_tool();
  }
}

void SpeedButton3Click(World& w) {
  Ports& nb = w.ports;
  if (w.run_state == 1) {
    w.run_state = 0;
    nb.main_window->set_pause_down(true);
    return;
  }
  // Continuing without a Run before: save the world now, so that Stop can
  // give it back.
  if (w.snapshot_taken == 0) {
    w.snapshot_taken = 1;
    take_world_snapshot(w);
  }
  w.run_state = 1;
  nb.main_window->set_pause_down(false);
  nb.board->Close();
}

void set_link_length(World& w) {
  for (int k = 0; k < KIND_CAP && w.sh_tab[k].active != 0; ++k) {
    SH_OBJ& s = w.sh_tab[k];
    const int o = object_slot(s.obj_index);
    if (o >= 0) s.length = taut_factor * distance(s.hang_x, s.hang_y, w.s_obj_tab[o].x0, w.s_obj_tab[o].y0);
    s.active = 1;
  }
  for (int k = 0; k < KIND_CAP && w.e_sh_tab[k].active != 0; ++k) {
    E_SH_OBJ& s = w.e_sh_tab[k];
    const int a = object_slot(s.obj_a);
    const int b = object_slot(s.obj_b);
    const E_SH_PATH& path = w.e_sh_path_tab[k];
    const int pulleys = std::clamp(path.count, 0, 20);
    if (a >= 0 && b >= 0) {
      const S_OBJ& oa = w.s_obj_tab[a];
      const S_OBJ& ob = w.s_obj_tab[b];
      double sum = 0;
      bool valid = true;
      if (pulleys == 0) {
        sum = distance(oa.x0, oa.y0, ob.x0, ob.y0);
      } else {
        double px = oa.x, py = oa.y;
        for (int j = 0; j < pulleys && valid; ++j) {
          const int p = path.pulley[j];
          if (p < 0 || p >= HUA_LUN_CAP) {
            valid = false;
            break;
          }
          sum += distance(px, py, w.hua_lun_tab[p].x, w.hua_lun_tab[p].y);
          px = w.hua_lun_tab[p].x;
          py = w.hua_lun_tab[p].y;
        }
        sum += distance(px, py, ob.x, ob.y);
      }
      if (valid) s.length = taut_factor * sum;
    }
    s.active = 1;
  }
  for (int k = 0; k < KIND_CAP && w.gan_tab[k].active != 0; ++k) {
    GAN_OBJ& g = w.gan_tab[k];
    const int o = object_slot(g.obj_index);
    if (o >= 0) g.length = distance(g.hang_x, g.hang_y, w.s_obj_tab[o].x0, w.s_obj_tab[o].y0);
    g.active = 1;
  }
  for (int k = 0; k < KIND_CAP && std::trunc(w.e_gan_tab[k].active) != 0; ++k) {
    E_GAN_OBJ& g = w.e_gan_tab[k];
    const int a = object_slot(g.obj_a);
    const int b = object_slot(g.obj_b);
    if (a >= 0 && b >= 0)
      g.length = distance(w.s_obj_tab[a].x0, w.s_obj_tab[a].y0, w.s_obj_tab[b].x0, w.s_obj_tab[b].y0);
    g.active = 1;
  }
}

void reset_obj_state(World& w) {
  w.has_m = w.m_tab[0].mass != 0;
  w.has_e = w.e_tab[0].charge != 0;
  w.has_ea = w.ea_tab[0].strength != 0;
  w.has_ba = w.ba_tab[0].strength != 0;
  w.has_tb = w.tb_tab[0].line_a != 0 || w.tb_tab[0].line_b != 0;
  w.has_ct = w.ct_tab[0].radius != 0;
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    o.x = o.x0;
    o.y = o.y0;
    o.vx = o.vx0;
    o.vy = o.vy0;
    o.m = o.m0;
    o.sx = screen_x_of(w, o.x0);
    o.sy = screen_y_of(w, o.y0);
    o.sr = screen_radius_of(w, o.r);
  }
  w.has_th = w.th_tab[0].stiffness != 0;
  w.has_e_th = w.e_th_tab[0].stiffness != 0;
}

}  // namespace mechsim
