#include <gtest/gtest.h>

#include "common/interp/vars.h"

using namespace common;

namespace {

allbl table_of(std::initializer_list<const char*> names, int capacity = 8) {
  allbl t(capacity);
  for (const char* n : names) t.items[static_cast<std::size_t>(t.count++)].name = n;
  return t;
}

TEST(FindBlIndex, Lookups) {
  const allbl t = table_of({"t", "A.x", "v", "v", "", "late"});
  struct Case {
    const char* name;
    bool keep_commas;
    int want;
  } cases[] = {
      {"t", false, 0},     {"A.x", false, 1}, {"A,x", false, 1},  {"A,x", true, -1},   {"v", false, 2},
      {"late", false, -1}, {"", false, -1},   {"a.x", false, -1}, {"A.x ", false, -1}, {"missing", false, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(find_bl_index(t, c.name, c.keep_commas), c.want) << c.name;
}

TEST(FindBlIndex, CountBoundsTheSearch) {
  allbl t = table_of({"t", "a", "b"});
  t.count = 2;
  EXPECT_EQ(find_bl_index(t, "a"), 1);
  EXPECT_EQ(find_bl_index(t, "b"), -1);
  t.count = 100;  // larger than the array: still no read past it
  EXPECT_EQ(find_bl_index(t, "b"), 2);
  EXPECT_EQ(find_bl_index(t, "zz"), -1);
}

TEST(ResetTables, VariablesAndPrograms) {
  allbl t = table_of({"t", "a", "b"}, 5);
  t.items[2].value = "3";
  t.items[2].init_value = "4";
  t.items[2].kind = 3;
  t.items[2].obj_name = "A";
  reset_bl_tab(t);
  EXPECT_EQ(t.count, 1);
  EXPECT_EQ(t.items[0].name, "t");
  EXPECT_EQ(t.items[0].explain, "Time");
  for (int i = 0; i < t.capacity(); ++i) {
    EXPECT_EQ(t.items[i].value, "0");
    EXPECT_EQ(t.items[i].init_value, "0");
    if (i > 0) { EXPECT_TRUE(t.items[i].name.IsEmpty()); }
  }
  EXPECT_EQ(t.items[2].kind, 3);  // integers and other texts are kept
  EXPECT_EQ(t.items[2].obj_name, "A");
  EXPECT_EQ(find_bl_index(t, "a"), -1);

  allcx p(4);
  p.count = 3;
  p.items[0].line_count = 7;
  p.items[2].line_count = 2;
  p.items[0].event_kind = 0;
  reset_cx_tab(p);
  EXPECT_EQ(p.count, 1);
  EXPECT_EQ(p.items[0].event_kind, 3);
  for (const cx_record& r : p.items) EXPECT_EQ(r.line_count, 0);
}

}  // namespace
