// An image whose picture covers it is all the window shows there, and the
// toolkit paints nothing beneath it; where its picture leaves some of it, or
// lets it be seen through, the window shows what lies beneath as always: the
// form's colour and a panel under the image.
#include <gtest/gtest.h>

#include <QThread>

#include "platform/testing/control_picture.h"
#include "platform/testing/input.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace {

constexpr std::uint32_t kForm = 0x0000FFu, kPanel = 0x00FF00u, kPicture = 0xFF0000u;

void settle() {
  for (int k = 0; k < 5; ++k) {
    seam::ProcessEvents();
    QThread::msleep(10);
  }
}

// The pixel the window shows at (x, y) of the form's client area.
std::uint32_t shown(TForm& form, int x, int y) {
  TBitmap pic;
  seam::ScreenPicture(&form, pic);
  if (x >= pic.Width() || y >= pic.Height()) return 0xFFFFFFFFu;
  return pic.Row(y)[x];
}

// A blue form of 300 x 200 with an image of 200 x 120 at its top left.
TImage* image_on_blue_form(TForm& form) {
  form.SetBounds(0, 0, 300, 200);
  form.Color = static_cast<TColor>(0xFF0000);  // blue, in the colour's byte order
  auto* image = new TImage(&form);
  image->Parent = &form;
  image->SetBounds(0, 0, 200, 120);
  return image;
}

struct Case {
  const char* what;
  int picture_w, picture_h;
  bool stretch, see_through;
  // What shows at the picture's middle, beside it inside the control, and
  // over the panel beneath the image.
  std::uint32_t middle, beside, over_panel;
};

TEST(ImageOpaque, WhatShowsBeneathAndBesideAPicture) {
  const Case cases[] = {
      {"covering the control", 200, 120, false, false, kPicture, kPicture, kPicture},
      {"smaller than the control", 100, 60, false, false, kPicture, kForm, kPanel},
      {"smaller, stretched over it", 100, 60, true, false, kPicture, kPicture, kPicture},
      {"covering, its colour see-through", 200, 120, false, true, kForm, kForm, kPanel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm form(nullptr);
    TImage* image = image_on_blue_form(form);
    auto* panel = new TPanel(&form);
    panel->Parent = &form;
    panel->BevelOuter = bvNone;
    panel->Color = static_cast<TColor>(0x00FF00);
    panel->SetBounds(150, 90, 40, 20);  // under the image's bottom right corner
    panel->SendToBack();
    image->Stretch = c.stretch;
    TBitmap* b = image->Picture->Bitmap;
    b->SetSize(c.picture_w, c.picture_h);
    b->Canvas->Brush->Color = static_cast<TColor>(0x0000FF);  // red
    b->Canvas->FillRect(TRect(0, 0, c.picture_w, c.picture_h));
    if (c.see_through) {
      b->SetTransparentColor(static_cast<TColor>(0x0000FF));
      b->SetTransparent(true);
    }
    form.Show();
    settle();
    EXPECT_EQ(shown(form, 40, 30), c.middle);
    EXPECT_EQ(shown(form, 140, 30), c.beside);
    EXPECT_EQ(shown(form, 170, 100), c.over_panel);
    EXPECT_EQ(shown(form, 250, 150), kForm) << "outside the image";
    form.Hide();
  }
}

TEST(ImageOpaque, APictureChangedShowsWhatItNowLeavesOrCovers) {
  TForm form(nullptr);
  TImage* image = image_on_blue_form(form);
  TBitmap* b = image->Picture->Bitmap;
  auto paint = [&](int w, int h) {
    b->SetSize(w, h);
    b->Canvas->Brush->Color = static_cast<TColor>(0x0000FF);
    b->Canvas->FillRect(TRect(0, 0, w, h));
  };
  paint(200, 120);
  form.Show();
  settle();
  ASSERT_EQ(shown(form, 140, 30), kPicture);

  // Shrunk: the form shows again beside it, not what the picture showed.
  paint(100, 60);
  settle();
  EXPECT_EQ(shown(form, 140, 30), kForm);
  EXPECT_EQ(shown(form, 40, 30), kPicture);

  // The control grown past its picture: the form shows in the new part.
  paint(200, 120);
  settle();
  image->SetBounds(0, 0, 260, 160);
  settle();
  EXPECT_EQ(shown(form, 230, 30), kForm);
  EXPECT_EQ(shown(form, 140, 30), kPicture);

  // Made see-through with no change of its pixels: the form shows through
  // from the next paint on.
  image->SetBounds(0, 0, 200, 120);
  settle();
  b->SetTransparentColor(static_cast<TColor>(0x0000FF));
  b->SetTransparent(true);
  image->Invalidate();
  settle();
  EXPECT_EQ(shown(form, 40, 30), kForm);
  form.Hide();
}

}  // namespace
