#include "mechsim/model/world.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "mechsim/model/display_list.h"

ALS_DATA_SOURCE als_data_tab1[ALS_DATA_CAP];
ALS_DATA_SOURCE als_data_tab2[ALS_DATA_CAP];
double als_sample_period = 0.002;
std::int32_t als_word1 = 0, als_word2 = 0;
double als_value = 0;

GETA_SET geta_set_tab[GETA_SET_CAP];

DING_ZI ding_zi_tab[DING_ZI_CAP];
int ding_zi_count = 0;
HUA_LUN hua_lun_tab[HUA_LUN_CAP];
int hua_lun_count = 0;

SUB_STRUCT* sub_struct_list[SUB_STRUCT_CAP] = {};
int sub_struct_count = 0;

EQUIPOTENTIAL_SETTINGS equipotential_settings;
FIELD_LINE_SETTINGS field_line_settings;
int field_line_drawing = 0;

DU_LIANG du_liang_tab[DU_LIANG_CAP];
DU_LIANG du_liang_tab2[DU_LIANG_CAP];

ZHU_SHI_S zhu_shi_s_tab[ZHU_SHI_S_CAP];
int zhu_shi_s_count = 0;

int gif_frame_index[S_OBJ_CAP] = {};
int gif_frame_clock[S_OBJ_CAP] = {};

S_OBJ s_obj_tab[S_OBJ_CAP];
int s_obj_count = 0;
OBJ_FORCE obj_force_tab[S_OBJ_CAP];

GU_DING_DIAN gu_ding_dian_tab[GU_DING_DIAN_CAP];
int gu_ding_dian_count = 0;
std::uint8_t gu_ding_dian_aux[GU_DING_DIAN_CAP][8] = {};

GRAPH_SET graph_set;
FUN_GRAPH fun_graph_tab[FUN_GRAPH_CAP];

ZHU_SHI zhu_shi_tab[ZHU_SHI_CAP];
int zhu_shi_count = 0;

Z_OBJ z_tab[KIND_CAP];        AnsiString z_names[KIND_CAP];     int z_count = 0;
M_OBJ m_tab[KIND_CAP];        AnsiString m_names[KIND_CAP];     int m_count = 0;
E_OBJ e_tab[KIND_CAP];        AnsiString e_names[KIND_CAP];     int e_count = 0;
EA_OBJ ea_tab[KIND_CAP];      AnsiString ea_names[KIND_CAP];    int ea_count = 0;
BA_OBJ ba_tab[KIND_CAP];      AnsiString ba_names[KIND_CAP];    int ba_count = 0;
TH_OBJ th_tab[KIND_CAP];      AnsiString th_names[KIND_CAP];    int th_count = 0;
E_TH_OBJ e_th_tab[KIND_CAP];  AnsiString e_th_names[KIND_CAP];  int e_th_count = 0;
TB_OBJ tb_tab[KIND_CAP];      AnsiString tb_names[KIND_CAP];    int tb_count = 0;
CT_OBJ ct_tab[KIND_CAP];      AnsiString ct_names[KIND_CAP];    int ct_count = 0;
SH_OBJ sh_tab[KIND_CAP];      AnsiString sh_names[KIND_CAP];    int sh_count = 0;
SH_PATH sh_path_tab[KIND_CAP];
E_SH_OBJ e_sh_tab[KIND_CAP];  AnsiString e_sh_names[KIND_CAP];  int e_sh_count = 0;
E_SH_PATH e_sh_path_tab[KIND_CAP];
GAN_OBJ gan_tab[KIND_CAP];    AnsiString gan_names[KIND_CAP];   int gan_count = 0;
E_GAN_OBJ e_gan_tab[KIND_CAP]; AnsiString e_gan_names[KIND_CAP]; int e_gan_count = 0;

std::uint8_t has_z = 0, has_m = 0, has_e = 0, has_ea = 0, has_ba = 0, has_th = 0, has_e_th = 0;
std::uint8_t has_tb = 0, has_ct = 0, has_sh = 0, has_e_sh = 0, has_gan = 0, has_e_gan = 0;

PROTECT protect;
OPERATE operate;
LineList clipboard_list;

double contact_work_a[S_OBJ_CAP] = {}, contact_work_b[S_OBJ_CAP] = {}, contact_work_c[S_OBJ_CAP] = {};

double support_normal[S_OBJ_CAP] = {};
double support_friction[S_OBJ_CAP] = {};
double slope_tangent_fy[S_OBJ_CAP] = {};
std::int32_t halt_flag = 0;
int track_contact_kind = 0;
int track_contact_index = 0;
int on_arc = 0;
int arc_index = 0;
double arc_dist = 0;
int rope_taut = 0;

double sim_time = 0;
double time_step = 0.0005;
int frame_steps = 100;
double pause_period = 0;
double next_pause_time = 0;
double step_dt = 0.0005;
double const_G = 6.672e-11, const_k = 9e9, coulomb_eps = 1.0, const_g = 9.8, const_c = 3e8;
int origin_x = 200, origin_y = 150;
double metres_per_pixel = 0.1;
double view_zoom = 1.0;
int data_digits = 3;
std::uint8_t show_axes = 1, show_grid = 1, show_fine_grid = 0;
TColor axes_colour = 0xFFFFFF, canvas_colour = 0;
int line_width = 1;
int followed_obj = -1;
VECTOR_SETTINGS vector_settings;
std::uint8_t back_pic_mode = 0;
AnsiString back_pic_file;
int cur_tool = 0, sel_kind = 0;
int del_confirmed = 0;
std::uint8_t use_gravity = 0, use_gravitation = 0, use_coulomb = 0, use_relativity = 0, use_collision = 0;
double sensor_offsets[SENSOR_COUNT] = {};

std::uint8_t run_state = 0;
int snapshot_taken = 0;
int run_enabled = 1;
int recording = 0;
int frame_no = 0;
int driver_mode = 0;
int prepar_pending = 0;
int curve_recording = 0;
REC_SAMPLE rec_buffer[REC_BUFFER_CAP];
int rec_count = 0;

int cur_index = 0;
int drag_handle = 0;
int anchor_x = 0, anchor_y = 0;
int grab_dx = 0, grab_dy = 0;
std::uint8_t left_down = 0, world_open = 0, placing_origin = 0, creating = 0, box_open = 0;
std::uint8_t click_phase = 0;
double first_x = 0, first_y = 0, second_x = 0, second_y = 0;
int pick_index[4] = {}, pick_kind[4] = {};
double pick_x = 0, pick_y = 0;
int last_mouse_x = 0, last_mouse_y = 0;
int mouse_skip_count = 0;
int main_closing = 0;
AnsiString edit_var_name;
AnsiString file_name;
AnsiString exe_dir;

namespace {

// The display entries are heap records owned by the list; free them when the
// program ends.
struct DisplayListOwner {
  ~DisplayListOwner() { free_sub_structs(); }
} display_list_owner;

template <class R>
void clear_kind(R (&tab)[KIND_CAP], AnsiString (&names)[KIND_CAP], int& count) {
  for (int k = 0; k < KIND_CAP; ++k) {
    tab[k] = R{};
    names[k] = AnsiString();
  }
  count = 0;
}

}  // namespace

int used_s_obj_count() {
  int n = 0;
  while (n < S_OBJ_CAP && s_obj_tab[n].sub_kind != 0) ++n;
  return n;
}

void clear_all_obj() {
  // 1. Settings.
  view_zoom = 1.0;
  del_confirmed = 0;
  const_G = 6.672e-11;
  const_k = 9e9;
  const_g = 9.8;
  const_c = 3e8;
  use_gravity = use_gravitation = use_coulomb = use_relativity = use_collision = 0;
  has_z = has_m = has_e = has_ea = has_ba = has_th = has_e_th = has_tb = has_ct = 0;
  followed_obj = -1;
  time_step = 0.0005;
  next_pause_time = 0;
  pause_period = 0;
  frame_steps = 100;
  sim_time = 0;
  origin_x = 200;
  origin_y = 150;
  metres_per_pixel = 0.1;
  data_digits = 3;
  show_axes = 1;
  back_pic_file = AnsiString();
  back_pic_mode = 0;
  canvas_colour = 0;
  axes_colour = 0xFFFFFF;
  line_width = 1;
  cur_tool = 0;
  creating = 0;
  sel_kind = 0;
  operate.kind = 0;
  operate.obj.sub_kind = 0;

  // 2. The clipboard's lines.
  clipboard_list = LineList();

  // 3. Variables and programs.
  reset_bl_tab(bl_tab);
  reset_cx_tab(cx_tab);

  // 4. Both drawings off.
  equipotential_settings.equipot_given = 0;
  field_line_settings.field_line_given = 0;

  // 5. Measurements (du_liang_tab2 is rebuilt by its users).
  for (DU_LIANG& d : du_liang_tab) {
    d.kind = 0;
    d.show_lines = 1;
    d.value = 0;
    d.var_name = AnsiString();
  }

  // 6. Multi-line notes.
  for (ZHU_SHI_S& n : zhu_shi_s_tab) {
    n.in_use = 0;
    n.lines.clear();
  }
  zhu_shi_s_count = 0;

  // 7. Auxiliary points.
  for (GU_DING_DIAN& g : gu_ding_dian_tab) {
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
  std::memset(gu_ding_dian_aux, 0, sizeof gu_ding_dian_aux);
  gu_ding_dian_count = 0;

  // 8. Moving objects. The current state and the picture extents are set by
  // every creation and keep their values here.
  for (S_OBJ& o : s_obj_tab) {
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
  for (OBJ_FORCE& f : obj_force_tab) f = OBJ_FORCE{};
  s_obj_count = 0;

  // 10. The small kinds with their paths.
  clear_kind(m_tab, m_names, m_count);
  clear_kind(z_tab, z_names, z_count);
  clear_kind(e_tab, e_names, e_count);
  clear_kind(ea_tab, ea_names, ea_count);
  clear_kind(ba_tab, ba_names, ba_count);
  clear_kind(tb_tab, tb_names, tb_count);
  clear_kind(ct_tab, ct_names, ct_count);
  clear_kind(th_tab, th_names, th_count);
  clear_kind(e_th_tab, e_th_names, e_th_count);
  clear_kind(sh_tab, sh_names, sh_count);
  clear_kind(e_sh_tab, e_sh_names, e_sh_count);
  clear_kind(gan_tab, gan_names, gan_count);
  clear_kind(e_gan_tab, e_gan_names, e_gan_count);
  for (SH_PATH& p : sh_path_tab) p = SH_PATH{};
  for (E_SH_PATH& p : e_sh_path_tab) p = E_SH_PATH{};

  // 11. Nails and pulleys.
  for (DING_ZI& d : ding_zi_tab) d = DING_ZI{};
  for (HUA_LUN& h : hua_lun_tab) h = HUA_LUN{};
  ding_zi_count = 0;
  hua_lun_count = 0;

  // 12. The display list.
  free_sub_structs();

  // 13. Data-curve window settings.
  graph_set.title = "未命名曲线";
  graph_set.t_start = 0;
  graph_set.t_end = 10.0;
  graph_set.h_origin = 0;
  graph_set.h_scale = 1.0;
  graph_set.v_origin = 0;
  graph_set.v_scale = 1.0;
  graph_set.h_quantity = 0;
  graph_set.v_quantity = 1;

  // 14. Curve objects.
  for (FUN_GRAPH& g : fun_graph_tab) {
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
  for (ZHU_SHI& z : zhu_shi_tab) {
    z.frame = 0;
    z.text = AnsiString();
    z.font_name = AnsiString();
  }
  zhu_shi_count = 0;

  // 16. The damping-medium dots draw from the random generator.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void pack_ding_zi() {
  int i = 0;
  while (i < DING_ZI_CAP - 1 && ding_zi_tab[i].used != 0) ++i;
  if (i >= DING_ZI_CAP - 1) return;
  for (int j = i; j < DING_ZI_CAP - 1; ++j) {
    ding_zi_tab[j].used = ding_zi_tab[j + 1].used;
    ding_zi_tab[j].x = ding_zi_tab[j + 1].x;
    ding_zi_tab[j].y = ding_zi_tab[j + 1].y;
    ding_zi_tab[j].name = ding_zi_tab[j + 1].name;
  }
}
