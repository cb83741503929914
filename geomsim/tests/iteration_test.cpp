// Construction copying: what depends on the start points alone, the copies
// of every level and their parents, hiding, and the refusal of a run that
// would make too many copies.
#include <gtest/gtest.h>

#include "geomsim/commands/iteration.h"
#include "geomsim/objects/process_obj.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;

// A, B free; segment AB and its midpoint M; C free with segment AC.
struct Figure {
  Page p;
  Dot *a, *b, *c, *m;
  Line *ab, *ac;
  Figure() {
    a = p.point("A", 0, 0);
    b = p.point("B", 4, 0);
    c = p.point("C", 0, 4);
    ab = p.line("AB", TYPE_SEGMENT, a, b);
    m = p.constructed("M", DOT_MIDPOINT, {ab});
    ac = p.line("AC", TYPE_SEGMENT, a, c);
  }
  World& w() { return *p.w; }
};

TEST(Iteration, DerivedObjectsAreThoseOfTheStartsAlone) {
  Figure f;
  collect_derived_objects(f.w(), {f.a, f.b});
  EXPECT_EQ(f.w().iteration_extra_parents, (BASE_Transfer_LIST{f.ab, f.m}));
  EXPECT_EQ(f.w().iteration_sources, (BASE_Transfer_LIST{f.a, f.b, f.ab, f.m}));
  // B not among the starts: nothing is built from A alone.
  collect_derived_objects(f.w(), {f.a});
  EXPECT_TRUE(f.w().iteration_extra_parents.empty());
}

TEST(Iteration, ThreeLevelsOfOneMapping) {
  Figure f;
  f.w().iteration_starts = {f.a, f.b};
  collect_derived_objects(f.w(), f.w().iteration_starts);
  const std::size_t before = f.w().object_list.size();
  CopyResult r{};
  auto* process = static_cast<Process_Obj*>(iterate(f.w(), {f.b, f.m}, 3, 0, &r));
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(r, CopyResult::done);
  EXPECT_EQ(f.w().object_list.size(), before + 1);  // the copies belong to the process
  EXPECT_EQ(process->name, AnsiString("迭代1"));
  EXPECT_EQ(process->pro_num, 3);
  const BASE_Transfer_LIST& copies = process->owned_objects;
  ASSERT_EQ(copies.size(), 6u);
  EXPECT_EQ(copies[0]->type_code, TYPE_SEGMENT);
  EXPECT_EQ(copies[0]->parents, (BASE_Transfer_LIST{f.b, f.m}));
  EXPECT_EQ(copies[1]->parents, (BASE_Transfer_LIST{copies[0]}));
  EXPECT_EQ(copies[2]->parents, (BASE_Transfer_LIST{f.m, copies[1]}));
  // Each level's midpoint halves the last segment: 3, 2.5, 2.75.
  const double x[] = {3, 2.5, 2.75};
  for (int level = 0; level < 3; ++level) {
    const Base_Transfer* mid = copies[std::size_t(2 * level + 1)];
    ASSERT_EQ(mid->values.size(), 2u);
    EXPECT_NEAR(mid->values[0], x[level], 1e-12) << level;
    EXPECT_TRUE(mid->visible);
    EXPECT_TRUE(mid->name.IsEmpty());
  }
  EXPECT_EQ(f.w().selected_list, (BASE_Transfer_LIST{process}));
  // Moving a start moves every level.
  f.p.drag(f.b, 4, 0);
  EXPECT_NEAR(copies[1]->values[0], 6, 1e-12);
}

TEST(Iteration, HidingAndBranching) {
  {
    // Last level only: the copies of the levels before are hidden.
    Figure f;
    f.w().iteration_starts = {f.a, f.b};
    collect_derived_objects(f.w(), f.w().iteration_starts);
    auto* process = static_cast<Process_Obj*>(iterate(f.w(), {f.b, f.m}, 2, 1));
    ASSERT_NE(process, nullptr);
    ASSERT_EQ(process->owned_objects.size(), 4u);
    EXPECT_FALSE(process->owned_objects[0]->visible || process->owned_objects[1]->visible);
    EXPECT_TRUE(process->owned_objects[2]->visible && process->owned_objects[3]->visible);
  }
  {
    // Two mappings, count 2: 2 + 4 groups of two copies; points hidden.
    Figure f;
    f.w().iteration_starts = {f.a, f.b};
    collect_derived_objects(f.w(), f.w().iteration_starts);
    auto* process = static_cast<Process_Obj*>(iterate(f.w(), {f.b, f.m, f.m, f.a}, 2, 0));
    ASSERT_NE(process, nullptr);
    ASSERT_EQ(process->owned_objects.size(), 12u);
    EXPECT_FALSE(process->owned_objects[1]->visible);
    EXPECT_TRUE(process->owned_objects[0]->visible);
  }
}

TEST(Iteration, TooManyCopiesAreRefusedWhole) {
  EXPECT_EQ(iteration_copy_count(2, 2, 4, 3), 2 * (2 + 4 + 8));
  EXPECT_GT(iteration_copy_count(2, 2, 4, 30), kMostIterationCopies);
  EXPECT_EQ(iteration_copy_count(2, 2, 2, 0), 2);  // a count below 1 makes one level
  Figure f;
  f.w().iteration_starts = {f.a, f.b};
  collect_derived_objects(f.w(), f.w().iteration_starts);
  const std::size_t before = f.w().object_list.size();
  CopyResult r{};
  EXPECT_EQ(iterate(f.w(), {f.b, f.m, f.m, f.a}, 30, 0, &r), nullptr);
  EXPECT_EQ(r, CopyResult::too_many);
  EXPECT_EQ(f.w().object_list.size(), before);
  EXPECT_TRUE(f.w().iteration_work_list.empty());
  EXPECT_EQ(f.w().name_counters.iteration_counter, 0);
}

TEST(Iteration, AnImageOutsideTheSourcesStopsTheLevel) {
  Figure f;
  f.w().iteration_starts = {f.a, f.b};
  collect_derived_objects(f.w(), f.w().iteration_starts);
  f.w().iteration_images = {f.b, f.c};  // C is no source
  f.w().iteration_work_list.clear();
  EXPECT_EQ(copy_construction(f.w(), 3, f.w().iteration_starts, f.w().iteration_images, 0), CopyResult::not_a_source);
  EXPECT_EQ(f.w().iteration_work_list.size(), 2u);  // the first level stays
  for (Base_Transfer* o : f.w().iteration_work_list) delete o;
}

}  // namespace
}  // namespace geomsim
