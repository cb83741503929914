/*
 * Pins down the string rules callers rely on: positions count bytes from 1, a search that finds
 * nothing gives 0, searches and case changes respect two-byte GBK characters, and bad numbers
 * raise.
 */
#include <gtest/gtest.h>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/sysutils.h"

TEST(AnsiString, OneBasedOperations) {
  AnsiString s("  abc=12  ");
  EXPECT_EQ(s.Trim(), "abc=12");
  AnsiString t = s.Trim();
  EXPECT_EQ(t.Pos("="), 4);
  EXPECT_EQ(t.SubString(1, t.Pos("=") - 1), "abc");
  EXPECT_EQ(t.SubString(5, 100), "12");
  // Positions 0 and 1 are asked for, but 0 lies before the text, so just the first character comes
  // back.
  EXPECT_EQ(t.SubString(0, 2), "a");
  EXPECT_EQ(t.SubString(9, 2), "");
  EXPECT_EQ(t[1], 'a');
  EXPECT_THROW(t[0], ERangeError);
  EXPECT_EQ(t.Pos("x"), 0);
}

TEST(AnsiString, UpperCaseLeavesGbkBytesAlone) {
  AnsiString s("提示abc");  // GBK bytes; trail bytes may lie in the ASCII range
  AnsiString u = s.UpperCase();
  EXPECT_EQ(u.SubString(1, 4), s.SubString(1, 4));
  EXPECT_EQ(u.SubString(5, 3), "ABC");
}

TEST(AnsiString, SearchesNeverStartInsideAGbkCharacter) {
  AnsiString s(
      "\x81\x41"
      "A\x81\x5c\\");  // pairs with trail bytes 'A' and '\\'
  // The bytes are 81 41, 41, 81 5C, 5C: positions 2 and 5 are trail bytes, so the real matches are
  // at 3 and 6.
  EXPECT_EQ(s.Pos("A"), 3);
  EXPECT_EQ(s.Pos("\\"), 6);
  EXPECT_EQ(s.LastDelimiter("\\"), 6);
  EXPECT_EQ(AnsiString("\x81\x5c").LastDelimiter("\\"), 0);
  // Two characters of two bytes and the colon fill positions 1 to 5.
  EXPECT_EQ(AnsiString("提示:是").Pos("是"), 6);
}

TEST(AnsiString, ConversionsRaiseOnBadText) {
  EXPECT_EQ(AnsiString(" 42 ").ToInt(), 42);
  EXPECT_THROW(AnsiString("4x").ToInt(), EConvertError);
  EXPECT_DOUBLE_EQ(AnsiString("2.5").ToDouble(), 2.5);
  EXPECT_THROW(AnsiString("abc").ToDouble(), EConvertError);
  EXPECT_EQ(AnsiString("x").ToIntDef(7), 7);
}

#include "platform/vcl/gbk.h"

TEST(Gbk, RoundTripsChineseText) {
  AnsiString gbk("提示");
  ASSERT_EQ(gbk.Length(), 4);  // two GBK characters of two bytes
  EXPECT_EQ(GbkToUtf8(gbk), "\xe6\x8f\x90\xe7\xa4\xba");
  EXPECT_EQ(Utf8ToGbk("\xe6\x8f\x90\xe7\xa4\xba"), gbk);
}
