// Link forces for display: the tensions of strings and rods and the static
// friction of a carried slider, reconstructed as a statics problem.
#include "mechsim/engine/link_forces.h"
#include "mechsim/engine/engine_scratch.h"

#include <cmath>

#include "mechsim/engine/engine_support.h"

namespace mechsim {

using engine_support::kPi;
using engine_support::kTwoPi;

namespace {

enum Slot { kNone = 0, kSlotA = 1, kSlotB = 2 };

// Direction of d = (dx, dy) of length s as this resolution forms it.
double link_direction(double dx, double dy, double s) {
  if (std::fabs(dy) < 1e-20) return dx >= 0 ? 0.0 : kPi;
  double a = std::asin(dy / s);
  if (dx < 0) a = kPi - a;
  if (a < 0) a += kTwoPi;
  return a;
}

// Puts a link direction into slot A, else into slot B; kNone when both are taken.
Slot take_slot(OBJ_FORCE& f, double angle) {
  if (f.link_a_used == 0) {
    f.link_a_used = 1;
    f.link_a_angle = angle;
    return kSlotA;
  }
  if (f.link_b_used == 0) {
    f.link_b_used = 1;
    f.link_b_angle = angle;
    return kSlotB;
  }
  return kNone;
}

void clear_slots(OBJ_FORCE& f) {
  f.link_a_fx = f.link_a_fy = f.link_a_angle = 0;
  f.link_a_used = 0;
  f.link_b_fx = f.link_b_fy = f.link_b_angle = 0;
  f.link_b_used = 0;
}

// A taut hanging string k of object o: the direction from its pivot to the
// object, or false when slack.
bool taut_string_direction(World& w, int k, const S_OBJ& o, double& angle) {
  const SH_OBJ& s = w.sh_tab[k];
  const SH_PATH& path = w.sh_path_tab[k];
  int count = path.count < 0 ? 0 : (path.count > 100 ? 100 : path.count);
  for (int n = 0; n < count; ++n) {
    const int j = path.nail[n];
    if (j < 0 || j >= DING_ZI_CAP || w.ding_zi_tab[j].used == 0) {
      count = n;
      break;
    }
  }
  double px = s.hang_x, py = s.hang_y, wound = 0.0;
  for (int n = 0; n < count; ++n) {
    const DING_ZI& nail = w.ding_zi_tab[path.nail[n]];
    wound += std::hypot(nail.x - px, nail.y - py);
    px = nail.x;
    py = nail.y;
  }
  const double dx = o.x - px, dy = o.y - py;
  const double dist = std::sqrt(dx * dx + dy * dy);
  if (!(dist + wound - s.length > -1e-4 * s.length)) return false;
  angle = link_direction(dx, dy, dist);
  return true;
}

// A resolved string force that points from the pivot towards the object
// would push: the string is slack.
bool pushes(double fx, double fy, double link_angle) { return std::fabs(angle_of_xy(fx, fy) - link_angle) < 1.0; }

// One resolution pass for object i. Returns the string to drop, or -1 when
// the pass stands.
int resolve_pass(World& w, EngineScratch& sc, int i, const bool excluded[KIND_CAP]) {
  const S_OBJ& o = w.s_obj_tab[i];
  OBJ_FORCE& f = w.obj_force_tab[i];
  Slot string_slot[KIND_CAP] = {};
  Slot friction_slot = kNone;
  clear_slots(f);

  for (int k = 0; k < KIND_CAP && !w.sh_names[k].IsEmpty(); ++k) {
    if (excluded[k] || sc.frame.sh_slot[k] != i || !sc.frame.sh[k]) continue;
    double angle;
    if (taut_string_direction(w, k, o, angle)) string_slot[k] = take_slot(f, angle);
  }
  for (int k = 0; k < KIND_CAP && !w.gan_names[k].IsEmpty(); ++k) {
    const GAN_OBJ& rod = w.gan_tab[k];
    if (sc.frame.gan_slot[k] != i || !sc.frame.gan[k]) continue;
    const double dx = o.x - rod.hang_x, dy = o.y - rod.hang_y;
    take_slot(f, link_direction(dx, dy, std::sqrt(dx * dx + dy * dy)));
  }
  if (f.fric_state == 2) friction_slot = take_slot(f, f.fric_angle);

  const double need_x = o.ax * o.m - f.base_fx, need_y = o.ay * o.m - f.base_fy;
  if (f.link_a_used != 0 && f.link_b_used != 0) {
    const double sin_between = std::sin(f.link_a_angle - f.link_b_angle);
    if (std::fabs(sin_between) < 1e-12) {
      // Parallel links share the force along their common line equally.
      const double ca = std::cos(f.link_a_angle), sa = std::sin(f.link_a_angle);
      const double p = (need_x * ca + need_y * sa) / 2.0;
      f.link_a_fx = f.link_b_fx = p * ca;
      f.link_a_fy = f.link_b_fy = p * sa;
    } else {
      const double ta = std::tan(f.link_a_angle), tb = std::tan(f.link_b_angle);
      f.link_a_fx = (need_y - tb * need_x) / (ta - tb);
      f.link_b_fx = need_x - f.link_a_fx;
      f.link_a_fy = ta * f.link_a_fx;
      f.link_b_fy = tb * f.link_b_fx;
    }
    for (int k = 0; k < KIND_CAP; ++k) {
      if (string_slot[k] == kSlotA && pushes(f.link_a_fx, f.link_a_fy, f.link_a_angle)) return k;
      if (string_slot[k] == kSlotB && pushes(f.link_b_fx, f.link_b_fy, f.link_b_angle)) return k;
    }
  } else if (f.link_a_used != 0) {
    const double a = angle_of_xy(need_x, need_y);
    const double p = std::hypot(need_x, need_y) * std::cos(f.link_a_angle - a);
    f.link_a_fx = std::cos(f.link_a_angle) * p;
    f.link_a_fy = std::sin(f.link_a_angle) * p;
    for (int k = 0; k < KIND_CAP; ++k)
      if (string_slot[k] == kSlotA && pushes(f.link_a_fx, f.link_a_fy, f.link_a_angle)) return k;
  }

  if (friction_slot == kSlotA) {
    f.fric_x = f.link_a_fx;
    f.fric_y = f.link_a_fy;
    f.link_a_fx = f.link_a_fy = 0;
    f.link_a_used = 0;
    f.fric_state = 1;
  } else if (friction_slot == kSlotB) {
    f.fric_x = f.link_b_fx;
    f.fric_y = f.link_b_fy;
    f.link_b_fx = f.link_b_fy = 0;
    f.link_b_used = 0;
    f.fric_state = 1;
  }
  return -1;
}

}  // namespace

void ji_suan_jing_ding(World& w, EngineScratch& sc) {
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    if (w.s_obj_tab[i].enable == 0) continue;
    // Without strings, rods or holding friction a pass finds nothing to
    // resolve: it only clears the slots.
    const FrameCopy& c = sc.frame;
    if (!c.may_name(c.named_by_sh, i) && !c.may_name(c.named_by_gan, i) && w.obj_force_tab[i].fric_state != 2) {
      clear_slots(w.obj_force_tab[i]);
      continue;
    }
    bool excluded[KIND_CAP] = {};
    // Each pass either stands or drops one more string, so this ends after
    // at most one pass per string plus one.
    for (int pass = 0; pass <= KIND_CAP; ++pass) {
      const int dropped = resolve_pass(w, sc, i, excluded);
      if (dropped < 0) break;
      excluded[dropped] = true;
    }
  }
}

}  // namespace mechsim
