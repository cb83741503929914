// Variables and measurements, iteration objects, and measurement labels.
#include <gtest/gtest.h>

#include <cmath>
#include "geomsim/objects/process_obj.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::record_of;
using testing::to_list;

// Checks measured and calculated variables, the labels that show them, and iteration objects.
// measure adds a variable with its parents and refreshes it once, so a test can read values[0]
// straight away. Later changes reach a variable either by another refresh or by marking a parent
// as moving and running update_pass, which also updates the dependants. A variable that cannot be
// computed turns undefined and keeps its last value, which is why it is given a 0 to start with.
Var* measure(Page& page, const char* name, int kind, std::vector<Base_Transfer*> parents) {
  Var* v = page.add(new Var(*page.w, name, kind), name, std::move(parents));
  v->values = {0};
  page.refresh(v);
  return v;
}

// A stand-in filled area: its "type" and its parents are all a measurement reads.
class AreaStub : public Base_Transfer {
public:
  AreaStub(World& w, int kind) : Base_Transfer(w), kind_(kind) { type_code = TYPE_FILL_AREA; }
  TStringList* get_properties(TStringList* keys) override {
    return get_by_table(keys, {{"type", LineFormat::INT, &kind_}});
  }

private:
  // The tests below use 1 for a polygon through the parent points, 2 for a sector and 3 for a
  // segment of a parent arc, and 4 for the area under a parent curve.
  int kind_;
};

TEST(ObjectsVar, Measurements) {
  Page page;
  Dot* a = page.point("A", 1, 0);
  Dot* b = page.point("B", 0, 0);
  Dot* c = page.point("C", 0, 1);
  Line* h = page.line("h", TYPE_LINE, b, a);
  Cir* k = page.add(new Cir(*page.w, {0, 0}, 2, TYPE_ARC), "k");
  // The arc begins at 3/2 pi and ends at 1/2 pi, so it runs through angle 0. Its sweep is 1/2 pi -
  // 3/2 pi + 2 pi = pi, and with radius 2 its length is 2 pi.
  k->begin_rad = 4.7123889;
  k->end_rad = 1.5707963;
  struct Case {
    int kind;
    std::vector<Base_Transfer*> parents;
    double value;
  };
  const Case cases[] = {{VAR_ANGLE_DEG, {a, b, c}, 90},
                        {VAR_ANGLE_RAD, {a, b, c}, 1.5707963},
                        {VAR_DISTANCE, {c, h}, 1},
                        {VAR_DISTANCE, {a, c}, std::sqrt(2.0)},
                        {VAR_SLOPE, {h}, 0},
                        {VAR_ARC_ANGLE_RAD, {k}, GEO_PI},
                        {VAR_ARC_LENGTH, {k}, 2 * GEO_PI},
                        {VAR_X, {a}, 1},
                        {VAR_POLAR_ANGLE, {c}, GEO_HALF_PI},
                        {VAR_VISIBILITY, {a}, 1}};
  for (const Case& cs : cases)
    EXPECT_NEAR(measure(page, "m", cs.kind, cs.parents)->values[0], cs.value, 1e-6) << cs.kind;

  // A vertical line makes the slope undefined, keeping the old value.
  Var* slope = measure(page, "s", VAR_SLOPE, {h});
  // Puts C straight above A at (1, 0), which makes the line through them vertical.
  c->values = {1, 5};
  Line* v = page.line("v", TYPE_LINE, a, c);
  slope->parents = {v};
  page.refresh(slope);
  EXPECT_FALSE(slope->defined);
  EXPECT_EQ(slope->values[0], 0);
}

TEST(ObjectsVar, AreasOfFills) {
  Page page;
  page.w->scale_x = 80;  // polygon areas do not depend on the zoom
  Dot* p[4] = {page.point("P1", 0, 0), page.point("P2", 1, 0), page.point("P3", 1, 1), page.point("P4", 0, 1)};
  auto* square = page.add(new AreaStub(*page.w, 1), "sq", {p[0], p[1], p[2], p[3]});
  EXPECT_NEAR(measure(page, "a", VAR_FILL_AREA, {square})->values[0], 1, 1e-9);
  EXPECT_NEAR(measure(page, "per", VAR_FILL_PERIMETER, {square})->values[0], 4, 1e-9);

  Cir* half = page.add(new Cir(*page.w, {0, 0}, 1, TYPE_ARC), "half");
  half->end_rad = GEO_PI;
  // The chord of a half circle is its diameter, so the segment is half the unit disc: pi / 2.
  auto* segment = page.add(new AreaStub(*page.w, 3), "seg", {half});
  EXPECT_NEAR(measure(page, "sa", VAR_FILL_AREA, {segment})->values[0], GEO_HALF_PI, 1e-6);
  Cir* quarter = page.add(new Cir(*page.w, {0, 0}, 2, TYPE_ARC), "q");
  quarter->end_rad = GEO_HALF_PI;
  // A quarter of a disc of radius 2 has the area pi. Its outline is the arc, also pi long, plus
  // two radii, hence pi + 4.
  auto* sector = page.add(new AreaStub(*page.w, 2), "sec", {quarter});
  EXPECT_NEAR(measure(page, "sc", VAR_FILL_AREA, {sector})->values[0], GEO_PI, 1e-6);
  EXPECT_NEAR(measure(page, "sp", VAR_FILL_PERIMETER, {sector})->values[0], GEO_PI + 4, 1e-6);

  auto* curve = page.add(new Dot(*page.w, {}), "curve");
  // The values are x, y pairs. The undefined sample at x = 2 splits the curve, and the gap is not
  // bridged: 0 to 1 at height 1 gives 1, and 3 to 4 at height 2 gives 2.
  curve->values = {0, 1, 1, 1, 2, UNDEFINED_SAMPLE, 3, 2, 4, 2};
  auto* under = page.add(new AreaStub(*page.w, 4), "under", {curve});
  EXPECT_NEAR(measure(page, "ca", VAR_FILL_AREA, {under})->values[0], 1 + 2, 1e-9);

  // An outline crossing itself more often than it has corners (the star
  // polygon {9/4}, 27 crossings) cannot be measured: undefined, not 0.
  std::vector<Base_Transfer*> star;
  for (int k = 0; k < 9; ++k) {
    // Each corner lies 4/9 of a turn, 160 degrees, after the last, so the outline goes round four
    // times before it closes.
    const double a = k * 4 * GEO_TWO_PI / 9;
    star.push_back(page.point("z", 3 * std::cos(a), 3 * std::sin(a)));
  }
  auto* wild = page.add(new AreaStub(*page.w, 1), "wild", star);
  Var* wa = measure(page, "wa", VAR_FILL_AREA, {wild});
  EXPECT_FALSE(wa->defined);
  EXPECT_EQ(wa->values[0], 0);  // the old value is kept
}

TEST(ObjectsVar, CalculatedVariablesAndRecords) {
  Page page;
  Var* a = page.add(new Var(*page.w, "a", VAR_BUILTIN), "a");
  a->values = {3};
  Var* c = page.add(new Var(*page.w, "c", VAR_CALCULATED), "c", {a});
  c->values = {0};
  c->expression = "a*2";
  page.refresh(c);
  EXPECT_EQ(c->values[0], 6);
  // An undefined input makes the result undefined too, and c keeps the 6 from before.
  a->defined = false;
  page.refresh(c);
  EXPECT_FALSE(c->defined);
  EXPECT_EQ(c->values[0], 6);

  c->explain = "说明";
  c->v_unit = "cm";
  auto rec = record_of(*c);
  EXPECT_EQ(rec.size(), std::size_t(COMMON_RECORD_LINES + VAR_OWN_LINES));
  page.w->batch_list = page.w->object_list;
  Var back(*page.w);
  TStringList l;
  ASSERT_TRUE(back.read_record(to_list(l, rec), false));
  EXPECT_EQ(back.explain, "说明");
  EXPECT_EQ(back.expression, "a*2");
  EXPECT_EQ(back.type, VAR_CALCULATED);
  EXPECT_EQ(back.v_unit, "cm");
  EXPECT_EQ(record_of(back), rec);
}

TEST(ObjectsVar, MeasurementLabelKeepsEditedPrefix) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 3, 4);
  b->text = "点B";  // the point word in front is left out
  Var* d = measure(page, "m1", VAR_DISTANCE, {a, b});
  d->v_unit = "cm";
  auto* lab = page.add(new Labels(*page.w, {0, 0}, "", LABEL_MEASUREMENT), "L", {d});
  page.refresh(lab);
  EXPECT_EQ(lab->text, "(m1)AB=5.00cm");
  EXPECT_EQ(d->explain, "度量AB");
  // What stands before the "=" is the user's and stays; the part after it is replaced. With B at
  // (6, 8) the distance is 10, so "old" becomes "10.00cm".
  lab->text = "my distance=old";
  b->values = {6, 8};
  // Marks B as changed, so that update_pass recomputes the distance and then the label that
  // depends on it.
  b->moving = true;
  update_pass(*page.w);
  EXPECT_EQ(lab->text, "my distance=10.00cm");
  // Codes without a description.
  Var* other = measure(page, "m2", VAR_NOT_COMPUTED, {a});
  auto* l2 = page.add(new Labels(*page.w, {0, 0}, "", LABEL_MEASUREMENT), "L2", {other});
  page.refresh(l2);
  EXPECT_EQ(l2->text, "(m2)=0.00");
}

TEST(ObjectsVar, IterationOwnsAndUpdatesItsCopies) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 2, 0);
  Line* s = page.line("s", TYPE_SEGMENT, a, b);
  Dot* on = page.constructed("On", DOT_ON_OBJECT, {s}, 0.25);
  // One copy: a point on the segment, made as the copier would.
  auto* copy = new Dot(*page.w, *on);
  copy->parents = {s};
  auto* process = new Process_Obj(*page.w, {a}, {on}, {b, on}, {copy}, 1, 3);
  page.add(process, "pro", {b, on});
  // Changes the original point, not the copy. The pass has to carry the new ratio over to the copy
  // and then place it: 0.75 of the way from x = 0 to x = 2 is 1.5.
  on->scale = 0.75;
  b->moving = true;
  update_pass(*page.w);
  EXPECT_EQ(copy->scale, 0.75);
  EXPECT_NEAR(copy->values[0], 1.5, 1e-9);
  EXPECT_FALSE(copy->moving);
  // Hidden process: nothing hit; shown: a copy hit is the process's hit.
  EXPECT_EQ(process->hit_test(nullptr, {1.5, 0}), 1);
  process->visible = false;
  EXPECT_EQ(process->hit_test(nullptr, {1.5, 0}), 0);
  // Dragging moves the template inputs.
  process->drag_by({1, 0}, false);
  EXPECT_EQ(a->values[0], 1);
  auto rec = record_of(*process);
  EXPECT_EQ(rec.size(), std::size_t(COMMON_RECORD_LINES + PROCESS_OBJ_OWN_LINES));
  EXPECT_EQ(rec[16], "On;");
  EXPECT_EQ(rec[18], "A;");
  page.w->batch_list = page.w->object_list;
  Process_Obj back(*page.w);
  TStringList l;
  ASSERT_TRUE(back.read_record(to_list(l, rec), false));
  EXPECT_EQ(back.template_inputs, (BASE_Transfer_LIST{a}));
  EXPECT_EQ(record_of(back), rec);
  // Deleting the process destroys the copy (checked under the sanitizer build).
  EXPECT_EQ(delete_with_dependants(*page.w, {process}), 1);
}

}  // namespace
}  // namespace geomsim
