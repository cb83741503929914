/*
 * Checks that a clip set through a region handle or directly on the canvas confines lines, fills
 * and blits, and that selecting a null region opens the whole bitmap again.
 */
#include <gtest/gtest.h>

#include "platform/tests/canvas_test_util.h"
#include "platform/win/region.h"

namespace {

TEST(CanvasClip, SelectedRegionBoundsEveryDrawingCall) {
  auto b = MakeBitmap(40, 40);
  HRGN r = CreateRectRgn(10, 10, 30, 30);
  EXPECT_EQ(SelectClipRgn(b->Canvas, r), SIMPLEREGION);
  // Deleted before any drawing: the clip must not depend on the handle staying alive.
  DeleteObject(r);
  EXPECT_EQ(b->Canvas->ClipRect(), Rect(10, 10, 30, 30));
  TCanvas* c = b->Canvas;
  c->Pen->Color = clBlack;
  c->Pen->Width = 3;
  c->MoveTo(0, 20);
  c->LineTo(40, 20);
  c->Pen->Width = 1;
  c->MoveTo(20, 0);
  c->LineTo(20, 40);
  c->Brush->Color = clRed;
  // Only the corner from 10 to 12 lies inside the clip, so (11, 11) turns red.
  c->FillRect(Rect(0, 0, 12, 12));
  EXPECT_EQ(InkBounds(*b), Rect(10, 10, 30, 30));
  EXPECT_EQ(At(*b, 11, 11), clRed);
  EXPECT_EQ(At(*b, 20, 20), clBlack);
  EXPECT_EQ(SelectClipRgn(b->Canvas, nullptr), SIMPLEREGION);
  EXPECT_EQ(b->Canvas->ClipRect(), Rect(0, 0, 40, 40));
  c->FillRect(Rect(0, 0, 5, 5));
  EXPECT_EQ(At(*b, 1, 1), clRed);
}

TEST(CanvasClip, BlitsAndPicturesStayInsideToo) {
  auto b = MakeBitmap(40, 40);
  auto src = MakeBitmap(40, 40, clBlue);
  b->Canvas->SetClipRect(Rect(5, 5, 15, 15));
  b->Canvas->Draw(0, 0, src.get());
  EXPECT_EQ(InkBounds(*b), Rect(5, 5, 15, 15));
  EXPECT_EQ(SelectClipRgn(nullptr, nullptr), 0);
}

}  // namespace
