// Cursors made from the program's own pictures keep their pixels, their
// see-through colour and their hot spot.
#include <gtest/gtest.h>

#include "platform/vcl/cursor_picture.h"
#include "platform/vcl/forms.h"

TEST(CursorPicture, KeepsPixelsSeeThroughAndHotSpot) {
  TBitmap pic(8, 6);
  pic.Canvas->Brush->Color = RGB(0, 0, 2);
  pic.Canvas->FillRect(Rect(0, 0, 8, 6));
  pic.Canvas->Brush->Color = clRed;
  pic.Canvas->FillRect(Rect(2, 1, 5, 4));
  pic.SetTransparentColor(RGB(0, 0, 2));
  pic.SetTransparent(true);

  HCURSOR c = CreateCursorFromBitmap(pic, 3, 2);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(CursorHotSpot(c), Point(3, 2));
  TBitmap back;
  ASSERT_TRUE(CursorPixels(c, back, clWhite));
  ASSERT_EQ(back.Width(), 8);
  ASSERT_EQ(back.Height(), 6);
  EXPECT_EQ(back.Canvas->Pixel(3, 2), clRed);
  EXPECT_EQ(back.Canvas->Pixel(0, 0), clWhite);  // the transparent colour is see-through
  EXPECT_EQ(back.Canvas->Pixel(7, 5), clWhite);

  // Opaque without Transparent: the key colour stays a colour.
  pic.SetTransparent(false);
  HCURSOR opaque = CreateCursorFromBitmap(pic, 0, 0);
  ASSERT_TRUE(CursorPixels(opaque, back, clWhite));
  EXPECT_EQ(back.Canvas->Pixel(0, 0), RGB(0, 0, 2));

  Screen->Cursors[1500] = c;
  EXPECT_EQ(Screen->Cursors.Get(1500), c);
}

TEST(CursorPicture, EmptyPictureAndStandardShapeHaveNoPicture) {
  TBitmap empty;
  EXPECT_EQ(CreateCursorFromBitmap(empty, 0, 0), nullptr);
  TBitmap out(2, 2);
  EXPECT_FALSE(CursorPixels(nullptr, out, clWhite));
  EXPECT_FALSE(CursorPixels(StandardCursor(crCross), out, clWhite));
  EXPECT_EQ(out.Width(), 2);
}
