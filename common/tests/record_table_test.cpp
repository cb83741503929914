#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/interp/record_table.h"
#include "platform/vcl/ansistring.h"

using namespace common;

namespace {

// Blocks of 4 records: the cases below cross block edges and end in a short
// block (10 records: 4 + 4 + 2).
using table = record_table<AnsiString, 4>;

void expect_reads(const table& t, const std::vector<AnsiString>& want, const char* where) {
  ASSERT_EQ(t.size(), want.size()) << where;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(t[i], want[i]) << where << " at " << i;
  std::size_t i = 0;
  for (const AnsiString& s : t) EXPECT_EQ(s, want[i++]) << where << " iterating";
  EXPECT_EQ(i, want.size()) << where;
}

// Every operation, done to the table and to a vector of the same records,
// leaves the two reading alike at every index.
TEST(RecordTable, ReadsAsAVectorThroughEveryOperation) {
  table t(10, "-");
  std::vector<AnsiString> v(10, "-");
  expect_reads(t, v, "fresh");
  EXPECT_EQ(t.made_blocks(), 0u);

  struct Step {
    const char* what;
    void (*on_table)(table&);
    void (*on_vector)(std::vector<AnsiString>&);
  } steps[] = {
      {"write the last", [](table& x) { x[9] = "last"; }, [](std::vector<AnsiString>& x) { x[9] = "last"; }},
      {"write the first", [](table& x) { x[0] = "first"; }, [](std::vector<AnsiString>& x) { x[0] = "first"; }},
      {"update all", [](table& x) { x.update_all([](AnsiString& s) { s += "+"; }); },
       [](std::vector<AnsiString>& x) {
         for (AnsiString& s : x) s += "+";
       }},
      {"write in the middle", [](table& x) { x[5] = "five"; }, [](std::vector<AnsiString>& x) { x[5] = "five"; }},
      {"shift from 1 to the end", [](table& x) { x.shift_down(1, x.size()); },
       [](std::vector<AnsiString>& x) {
         for (std::size_t k = 1; k + 1 < x.size(); ++k) x[k] = x[k + 1];
       }},
      {"shift from 0 up to 6", [](table& x) { x.shift_down(0, 6); },
       [](std::vector<AnsiString>& x) {
         for (std::size_t k = 0; k + 1 < 6; ++k) x[k] = x[k + 1];
       }},
      {"fill", [](table& x) { x.fill("f"); }, [](std::vector<AnsiString>& x) { x.assign(x.size(), "f"); }},
      {"write after the fill", [](table& x) { x[6] = "six"; }, [](std::vector<AnsiString>& x) { x[6] = "six"; }},
  };
  for (const Step& s : steps) {
    s.on_table(t);
    s.on_vector(v);
    expect_reads(t, v, s.what);
  }
}

TEST(RecordTable, WritingMakesOnlyItsBlockAndReadingMakesNone) {
  table t(10, "blank");
  const table& read = t;
  for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(read[i], "blank");
  for (const AnsiString& s : read) EXPECT_EQ(s, "blank");
  EXPECT_EQ(t, table(10, "blank"));
  t.update_all([](AnsiString& s) { s = "reset"; });
  t.shift_down(0, t.size());
  EXPECT_EQ(t.made_blocks(), 0u);

  t[9] = "x";  // the short last block
  EXPECT_EQ(t.made_blocks(), 1u);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(read[i], "reset") << i;
  EXPECT_EQ(read[9], "x");
  t[8] = "y";  // the same block
  EXPECT_EQ(t.made_blocks(), 1u);
  t.shift_down(0, 8);  // blocks 0 and 1 never made: they stay so
  EXPECT_EQ(t.made_blocks(), 1u);
  t.shift_down(7, 10);  // record 7 takes record 8's text
  EXPECT_EQ(t.made_blocks(), 2u);
  EXPECT_EQ(read[7], "y");
  EXPECT_EQ(read[8], "x");
  EXPECT_EQ(read[9], "x");
}

TEST(RecordTable, CopiesAndComparisons) {
  table a(10, "b");
  a[2] = "two";
  a.update_all([](AnsiString& s) { s += "."; });

  const table copy(a);
  EXPECT_EQ(copy, a);
  EXPECT_EQ(copy.made_blocks(), 1u);  // only what the original made
  EXPECT_EQ(copy[2], "two.");
  EXPECT_EQ(copy[9], "b.");

  // Equal reads are equal, however the blocks lie.
  table b(10, "b.");
  EXPECT_NE(b, a);
  b[2] = "two.";
  b[9] = "b.";
  EXPECT_EQ(b, a);
  b[9] = "nine";
  EXPECT_NE(b, a);
  EXPECT_NE(table(9, "b."), table(10, "b."));

  // Assigned a table of its size, a table keeps its records where they are.
  const AnsiString* nine = &b[9];
  const AnsiString* two = &b[2];
  b = a;
  EXPECT_EQ(b, a);
  EXPECT_EQ(&b[9], nine);
  EXPECT_EQ(&b[2], two);
  EXPECT_EQ(*nine, "b.");

  // Of another size, it is made anew.
  b = table(3, "z");
  EXPECT_EQ(b, table(3, "z"));
  EXPECT_EQ(b.made_blocks(), 0u);

  table moved(std::move(a));
  EXPECT_EQ(moved, copy);
}

TEST(RecordTable, RecordsStayWhereTheyAre) {
  table t(10, "");
  AnsiString* first = &t[0];
  AnsiString* last = &t[9];
  *first = "a";
  for (std::size_t i = 0; i < t.size(); ++i) t[i] += "x";
  t.fill("f");
  t.update_all([](AnsiString& s) { s += "!"; });
  t.shift_down(0, t.size());
  EXPECT_EQ(&t[0], first);
  EXPECT_EQ(&t[9], last);
  EXPECT_EQ(*first, "f!");
}

}  // namespace
