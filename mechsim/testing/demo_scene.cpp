/*
 * Builds mechanics scenes in code, without the main window. Each adder takes a free table slot,
 * registers a display entry, fills the record and returns the slot's index, or -1 when there is no
 * room. Links refer to moving objects and pulleys by these indices, so the objects have to be
 * added before whatever joins them. build_full_scene uses the adders to put many kinds of object
 * into one world, and measures the links at the end.
 */
#include "mechsim/testing/demo_scene.h"

#include <cmath>
#include <numbers>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/scene_builders.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace demo {
namespace {

// Display entry of a new small-kind object, nail or pulley.
bool add_entry(World& w, int kind_code, const AnsiString& name) { return add_display_entry(w, kind_code, name) >= 0; }

// First free record of a small kind (its name is empty), leaving the last free.
int free_kind_slot(const AnsiString (&names)[KIND_CAP]) {
  for (int i = 0; i < KIND_CAP - 1; ++i)
    if (names[i].IsEmpty()) return i;
  return -1;
}

// Shared by the small kinds, whose records and names lie in parallel arrays under one index. The
// record and name are written only once the display entry exists, so a refused entry leaves the
// slot free. The number in the name comes from the running count, not from the slot.
template <class R>
int add_kind(World& w, R (&tab)[KIND_CAP], AnsiString (&names)[KIND_CAP], int& count, int kind_code, const char* word,
             const R& rec) {
  const int i = free_kind_slot(names);
  if (i < 0) return -1;
  const AnsiString name = AnsiString(word) + IntToStr(++count);
  if (!add_entry(w, kind_code, name)) return -1;
  tab[i] = rec;
  names[i] = name;
  return i;
}

int free_object_slot(World& w) {
  // The last record is never handed out, as with the small kinds.
  for (int i = 0; i < S_OBJ_CAP - 1; ++i)
    if (w.s_obj_tab[i].sub_kind == SK_EMPTY) return i;
  return -1;
}

// Sets what bodies, plates, slopes and sliders have in common; the callers then fill in their own
// fields. Initial and current values start equal, so the object stands at its initial state before
// any run.
int add_moving(World& w, int sub_kind, double x0, double y0, double m0) {
  const int i = free_object_slot(w);
  if (i < 0) return -1;
  S_OBJ& o = w.s_obj_tab[i];
  // Clears what the slot held before. It comes first so that it cannot wipe the values set below.
  o.block() = S_OBJ_BLOCK{};
  o.sub_kind = sub_kind;
  o.enable = 1;
  o.visible = 1;
  o.x0 = o.x = x0;
  o.y0 = o.y = y0;
  o.m0 = o.m = m0;
  o.anim_speed = 10;
  o.flash_period = 1;
  // Spreads the colours by slot, with each part between its base and 239 so that it fits in a
  // byte. Slot 5 gets red 225, green 145 and blue 115. The packed colour has red in the lowest
  // byte.
  o.red = 40 + (i * 37) % 200;
  o.green = 60 + (i * 53) % 180;
  o.blue = 80 + (i * 71) % 160;
  o.color = o.red + 256 * o.green + 65536 * o.blue;
  o.name = AnsiString("运动对象") + IntToStr(++w.s_obj_count);
  o.pic_name = AnsiString();
  return i;
}

}  // namespace

int add_body(World& w, double x0, double y0, double vx0, double vy0, double m0, double r, double q) {
  const int i = add_moving(w, SK_BODY, x0, y0, m0);
  if (i < 0) return -1;
  S_OBJ& o = w.s_obj_tab[i];
  o.vx0 = o.vx = vx0;
  o.vy0 = o.vy = vy0;
  o.r = r;
  o.q = q;
  return i;
}

int add_plate(World& w, double x0, double y0, double length, double height, double m0, double mu_ground,
              double mu_slider) {
  const int i = add_moving(w, SK_PLATE, x0, y0, m0);
  if (i < 0) return -1;
  S_OBJ& o = w.s_obj_tab[i];
  o.length = length;
  o.height = height;
  o.mu_ground = mu_ground;
  o.mu_slider = mu_slider;
  return i;
}

// Made as a plate first, then turned into a slope by changing its sub-kind. Both angles are in
// degrees: a height of 1 over a length of 2 gives about 26.6.
int add_slope(World& w, double x0, double y0, double length, double height, double m0, double mu_ground,
              double mu_slider) {
  const int i = add_plate(w, x0, y0, length, height, m0, mu_ground, mu_slider);
  if (i < 0) return -1;
  S_OBJ& o = w.s_obj_tab[i];
  o.sub_kind = SK_SLOPE;
  o.slope_side = 0;
  o.slope_angle_left = o.slope_angle_right = std::atan(height / length) * 180 / std::numbers::pi;
  return i;
}

// The support is the index of the moving object that carries the slider, so that object is added
// first.
int add_slider(World& w, int support, double x0, double y0, double length, double height, double m0) {
  const int i = add_moving(w, SK_SLIDER, x0, y0, m0);
  if (i < 0) return -1;
  S_OBJ& o = w.s_obj_tab[i];
  o.support = support;
  o.length = length;
  o.height = height;
  o.contact = 0;
  return i;
}

int add_nail(World& w, double x, double y) {
  for (int i = 0; i < DING_ZI_CAP - 1; ++i) {
    if (w.ding_zi_tab[i].used != 0) continue;
    const AnsiString name = AnsiString("钉子") + IntToStr(++w.ding_zi_count);
    if (!add_entry(w, DK_NAIL, name)) return -1;
    // Setting used to 1 is what claims the slot, so it waits until the display entry has been
    // accepted.
    w.ding_zi_tab[i] = DING_ZI{1, x, y, name};
    return i;
  }
  return -1;
}

int add_pulley(World& w, double x, double y) {
  for (int i = 0; i < HUA_LUN_CAP - 1; ++i) {
    if (w.hua_lun_tab[i].used != 0) continue;
    const AnsiString name = AnsiString("滑轮") + IntToStr(++w.hua_lun_count);
    if (!add_entry(w, DK_PULLEY, name)) return -1;
    w.hua_lun_tab[i] = HUA_LUN{1, x, y, 0, name, AnsiString()};
    return i;
  }
  return -1;
}

int add_gravitation_centre(World& w, double x, double y, double mass) {
  return add_kind(w, w.m_tab, w.m_names, w.m_count, DK_GRAVITATION, "万有引力", M_OBJ{x, y, mass});
}
int add_point_charge(World& w, double x, double y, double charge) {
  return add_kind(w, w.e_tab, w.e_names, w.e_count, DK_POINT_CHARGE, "点电荷", E_OBJ{x, y, charge});
}
int add_uniform_e(World& w, double left, double bottom, double right, double top, double angle, double strength) {
  return add_kind(w, w.ea_tab, w.ea_names, w.ea_count, DK_UNIFORM_E, "匀强电场",
                  EA_OBJ{left, bottom, right, top, angle, strength});
}
int add_uniform_b(World& w, double left, double bottom, double right, double top, double shape, double strength) {
  return add_kind(w, w.ba_tab, w.ba_names, w.ba_count, DK_UNIFORM_B, "匀强磁场",
                  BA_OBJ{left, bottom, right, top, shape, strength});
}
int add_damping(World& w, double left, double bottom, double right, double top, double n, double k, double method) {
  return add_kind(w, w.z_tab, w.z_names, w.z_count, DK_DAMPING, "阻尼介质",
                  Z_OBJ{left, bottom, right, top, n, k, method});
}
// The object's index is stored as a double, like the other numbers of the record; small whole
// numbers survive this exactly.
int add_hanging_spring(World& w, double hx, double hy, double rest_length, double stiffness, int obj, double mode) {
  return add_kind(w, w.th_tab, w.th_names, w.th_count, DK_HANGING_SPRING, "悬挂弹簧",
                  TH_OBJ{hx, hy, rest_length, stiffness, mode, double(obj)});
}
int add_connecting_spring(World& w, int a, int b, double rest_length, double stiffness, double mode) {
  return add_kind(w, w.e_th_tab, w.e_th_names, w.e_th_count, DK_CONNECTING_SPRING, "连接弹簧",
                  E_TH_OBJ{double(a), double(b), rest_length, stiffness, mode});
}
int add_hanging_string(World& w, double hx, double hy, int obj) {
  const int k = add_kind(w, w.sh_tab, w.sh_names, w.sh_count, DK_HANGING_STRING, "悬挂细绳",
                         SH_OBJ{hx, hy, 0, 1, 1, double(obj)});
  // A reused slot must not keep the path of the string that was there before.
  if (k >= 0) w.sh_path_tab[k] = SH_PATH{};
  return k;
}
int add_connecting_rope(World& w, int a, int b, const int* pulleys, int pulley_count) {
  const int k = add_kind(w, w.e_sh_tab, w.e_sh_names, w.e_sh_count, DK_CONNECTING_ROPE, "连接细绳",
                         E_SH_OBJ{double(a), double(b), 0, 1, 1});
  if (k < 0) return -1;
  E_SH_PATH& path = w.e_sh_path_tab[k];
  path = E_SH_PATH{};
  // At most 20 pulleys are kept, in the order given, and the count is cut to match: 25 pulleys
  // leave the first 20 and a count of 20.
  for (int j = 0; j < pulley_count && j < 20; ++j) path.pulley[j] = pulleys[j];
  path.count = pulley_count < 20 ? pulley_count : 20;
  return k;
}
int add_hanging_rod(World& w, double hx, double hy, int obj) {
  return add_kind(w, w.gan_tab, w.gan_names, w.gan_count, DK_HANGING_ROD, "悬挂刚杆",
                  GAN_OBJ{hx, hy, 0, 1, 0, double(obj)});
}
int add_connecting_rod(World& w, int a, int b) {
  return add_kind(w, w.e_gan_tab, w.e_gan_names, w.e_gan_count, DK_CONNECTING_ROD, "连接刚杆",
                  E_GAN_OBJ{double(a), double(b), 0, 1, 0});
}
int add_straight_track(World& w, double x1, double y1, double x2, double y2, double mu, double mu_static) {
  TB_OBJ t{};
  t.x1 = x1;
  t.y1 = y1;
  t.x2 = x2;
  t.y2 = y2;
  t.mu = mu;
  t.mu_static = mu_static;
  const int k = add_kind(w, w.tb_tab, w.tb_names, w.tb_count, DK_STRAIGHT_TRACK, "直线轨道", t);
  // Receives only the index, so the record has to be in its table already.
  if (k >= 0) set_TB_line(w, k);
  return k;
}
int add_arc_track(World& w, double cx, double cy, double start_angle, double end_angle, double radius, double mu,
                  double mu_static) {
  return add_kind(w, w.ct_tab, w.ct_names, w.ct_count, DK_ARC_TRACK, "圆弧轨道",
                  CT_OBJ{cx, cy, start_angle, end_angle, radius, mu, mu_static});
}

// Replaces the whole world with the scene. The numbers in brackets after the section comments are
// the running total of moving objects, 49 at the end; as the last slot stays free, S_OBJ_CAP has
// to be at least 50 for all of them to fit.
void build_full_scene(World& w) {
  clear_all_obj(w);
  w.use_gravity = 1;
  w.use_collision = 1;
  w.use_coulomb = 1;
  // At this scale 400 pixels span 8 metres and 300 pixels span 6, which is why the coordinates
  // below stay within about ten metres.
  w.metres_per_pixel = 0.02;
  w.origin_x = 400;
  w.origin_y = 300;
  const double pi = std::numbers::pi;

  // A plate with a slider on it, a slope with a slider on its incline.  (4)
  const int plate = add_plate(w, -6, -4.9, 2.0, 0.2, 2.0, 0.1, 0.3);
  add_slider(w, plate, -6.2, -4.7, 0.3, 0.2, 0.5);
  const int slope = add_slope(w, -2.5, -4.7, 2.0, 1.0, 3.0, 0.2, 0.1);
  add_slider(w, slope, -2.6, -4.2, 0.3, 0.2, 0.5);

  // Six bodies on hanging springs.  (10)
  for (int k = 0; k < 6; ++k) {
    // Each step shifts the body 0.1 further sideways from its hanging point. The first hangs
    // plumb; the last, on a spring at x = -3, starts at -2.5 with mass 0.45 and stiffness 45.
    const double x = -7 + 0.8 * k;
    const int b = add_body(w, x + 0.1 * k, 3.2, 0, 0, 0.2 + 0.05 * k, 0.1);
    add_hanging_spring(w, x, 5.5, 1.5, 20 + 5 * k, b, k % 2 == 0 ? 3 : 1);
  }
  // Two pairs joined by springs, the upper body of each hung on a spring.  (14)
  for (int k = 0; k < 2; ++k) {
    const double x = -1.5 + 1.5 * k;
    const int a = add_body(w, x, 3.5, 0, 0, 0.3, 0.1);
    // The pair starts about 1.24 apart against a rest length of 1.0, so the joining spring is
    // stretched from the start.
    const int b = add_body(w, x + 0.3, 2.3, 0.5, 0, 0.3, 0.1);
    add_hanging_spring(w, x, 5.5, 1.6, 30, a);
    add_connecting_spring(w, a, b, 1.0, 25);
  }
  // Four pendulums on strings, with nails below their hanging points.  (18)
  for (int k = 0; k < 4; ++k) {
    const double hx = 2.0 + 1.0 * k;
    // The string is about 1.28 long and the nail sits 0.9 below the hanging point, so the string
    // meets the nail as the body swings through the vertical.
    const int b = add_body(w, hx + 0.8, 4.5, 0, 0, 0.2, 0.08);
    add_hanging_string(w, hx, 5.5, b);
    add_nail(w, hx, 4.6);
  }
  // Two ropes over pulleys (an Atwood machine and a rope over two pulleys).  (22)
  {
    const int p1 = add_pulley(w, 6.5, 5.5);
    const int a = add_body(w, 6.0, 3.0, 0, 0, 0.5, 0.1);
    // The masses differ, 0.5 against 0.4, so the machine is not balanced.
    const int b = add_body(w, 7.0, 3.5, 0, 0, 0.4, 0.1);
    add_connecting_rope(w, a, b, &p1, 1);
    // A braced list is evaluated from left to right, so the pulleys are created and listed in the
    // order the rope meets them from c to d.
    const int p2[] = {add_pulley(w, 7.8, 5.5), add_pulley(w, 8.8, 5.5)};
    const int c = add_body(w, 7.8, 3.2, 0, 0, 0.3, 0.1);
    const int d = add_body(w, 8.8, 3.8, 0, 0, 0.35, 0.1);
    add_connecting_rope(w, c, d, p2, 2);
  }
  // Four pendulums on rigid rods.  (26)
  for (int k = 0; k < 4; ++k) {
    const double hx = -7 + 1.2 * k;
    // Equal distances sideways and down start the rod at 45 degrees, with a length of about 0.99.
    const int b = add_body(w, hx + 0.7, 0.8, 0, 0, 0.25, 0.1);
    add_hanging_rod(w, hx, 1.5, b);
  }
  // Two pairs joined by rigid rods, one of each hung on a rod.  (30)
  for (int k = 0; k < 2; ++k) {
    const double x = -1.8 + 1.6 * k;
    const int a = add_body(w, x, 0.6, 0, 0, 0.3, 0.1);
    const int b = add_body(w, x + 0.6, 0.2, 0, 0, 0.3, 0.1);
    add_hanging_rod(w, x, 1.5, a);
    add_connecting_rod(w, a, b);
  }
  // A V of two straight tracks with four balls, and an incline with four.  (38)
  add_straight_track(w, 1.5, 1.5, 3.5, 0.0, 0.05, 0.1);
  add_straight_track(w, 3.5, 0.0, 5.5, 1.5, 0.05, 0.1);
  for (int k = 0; k < 4; ++k) {
    const double x = 1.8 + 0.35 * k;
    const double y = 1.5 - (x - 1.5) * 0.75;
    // The track falls 0.75 per metre, so the cosine of its angle is 0.8. Raising the centre by the
    // radius over that cosine, 0.125, makes the ball just touch, and 0.002 more leaves a small
    // gap. The first ball, at x = 1.8 over a track height of 1.275, gets y = 1.402.
    add_body(w, x, y + 0.1 / 0.8 + 0.002, 0, 0, 0.1, 0.1);
  }
  add_straight_track(w, 6.0, 1.0, 9.0, -0.5, 0.1, 0.2);
  for (int k = 0; k < 4; ++k) {
    const double x = 6.3 + 0.5 * k;
    const double y = 1.0 - (x - 6.0) * 0.5;
    // The same placing for a fall of 0.5 per metre, where the radius over the cosine is about
    // 0.112.
    add_body(w, x, y + 0.1 / std::cos(std::atan(0.5)) + 0.002, 0, 0, 0.15, 0.1);
  }
  // An arc bowl with four balls inside.  (42)
  add_arc_track(w, 0.0, -1.0, pi, 2 * pi, 1.5, 0.02, 0.05);
  for (int k = 0; k < 4; ++k) {
    // The angles run from 1.15 pi to 1.75 pi, inside the lower half circle that the track covers.
    const double a = pi * (1.15 + 0.2 * k);
    // Centres 1.39 from the middle plus a radius of 0.1 reach 1.49, just short of the track's 1.5.
    add_body(w, 1.39 * std::cos(a), -1.0 + 1.39 * std::sin(a), 0, 0, 0.1, 0.1);
  }
  // Charges: two in a magnetic field, one in an electric field, one near a
  // fixed charge and a gravitation centre.  (46)
  add_uniform_b(w, 3.0, -4.5, 6.0, -2.0, 1, 5000.0);
  // In SI units charge times field over mass is 1 per second, so a speed of 1 m/s bends to a
  // radius of 1 m. The next body has the opposite charge and turns the other way.
  add_body(w, 4.5, -3.0, 1.0, 0, 0.01, 0.05, 2e-6);
  add_body(w, 4.0, -3.5, -1.0, 0.5, 0.01, 0.05, -2e-6);
  add_uniform_e(w, 6.5, -4.5, 9.0, -2.0, pi / 2, 5e4);
  // The electric force is 0.1 N, close to the body's weight of about 0.098 N.
  add_body(w, 7.5, -3.0, 0.3, 0, 0.01, 0.05, 2e-6);
  add_point_charge(w, -5.0, -2.0, 1e-5);
  add_gravitation_centre(w, -5.0, -2.0, 1e10);
  // Starts 1 metre from both centres with a charge opposite to the fixed one, so both attract it.
  add_body(w, -4.0, -2.0, 0, 1.5, 0.05, 0.08, -1e-6);
  // Three balls falling through damping media.  (49)
  add_damping(w, -8.0, -5.0, -6.5, -1.0, 0.5, 1, 0);
  add_damping(w, 8.5, -5.0, 9.8, 0.0, 0.2, 2, 1);
  // The three balls start inside the media, two in the first and one in the second, so both method
  // values are used.
  add_body(w, -7.5, -1.5, 0, 0, 0.1, 0.08);
  add_body(w, -7.0, -1.8, 0, 0, 0.1, 0.08);
  add_body(w, 9.2, -0.5, 0, 0, 0.1, 0.08);

  // Comes last because the lengths depend on the final positions and on the pulleys each rope
  // passes.
  set_link_length(w);
}

}  // namespace demo

}  // namespace mechsim
