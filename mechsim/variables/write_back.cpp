/*
 * Copies values from the variable table back into the simulated world in two passes. The first
 * splits each property variable's name into object and property, finds the field behind it and
 * stores the converted value, with extra steps for circles, masses and initial values. The second
 * takes the measurements tied to a variable and moves the measured object when the value differs
 * in its shown digits. The order matters: measurements are applied after the properties, so where
 * both write the same field the measurement's value stays.
 */
#include "mechsim/variables/write_back.h"

#include <cmath>
#include <numbers>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/names.h"
#include "mechsim/variables/object_lookup_p.h"
#include "mechsim/variables/property_fields_p.h"
#include "mechsim/variables/user_messages.h"
#include "mechsim/variables/value_text.h"

namespace mechsim {

namespace {

constexpr double DEG_TO_RAD = std::numbers::pi / 180.0;

// The key holds only the variable's name, so a failed integer and a failed number count as the
// same report.
void report_unconvertible(World& w, const bl_record& b, bool integer) {
  const AnsiString why = integer ? "不是整数," : "不是有效的数值,";
  w.ports.variables->report_once("value:" + b.name,
                                 "变量 " + b.name + " 的值 \"" + b.value + "\" " + why + "没有写回对象。");
}

// The number a variable named `name` holds now; false when there is no such
// variable or its value is no number.
bool variable_number(World& w, const AnsiString& name, double& v) {
  const int k = find_bl_index(w.bl_tab, name);
  return k >= 0 && value_number(w.bl_tab.items[std::size_t(k)].value, v);
}

void write_circle(World& w, int slot, const std::string& prop, const AnsiString& object, double v) {
  BA_OBJ& r = w.ba_tab[slot];
  if (prop == "x" || prop == "y") {
    // The radius comes from its variable, not from the rectangle's present width, so the result
    // does not depend on whether x, y or r is written first. With x = 5 and r = 2, left becomes 3
    // and right 7.
    double radius;
    if (!variable_number(w, object + ".r", radius)) return;
    if (prop == "x") {
      r.left = v - radius;
      r.right = v + radius;
    } else {
      r.bottom = v - radius;
      r.top = v + radius;
    }
  } else {
    double cx, cy;
    if (!variable_number(w, object + ".x", cx) || !variable_number(w, object + ".y", cy)) return;
    r.left = cx - v;
    r.right = cx + v;
    r.bottom = cy - v;
    r.top = cy + v;
  }
}

void write_property(World& w, const bl_record& b, int code, int slot, const std::string& prop,
                    const AnsiString& object) {
  SUB_STRUCT* entry = nullptr;
  if (code != 1) {
    entry = sub_struct_of(w, object);
    if (!entry && (code == 20 || code == 21))
      w.ports.variables->report_once("error:" + object,
                                     tr(w, 7018, "这个对象没有显示设置，它的变量不能使用: ") + object);
  }
  const detail::PropertyField f = detail::property_field(w, code, slot, prop, entry);
  if (f.form == detail::PropertyField::none) return;

  if (f.form == detail::PropertyField::integer || f.form == detail::PropertyField::type) {
    int v;
    if (!value_integer(b.value, v)) return report_unconvertible(w, b, true);
    // An integer property may be backed by a double field; f.i is null then and the whole number
    // goes through f.d.
    if (f.i) *f.i = v;
    else *f.d = v;
    return;
  }
  double v;
  if (!value_number(b.value, v)) return report_unconvertible(w, b, false);
  switch (f.form) {
    // The variable is in degrees and the field in radians, so 180 is stored as pi.
    case detail::PropertyField::degrees: *f.d = v * DEG_TO_RAD; return;
    // The variable and the field add up to 1: a value of 0.3 is stored as 0.7.
    case detail::PropertyField::complement: *f.d = 1.0 - v; return;
    case detail::PropertyField::circle: write_circle(w, slot, prop, object, v); return;
    default: break;
  }
  if (code == 1 && prop == "m") {
    // The engine divides by the mass: a program cannot make it zero or negative.
    if (!(v > 0)) {
      // The negated test also brings a NaN here, which v <= 0 would let through.
      w.ports.variables->report_once("mass:" + b.name,
                                     "变量 " + b.name + " 的值 \"" + b.value + "\" 不大于零,运动对象的质量保持不变。");
      return;
    }
    // A positive mass below 1e-50 is raised to that limit, since the engine divides by it.
    if (v < 1e-50) v = 1e-50;
  }
  *f.d = v;
  // While run_state is 0 a written position or velocity is also the starting one, so the initial
  // fields follow.
  if (code == 1 && w.run_state == 0) {
    S_OBJ& o = w.s_obj_tab[slot];
    if (prop == "x") o.x0 = v;
    else if (prop == "y") o.y0 = v;
    else if (prop == "vx") o.vx0 = v;
    else if (prop == "vy") o.vy0 = v;
  }
  if (code == 14 && (prop == "x1" || prop == "y1" || prop == "x2" || prop == "y2")) set_TB_line(w, slot);
}

// Length v along the direction of (a, b), or the direction v (degrees) at
// the length of (a, b).
void set_length(double& a, double& b, double v) {
  // The vector (3, 4) with v = 10 becomes (6, 8).
  const double theta = angle_of_xy(a, b);
  a = v * std::cos(theta);
  b = v * std::sin(theta);
}
void set_direction(double& a, double& b, double v) {
  // The length is taken before a is overwritten. The vector (3, 4) with v = 90 becomes (0, 5) up
  // to rounding, and a zero vector stays zero.
  const double l = std::sqrt(a * a + b * b);
  a = l * std::cos(v * DEG_TO_RAD);
  b = l * std::sin(v * DEG_TO_RAD);
}

// Kind 2 takes only the two coordinates. Kind 1 also takes velocity and external force, each by
// component, length or direction; a quantity not listed changes nothing.
void move_measured_object(World& w, const DU_LIANG& d, int i) {
  const double v = d.value;
  if (d.obj_kind1 == 2) {
    GU_DING_DIAN& p = w.gu_ding_dian_tab[i];
    if (d.quantity == 100) p.x = v;
    else if (d.quantity == 101) p.y = v;
    return;
  }
  if (d.obj_kind1 != 1) return;
  S_OBJ& o = w.s_obj_tab[i];
  switch (d.quantity) {
    case 100: o.x = v; break;
    case 101: o.y = v; break;
    case 102: set_length(o.x, o.y, v); break;
    case 103: set_direction(o.x, o.y, v); break;
    case 104: o.vx = v; break;
    case 105: o.vy = v; break;
    case 106: set_length(o.vx, o.vy, v); break;
    case 107: set_direction(o.vx, o.vy, v); break;
    case 112: o.fx_ext = v; break;
    case 113: o.fy_ext = v; break;
    case 114: set_length(o.fx_ext, o.fy_ext, v); break;
    case 115: set_direction(o.fx_ext, o.fy_ext, v); break;
    default: return;
  }
  if (w.sim_time != 0 || w.run_state != 0) return;
  // Before a run the initial values follow.
  switch (d.quantity) {
    case 100: o.x0 = o.x; break;
    case 101: o.y0 = o.y; break;
    // A new length or direction changes both components, so both initial values follow.
    case 102:
    case 103:
      o.x0 = o.x;
      o.y0 = o.y;
      break;
    case 104: o.vx0 = o.vx; break;
    case 105: o.vy0 = o.vy; break;
    case 106:
    case 107:
      o.vx0 = o.vx;
      o.vy0 = o.vy;
      break;
    default: break;
  }
}

}  // namespace

void write_bl_back(World& w) {
  allbl& t = w.bl_tab;
  const int n = std::min<int>(t.count, t.capacity());
  for (int i = 0; i < n; ++i) {
    const bl_record& b = t.items[std::size_t(i)];
    if (b.kind != 3) continue;
    const AnsiString object = split_dotted_name(0, b.name);
    const std::string prop = split_dotted_name(1, b.name).str();
    detail::for_each_named(w, b.obj_kind, object,
                           [&](int slot) { write_property(w, b, b.obj_kind, slot, prop, object); });
  }

  for (int i = 0; i < DU_LIANG_CAP && w.du_liang_tab[i].kind != 0; ++i) {
    DU_LIANG& d = w.du_liang_tab[i];
    if ((d.kind != 1 && d.kind != -1) || d.var_name.IsEmpty()) continue;
    const int k = find_bl_index(t, d.var_name);
    const int obj = find_obj_by_name(w, d.obj_kind1, d.obj_name1);
    if (k < 0) continue;
    const bl_record& b = t.items[std::size_t(k)];
    double v;
    if (!value_number(b.value, v)) {
      report_unconvertible(w, b, false);
      continue;
    }
    // The measurement takes the variable's value even when its object is not found or does not
    // move.
    d.value_text = b.value;
    d.value = v;
    if (obj < 0) continue;
    // Compared as rounded text, so digits lost in display do not nudge the object: with 3 digits,
    // 1.2341 and 1.2339 both read 1.23 and nothing moves.
    if (significant_text(d.value, w.data_digits) == significant_text(w.du_liang_tab2[i].value, w.data_digits)) continue;
    move_measured_object(w, d, obj);
  }
}

}  // namespace mechsim
