/*
 * Gives each kind of object its list of named properties and keeps the variables made from them in
 * the world's variable table. property_rows turns a list into dialog rows with full names such as
 * A.x, and register_obj_bl appends such rows to the table. When the object's name changes,
 * rename_obj_bl finds its variables by the part before the dot and the explanations by the part
 * before the first blank. It therefore depends on both texts keeping the form in which they were
 * built here.
 */
#include "mechsim/variables/object_properties.h"

#include "mechsim/model/compaction.h"
#include "mechsim/model/names.h"
#include "mechsim/model/world.h"
#include "mechsim/variables/user_messages.h"

namespace mechsim {

namespace {

using P = ObjectProperty;
// Suffix and default label are the same in both, but the ids differ, so the prompts can translate
// them apart; each kind's list picks one.
const P ENABLE_226{"enable", 226, "有效性"};
const P ENABLE_294{"enable", 294, "有效性"};
const P VISIBLE{"visible", 227, "可见性"};
const P TOP{"top", 220, "上边界"}, BOTTOM{"bottom", 221, "下边界"}, LEFT{"left", 222, "左边界"},
    RIGHT{"right", 223, "右边界"};
const P X312{"x", 312, "坐标x"}, Y313{"y", 313, "坐标y"};

}  // namespace

// The lists are built on the first call and live until the program ends, so the returned reference
// stays valid. Their order becomes the order of the variables in the table. circular matters for
// OK_UNIFORM_B alone, and an unknown kind gets the empty list, which yields no rows.
const std::vector<ObjectProperty>& object_properties(int kind_code, bool circular) {
  static const std::vector<P> moving{{"m", 141, "质量"},        {"q", 142, "电量"},        {"k", 143, "弹性系数"},
                                     {"x", 144, "位移x"},       {"y", 145, "位移y"},       {"vx", 146, "速度vx"},
                                     {"vy", 147, "速度vy"},     {"ax", 148, "加速度ax"},   {"ay", 149, "加速度ay"},
                                     {"fx", 150, "其它外力fx"}, {"fy", 151, "其它外力fy"}, {"enable", 152, "有效性"},
                                     {"visible", 153, "可见性"}};
  static const std::vector<P> charge{X312, Y313, {"q", 314, "电量"}, ENABLE_294, VISIBLE};
  static const std::vector<P> field_e{
      TOP, BOTTOM, LEFT, RIGHT, {"e", 224, "电场强度"}, {"deg", 225, "电场方向(度)"}, ENABLE_226, VISIBLE};
  static const std::vector<P> field_b{
      TOP, BOTTOM, LEFT, RIGHT, {"b", 232, "磁感应强度"}, {"deg", 233, "磁场方向"}, ENABLE_226, VISIBLE};
  static const std::vector<P> field_b_circle{{"x", 234, "圆心坐标x"},
                                             {"y", 235, "圆心坐标y"},
                                             {"r", 236, "半径"},
                                             {"b", 232, "磁感应强度"},
                                             {"deg", 233, "磁场方向"},
                                             ENABLE_226,
                                             VISIBLE};
  static const std::vector<P> gravitation{X312, Y313, {"m", 317, "质量"}, ENABLE_294, VISIBLE};
  static const std::vector<P> damping{
      TOP,        BOTTOM, LEFT, RIGHT, {"type", 281, "计算类型"}, {"n", 282, "参数n"}, {"k", 283, "参数k"},
      ENABLE_226, VISIBLE};
  static const std::vector<P> hanging_spring{{"x", 241, "固定端坐标x"},
                                             {"y", 242, "固定端坐标y"},
                                             {"k", 243, "倔强系数"},
                                             {"l", 244, "弹簧原长"},
                                             {"type", 245, "作用类型"},
                                             ENABLE_226,
                                             VISIBLE};
  static const std::vector<P> connecting_spring{
      {"k", 243, "倔强系数"}, {"l", 244, "弹簧原长"}, {"type", 245, "作用类型"}, ENABLE_226, VISIBLE};
  static const std::vector<P> straight{{"x1", 259, "端点1坐标x"},
                                       {"y1", 260, "端点1坐标y"},
                                       {"x2", 261, "端点2坐标x"},
                                       {"y2", 262, "端点2坐标y"},
                                       {"u", 263, "摩擦系数"},
                                       {"u0", 264, "静摩擦系数"},
                                       ENABLE_226,
                                       VISIBLE};
  static const std::vector<P> arc{{"x", 273, "中心坐标x"},
                                  {"y", 274, "中心坐标y"},
                                  {"r", 275, "半径"},
                                  {"s_deg", 276, "起始角(度)"},
                                  {"e_deg", 277, "终止角(度)"},
                                  ENABLE_226,
                                  VISIBLE};
  static const std::vector<P> string_hanging{
      {"x", 291, "固定端坐标x"}, {"y", 292, "固定端坐标y"}, {"l", 293, "细绳长度"}, ENABLE_294, VISIBLE};
  static const std::vector<P> rod_hanging{
      {"x", 301, "固定端坐标x"}, {"y", 302, "固定端坐标y"}, {"l", 303, "刚杆长度"}, ENABLE_294, VISIBLE};
  static const std::vector<P> link_only{ENABLE_294, VISIBLE};
  static const std::vector<P> point{X312, Y313, ENABLE_294, VISIBLE};
  static const std::vector<P> none;
  switch (kind_code) {
    case OK_MOVING: return moving;
    case OK_POINT_CHARGE: return charge;
    case OK_UNIFORM_E: return field_e;
    case OK_UNIFORM_B: return circular ? field_b_circle : field_b;
    case OK_GRAVITATION: return gravitation;
    case OK_DAMPING: return damping;
    case OK_HANGING_SPRING: return hanging_spring;
    case OK_CONNECTING_SPRING: return connecting_spring;
    case OK_STRAIGHT_TRACK: return straight;
    case OK_ARC_TRACK: return arc;
    case OK_HANGING_STRING: return string_hanging;
    case OK_CONNECTING_ROPE: return link_only;
    case OK_HANGING_ROD: return rod_hanging;
    case OK_CONNECTING_ROD: return link_only;
    case OK_NAIL: return point;
    case OK_PULLEY: return point;
    default: return none;
  }
}

// The installed prompts get the label id with the built-in label as default, so ports.prompts must
// be set. Only the explanation is translated; the variable name keeps the plain suffix.
std::vector<DialogGridRow> property_rows(World& w, int kind_code, const AnsiString& obj_name, bool circular) {
  std::vector<DialogGridRow> rows;
  for (const ObjectProperty& p : object_properties(kind_code, circular))
    rows.push_back({w.ports.prompts->translate(p.label_id, p.label), obj_name + "." + p.suffix});
  return rows;
}

// Returns the number of rows really added, which is below rows.size() when the table fills up;
// those already added stay. It does not look for variables of the same name, so a second call adds
// a second set.
int register_obj_bl(World& w, int kind_code, const AnsiString& obj_name, const std::vector<DialogGridRow>& rows) {
  allbl& t = w.bl_tab;
  int added = 0;
  for (const DialogGridRow& row : rows) {
    // Checked before each row: the last one goes in at count 9998 and leaves 9999. Leaving the
    // loop at the first refusal keeps it to one message a call.
    if (t.count > 9998 || t.count >= t.capacity()) {
      show_plain_message(w, tr(w, 43, "变量数量溢出。"));
      break;
    }
    bl_record& b = t.items[std::size_t(t.count)];
    b = bl_record{};  // nothing of an earlier variable in this slot stays
    b.value = "0";    // as the emptied table holds them
    b.init_value = "0";
    b.value_kind = 0;
    b.kind = VC_PROPERTY;
    b.obj_kind = kind_code;
    b.obj_name = obj_name;
    b.name = row.name;
    b.explain = obj_name + " " + row.explanation;
    ++t.count;
    ++added;
  }
  return added;
}

void rename_obj_bl(World& w, const AnsiString& old_name, const AnsiString& new_name) {
  allbl& t = w.bl_tab;
  const int n = std::min<int>(t.count, t.capacity());
  // Slot 0 is passed over: it holds t, which belongs to no object.
  for (int i = 1; i < n; ++i) {
    bl_record& b = t.items[std::size_t(i)];
    // For A.x the object part is A and the property x, which gives B.x. AA.x and a plain A are
    // left alone, while A.speed follows even if a user made it.
    const AnsiString object = split_dotted_name(0, b.name);
    if (object.IsEmpty() || object != old_name) continue;
    // The old full name is copied before it is overwritten, because the references elsewhere are
    // looked up by it.
    const AnsiString was = b.name;
    b.name = new_name + "." + split_dotted_name(1, b.name);
    // What shows or plots the variable keeps showing it under its new name.
    rename_bl_everywhere(w, was, b.name);
  }
  // Explanations are matched by their own text, whatever the variable is called. In "A 位移x" the
  // blank is at 1 and the text before it equals A, so it becomes "B 位移x"; a text without a blank
  // stays.
  for (int i = 1; i < n; ++i) {
    bl_record& b = t.items[std::size_t(i)];
    const std::string& e = b.explain.str();
    const std::size_t blank = e.find(' ');
    if (blank == std::string::npos || blank == 0) continue;
    if (e.compare(0, blank, old_name.str()) == 0 && blank == old_name.str().size())
      b.explain = new_name + AnsiString(e.substr(blank));
  }
}

}  // namespace mechsim
