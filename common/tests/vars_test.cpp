/*
 * Exercises the variable and program tables: finding a name, resetting, copying, and how few
 * blocks of records they make. Lookups are held against a plain walk while random writes rename,
 * move and replace records. The storage tests read through const references, because indexing a
 * table that is not const hands out a writable record and so makes its block, which would spoil
 * the block counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/interp/vars.h"

using namespace common;

namespace {

// Fills records from 0 in the order given and counts empty names too. There must be no more names
// than the capacity.
allbl table_of(std::initializer_list<const char*> names, int capacity = 8) {
  allbl t(capacity);
  for (const char* n : names) t.items[static_cast<std::size_t>(t.count++)].name = n;
  return t;
}

TEST(FindBlIndex, Lookups) {
  // The second "v" is a duplicate, so the search gives 2, the first. The empty name at 4 marks a
  // free record and ends the search, which hides "late" at 5. A comma is read as a dot unless
  // keep_commas is set; letter case and a trailing space count.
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
  // "b" is still stored at 2, but a count of 2 admits only records 0 and 1.
  t.count = 2;
  EXPECT_EQ(find_bl_index(t, "a"), 1);
  EXPECT_EQ(find_bl_index(t, "b"), -1);
  t.count = 100;  // larger than the array: still no read past it
  EXPECT_EQ(find_bl_index(t, "b"), 2);
  EXPECT_EQ(find_bl_index(t, "zz"), -1);
}

// The search as a plain walk: the first record of the name or the first free
// record, within the count.
int plain_search(const allbl& t, const std::string& name) {
  // The count is held to 0 through the capacity, since the random steps below set it as high as
  // 319 for 300 records.
  const int n = std::max(0, std::min(t.count, t.capacity()));
  for (int i = 0; i < n; ++i) {
    const std::string& have = t.items[std::size_t(i)].name.str();
    // Tested before the comparison, so an empty name is never found.
    if (have.empty()) return -1;
    if (have == name) return i;
  }
  return -1;
}

// Searched often enough for the index to be built, after every kind of write
// the tables see: each answer is the plain walk's.
TEST(FindBlIndex, ManySearchesAnswerAsThePlainWalkThroughEveryWriteOfAName) {
  // A fixed seed makes a failing step number repeatable.
  std::mt19937 random(7);
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  const char* pool[] = {"t", "a", "b", "A.x", "A.y", "B.vx", "v1", "v2", "long_name_of_a_variable", "c"};
  // Ten base names, with a number from 0 to 49 added one time in four, give many duplicates among
  // 249 records, so the rule that the first one wins is tested throughout.
  auto some_name = [&] { return AnsiString(pool[pick(10)]) + (pick(4) == 0 ? AnsiString(pick(50)) : AnsiString()); };
  allbl t(300);
  reset_bl_tab(t);
  // The reset leaves "t" at 0 and a count of 1, so this fills records 1 to 249 and leaves 50 free.
  for (int i = 1; i < 250; ++i) t.items[std::size_t(t.count++)].name = some_name();
  // A second table with its own later writes, which steps 9 and 10 swap or copy in. An index built
  // for one table's names must not answer for the other's.
  allbl other = t;

  for (int step = 0; step < 400; ++step) {
    const std::size_t i = std::size_t(pick(t.capacity())), j = std::size_t(pick(t.capacity()));
    switch (pick(14)) {
      case 0: t.items[i].name = some_name(); break;
      case 1: t.items[i].name = AnsiString(); break;  // a free record in the middle
      case 2: t.items[i].name += "z"; break;
      case 3: std::swap(t.items[i], t.items[j]); break;
      case 4: t.items[i] = t.items[j]; break;
      case 5: t.items[i].name = std::move(t.items[j].name); break;
      // The end is exclusive, hence the + 1: for 3 and 7 the range is 3 to 8, records 3 to 6 take
      // their successors' contents and record 7 keeps its own.
      case 6: t.items.shift_down(std::min(i, j), std::max(i, j) + 1); break;
      case 7: t.count = pick(t.capacity() + 20); break;
      case 8: other.items[i].name = some_name(); break;
      case 9: std::swap(t, other); break;
      case 10: t = other; break;
      // The records are replaced by blank ones while the count stays, so every name must now be
      // missing.
      case 11: t.items = allbl(300).items; break;
      // Empty names stay empty, so free records still end the search. "t" becomes "t1", which is
      // why "t1" is among the names asked for.
      case 12: t.items.update_all([](bl_record& r) { r.name = r.name.IsEmpty() ? AnsiString() : r.name + "1"; }); break;
      default:
        // Refills the table one time in eight; otherwise this step writes nothing and the searches
        // repeat on an unchanged table.
        if (pick(8) == 0) {
          reset_bl_tab(t);
          for (int k = 1; k < 200; ++k) t.items[std::size_t(t.count++)].name = some_name();
        }
        break;
    }
    const allbl& read = t;
    std::vector<std::string> names = {"missing", "t1"};
    for (const bl_record& r : read.items) {
      names.push_back(r.name.str());
      // With a "z" added the name is usually missing, though step 2 can make it a real one.
      names.push_back(r.name.str() + "z");
    }
    // 602 names asked twice make 1204 searches after each write, so the answers are checked over a
    // long run of searches on the same records.
    for (int round = 0; round < 2; ++round)
      for (const std::string& name : names)
        ASSERT_EQ(find_bl_index(read, name), plain_search(read, name)) << "step " << step << ": " << name;
    EXPECT_EQ(find_bl_index(read, ""), -1);
    EXPECT_EQ(find_bl_index(read, "A,x"), plain_search(read, "A.x"));
    EXPECT_EQ(find_bl_index(read, "A,x", true), plain_search(read, "A,x"));
  }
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
  // Goes to the capacity, not the count: records 3 and 4 were never named, yet their values must
  // be "0" as well.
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
  // Set to 0 so that the 3 found after the reset must come from the reset.
  p.items[0].event_kind = 0;
  reset_cx_tab(p);
  EXPECT_EQ(p.count, 1);
  EXPECT_EQ(p.items[0].event_kind, 3);
  for (const cx_record& r : p.items) EXPECT_EQ(r.line_count, 0);
}

// The laboratories' capacities, and tables ending in a short block.
constexpr TableCapacity kCapacities[] = {{10001, 101}, {501, 101}, {301, 101}, {300, 110}, {17, 3}, {1, 1}};

// The value is "" in a fresh table and "0" after a reset; the other fields read the same in both.
// The index i serves only to name the failing record.
void expect_blank_variable(const bl_record& r, const char* value, int i) {
  EXPECT_EQ(r.ref, 0) << i;
  EXPECT_EQ(r.kind, 0) << i;
  EXPECT_EQ(r.value_kind, 0) << i;
  EXPECT_EQ(r.sub_kind, 0) << i;
  EXPECT_EQ(r.obj_kind, 0) << i;
  for (int32_t x : r.reserve) EXPECT_EQ(x, 0) << i;
  EXPECT_TRUE(r.obj_name.IsEmpty()) << i;
  EXPECT_TRUE(r.reserve_text[0].IsEmpty() && r.reserve_text[1].IsEmpty()) << i;
  EXPECT_TRUE(r.name.IsEmpty()) << i;
  EXPECT_TRUE(r.explain.IsEmpty()) << i;
  EXPECT_EQ(r.value, value) << i;
  EXPECT_EQ(r.init_value, value) << i;
}

// Looks at the number of lines but not at their texts, so a program with a written line can still
// pass.
void expect_blank_program(const cx_record& r, int i) {
  EXPECT_EQ(r.line_count, 0) << i;
  EXPECT_EQ(r.event_kind, 0) << i;
  EXPECT_EQ(r.reserve[0], 0) << i;
  EXPECT_EQ(r.reserve[1], 0) << i;
  EXPECT_TRUE(r.obj_name.IsEmpty()) << i;
  ASSERT_EQ(r.lines.size(), std::size_t(cx_max_lines)) << i;
}

// Compares field by field, so a difference in any text, kind or reserve entry counts.
bool same_variable(const bl_record& a, const bl_record& b) {
  return a.ref == b.ref && a.kind == b.kind && a.value_kind == b.value_kind && a.sub_kind == b.sub_kind &&
         a.obj_kind == b.obj_kind && std::equal(a.reserve, a.reserve + 5, b.reserve) && a.obj_name == b.obj_name &&
         a.reserve_text[0] == b.reserve_text[0] && a.reserve_text[1] == b.reserve_text[1] && a.name == b.name &&
         a.explain == b.explain && a.value == b.value && a.init_value == b.init_value;
}

// Lines are equal when they read alike, even if one side has made blocks the other has not.
bool same_program(const cx_record& a, const cx_record& b) {
  return a.line_count == b.line_count && a.event_kind == b.event_kind && a.reserve[0] == b.reserve[0] &&
         a.reserve[1] == b.reserve[1] && a.obj_name == b.obj_name && a.lines == b.lines;
}

TEST(Tables, FreshAndResetTablesReadAsBlankAtEveryIndexAndMakeNothing) {
  for (const TableCapacity& c : kCapacities) {
    SCOPED_TRACE(c.variables);
    allbl bl(c.variables);
    allcx cx(c.programs);
    const allbl& read_bl = bl;
    const allcx& read_cx = cx;
    for (int i = 0; i < c.variables; ++i) expect_blank_variable(read_bl.items[std::size_t(i)], "", i);
    for (int i = 0; i < c.programs; ++i) expect_blank_program(read_cx.items[std::size_t(i)], i);
    // A fresh table has no variable "t"; the reset puts it in.
    EXPECT_EQ(find_bl_index(bl, "t"), -1);
    // Still zero after reading every record of both tables.
    EXPECT_EQ(bl.items.made_blocks() + cx.items.made_blocks(), 0u);

    reset_bl_tab(bl);
    reset_cx_tab(cx);
    EXPECT_EQ(bl.count, 1);
    EXPECT_EQ(cx.count, 1);
    EXPECT_EQ(read_bl.items[0].name, "t");
    EXPECT_EQ(read_bl.items[0].explain, "Time");
    EXPECT_EQ(read_bl.items[0].value, "0");
    EXPECT_EQ(read_cx.items[0].event_kind, 3);
    // Starts at 1 because record 0 now holds "t"; with a capacity of 1 the loop does not run.
    for (int i = 1; i < c.variables; ++i) expect_blank_variable(read_bl.items[std::size_t(i)], "0", i);
    for (int i = 1; i < c.programs; ++i) expect_blank_program(read_cx.items[std::size_t(i)], i);
    for (int k = 0; k < cx_max_lines; ++k) EXPECT_TRUE(read_cx.items[0].lines[std::size_t(k)].IsEmpty()) << k;
    EXPECT_EQ(find_bl_index(bl, "t"), 0);
    EXPECT_EQ(find_bl_index(bl, "x"), -1);
    // Record 0's block, and nothing of the programs' lines.
    EXPECT_EQ(bl.items.made_blocks(), 1u);
    EXPECT_EQ(cx.items.made_blocks(), 1u);
    EXPECT_EQ(read_cx.items[0].lines.made_blocks(), 0u);
  }
}

TEST(Tables, WritingTheLastRecordLeavesTheOthersBlank) {
  for (const TableCapacity& c : kCapacities) {
    SCOPED_TRACE(c.variables);
    allbl bl(c.variables);
    allcx cx(c.programs);
    reset_bl_tab(bl);
    reset_cx_tab(cx);
    const int last = c.variables - 1;
    bl.items[std::size_t(last)].name = "z";
    bl.items[std::size_t(last)].kind = 4;
    // Writes the far end of the last program, so just one block of its lines should come into
    // being.
    cx.items[std::size_t(c.programs - 1)].lines[cx_max_lines - 1] = "x=1";
    const allbl& read_bl = bl;
    const allcx& read_cx = cx;
    for (int i = 1; i < last; ++i) expect_blank_variable(read_bl.items[std::size_t(i)], "0", i);
    // In a table of one record the last is record 0 itself, where "z" has replaced "t", so these
    // checks do not apply.
    if (last > 0) {
      EXPECT_EQ(read_bl.items[std::size_t(last)].name, "z");
      EXPECT_EQ(read_bl.items[std::size_t(last)].kind, 4);
      EXPECT_EQ(read_bl.items[std::size_t(last)].value, "0");
      EXPECT_EQ(read_bl.items[0].name, "t");
    }
    const cx_record& p = read_cx.items[std::size_t(c.programs - 1)];
    for (int k = 0; k + 1 < cx_max_lines; ++k) EXPECT_TRUE(p.lines[std::size_t(k)].IsEmpty()) << k;
    EXPECT_EQ(p.lines[cx_max_lines - 1], "x=1");
    EXPECT_EQ(p.lines.made_blocks(), 1u);
    for (int i = 1; i + 1 < c.programs; ++i) expect_blank_program(read_cx.items[std::size_t(i)], i);
    // A lone program is record 0, whose event kind is 3 after the reset, so it would not read as
    // blank.
    if (c.programs > 1) expect_blank_program(p, c.programs - 1);
    // The search stops at the first free record.
    if (last > 0) { EXPECT_EQ(find_bl_index(bl, "z"), -1); }
    // Record 0's block and the last record's, which are the same block in a small enough table.
    EXPECT_LE(bl.items.made_blocks(), 2u);
  }
}

TEST(Tables, ACopyEqualsTheOriginalAndHoldsOnlyWhatWasMade) {
  allbl bl(10001);
  allcx cx(101);
  reset_bl_tab(bl);
  reset_cx_tab(cx);
  // The count is 1 after the reset, so "v1" lands at 1 and "v39" at 39, each with three times its
  // number as value.
  for (int i = 1; i < 40; ++i) {
    bl_record& r = bl.items[std::size_t(bl.count++)];
    r.name = AnsiString("v") + AnsiString(i);
    r.value = r.init_value = AnsiString(i * 3);
    r.obj_name = "A";
  }
  cx.items[0].lines[0] = "v1=v1+1";
  cx.items[0].line_count = 1;
  // Record 2 lies beyond the count of 1, yet the copy must carry it.
  cx.items[2].lines[70] = "far";

  const allbl bl_copy = bl;
  const allcx cx_copy = cx;
  EXPECT_EQ(bl_copy.count, bl.count);
  EXPECT_EQ(bl_copy.items.made_blocks(), bl.items.made_blocks());
  EXPECT_EQ(cx_copy.items.made_blocks(), 1u);
  EXPECT_EQ(cx_copy.items[0].lines.made_blocks(), 1u);
  EXPECT_EQ(cx_copy.items[2].lines.made_blocks(), 1u);
  // The whole capacity is compared. The originals are read through as_const, since plain indexing
  // would make their blocks.
  for (int i = 0; i < bl.capacity(); ++i)
    ASSERT_TRUE(same_variable(bl_copy.items[std::size_t(i)], std::as_const(bl).items[std::size_t(i)])) << i;
  for (int i = 0; i < cx.capacity(); ++i)
    ASSERT_TRUE(same_program(cx_copy.items[std::size_t(i)], std::as_const(cx).items[std::size_t(i)])) << i;

  // An undo step's snapshot put back: the tables read as the snapshot, and
  // a record kept by reference is still the table's.
  bl_record& kept = bl.items[5];
  // Changes one record the snapshot holds and one it has blank; the assignment has to undo both.
  bl.items[5].value = "changed";
  bl.items[900].name = "late";
  bl = bl_copy;
  // Holds because both tables have the same size, so the assignment writes into the records
  // already there.
  EXPECT_EQ(&kept, &bl.items[5]);
  // Record 5 holds "v5", and 5 * 3 is 15.
  EXPECT_EQ(kept.value, "15");
  EXPECT_TRUE(std::as_const(bl).items[900].name.IsEmpty());
  EXPECT_EQ(find_bl_index(bl, "v39"), 39);
}

}  // namespace
