// An image puts on the screen only the part of its picture it is asked to,
// converting only those pixels; with its changes held, drawing alone shows
// nothing until the program repaints; without, drawing shows at once.
#include <gtest/gtest.h>

#include <QThread>

#include "platform/testing/control_picture.h"
#include "platform/testing/input.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/forms.h"

namespace {

std::uint32_t shown_at(TImage* image, int x, int y) {
  TBitmap pic;
  seam::ScreenPicture(image, pic);
  if (x >= pic.Width() || y >= pic.Height()) return 0xFFFFFFFFu;
  return pic.Row(y)[x];
}

void fill(TImage* image, const TRect& r, TColor c) {
  image->Canvas->Brush->Color = c;
  image->Canvas->FillRect(r);
}

TEST(ImageRepaintPart, OnlyTheAskedPartReachesTheScreenWhileChangesAreHeld) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto* image = new TImage(&form);
  image->Parent = &form;
  image->SetBounds(0, 0, 200, 120);
  fill(image, TRect(0, 0, 200, 120), clRed);
  form.Show();
  // The window's first paints, however the toolkit spreads them.
  for (int k = 0; k < 5; ++k) {
    seam::ProcessEvents();
    QThread::msleep(10);
  }
  image->Repaint();
  ASSERT_EQ(shown_at(image, 100, 60), 0xFF0000u);

  image->SetHoldChanges(true);
  fill(image, TRect(10, 10, 30, 30), clBlue);
  fill(image, TRect(150, 80, 170, 100), clLime);
  seam::ProcessEvents();
  EXPECT_EQ(shown_at(image, 20, 20), 0xFF0000u) << "held: drawing alone shows nothing";
  image->RepaintRect(TRect(10, 10, 30, 30));
  EXPECT_EQ(shown_at(image, 20, 20), 0x0000FFu);
  EXPECT_EQ(shown_at(image, 10, 10), 0x0000FFu);
  EXPECT_EQ(shown_at(image, 29, 29), 0x0000FFu);
  EXPECT_EQ(shown_at(image, 30, 30), 0xFF0000u) << "the rectangle's right and bottom edges are outside it";
  EXPECT_EQ(shown_at(image, 160, 90), 0xFF0000u) << "outside the asked part the screen keeps what it showed";
  // A part reaching past the picture is clipped to it.
  image->RepaintRect(TRect(140, 70, 400, 400));
  EXPECT_EQ(shown_at(image, 160, 90), 0x00FF00u);

  // Let go, drawing shows by itself again.
  image->SetHoldChanges(false);
  fill(image, TRect(50, 50, 60, 60), clBlack);
  seam::ProcessEvents();
  EXPECT_EQ(shown_at(image, 55, 55), 0x000000u);
  EXPECT_EQ(shown_at(image, 20, 20), 0x0000FFu);
}

}  // namespace
