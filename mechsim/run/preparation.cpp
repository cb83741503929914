#include "mechsim/run/preparation.h"

#include "mechsim/engine/kernel.h"
#include "mechsim/engine/sliders.h"
#include "mechsim/engine/strings_ropes.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/ports.h"
#include "mechsim/drawing/screen.h"

namespace {

bool occupied(int i) { return s_obj_tab[i].sub_kind != SK_EMPTY; }

void set_presence_flags() {
  has_z = !z_names[0].IsEmpty();
  has_m = !m_names[0].IsEmpty();
  has_e = !e_names[0].IsEmpty();
  has_ea = !ea_names[0].IsEmpty();
  has_ba = !ba_names[0].IsEmpty();
  has_tb = !tb_names[0].IsEmpty();
  has_ct = !ct_names[0].IsEmpty();
  has_th = !th_names[0].IsEmpty();
  has_e_th = !e_th_names[0].IsEmpty();
  has_sh = !sh_names[0].IsEmpty();
  has_e_sh = !e_sh_names[0].IsEmpty();
  has_gan = !gan_names[0].IsEmpty();
  has_e_gan = !e_gan_names[0].IsEmpty();
}

// Position, velocity and mass back to the initial values.
void reset_motion(int i) {
  S_OBJ& o = s_obj_tab[i];
  o.m = o.m0;
  o.x = o.x_prev = o.x0;
  o.y = o.y_prev = o.y0;
  o.vx = o.vx0;
  o.vy = o.vy0;
  deal_mukuai_sudu(i, 0);
}

void reset_initial_state() {
  for (int i = 0; i < S_OBJ_CAP && occupied(i); ++i) {
    S_OBJ& o = s_obj_tab[i];
    reset_motion(i);
    o.ax = o.ay = 0;
    o.vx_prev = o.vx;
    o.vy_prev = o.vy;
    o.ax_step = o.ay_step = 0;
    o.sx = screen_x_of(o.x);
    o.sy = screen_y_of(o.y);
    o.sr = screen_radius_of(o.r);
  }
}

// After the preview: the initial state again, keeping the preview's
// accelerations and recorded forces.
void restore_after_preview() {
  for (int i = 0; i < S_OBJ_CAP && occupied(i); ++i) {
    reset_motion(i);
    s_obj_tab[i].sx = screen_x_of(s_obj_tab[i].x);
    s_obj_tab[i].sy = screen_y_of(s_obj_tab[i].y);
  }
}

void publish_and_run_clock_program() {
  Neighbours& nb = neighbours();
  nb.variables->jisuan_du_liang();
  nb.programs->run_cx(0);  // a failure is ignored here
  nb.variables->write_bl_back();
}

void draw_editing_scene() {
  Neighbours& nb = neighbours();
  SceneRenderer& r = *nb.renderer;
  r.Draw_ding_zi();
  r.Draw_hua_lun();
  r.Draw_Z();
  r.Draw_M();
  r.Draw_E();
  r.Draw_EA();
  r.Draw_BA();
  r.Draw_TB();
  r.Draw_CT();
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
  r.Draw_obj();
  r.Draw_obj_v(0);
  if (!(nb.board->pen_mode() == 2 && nb.board->eraser_mode() == 2)) nb.board->draw_board_to_canvas();
}

void empty_recording_buffers() {
  for (REC_SAMPLE& s : rec_buffer) s = REC_SAMPLE{};
  rec_count = 0;
  for (GETA_SET& g : geta_set_tab) {
    for (int list = 0; list < 2; ++list)
      for (AnsiString& t : g.texts[list]) t = AnsiString();
    g.words[0] = g.words[1] = 0;
  }
}

}  // namespace

void prepar_obj() {
  Neighbours& nb = neighbours();
  SceneRenderer& r = *nb.renderer;
  nb.main_window->set_caption(10, "Kestavon");

  r.clear_canvas(canvas_colour);
  r.draw_background_picture();

  set_presence_flags();
  for (int i = 0; i < S_OBJ_CAP && occupied(i); ++i) deal_mukuai_positoin(i, 0);

  r.Draw_Cross(0);
  r.Draw_zhu_shi_s();
  r.Draw_G();
  r.Draw_Z();
  r.copy_canvas_to_trail();

  reset_initial_state();
  for (int k = 0; k < KIND_CAP && !sh_names[k].IsEmpty(); ++k) sh_path_angles(k, 0);

  if (run_state == 0) {
    publish_and_run_clock_program();
    kernel();
    restore_after_preview();
    publish_and_run_clock_program();
    update_screen_positions();
    draw_editing_scene();
  } else if (run_state == 1) {
    publish_and_run_clock_program();
  }

  if (run_state == 0 && followed_obj >= 0 && followed_obj < S_OBJ_CAP && occupied(followed_obj)) {
    const S_OBJ& o = s_obj_tab[followed_obj];
    r.draw_followed_marker(o.sx, o.sy, o.sr);
  }

  empty_recording_buffers();
}
