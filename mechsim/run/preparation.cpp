/*
 * Rebuilds everything derived from the stored initial values, then repaints. The still layers are
 * drawn first and kept as the trail picture; then the objects are reset and, outside a run, one
 * kernel step is tried and undone to obtain forces and accelerations. The object loops stop at the
 * first empty slot, so used slots must be contiguous from 0.
 */
#include "mechsim/run/preparation.h"

#include "mechsim/drawing/screen.h"
#include "mechsim/engine/kernel.h"
#include "mechsim/engine/sliders.h"
#include "mechsim/engine/strings_ropes.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/ports.h"
#include "mechsim/run/scene_layers.h"

namespace mechsim {

namespace {

bool occupied(World& w, int i) { return w.s_obj_tab[i].sub_kind != SK_EMPTY; }

void set_presence_flags(World& w) {
// Only the first name of each table is tested, so a kind whose slot 0 is unnamed counts as absent.
#define MECHSIM_PRESENCE(R, k, code) w.has_##k = !w.k##_names[0].IsEmpty();
  MECHSIM_SMALL_KINDS(MECHSIM_PRESENCE)
#undef MECHSIM_PRESENCE
}

// Position, velocity and mass back to the initial values.
void reset_motion(World& w, int i) {
  // Accelerations are left alone here, because restore_after_preview relies on them surviving.
  S_OBJ& o = w.s_obj_tab[i];
  o.m = o.m0;
  o.x = o.x_prev = o.x0;
  o.y = o.y_prev = o.y0;
  o.vx = o.vx0;
  o.vy = o.vy0;
  deal_mukuai_sudu(w, i, 0);
}

void reset_initial_state(World& w) {
  for (int i = 0; i < S_OBJ_CAP && occupied(w, i); ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    reset_motion(w, i);
    o.ax = o.ay = 0;
    // The previous velocity equals the initial one, so the first sub-step's velocity difference
    // starts from the right value.
    o.vx_prev = o.vx;
    o.vy_prev = o.vy;
    o.ax_step = o.ay_step = 0;
    o.sx = screen_x_of(w, o.x);
    o.sy = screen_y_of(w, o.y);
    o.sr = screen_radius_of(w, o.r);
  }
}

// After the preview: the initial state again, keeping the preview's
// accelerations and recorded forces.
void restore_after_preview(World& w) {
  for (int i = 0; i < S_OBJ_CAP && occupied(w, i); ++i) {
    reset_motion(w, i);
    w.s_obj_tab[i].sx = screen_x_of(w, w.s_obj_tab[i].x);
    w.s_obj_tab[i].sy = screen_y_of(w, w.s_obj_tab[i].y);
  }
}

void publish_and_run_clock_program(World& w) {
  Ports& nb = w.ports;
  nb.variables->jisuan_du_liang();
  nb.programs->run_cx(0);  // a failure is ignored here
  nb.variables->write_bl_back();
}

void empty_recording_buffers(World& w) {
  for (REC_SAMPLE& s : w.rec_buffer) s = REC_SAMPLE{};
  w.rec_count = 0;
  for (GETA_SET& g : w.geta_set_tab) {
    for (int list = 0; list < 2; ++list)
      for (AnsiString& t : g.texts[list]) t = AnsiString();
    g.words[0] = g.words[1] = 0;
  }
}

}  // namespace

void prepar_obj(World& w) {
  Ports& nb = w.ports;
  SceneRenderer& r = *nb.renderer;
  nb.main_window->set_caption(10, "Kestavon");

  r.clear_canvas(w.canvas_colour);
  r.draw_background_picture();

  set_presence_flags(w);
  for (int i = 0; i < S_OBJ_CAP && occupied(w, i); ++i) deal_mukuai_positoin(w, i, 0);

  r.Draw_Cross(0);
  r.Draw_zhu_shi_s();
  r.Draw_G();
  r.Draw_Z();
  // Must come before any moving object is drawn: each running frame starts from this picture, so
  // an object in it would stay visible as a ghost. It also replaces the trails of an earlier run.
  r.copy_canvas_to_trail();

  reset_initial_state(w);
  for (int k = 0; k < KIND_CAP && !w.sh_names[k].IsEmpty(); ++k) sh_path_angles(w, k, 0);

  if (w.run_state == 0) {
    // The first pass lets the program's assignments act on the preview step. The second, after the
    // restore, publishes the initial positions together with the preview's accelerations.
    publish_and_run_clock_program(w);
    kernel(w);
    restore_after_preview(w);
    publish_and_run_clock_program(w);
    update_screen_positions(w);
    draw_scene_layers(w, ScenePass::editing);
  } else if (w.run_state == 1) {
    publish_and_run_clock_program(w);
  }

  if (w.run_state == 0 && w.followed_obj >= 0 && w.followed_obj < S_OBJ_CAP && occupied(w, w.followed_obj)) {
    const S_OBJ& o = w.s_obj_tab[w.followed_obj];
    r.draw_followed_marker(o.sx, o.sy, o.sr);
  }

  empty_recording_buffers(w);
}

}  // namespace mechsim
