// The mouse tools: points, two-click segments, lines and circles, the
// release slack, the right press that takes a pending construction back,
// and default names that never repeat one on the page.
#include <gtest/gtest.h>

#include "geomsim/documents/page_format.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/editing/select_tool.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/line.h"

#include <cmath>

namespace geomsim {
namespace {

struct Canvas {
  World w;
  EditingState ed;
  Canvas() { reset_to_blank_page(w, 400, 300); }
  int count(int code) const {
    int n = 0;
    for (Base_Transfer* o : w.object_list) n += o->type_code == code;
    return n;
  }
};

TEST(ConstructionTools, PointToolMakesNamedFreePoints) {
  Canvas c;
  c.ed.current_tool = TOOL_POINT;
  EXPECT_EQ(tool_press(c.w, c.ed, true, 250, 100), ToolOutcome::changed);
  tool_release(c.w, c.ed, 250, 100);
  ASSERT_EQ(c.count(TYPE_DOT), 1);
  Base_Transfer* p = c.w.object_list.back();
  EXPECT_EQ(p->name, AnsiString("点A"));
  EXPECT_NEAR(p->values[0], 1.0, 1e-12);  // (250 - 200) / 50
  EXPECT_NEAR(p->values[1], 1.0, 1e-12);  // (150 - 100) / 50
  // Points are not hit by the point tool: a press on one makes another.
  EXPECT_EQ(tool_press(c.w, c.ed, true, 252, 98), ToolOutcome::changed);
  ASSERT_EQ(c.count(TYPE_DOT), 2);
  EXPECT_EQ(c.w.object_list.back()->name, AnsiString("点B"));
  EXPECT_EQ(c.w.selected_list, (BASE_Transfer_LIST{c.w.object_list.back()}));
}

TEST(ConstructionTools, ReleaseSlackDecidesTheSecondClick) {
  const struct {
    int dx, dy;
    bool completes;
  } cases[] = {{3, 3, false}, {-3, 2, false}, {4, 0, true}, {0, -4, true}, {-4, 3, true}};
  for (const auto& k : cases) {
    Canvas c;
    c.ed.current_tool = TOOL_SEGMENT;
    EXPECT_EQ(tool_press(c.w, c.ed, true, 100, 100), ToolOutcome::pending);
    const ToolOutcome r = tool_release(c.w, c.ed, 100 + k.dx, 100 + k.dy);
    EXPECT_EQ(r == ToolOutcome::changed, k.completes) << k.dx << "," << k.dy;
    EXPECT_EQ(c.count(TYPE_SEGMENT), k.completes ? 1 : 0) << k.dx << "," << k.dy;
    EXPECT_EQ(c.count(TYPE_DOT), k.completes ? 2 : 1) << k.dx << "," << k.dy;
  }
}

TEST(ConstructionTools, SegmentToAnExistingPoint) {
  Canvas c;
  c.ed.current_tool = TOOL_POINT;
  tool_press(c.w, c.ed, true, 300, 100);
  tool_release(c.w, c.ed, 300, 100);
  Base_Transfer* P = c.w.object_list.back();
  c.ed.current_tool = TOOL_SEGMENT;
  tool_press(c.w, c.ed, true, 50, 50);
  tool_release(c.w, c.ed, 50, 50);
  EXPECT_EQ(tool_press(c.w, c.ed, true, 301, 101), ToolOutcome::changed);
  tool_release(c.w, c.ed, 301, 101);
  EXPECT_EQ(c.count(TYPE_DOT), 2);  // one new point only
  Base_Transfer* s = c.w.object_list.back();
  ASSERT_EQ(s->type_code, TYPE_SEGMENT);
  ASSERT_EQ(s->parents.size(), 2u);
  EXPECT_EQ(s->parents[1], P);
  EXPECT_EQ(s->name, AnsiString("线A"));
}

TEST(ConstructionTools, RightPressTakesThePendingConstructionBack) {
  Canvas c;
  c.ed.current_tool = TOOL_CIRCLE;
  const std::size_t before = c.w.object_list.size();
  tool_press(c.w, c.ed, true, 120, 80);
  tool_release(c.w, c.ed, 120, 80);
  EXPECT_EQ(c.w.name_counters.point_counter, 1);
  EXPECT_EQ(tool_press(c.w, c.ed, false, 10, 10), ToolOutcome::cancelled);
  EXPECT_EQ(c.w.object_list.size(), before);
  EXPECT_EQ(c.w.name_counters.point_counter, 0);
  EXPECT_FALSE(c.ed.construction_pending);
  // The next circle starts afresh and completes by dragging.
  tool_press(c.w, c.ed, true, 120, 80);
  EXPECT_EQ(tool_release(c.w, c.ed, 170, 80), ToolOutcome::changed);
  EXPECT_EQ(c.count(TYPE_CIRCLE), 1);
  EXPECT_NEAR(c.w.object_list.back()->values.at(0), 1.0, 1e-9);  // radius 50 px = 1 unit
}

TEST(ConstructionTools, NamesSkipThoseInUse) {
  Canvas c;
  auto* taken = new Dot(c.w, {0, 0});
  taken->name = "点A";
  c.w.object_list.push_back(taken);
  EXPECT_EQ(new_point_name(c.w), AnsiString("点B"));
  EXPECT_EQ(c.w.name_counters.point_counter, 2);
  c.w.name_counters.object_name_counter = 1;
  auto* b = new Dot(c.w, {0, 0});
  b->name = "b";
  c.w.object_list.push_back(b);
  EXPECT_EQ(new_object_name(c.w), AnsiString("c"));
  EXPECT_EQ(c.w.name_counters.object_name_counter, 3);
  EXPECT_EQ(letter_name(27), AnsiString("27"));
  EXPECT_EQ(small_letter_name(27), AnsiString("a27"));
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST(ConstructionTools, DraggingAFreePointMovesWhatHangsOnIt) {
  World w;
  reset_to_blank_page(w, 400, 300);
  EditingState ed;
  ed.current_tool = TOOL_SEGMENT;
  tool_press(w, ed, true, 200, 150);  // (0, 0)
  tool_release(w, ed, 300, 150);      // (2, 0)
  Base_Transfer* a = w.object_list[5];
  Base_Transfer* segment = w.object_list.back();
  ASSERT_EQ(segment->type_code, TYPE_SEGMENT);
  TBitmap bm(400, 300);
  ed.current_tool = TOOL_SELECT;
  clear_selection(w);  // the segment made was selected; choosing 选择 clears it
  EXPECT_EQ(select_press(w, ed, bm.Canvas, false, false, 201, 149), ToolOutcome::pending);
  ASSERT_EQ(w.selected_list, (BASE_Transfer_LIST{a}));
  EXPECT_EQ(select_drag(w, ed, 251, 99), ToolOutcome::pending);
  EXPECT_EQ(select_release(w, ed, bm.Canvas, 251, 99), ToolOutcome::changed);
  EXPECT_NEAR(a->values[0], 1.0, 1e-12);
  EXPECT_NEAR(a->values[1], 1.0, 1e-12);
  // The segment follows its first end.
  auto* s = static_cast<Line*>(segment);
  EXPECT_NEAR(s->p1()[0], 1.0, 1e-12);
  // A press on nothing clears the selection; a release without a move is no change.
  select_press(w, ed, bm.Canvas, false, false, 20, 20);
  EXPECT_TRUE(w.selected_list.empty());
  EXPECT_FALSE(a->selected);
  EXPECT_EQ(select_release(w, ed, bm.Canvas, 20, 20), ToolOutcome::pending);
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

// A press of the point tool on a line or circle binds the new point to it.
TEST(ConstructionTools, PointsSnapOntoLinesAndCircles) {
  const struct {
    double x1, y1, x2, y2;  // the carrier: a line through two points, or a circle (centre, r in x2)
    bool circle;
    double px, py;  // the press, world units
    double sx, sy;  // where the point lands
  } cases[] = {
      {0, 0, 1, 2, false, 2.06, 4, 2, 4},  // steep: the press keeps its y
      {0, 1, 2, 2, false, 4, 3.04, 4, 3},  // flat: the press keeps its x
      {1, 1, 2, 0, true, 1, 3.06, 1, 3},   // circle: towards the centre
  };
  for (const auto& c : cases) {
    Canvas k;
    World& w = k.w;
    auto* a = new Dot(w, {c.x1, c.y1});
    a->name = "a0";
    w.object_list.push_back(a);
    Base_Transfer* carrier;
    if (c.circle) {
      auto* on = new Dot(w, {c.x1 + c.x2, c.y1});
      on->name = "a1";
      w.object_list.push_back(on);
      carrier = new Cir(w, {0, 0}, 0, TYPE_CIRCLE);
      carrier->parents = {a, on};
    } else {
      auto* b = new Dot(w, {c.x2, c.y2});
      b->name = "a1";
      w.object_list.push_back(b);
      carrier = new Line(w, {}, TYPE_LINE);
      carrier->parents = {a, b};
    }
    carrier->name = "k";
    w.object_list.push_back(carrier);
    for (Base_Transfer* p : carrier->parents) p->moving = true;
    carrier->recompute();
    for (Base_Transfer* p : carrier->parents) p->moving = false;
    carrier->moving = false;
    ASSERT_TRUE(carrier->hit_test(nullptr, {c.px, c.py}));
    k.ed.current_tool = TOOL_POINT;
    const int X = int(std::lround(world_to_screen_x(w, c.px))), Y = int(std::lround(world_to_screen_y(w, c.py)));
    ASSERT_EQ(tool_press(w, k.ed, true, X, Y), ToolOutcome::changed);
    auto* d = static_cast<Dot*>(w.object_list.back());
    EXPECT_EQ(d->type, DOT_ON_OBJECT);
    EXPECT_EQ(d->parents, (BASE_Transfer_LIST{carrier}));
    EXPECT_NEAR(d->values[0], c.sx, 1e-6) << c.px << "," << c.py;
    EXPECT_NEAR(d->values[1], c.sy, 1e-6) << c.px << "," << c.py;
  }
}

}  // namespace
}  // namespace geomsim
