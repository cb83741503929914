/*
 * Checks CompareBitmaps on small in-memory bitmaps: which pixels count as different, how many a
 * match may still have, and what a failure reports or writes to disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/testing/image_compare.h"
#include "platform/tests/canvas_test_util.h"

TEST(ImageCompare, ToleranceCountAndFirstDifference) {
  auto a = MakeBitmap(6, 4, RGB(100, 100, 100));
  auto b = MakeBitmap(6, 4, RGB(100, 100, 100));
  b->Canvas->Pixels[4][1] = RGB(103, 100, 98);
  b->Canvas->Pixels[2][3] = RGB(100, 120, 100);
  struct Case {
    int tolerance, allowed;
    bool match;
    int differing;
  };
  // Tolerance is inclusive and applies per channel: (4, 1) is off by 3 in red and 2 in blue, so
  // tolerance 3 absorbs it, leaving only (2, 3), off by 20. Allowed pixels change the verdict, not
  // the count.
  const Case cases[] = {{0, 0, false, 2}, {3, 0, false, 1}, {3, 1, true, 1}, {20, 0, true, 0}, {0, 2, true, 2}};
  for (const Case& c : cases) {
    const ImageCompareResult r = CompareBitmaps(*a, *b, {c.tolerance, c.allowed, ""});
    EXPECT_EQ(r.match, c.match) << c.tolerance << "/" << c.allowed;
    EXPECT_EQ(r.differing, c.differing) << c.tolerance << "/" << c.allowed;
  }
  const ImageCompareResult r = CompareBitmaps(*a, *b);
  // Row 1 is reached before row 3, so (4, 1) comes first despite its larger column.
  EXPECT_EQ(r.firstDiff, (TPoint{4, 1}));
  EXPECT_EQ(r.expected, RGB(100, 100, 100));
  EXPECT_EQ(r.actual, RGB(103, 100, 98));
  EXPECT_NE(r.message.find("(4, 1)"), std::string::npos) << r.message;
  // The alpha byte does not count.
  a->Row(0)[0] |= 0xFF000000u;
  EXPECT_TRUE(CompareBitmaps(*a, *a));
  // Were the top byte compared, pixel (0, 0) would make this 3.
  EXPECT_EQ(CompareBitmaps(*a, *b, {0, 2, ""}).differing, 2);
}

TEST(ImageCompare, SizeMismatchAndPicturesOfAFailure) {
  auto a = MakeBitmap(3, 3), b = MakeBitmap(3, 4);
  const ImageCompareResult s = CompareBitmaps(*a, *b);
  EXPECT_FALSE(s);
  EXPECT_NE(s.message.find("sizes differ"), std::string::npos);

  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "image_compare_test";
  // Must be set before the comparison, which writes its pictures there.
  setenv("TEST_TMPDIR", dir.string().c_str(), 1);
  auto c = MakeBitmap(3, 3, clRed);
  const ImageCompareResult r = CompareBitmaps(*a, *c, {0, 0, "dump_case"});
  unsetenv("TEST_TMPDIR");
  EXPECT_FALSE(r);
  EXPECT_TRUE(std::filesystem::exists(dir / "dump_case_expected.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "dump_case_actual.png"));
  EXPECT_GT(std::filesystem::file_size(dir / "dump_case_actual.png"), 0u);
}
