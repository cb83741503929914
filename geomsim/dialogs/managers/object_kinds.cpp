/*
 * Turns an object's type code, and for many types its "type" property, into a text for the user.
 * Both public functions work the same way: the code selects a case, pick searches that case's
 * table for the property, and whatever is not found ends as an empty text.
 */
#include "geomsim/dialogs/managers/object_kinds.h"

#include <initializer_list>

#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/model/base_transfer.h"

namespace geomsim {

namespace {

// One row of a kind table; id and text go to the translator together.
struct KindText {
  const char* kind;  // the "type" property as decimal text; null: any other
  int id;
  const char* text;
};

// The first fitting row wins and a null kind fits everything, so a null row has to stand last. In
// the table for variables "2" stops at its own row and "7" falls through to the null one; a table
// without such a row gives an empty text for "7".
AnsiString pick(const AnsiString& kind, std::initializer_list<KindText> table) {
  for (const KindText& k : table)
    if (!k.kind || kind == k.kind) return calc::tr(k.id, k.text);
  return AnsiString();
}

// Used by both functions, so a filled area reads the same in either list.
AnsiString fill_text(const AnsiString& kind) {
  return pick(kind, {{"0", 198, "圆填充"},
                     {"1", 199, "多边形填充"},
                     {"2", 200, "扇形填充"},
                     {"3", 201, "弓形填充"},
                     {"4", 202, "函数内部填充"},
                     {"5", 203, "其他曲线内部填充"}});
}

}  // namespace

AnsiString hidden_kind_text(Base_Transfer& o) {
  const int t = o.type_code;
  // Relies on the numeric order of the type codes. The two ranges must take in each type whose
  // case below uses kind, or its table would be searched with an empty string.
  const bool with_kind = (t >= TYPE_DOT && t <= TYPE_RAY) || (t >= TYPE_LABELS && t <= TYPE_OTHER_CURVE);
  const AnsiString kind = with_kind ? o.property_text("type") : AnsiString();
  switch (t) {
    case TYPE_DOT:
      // Kinds 1 and 2 share a text, as do 4 and 5.
      return pick(kind, {{"1", 163, "自由点"},
                         {"2", 163, "自由点"},
                         {"3", 319, "中点"},
                         {"4", 320, "交点"},
                         {"5", 320, "交点"},
                         {"8", 321, "旋转点"},
                         {"9", 322, "缩放点"}});
    case TYPE_SEGMENT:
    case TYPE_LINE:
    case TYPE_RAY:
      return pick(
          kind,
          {{"1", 323, "自由线"}, {"2", 324, "垂线"}, {"3", 325, "角平分线"}, {"4", 326, "平行线"}, {"5", 327, "交线"}});
    case TYPE_CIRCLE: return calc::tr(328, "画圆");
    case TYPE_ARC: return calc::tr(329, "圆弧");
    case TYPE_LABELS: return pick(kind, {{"1", 196, "文本标签"}, {"5", 197, "公式标签"}});
    case TYPE_FILL_AREA: return fill_text(kind);
    case TYPE_STANDARD_CURVE:
      return pick(kind, {{"1", 204, "标准曲线"}, {"2", 205, "求导曲线"}, {"3", 206, "积分曲线"}});
    case TYPE_OTHER_CURVE:
      return pick(kind, {{"1", 207, "其它曲线（圆）"},
                         {"2", 208, "其它曲线（椭圆）"},
                         {"3", 209, "其它曲线（双曲线）"},
                         {"4", 210, "其它曲线（参数方程）"},
                         {"5", 211, "其它曲线（极坐标方程）"}});
    case TYPE_PROCESS_OBJ: return calc::tr(212, "点迭代");
    default: return AnsiString();
  }
}

AnsiString step_text(Base_Transfer& o) {
  const int t = o.type_code;
  // Variables need their kind here, unlike above, so a single range is used, less circle and arc,
  // whose texts do not depend on it.
  const bool with_kind = t >= TYPE_DOT && t <= TYPE_OTHER_CURVE && t != TYPE_CIRCLE && t != TYPE_ARC;
  const AnsiString kind = with_kind ? o.property_text("type") : AnsiString();
  switch (t) {
    case TYPE_DOT:
      return pick(kind, {{"1", 513, "画点"},
                         {"2", 513, "画点"},
                         {"3", 514, "作中点"},
                         {"4", 515, "作交点"},
                         {"5", 515, "作交点"},
                         {"8", 516, "作旋转点"},
                         {"9", 517, "作缩放点"}});
    case TYPE_SEGMENT:
    case TYPE_LINE:
    case TYPE_RAY:
      return pick(kind, {{"1", 518, "画线"},
                         {"2", 519, "作垂线"},
                         {"3", 520, "作角平分线"},
                         {"4", 521, "作平行线"},
                         {"5", 522, "作交线"}});
    case TYPE_CIRCLE: return calc::tr(523, "画圆");
    case TYPE_ARC: return calc::tr(524, "画圆弧");
    case TYPE_VAR:
      // The null row catches whatever is not 1 or 2, an empty property included, so no variable
      // drops out of the table.
      return pick(kind, {{"1", 525, "定义系统变量"}, {"2", 526, "定义表达式变量"}, {nullptr, 527, "定义度量变量"}});
    case TYPE_LABELS: return pick(kind, {{"1", 528, "创建文本标签"}, {"5", 529, "创建公式标签"}});
    case TYPE_FILL_AREA: return fill_text(kind);
    case TYPE_STANDARD_CURVE:
      return pick(kind, {{"1", 536, "创建标准曲线"}, {"2", 537, "创建求导曲线"}, {"3", 538, "创建积分曲线"}});
    case TYPE_OTHER_CURVE:
      return pick(kind, {{"1", 539, "创建其它曲线（圆）"},
                         {"2", 540, "创建其它曲线（椭圆）"},
                         {"3", 541, "创建其它曲线（双曲线）"},
                         {"4", 542, "创建其它曲线（参数方程）"},
                         {"5", 543, "创建其它曲线（极坐标方程）"}});
    case TYPE_PROCESS_OBJ: return calc::tr(544, "点迭代");
    // The construction viewer skips an object with this empty text and gives it no number.
    default: return AnsiString();
  }
}

}  // namespace geomsim
