#include "mechsim/model/world.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "mechsim/model/display_list.h"
#include "mechsim/model/object_pictures.h"

namespace mechsim {

World::World() = default;

// The display entries are heap records owned by the list, and the pictures
// are the world's.
World::~World() {
  free_sub_structs(*this);
  free_object_pictures(*this);
}

namespace {

template <class R>
void clear_kind(R (&tab)[KIND_CAP], AnsiString (&names)[KIND_CAP], int& count) {
  for (int k = 0; k < KIND_CAP; ++k) {
    tab[k] = R{};
    names[k] = AnsiString();
  }
  count = 0;
}

}  // namespace

int used_s_obj_count(const World& w) {
  int n = 0;
  while (n < S_OBJ_CAP && w.s_obj_tab[n].sub_kind != 0) ++n;
  return n;
}

void clear_all_obj(World& w) {
  // 1. Settings.
  w.view_zoom = 1.0;
  w.del_confirmed = 0;
  w.const_G = 6.672e-11;
  w.const_k = 9e9;
  w.const_g = 9.8;
  w.const_c = 3e8;
  w.use_gravity = w.use_gravitation = w.use_coulomb = w.use_relativity = w.use_collision = 0;
  w.followed_obj = -1;
  w.time_step = 0.0005;
  w.next_pause_time = 0;
  w.pause_period = 0;
  w.frame_steps = 100;
  w.sim_time = 0;
  w.origin_x = 200;
  w.origin_y = 150;
  w.metres_per_pixel = 0.1;
  w.data_digits = 3;
  w.show_axes = 1;
  w.back_pic_file = AnsiString();
  w.back_pic_mode = 0;
  w.canvas_colour = 0;
  w.axes_colour = 0xFFFFFF;
  w.line_width = 1;
  w.cur_tool = 0;
  w.sel_kind = 0;
  w.operate.kind = 0;
  w.operate.obj.sub_kind = 0;

  // 2. The clipboard's lines.
  w.clipboard_list = LineList();

  // 3. Variables and programs.
  reset_bl_tab(w.bl_tab);
  reset_cx_tab(w.cx_tab);

  // 4. Both drawings off.
  w.equipotential_settings.equipot_given = 0;
  w.field_line_settings.field_line_given = 0;

  // 5. Measurements (du_liang_tab2 is rebuilt by its users).
  for (DU_LIANG& d : w.du_liang_tab) {
    d.kind = 0;
    d.show_lines = 1;
    d.value = 0;
    d.var_name = AnsiString();
  }

  // 6. Multi-line notes.
  for (ZHU_SHI_S& n : w.zhu_shi_s_tab) {
    n.in_use = 0;
    n.lines.clear();
  }
  w.zhu_shi_s_count = 0;

  // 7. Auxiliary points.
  for (GU_DING_DIAN& g : w.gu_ding_dian_tab) {
    g.in_use = 0;
    g.name = AnsiString();
    g.vec_scale = 1.0;
    g.colour = 0xFFFF00;  // aqua: red 0, green 255, blue 255
    g.vec_var1 = "0";
    g.vec_var2 = "0";
    g.vec_mode = 0;
    g.show_vec = 0;
    g.dyn_text = AnsiString();
  }
  std::memset(w.gu_ding_dian_aux, 0, sizeof w.gu_ding_dian_aux);
  w.gu_ding_dian_count = 0;

  // 8. Moving objects. The current state and the picture extents are set by
  // every creation and keep their values here.
  for (S_OBJ& o : w.s_obj_tab) {
    o.sub_kind = 0;
    o.name = AnsiString();
    o.pic_name = AnsiString();
    o.x0 = o.y0 = o.vx0 = o.vy0 = 0;
    o.m0 = o.m = o.q = o.r = 0;
    o.fx_ext = o.fy_ext = 0;
    o.color = o.red = o.green = o.blue = 0;
    o.back_color = o.transparent = o.pic_mode = 0;
    o.trail = 0;
    o.flash = 0;
    std::memset(o.flash_show, 0, sizeof o.flash_show);
    std::memset(o.vector_show, 0, sizeof o.vector_show);
    o.anim_speed = 10.0;
    o.flash_period = 1.0;
  }

  // 9. Force accumulators.
  for (OBJ_FORCE& f : w.obj_force_tab) f = OBJ_FORCE{};
  w.s_obj_count = 0;

  // 10. The small kinds with their paths.
  // Their presence flags go too: all thirteen of them.
#define MECHSIM_CLEAR_KIND(R, k, code)             \
  clear_kind(w.k##_tab, w.k##_names, w.k##_count); \
  w.has_##k = 0;
  MECHSIM_SMALL_KINDS(MECHSIM_CLEAR_KIND)
#undef MECHSIM_CLEAR_KIND
  for (SH_PATH& p : w.sh_path_tab) p = SH_PATH{};
  for (E_SH_PATH& p : w.e_sh_path_tab) p = E_SH_PATH{};

  // 11. Nails and pulleys.
  for (DING_ZI& d : w.ding_zi_tab) d = DING_ZI{};
  for (HUA_LUN& h : w.hua_lun_tab) h = HUA_LUN{};
  w.ding_zi_count = 0;
  w.hua_lun_count = 0;

  // 12. The display list.
  free_sub_structs(w);

  // 13. Data-curve window settings.
  w.graph_set.title = "未命名曲线";
  w.graph_set.t_start = 0;
  w.graph_set.t_end = 10.0;
  w.graph_set.h_origin = 0;
  w.graph_set.h_scale = 1.0;
  w.graph_set.v_origin = 0;
  w.graph_set.v_scale = 1.0;
  w.graph_set.h_quantity = 0;
  w.graph_set.v_quantity = 1;

  // 14. Curve objects.
  for (FUN_GRAPH& g : w.fun_graph_tab) {
    g.in_use = 0;
    g.x_per_grid = g.y_per_grid = 1.0;
    g.plot_origin_x = g.plot_origin_y = 120.0;
    g.back_colour = 0xFFFFFF;
    g.axis_colour = 0;
    for (int j = 0; j < 5; ++j) {
      g.curve_colour[j] = 0x800000;  // navy: red 0, green 0, blue 128
      g.x_var[j] = AnsiString();
      g.y_var[j] = AnsiString();
      g.prev_x[j] = g.cur_x[j] = g.prev_y[j] = g.cur_y[j] = 0;
    }
  }

  // 15. Single-line notes.
  for (ZHU_SHI& z : w.zhu_shi_tab) {
    z.frame = 0;
    z.text = AnsiString();
    z.font_name = AnsiString();
  }
  w.zhu_shi_count = 0;

  // 16. The damping-medium dots draw from the random generator.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void pack_ding_zi(World& w) {
  int i = 0;
  while (i < DING_ZI_CAP - 1 && w.ding_zi_tab[i].used != 0) ++i;
  if (i >= DING_ZI_CAP - 1) return;
  for (int j = i; j < DING_ZI_CAP - 1; ++j) {
    w.ding_zi_tab[j].used = w.ding_zi_tab[j + 1].used;
    w.ding_zi_tab[j].x = w.ding_zi_tab[j + 1].x;
    w.ding_zi_tab[j].y = w.ding_zi_tab[j + 1].y;
    w.ding_zi_tab[j].name = w.ding_zi_tab[j + 1].name;
  }
}

}  // namespace mechsim
