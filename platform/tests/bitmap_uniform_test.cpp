// A bitmap sized afresh, or then filled whole with one colour, writes each
// row only when it is first asked for; whatever is done to it after, every
// pixel reads, draws, copies and saves as if it had been written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

namespace {

void fill_whole(TBitmap& b, TColor c) {
  b.Canvas->Brush->Color = c;
  b.Canvas->Brush->Style = bsSolid;
  b.Canvas->FillRect(TRect(0, 0, b.Width(), b.Height()));
}

struct Probe {
  int x, y;
  TColor expected;
};

TEST(BitmapUniform, EveryPixelReadsAsIfWrittenWhateverFollows) {
  struct Case {
    std::string what;
    std::function<void(TBitmap&)> steps;
    bool still_unwritten;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {"sized afresh", [](TBitmap&) {}, true, {{0, 0, clWhite}, {39, 29, clWhite}}},
      {"filled whole", [](TBitmap& b) { fill_whole(b, clNavy); }, true, {{0, 0, clNavy}, {39, 29, clNavy}}},
      {"filled whole, then a point drawn",
       [](TBitmap& b) {
         fill_whole(b, clNavy);
         b.Canvas->Pixels[5][6] = clRed;
       },
       false,
       {{5, 6, clRed}, {6, 6, clNavy}, {39, 29, clNavy}}},
      {"drawn on, then filled whole",
       [](TBitmap& b) {
         b.Canvas->Pixels[5][6] = clRed;
         fill_whole(b, clGreen);
       },
       false,
       {{5, 6, clGreen}, {0, 0, clGreen}}},
      {"filled whole inside a clip rectangle",
       [](TBitmap& b) {
         b.Canvas->SetClipRect(TRect(0, 0, 20, 30));
         fill_whole(b, clNavy);
         b.Canvas->ClearClipRect();
       },
       false,
       {{19, 10, clNavy}, {20, 10, clWhite}, {39, 29, clWhite}}},
      {"filled whole, then grown: the kept part keeps its colour, the new part is white",
       [](TBitmap& b) {
         fill_whole(b, clNavy);
         b.SetSize(50, 35);
       },
       false,
       {{39, 29, clNavy}, {40, 29, clWhite}, {10, 30, clWhite}, {49, 34, clWhite}}},
      {"sized afresh, then grown and shrunk",
       [](TBitmap& b) {
         b.SetSize(60, 40);
         b.SetSize(20, 10);
       },
       true,
       {{19, 9, clWhite}}},
      {"emptied, then sized again after a drawing",
       [](TBitmap& b) {
         b.Canvas->Pixels[1][1] = clRed;
         b.SetSize(0, 0);
         b.SetSize(40, 30);
       },
       true,
       {{1, 1, clWhite}}},
      {"a copy of a filled one",
       [](TBitmap& b) {
         TBitmap other(40, 30);
         fill_whole(other, clMaroon);
         b.Assign(&other);
       },
       true,
       {{0, 0, clMaroon}, {39, 29, clMaroon}}},
      {"copied onto by another filled one",
       [](TBitmap& b) {
         TBitmap other(10, 10);
         fill_whole(other, clMaroon);
         b.Canvas->Draw(3, 4, &other);
       },
       false,
       {{3, 4, clMaroon}, {12, 13, clMaroon}, {13, 13, clWhite}, {2, 4, clWhite}}},
  };
  for (const Case& c : cases) {
    TBitmap b(40, 30);
    c.steps(b);
    EXPECT_EQ(b.Uniform(), c.still_unwritten) << c.what;
    for (const Probe& p : c.probes)
      EXPECT_EQ(b.Canvas->Pixel(p.x, p.y), p.expected) << c.what << " at " << p.x << ", " << p.y;
    EXPECT_FALSE(b.Uniform()) << c.what << ": read, its rows are written";
  }
}

TEST(BitmapUniform, AFilledBitmapSavesCopiesAndKeysItsColour) {
  TBitmap b(7, 5);
  fill_whole(b, clTeal);
  ASSERT_TRUE(b.Uniform());
  // The bottom-left pixel is the automatic transparent colour.
  EXPECT_EQ(b.TransparentColor(), clTeal);

  TBitmap copy;
  copy.Assign(&b);
  ASSERT_TRUE(copy.Uniform());
  TBitmap reread;
  reread.LoadFromBytes(b.SaveToBytes());
  ASSERT_EQ(reread.Width(), 7);
  ASSERT_EQ(reread.Height(), 5);
  for (const TBitmap* p : {&b, &copy, &reread})
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) ASSERT_EQ(p->Canvas->Pixel(x, y), clTeal) << x << ", " << y;

  // Drawing on the copy leaves the original as it was.
  copy.Canvas->Pixels[2][2] = clRed;
  EXPECT_EQ(b.Canvas->Pixel(2, 2), clTeal);
  EXPECT_EQ(copy.Canvas->Pixel(2, 2), clRed);
}

TEST(BitmapUniform, DrawingWritesOnlyTheRowsItTouches) {
  TBitmap b(40, 30);
  fill_whole(b, clNavy);
  b.Canvas->Brush->Color = clRed;
  b.Canvas->FillRect(TRect(0, 10, 20, 13));
  std::uint32_t pixel = 0;
  EXPECT_TRUE(b.RowUnwritten(9, &pixel));
  EXPECT_EQ(pixel, ColorToPixel(clNavy));
  for (int y = 10; y < 13; ++y) EXPECT_FALSE(b.RowUnwritten(y)) << y;
  EXPECT_TRUE(b.RowUnwritten(13));
  // The drawn rows keep the colour beside the drawing.
  EXPECT_EQ(b.Canvas->Pixel(19, 12), clRed);
  EXPECT_EQ(b.Canvas->Pixel(20, 12), clNavy);
  // Read, a row is written; the others stay as they were.
  EXPECT_EQ(b.Canvas->Pixel(3, 20), clNavy);
  EXPECT_FALSE(b.RowUnwritten(20));
  EXPECT_TRUE(b.RowUnwritten(21));

  // Filled whole again, written and unwritten rows alike take the colour.
  TBitmap refilled;
  refilled.Assign(&b);
  fill_whole(refilled, clGreen);
  EXPECT_EQ(refilled.Canvas->Pixel(5, 11), clGreen);
  EXPECT_EQ(refilled.Canvas->Pixel(5, 25), clGreen);

  // Grown, saved and read back, copied: the same pixels as written out.
  b.SetSize(50, 35);
  TBitmap reread;
  reread.LoadFromBytes(b.SaveToBytes());
  TBitmap copy;
  copy.Assign(&b);
  for (const TBitmap* p : {&b, &reread, &copy}) {
    EXPECT_EQ(p->Canvas->Pixel(0, 11), clRed);
    EXPECT_EQ(p->Canvas->Pixel(39, 29), clNavy);
    EXPECT_EQ(p->Canvas->Pixel(45, 5), clWhite);
    EXPECT_EQ(p->Canvas->Pixel(10, 33), clWhite);
  }
}

}  // namespace
