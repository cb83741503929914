/*
 * Drives value list editors from code and checks their rows and the rules set on single rows. Rows
 * are reached by key or by number, and FindRow turns a key into the number that the clicking and
 * typing calls take. Each test builds its own editor, so no rows carry over.
 */
#include <gtest/gtest.h>

#include "platform/vcl/valuelist.h"

namespace {

TEST(ValueListEditor, InsertRowPrependsUnlessAppending) {
  TValueListEditor v(nullptr);
  EXPECT_EQ(v.ItemCount(), 0);
  v.InsertRow("b", "2", false);
  v.InsertRow("a", "1", false);
  v.InsertRow("z", "9", true);
  ASSERT_EQ(v.ItemCount(), 3);
  // Putting b and then a in front and z at the end gives a, b, z, numbered from 1. Cells takes the
  // column first.
  EXPECT_EQ(v.Keys(1), AnsiString("a"));
  EXPECT_EQ(v.Keys(3), AnsiString("z"));
  EXPECT_EQ(v.Cells(1, 2), AnsiString("2"));
  EXPECT_EQ(v.Values("z"), AnsiString("9"));
  EXPECT_EQ(v.Values("nope"), AnsiString());
  v.SetValues("a", "one");
  EXPECT_EQ(v.Cells(1, 1), AnsiString("one"));
  v.Clear();
  EXPECT_EQ(v.ItemCount(), 0);
  // The row count stays at 2 even with no items.
  EXPECT_EQ(v.GetRowCount(), 2);
}

TEST(ValueListEditor, ItemPropsGovernTypingAndTheEllipsisButton) {
  TValueListEditor v(nullptr);
  v.InsertRow("colour", "255", false);
  v.InsertRow("flag", "yes", false);
  v.InsertRow("x", "1", false);
  TItemProp* c = v.ItemProps("colour");
  ASSERT_NE(c, nullptr);
  c->EditStyle = esEllipsis;
  c->ReadOnly = true;
  TItemProp* f = v.ItemProps("flag");
  f->EditStyle = esPickList;
  f->PickList = {"yes", "no"};
  int clicks = 0;
  v.OnEditButtonClick = [&](TObject*) { ++clicks; };
  EXPECT_TRUE(v.ClickEditButton(v.FindRow("colour")));
  EXPECT_FALSE(v.ClickEditButton(v.FindRow("x")));
  EXPECT_EQ(clicks, 1);
  // The refused click on x did not move the selection.
  EXPECT_EQ(v.GetRow(), v.FindRow("colour"));
  EXPECT_FALSE(v.TypeValue(v.FindRow("colour"), "red"));
  EXPECT_FALSE(v.TypeValue(v.FindRow("flag"), "maybe"));
  EXPECT_TRUE(v.TypeValue(v.FindRow("flag"), "no"));
  EXPECT_TRUE(v.TypeValue(v.FindRow("x"), "42"));
  EXPECT_EQ(v.Values("x"), AnsiString("42"));
  EXPECT_EQ(v.ItemProps(99), nullptr);
}

}  // namespace
