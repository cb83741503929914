/*
 * Carries values from the world into the variable table as text. For a property variable the name
 * is split at the dot, the object is looked up, and property_field tells where the value lies and
 * how to convert it; measurements are computed from object positions, velocities, accelerations
 * and forces. jisuan_du_liang does this for the whole table and then mirrors the measurements.
 * publish_property_values does it for property variables only and returns the earlier contents,
 * which the caller hands back to the two functions that compare or restore them.
 */
#include "mechsim/variables/publishing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/names.h"
#include "mechsim/variables/object_lookup_p.h"
#include "mechsim/variables/object_properties.h"
#include "mechsim/variables/property_fields_p.h"
#include "mechsim/variables/user_messages.h"
#include "mechsim/variables/value_text.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

constexpr double RAD_TO_DEG = 180.0 / std::numbers::pi;

// Kinds whose objects must have a display entry; one without is reported.
bool needs_entry(int code) { return code == 15 || code == 16 || code == 17 || code == 20 || code == 21; }

// Writes only b.value. When the property does not exist for this object, b.value keeps the text it
// had.
void publish_property(World& w, bl_record& b, int code, int slot, const std::string& prop, const AnsiString& object) {
  SUB_STRUCT* entry = nullptr;
  if (code != 1) {
    entry = sub_struct_of(w, object);
    if (!entry && needs_entry(code))
      w.ports.variables->report_once("error:" + object,
                                     tr(w, 7018, "这个对象没有显示设置，它的变量不能使用: ") + object);
  }
  const detail::PropertyField f = detail::property_field(w, code, slot, prop, entry);
  switch (f.form) {
    case detail::PropertyField::none: return;
    case detail::PropertyField::real: b.value = value_text(*f.d); return;
    case detail::PropertyField::type: b.value = value_text(*f.d); return;
    case detail::PropertyField::degrees: b.value = value_text(*f.d * RAD_TO_DEG); return;
    case detail::PropertyField::complement: b.value = value_text(1.0 - *f.d); return;
    case detail::PropertyField::integer: b.value = IntToStr(*f.i); return;
    case detail::PropertyField::circle: {
      // Centre and radius come from the bounding edges: left 2 and right 6 give x = 4 and r = 2.
      // The radius uses the horizontal edges alone, and fabs keeps it positive whichever of the
      // two is larger.
      const BA_OBJ& r = w.ba_tab[slot];
      const double v = prop == "x"   ? (r.left + r.right) / 2
                       : prop == "y" ? (r.bottom + r.top) / 2
                                     : std::fabs(r.left - r.right) / 2;
      b.value = value_text(v);
      return;
    }
  }
}

struct Position {
  bool found = false;
  double x = 0, y = 0;
};

// Where the end of a measurement is: a moving object or an auxiliary point.
Position end_position(World& w, int kind, const AnsiString& name) {
  // A kind other than 1 is read as an auxiliary point, so callers check that the kind is 1 or 2
  // first.
  const int i = find_obj_by_name(w, kind, name);
  if (i < 0) return {};
  if (kind == 1) return {true, w.s_obj_tab[i].x, w.s_obj_tab[i].y};
  return {true, w.gu_ding_dian_tab[i].x, w.gu_ding_dian_tab[i].y};
}

// The value of a one-object measurement; false when it has none.
bool one_object_value(World& w, const DU_LIANG& d, double& v) {
  const int i = find_obj_by_name(w, d.obj_kind1, d.obj_name1);
  if (i < 0) return false;
  if (d.obj_kind1 == 2) {
    const GU_DING_DIAN& p = w.gu_ding_dian_tab[i];
    if (d.quantity == 100) v = p.x;
    else if (d.quantity == 101) v = p.y;
    else return false;
    return true;
  }
  // The kind must be 1 here, since the index is used on the moving objects; measurement_value lets
  // only 1 and 2 through.
  const S_OBJ& o = w.s_obj_tab[i];
  auto length = [](double a, double b) { return std::sqrt(a * a + b * b); };
  auto angle = [](double a, double b) { return angle_of_xy(a, b) * RAD_TO_DEG; };
  // The codes run in groups of four: x part, y part, length, direction in degrees. Position starts
  // at 100, velocity at 104, acceleration at 108 and external force at 112, so 106 is the speed.
  switch (d.quantity) {
    case 100: v = o.x; break;
    case 101: v = o.y; break;
    case 102: v = length(o.x, o.y); break;
    case 103: v = angle(o.x, o.y); break;
    case 104: v = o.vx; break;
    case 105: v = o.vy; break;
    case 106: v = length(o.vx, o.vy); break;
    case 107: v = angle(o.vx, o.vy); break;
    case 108: v = o.ax; break;
    case 109: v = o.ay; break;
    case 110: v = length(o.ax, o.ay); break;
    case 111: v = angle(o.ax, o.ay); break;
    case 112: v = o.fx_ext; break;
    case 113: v = o.fy_ext; break;
    case 114: v = length(o.fx_ext, o.fy_ext); break;
    case 115: v = angle(o.fx_ext, o.fy_ext); break;
    default: return false;
  }
  return true;
}

// Kinds 1 and -1 measure one object, 2 is the distance between two, and 3 is the angle at the
// second object between the first and the third. On false the caller must not use v.
bool measurement_value(World& w, const DU_LIANG& d, double& v) {
  if (d.kind == 1 || d.kind == -1) {
    if (d.obj_kind1 != 1 && d.obj_kind1 != 2) return false;
    return one_object_value(w, d, v);
  }
  if (d.kind != 2 && d.kind != 3) return false;
  auto valid = [](int k) { return k == 1 || k == 2; };
  if (!valid(d.obj_kind1) || !valid(d.obj_kind2)) return false;
  const Position a = end_position(w, d.obj_kind1, d.obj_name1);
  const Position b = end_position(w, d.obj_kind2, d.obj_name2);
  if (!a.found || !b.found) return false;
  if (d.kind == 2) {
    v = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    return true;
  }
  if (!valid(d.obj_kind3)) return false;
  const Position c = end_position(w, d.obj_kind3, d.obj_name3);
  if (!c.found) return false;
  // Both directions point towards the second object. Turning both round by half a turn leaves
  // their difference the same, so this is still the angle at that object.
  const double a1 = angle_of_xy(b.x - a.x, b.y - a.y);
  const double a2 = angle_of_xy(b.x - c.x, b.y - c.y);
  double diff = a1 - a2;
  // Takes the smaller of the two angles between the directions: a difference of 270 degrees
  // becomes 90. Without it the result would depend on where the angle range wraps.
  if (std::fabs(diff) > std::numbers::pi)
    diff = a1 >= a2 ? a2 - a1 + 2 * std::numbers::pi : a1 - a2 + 2 * std::numbers::pi;
  v = std::fabs(diff) * RAD_TO_DEG;
  return true;
}

}  // namespace

// Record 0 is passed over, as jisuan_du_liang keeps the time there. The bound is the smaller of
// count and capacity, so a count beyond the array is not followed.
std::vector<PublishedValue> publish_property_values(World& w) {
  std::vector<PublishedValue> before;
  allbl& t = w.bl_tab;
  const int n = std::min<int>(t.count, t.capacity());
  for (int i = 1; i < n; ++i) {
    bl_record& b = t.items[std::size_t(i)];
    if (b.kind != VC_PROPERTY) continue;
    // The old value and initial value are copied before publishing overwrites them; restoring
    // depends on this order.
    PublishedValue p{b.name, b.value, b.init_value, {}};
    const AnsiString object = split_dotted_name(0, b.name);
    const std::string prop = split_dotted_name(1, b.name).str();
    detail::for_each_named(w, b.obj_kind, object,
                           [&](int slot) { publish_property(w, b, b.obj_kind, slot, prop, object); });
    // Initial value and value are made equal, and restore_unchanged_property_values later takes a
    // difference in either as an edit.
    b.init_value = b.value;
    p.published = b.value;
    before.push_back(std::move(p));
  }
  return before;
}

void restore_unchanged_property_values(World& w, const std::vector<PublishedValue>& published) {
  allbl& t = w.bl_tab;
  for (const PublishedValue& p : published) {
    // Looked up by name again, not by index, because records may have moved or gone since
    // publishing.
    const int k = find_bl_index(t, p.name);
    if (k < 0) continue;
    bl_record& b = t.items[std::size_t(k)];
    // If 0 was stored and 3.5 published, a record still holding 3.5 in both places goes back to 0;
    // one edited to 4 in either place is left alone.
    if (b.value != p.published || b.init_value != p.published) continue;
    b.value = p.value;
    b.init_value = p.init_value;
  }
}

// Compares the value only, not the initial value, and a variable that no longer exists does not
// count as changed.
bool any_property_value_changed(const World& w, const std::vector<PublishedValue>& published) {
  for (const PublishedValue& p : published) {
    const int k = find_bl_index(w.bl_tab, p.name);
    if (k >= 0 && w.bl_tab.items[std::size_t(k)].value != p.published) return true;
  }
  return false;
}

void jisuan_du_liang(World& w) {
  allbl& t = w.bl_tab;
  const int n = std::min<int>(t.count, t.capacity());
  if (n > 0) t.items[0].value = value_text(w.sim_time);
  for (int i = 0; i < n; ++i) {
    bl_record& b = t.items[std::size_t(i)];
    if (b.kind != 3) continue;
    const AnsiString object = split_dotted_name(0, b.name);
    const std::string prop = split_dotted_name(1, b.name).str();
    detail::for_each_named(w, b.obj_kind, object,
                           [&](int slot) { publish_property(w, b, b.obj_kind, slot, prop, object); });
  }

  // The list ends at the first entry of kind 0; entries after it are not evaluated.
  for (int i = 0; i < DU_LIANG_CAP && w.du_liang_tab[i].kind != 0; ++i) {
    DU_LIANG& d = w.du_liang_tab[i];
    double v = 0;
    // A measurement that cannot be evaluated, for example because its object is gone, keeps its
    // last value and text, and that text still goes to its variable below.
    if (measurement_value(w, d, v)) {
      d.value = v;
      d.value_text = value_text(v);
    }
    if (d.var_name.IsEmpty()) continue;
    const int k = find_bl_index(t, d.var_name);
    if (k < 0) continue;
    bl_record& b = t.items[std::size_t(k)];
    b.value = d.value_text;
    // The variable's class follows the measurement: a distance becomes class 2 with sub-kind 3, an
    // angle class 2 with sub-kind 1. Kind -1 leaves the class as it is.
    if (d.kind == 1) {
      b.kind = 1;
      b.sub_kind = 0;
    } else if (d.kind == 2 || d.kind == 3) {
      b.kind = 2;
      b.sub_kind = d.kind == 2 ? 3 : 1;
    }
    b.value_kind = 0;
  }

  // Must come last, so that the mirror holds the values just computed. The full capacity is
  // copied, which also clears entries left from a longer list.
  for (int i = 0; i < DU_LIANG_CAP; ++i) w.du_liang_tab2[i] = w.du_liang_tab[i];
}

}  // namespace mechsim
