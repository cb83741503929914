// Measurements from the selection: the variable's kind, value and unit,
// the label that shows it and where labels go.
#include <gtest/gtest.h>

#include <cmath>

#include "geomsim/commands/measurements.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;

// A at (0, 0) and B at (3, 4) are 5 apart, so the segment's length and the circle's radius are
// both exactly 5. The raw pointers refer to objects in the world of p and are good only as long as
// the Figure lives.
struct Figure {
  Page p;
  Dot *a, *b;
  Line* ab;
  Cir* k;
  Figure() {
    reset_to_blank_page(*p.w, 800, 600);
    a = p.point("A", 0, 0);
    b = p.point("B", 3, 4);
    ab = p.line("AB", TYPE_SEGMENT, a, b);
    k = p.circle("k", a, b);
    // The flag goes on the whole object list, not just the four objects made here, before the pass
    // that brings the figure up to date.
    for (Base_Transfer* o : p.w->object_list) o->moving = true;
    update_pass(*p.w);
  }
  World& w() { return *p.w; }
};

// A new Figure for each case keeps the names and the place predictable: the first variable is a,
// and its label is 标签1 at (10, 10).
TEST(Measurements, KindsValuesAndUnits) {
  const struct {
    int kind;
    int pick;  // 0 the two points, 1 the segment, 2 the circle
    double value;
    const char* unit;
  } cases[] = {{VAR_DISTANCE, 0, 5, "厘米"},
               {VAR_SEGMENT_LENGTH, 1, 5, "厘米"},
               {VAR_RADIUS, 2, 5, "厘米"},
               {VAR_CIRCLE_AREA, 2, 3.1415926 * 25, "平方厘米"}};
  for (const auto& c : cases) {
    Figure f;
    f.w().selected_list = c.pick == 0   ? BASE_Transfer_LIST{f.a, f.b}
                          : c.pick == 1 ? BASE_Transfer_LIST{f.ab}
                                        : BASE_Transfer_LIST{f.k};
    // Copied before the call, so that the last check compares with the selection as it was.
    const BASE_Transfer_LIST picked = f.w().selected_list;
    auto* v = static_cast<Var*>(add_measurement(f.w(), c.kind, 600));
    ASSERT_NE(v, nullptr) << c.kind;
    EXPECT_EQ(v->type, c.kind);
    EXPECT_EQ(v->name, AnsiString("a"));
    ASSERT_FALSE(v->values.empty());
    // The tolerance is tight enough to fix the constant: 3.1415926 * 25 is 78.539815, while a full
    // π gives 1.3e-6 more and would fail.
    EXPECT_NEAR(v->values[0], c.value, 1e-6) << c.kind;
    EXPECT_EQ(v->v_unit, AnsiString(c.unit));
    // The call returns the variable; the label showing it is the last object on the page.
    Base_Transfer* label = f.w().object_list.back();
    EXPECT_EQ(label->type_code, TYPE_LABELS);
    EXPECT_EQ(label->name, AnsiString("标签1"));
    EXPECT_EQ(label->parents, (BASE_Transfer_LIST{v}));
    EXPECT_EQ(label->values[0], 10);
    EXPECT_EQ(label->values[1], 10);
    EXPECT_EQ(f.w().selected_list, picked);  // the selection stays
  }
}

TEST(Measurements, OfferedOnlyWhenTheSelectionFits) {
  Figure f;
  f.w().selected_list = {f.a, f.k};  // a point and a circle: no distance
  EXPECT_FALSE(offers_measurement(f.w(), VAR_DISTANCE));
  // The command refuses by itself as well, with null, even if a caller has not asked
  // offers_measurement first.
  EXPECT_EQ(add_measurement(f.w(), VAR_DISTANCE, 600), nullptr);
  f.w().selected_list = {f.ab, f.a};  // a point with a segment, either order
  EXPECT_TRUE(offers_measurement(f.w(), VAR_DISTANCE));
  f.w().selected_list = {f.ab};
  EXPECT_FALSE(offers_measurement(f.w(), VAR_RADIUS));
}

// One command can stand for several kinds, chosen by the selection: angle on three points is the
// angle at the middle one, on a segment its direction. With C at (3, 0) both come to atan2(4, 3),
// about 53.13°, so just the kind tells them apart.
TEST(Measurements, EachMenuCommandMeasuresWhatTheSelectionHolds) {
  const double deg = 180 / 3.14159265358979;
  const struct {
    Measure command;
    int pick;  // 0 B, A, C; 1 the segment; 2 B; 3 the circle; 4 A and the circle
    int kind;
    double value;
    const char* unit;
  } cases[] = {
      {Measure::angle, 0, VAR_ANGLE_DEG, std::atan2(4.0, 3.0) * deg, "°"},
      {Measure::radians, 0, VAR_ANGLE_RAD, std::atan2(4.0, 3.0), ""},
      {Measure::angle, 1, VAR_DIRECTION_DEG, std::atan2(4.0, 3.0) * deg, "°"},
      {Measure::radians, 1, VAR_DIRECTION_RAD, std::atan2(4.0, 3.0), ""},
      {Measure::slope, 1, VAR_SLOPE, 4.0 / 3.0, ""},
      {Measure::x, 2, VAR_X, 3, ""},
      {Measure::y, 2, VAR_Y, 4, ""},
      {Measure::rho, 2, VAR_POLAR_R, 5, ""},
      {Measure::circumference, 3, VAR_CIRCUMFERENCE, 2 * 3.1415926 * 5, "厘米"},
      // What does not fit is not offered.
      {Measure::length, 3, 0, 0, ""},
      {Measure::area, 1, 0, 0, ""},
      {Measure::distance, 4, 0, 0, ""},
      {Measure::x, 1, 0, 0, ""},
  };
  for (const auto& c : cases) {
    // The trace reads as command and pick: the last digit is the pick, which stays below 10.
    SCOPED_TRACE(int(c.command) * 10 + c.pick);
    Figure f;
    Dot* pc = f.p.point("C", 3, 0);
    update_pass(f.w());
    // Built anew in each round, because the pointers belong to this round's Figure.
    const BASE_Transfer_LIST picks[] = {{f.b, f.a, pc}, {f.ab}, {f.b}, {f.k}, {f.a, f.k}};
    f.w().selected_list = picks[c.pick];
    const int kind = measurement_kind(f.w(), c.command);
    ASSERT_EQ(kind, c.kind);
    // Kind 0 means that the command does not fit the selection, so there is nothing to add.
    if (kind == 0) continue;
    auto* v = static_cast<Var*>(add_measurement(f.w(), kind, 600));
    ASSERT_NE(v, nullptr);
    ASSERT_FALSE(v->values.empty());
    // For the circumference this tolerance accepts a full π too, as the difference is only about
    // 5.4e-7.
    EXPECT_NEAR(v->values[0], c.value, 1e-6);
    EXPECT_EQ(v->v_unit, AnsiString(c.unit));
  }
}

TEST(Measurements, LabelsStackBelowTheLastOne) {
  Figure f;
  f.w().selected_list = {f.ab};
  add_measurement(f.w(), VAR_SEGMENT_LENGTH, 600);
  Base_Transfer* first = f.w().object_list.back();
  // A label knows its size once drawn, as the repaint after every command does.
  TBitmap bm(800, 600);
  first->draw(bm.Canvas);
  const double h = first->property_real("height");
  EXPECT_GT(h, 0);
  add_measurement(f.w(), VAR_SEGMENT_LENGTH, 600);
  Base_Transfer* second = f.w().object_list.back();
  // Drawn as well, because the position asked for below depends on this label's width.
  second->draw(bm.Canvas);
  // The top of the first label, its height and a gap of 5: a label 20 high puts the next one at
  // 35.
  EXPECT_EQ(second->values[1], 10 + h + 5);
  EXPECT_EQ(second->name, AnsiString("标签2"));
  // Past the bottom of the canvas a new column starts.
  const Values next = next_label_position(f.w(), 12);
  EXPECT_EQ(next[1], 10);
  EXPECT_EQ(next[0], second->values[0] + second->property_real("width"));
}

}  // namespace
}  // namespace geomsim
