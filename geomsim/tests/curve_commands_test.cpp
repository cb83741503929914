// 求导 and 积分: the derived graph's kind, text, range and style, its label,
// and its samples following the source.
#include <gtest/gtest.h>

#include "geomsim/commands/curve_commands.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;

TEST(CurveCommands, DerivativeAndIntegralOfAParabola) {
  Page p;
  auto* f = p.add(new Standard_Curve(*p.w, CURVE_FUNCTION, "x*x", 201, -2, 2, 1, 3), "f");
  f->compute_points();
  p.w->current_line_style = 6;
  p.w->current_colour = TColor(0x00FF00);
  EXPECT_EQ(derive_curve(*p.w, false, 600), nullptr);  // nothing selected
  for (bool integral : {false, true}) {
    p.w->selected_list = {f};
    f->selected = true;
    auto* d = static_cast<Standard_Curve*>(derive_curve(*p.w, integral, 600));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->type, integral ? CURVE_INTEGRAL : CURVE_DERIVATIVE);
    EXPECT_EQ(d->text, AnsiString(integral ? "ing1(;,x*x,x)" : "derive(x*x,x)"));
    EXPECT_EQ(d->begin_x, -2);
    EXPECT_EQ(d->end_x, 2);
    EXPECT_EQ(d->draw_dot_num, 201);
    EXPECT_EQ(d->draw_style, 6);
    EXPECT_EQ(d->color, TColor(0x00FF00));
    EXPECT_EQ(d->parents, (BASE_Transfer_LIST{f}));
    EXPECT_EQ(p.w->selected_list, (BASE_Transfer_LIST{d}));
    // Its formula label follows it.
    auto* label = dynamic_cast<Labels*>(p.w->object_list.back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->type, LABEL_FUNCTION_FORMULA);
    EXPECT_EQ(label->parents, (BASE_Transfer_LIST{d}));
    ASSERT_GE(d->values.size(), 4u);
    const double last_y = d->values[d->values.size() - 1];
    if (integral) {
      EXPECT_NEAR(d->values[1], 0, 1e-12);  // 0 at the first sample
      EXPECT_NEAR(last_y, 16.0 / 3, 1e-3);  // x³/3 from −2 to 2
    } else {
      EXPECT_NEAR(last_y, 4, 0.05);  // 2x at the end
    }
  }
  EXPECT_EQ(p.w->object_list[1]->name, AnsiString("标准函数1"));
  EXPECT_EQ(p.w->object_list[3]->name, AnsiString("标准函数2"));
}

}  // namespace
}  // namespace geomsim
