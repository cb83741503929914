// The construction commands on the selection: what each makes, where it
// lies, and that a selection that does not fit changes nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "geomsim/commands/construction_commands.h"
#include "geomsim/commands/edit_commands.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::select;

struct Figure {
  Page p;
  Dot *a, *b, *c;
  Line *ab, *cd;
  Cir* circle;
  Figure() {
    a = p.point("A", 0, 0);
    b = p.point("B", 4, 2);
    c = p.point("C", 0, 4);
    Dot* d = p.point("D", 4, 4);
    ab = p.line("AB", TYPE_SEGMENT, a, b);
    cd = p.line("CD", TYPE_LINE, c, d);
    circle = p.circle("k", a, c);
    for (Base_Transfer* o : p.w->object_list) o->moving = true;
    update_pass(*p.w);
  }
  World& w() { return *p.w; }
  Base_Transfer* last() { return w().object_list.back(); }
};

TEST(ConstructionCommands, Midpoints) {
  Figure f;
  select(f.w(), {f.ab});
  ASSERT_EQ(construct_midpoint(f.w()), 1);
  EXPECT_NEAR(f.last()->values[0], 2, 1e-12);
  EXPECT_NEAR(f.last()->values[1], 1, 1e-12);
  EXPECT_EQ(f.w().selected_list, (BASE_Transfer_LIST{f.last()}));
  // Two points: a hidden segment first.
  select(f.w(), {f.b, f.c});
  const std::size_t before = f.w().object_list.size();
  ASSERT_EQ(construct_midpoint(f.w()), 2);
  EXPECT_FALSE(f.w().object_list[before]->visible);
  EXPECT_NEAR(f.last()->values[0], 2, 1e-12);
  EXPECT_NEAR(f.last()->values[1], 3, 1e-12);
}

TEST(ConstructionCommands, IntersectionsMakeOneOrTwoPoints) {
  Figure f;
  select(f.w(), {f.cd, f.ab});  // y = 4 and the segment's line y = x / 2 meet at (8, 4)
  ASSERT_EQ(construct_intersection(f.w()), 1);
  EXPECT_NEAR(f.last()->values[0], 8, 1e-9);
  EXPECT_NEAR(f.last()->values[1], 4, 1e-9);
  EXPECT_EQ(f.last()->parents, (BASE_Transfer_LIST{f.ab, f.cd}));  // lower type code first
  select(f.w(), {f.circle, f.cd});                                 // the circle r 4 about A touches y = 4 at (0, 4)
  EXPECT_EQ(construct_intersection(f.w()), 2);
}

TEST(ConstructionCommands, PerpendicularAndParallel) {
  Figure f;
  select(f.w(), {f.ab, f.c});
  ASSERT_EQ(construct_perpendicular(f.w()), 1);
  Base_Transfer* perp = f.last();
  EXPECT_EQ(perp->parents, (BASE_Transfer_LIST{f.c, f.ab}));
  select(f.w(), {f.c, f.ab});
  ASSERT_EQ(construct_parallel(f.w()), 1);
  EXPECT_EQ(f.last()->type_code, TYPE_LINE);
}

TEST(ConstructionCommands, SelectionsThatDoNotFitChangeNothing) {
  Figure f;
  const struct {
    int (*command)(World&);
    BASE_Transfer_LIST picks;
  } cases[] = {{construct_midpoint, {f.cd}},          {construct_midpoint, {f.a}},
               {construct_perpendicular, {f.a, f.b}}, {construct_parallel, {f.ab}},
               {construct_intersection, {f.a, f.ab}}, {construct_intersection, {f.ab}}};
  for (const auto& c : cases) {
    select(f.w(), c.picks);
    const std::size_t before = f.w().object_list.size();
    EXPECT_EQ(c.command(f.w()), 0);
    EXPECT_EQ(f.w().object_list.size(), before);
  }
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST(ConstructionCommands, ArcThroughThreePoints) {
  const struct { double mid_x, mid_y, begin, end; } cases[] = {{0, 1, 0, 3.1415926}, {0, -1, 3.1415926, 0}};
  for (const auto& c : cases) {
    testing::Page p;
    Dot* a = p.point("P1", 1, 0);
    Dot* m = p.point("P2", c.mid_x, c.mid_y);
    Dot* b = p.point("P3", -1, 0);
    World& w = *p.w;
    select(w, {a, m, b});
    ASSERT_EQ(construct_arc_three_points(w), 1);
    auto* arc = static_cast<Cir*>(w.object_list.back());
    EXPECT_EQ(arc->type_code, TYPE_ARC);
    EXPECT_EQ(arc->type, CIR_ARC_THREE_POINTS);
    EXPECT_EQ(arc->name, AnsiString("弧A"));
    // The numeric library's circle is good to some 1e-7 here.
    EXPECT_NEAR(arc->values[0], 1, 1e-6);
    EXPECT_NEAR(arc->values[1], 0, 1e-6);
    EXPECT_NEAR(arc->values[2], 0, 1e-6);
    // Angles in [0, 2π): an end just below 2π is the direction 0.
    auto turn = [](double a, double b) { return std::fabs(std::remainder(a - b, 2 * 3.1415926)); };
    EXPECT_LT(turn(arc->begin_rad, c.begin), 1e-6) << arc->begin_rad;
    EXPECT_LT(turn(arc->end_rad, c.end), 1e-6) << arc->end_rad;
  }
  testing::Page p;
  Dot* a = p.point("P1", 0, 0);
  Dot* m = p.point("P2", 1, 1);
  Dot* b = p.point("P3", 2, 2);
  select(*p.w, {a, m, b});
  EXPECT_EQ(construct_arc_three_points(*p.w), kCollinear);
  EXPECT_EQ(p.w->object_list.size(), 3u);
  EXPECT_EQ(p.w->name_counters.circle_counter, 0);
}

TEST(ConstructionCommands, ThroughTwoSelectedPoints) {
  const int codes[] = {TYPE_SEGMENT, TYPE_RAY, TYPE_LINE};
  for (int code : codes) {
    Figure f;
    select(f.w(), {f.a, f.b});
    ASSERT_EQ(construct_through_two_points(f.w(), code), 1);
    EXPECT_EQ(f.last()->type_code, code);
    EXPECT_EQ(f.last()->parents, (BASE_Transfer_LIST{f.a, f.b}));
  }
  Figure f;
  select(f.w(), {f.a, f.b});
  ASSERT_EQ(construct_circle(f.w()), 1);
  EXPECT_NEAR(f.last()->values[0], std::sqrt(20.0), 1e-9);
  // A segment and a point, either order: about the point, the segment's length as radius.
  select(f.w(), {f.ab, f.c});
  ASSERT_EQ(construct_circle(f.w()), 1);
  EXPECT_EQ(static_cast<Cir*>(f.last())->type, CIR_CENTRE_SEGMENT);
  EXPECT_EQ(f.last()->parents, (BASE_Transfer_LIST{f.c, f.ab}));
  EXPECT_NEAR(f.last()->values[0], std::sqrt(20.0), 1e-9);
  EXPECT_NEAR(f.last()->values[1], 0, 1e-12);
  EXPECT_NEAR(f.last()->values[2], 4, 1e-12);
}

TEST(ConstructionCommands, BisectorAndArcOnACircle) {
  Figure f;
  // The angle at A between B (4, 2) and C (0, 4): the ray from A halfway
  // between their directions.
  select(f.w(), {f.b, f.a, f.c});
  ASSERT_EQ(construct_bisector(f.w()), 1);
  auto* ray = static_cast<Line*>(f.last());
  EXPECT_EQ(ray->type_code, TYPE_RAY);
  EXPECT_EQ(ray->type, LINE_BISECTOR);
  EXPECT_EQ(ray->parents, (BASE_Transfer_LIST{f.a, f.b, f.c}));
  EXPECT_NEAR(ray->values[0], (std::atan2(2.0, 4.0) + 3.14159265358979 / 2) / 2, 1e-6);
  // The circle about A through C and a point E (4, 0) on it: the arc from E
  // to C, a quarter turn.
  Dot* e = f.p.point("E", 4, 0);
  update_pass(f.w());
  select(f.w(), {e, f.circle, f.c});
  ASSERT_TRUE(fits_arc_on_circle(f.w()));
  ASSERT_EQ(construct_arc_on_circle(f.w()), 1);
  auto* arc = static_cast<Cir*>(f.last());
  EXPECT_EQ(arc->type_code, TYPE_ARC);
  EXPECT_EQ(arc->type, CIR_ARC_ON_CIRCLE);
  EXPECT_EQ(arc->parents, (BASE_Transfer_LIST{f.circle, e, f.c}));
  EXPECT_NEAR(arc->values[0], 4, 1e-9);
  EXPECT_NEAR(arc->begin_rad, 0, 1e-9);
  EXPECT_NEAR(arc->end_rad, 3.14159265358979 / 2, 1e-6);
  EXPECT_EQ(f.w().selected_list, (BASE_Transfer_LIST{arc}));
  // Two circles and a point, or four objects: no arc.
  select(f.w(), {f.circle, f.circle, f.c});
  EXPECT_FALSE(fits_arc_on_circle(f.w()));
  select(f.w(), {e, f.circle, f.c, f.a});
  EXPECT_EQ(construct_arc_on_circle(f.w()), 0);
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST(EditCommands, DeleteTakesTheDependantsHideAndShow) {
  Figure f;
  select(f.w(), {f.ab});
  construct_midpoint(f.w());
  const std::size_t before = f.w().object_list.size();
  select(f.w(), {f.b});  // the segment AB and its midpoint hang on B
  EXPECT_EQ(delete_selection(f.w()), 3);
  EXPECT_EQ(f.w().object_list.size(), before - 3);
  EXPECT_TRUE(f.w().selected_list.empty());
  EXPECT_EQ(find_by_name(f.w().object_list, "AB"), nullptr);
  EXPECT_EQ(delete_selection(f.w()), 0);

  select(f.w(), {f.cd, f.a});
  EXPECT_EQ(hide_selection(f.w()), 2);
  EXPECT_FALSE(f.a->visible);
  EXPECT_FALSE(f.cd->visible);
  EXPECT_EQ(f.w().selected_list.size(), 2u) << "hidden, still selected";
  EXPECT_EQ(show_all(f.w()), 2);
  EXPECT_TRUE(f.a->visible);
}

}  // namespace
}  // namespace geomsim
