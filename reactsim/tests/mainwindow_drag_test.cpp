// The bench while the mouse is held: what is dragged is drawn where it is,
// everything else stays drawn (a drag, a band, a pan of the whole bench).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/responders.h"
#include "platform/vcl/clipboard.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

class MainWindowDrag : public MainWindowTest {
protected:
  void place(const char* part, int x, int y) {
    seam::MouseClick(part_button(part), 5, 5);
    click(x, y);
  }
  // Pixels not of the bench colour in the 64 x 100 box centred on (x, y).
  int drawn_at(int x, int y) const {
    TBitmap* b = f->Image1->Picture->Bitmap;
    int n = 0;
    for (int j = y - 50; j < y + 50; ++j)
      for (int i = x - 32; i < x + 32; ++i)
        if (b->Canvas->Pixel(i, j) != clWhite) ++n;
    return n;
  }
  // Pixels of the band's red on the bench picture.
  int band_pixels() const {
    TBitmap* b = f->Image1->Picture->Bitmap;
    int n = 0;
    for (int j = 0; j < b->Height(); ++j)
      for (int i = 0; i < b->Width(); ++i)
        if (b->Canvas->Pixel(i, j) == static_cast<TColor>(200)) ++n;
    return n;
  }
};

TEST_F(MainWindowDrag, ABandStaysFramedAfterItsReleaseAndItsMenuTakesItsInside) {
  place("圆底烧瓶 100ml", 300, 300);
  click(800, 600);
  ASSERT_EQ(band_pixels(), 0);
  // A band pulled over the flask stays on the bench once let go.
  press(200, 200);
  move(300, 300);
  move(400, 420);
  release(400, 420);
  const int framed = band_pixels();
  EXPECT_GT(framed, 200);
  // A right click inside it, off the flask, offers its picture menu; the
  // band stays, and the picture taken is its inside without the frame.
  const int shown = f->PopupMenu2->PopupCount(), objects = f->PopupMenu1->PopupCount();
  click(220, 400, mbRight);
  EXPECT_EQ(f->PopupMenu2->PopupCount(), shown + 1);
  EXPECT_EQ(f->PopupMenu1->PopupCount(), objects);
  EXPECT_EQ(band_pixels(), framed);
  Clipboard()->Clear();
  seam::ChooseMenuItem(f->menu_named("N37"));
  TBitmap taken;
  ASSERT_TRUE(Clipboard()->GetBitmap(&taken));
  EXPECT_EQ(taken.Width(), 198);
  EXPECT_EQ(taken.Height(), 218);
  // The next press takes the band away.
  click(800, 600);
  EXPECT_EQ(band_pixels(), 0);
  // A pan of the whole bench leaves no band behind.
  seam::MouseClick(f->SpeedButton57, 5, 5);
  press(700, 600);
  move(650, 620);
  move(600, 640);
  release(600, 640);
  EXPECT_EQ(band_pixels(), 0);
}

// The band's inside saved from its menu's 保存为图片 as the name asks, and
// copied by 复制图片到剪贴版 of the 编辑 menu.
TEST_F(MainWindowDrag, TheBandsPictureIsSavedFromItsMenuAndCopiedFromTheEditMenu) {
  place("圆底烧瓶 100ml", 300, 300);
  press(200, 200);
  move(300, 300);
  move(400, 420);
  release(400, 420);
  const std::filesystem::path dir = own_temp_path("reactsim_band_picture");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "band.bmp").string();
  seam::DialogResponder dialogs;
  seam::MessageBoxResponder boxes;
  dialogs.FileName(path.c_str());
  click(220, 400, mbRight);
  seam::ChooseMenuItem(f->menu_named("N38"));
  ASSERT_TRUE(std::filesystem::exists(path));
  TBitmap saved;
  saved.LoadFromFile(path.c_str());
  EXPECT_EQ(saved.Width(), 198);
  EXPECT_EQ(saved.Height(), 218);
  EXPECT_EQ(boxes.Count(), 0);
  Clipboard()->Clear();
  seam::ChooseMenuItem(f->menu_named("N36"));
  TBitmap copied;
  ASSERT_TRUE(Clipboard()->GetBitmap(&copied));
  EXPECT_EQ(copied.Width(), 198);
  EXPECT_EQ(copied.Height(), 218);
  std::filesystem::remove_all(dir);
}

TEST_F(MainWindowDrag, WhatIsDraggedIsDrawnWhereItIsAndTheRestStays) {
  place("圆底烧瓶 100ml", 300, 300);
  place("圆底烧瓶 100ml", 600, 300);
  ASSERT_EQ(w->rq_count, 2);
  click(800, 600);  // nothing selected
  const int a = drawn_at(300, 300), b = drawn_at(600, 300);
  ASSERT_GT(a, 200);
  ASSERT_GT(b, 200);
  // The first flask dragged 100 px to the right, looked at on the way.
  press(300, 300);
  EXPECT_EQ(w->sel_index, 0);
  EXPECT_NEAR(drawn_at(300, 300), a, a / 5) << "pressed";
  EXPECT_NEAR(drawn_at(600, 300), b, b / 5) << "pressed";
  for (int dx : {50, 100}) {
    move(300 + dx, 300);
    const int x = w->rq[0].x;
    EXPECT_NEAR(drawn_at(x, w->rq[0].y), a, a / 5) << dx;
    EXPECT_NEAR(drawn_at(600, 300), b, b / 5) << dx;
  }
  EXPECT_LT(drawn_at(300, 300), a / 10) << "not left behind where it was";
  release(400, 300);
  EXPECT_NEAR(drawn_at(w->rq[0].x, w->rq[0].y), a, a / 5);

  // A band over empty bench: both stay drawn while it is pulled.
  press(100, 500);
  move(200, 650);
  EXPECT_NEAR(drawn_at(w->rq[0].x, w->rq[0].y), a, a / 5) << "band";
  EXPECT_NEAR(drawn_at(600, 300), b, b / 5) << "band";
  release(200, 650);

  // The whole bench panned with 移动: both drawn where they are now.
  seam::MouseClick(f->SpeedButton57, 5, 5);
  ASSERT_EQ(f->editing.screen_move_mode, 1);
  press(700, 600);
  move(650, 620);
  move(640, 630);
  EXPECT_NEAR(drawn_at(w->rq[0].x, w->rq[0].y), a, a / 5) << "pan";
  EXPECT_NEAR(drawn_at(w->rq[1].x, w->rq[1].y), b, b / 5) << "pan";
  EXPECT_EQ(w->rq[1].x, 600 - 60);
  release(640, 630);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowDrag, ABandTakesATubeByItsLegsNotByTheEmptyCornerOfItsL) {
  // An L-shaped tube (vertical leg first) drawn from the parts box's strip
  // of tube shapes from (200, 200) down to (200, 400), then across to
  // (400, 400).
  pick_part(1001, 1);
  click(200, 200);
  click(400, 400);
  ASSERT_EQ(w->dg_count, 1);
  const DAOGUAN& d = w->dg[0];
  ASSERT_EQ(d.shape, 1);
  ASSERT_EQ(std::vector<int>({d.x1, d.y1, d.x2, d.y2}), std::vector<int>({200, 200, 400, 400}));
  struct Case {
    const char* what;
    int x0, y0, x1, y1;
    bool taken;
  } cases[] = {
      {"the empty corner of the L", 300, 220, 380, 300, false},
      {"across the vertical leg", 180, 280, 220, 320, true},
      {"across the horizontal leg", 280, 380, 320, 420, true},
      {"around its first end", 190, 190, 210, 210, true},
  };
  for (const Case& c : cases) {
    press(c.x0, c.y0);
    move(c.x1, c.y1);
    EXPECT_EQ(d.multi_selected == 1, c.taken) << c.what;
    release(c.x1, c.y1);
  }
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowDrag, ATubeJoinedToABandedTubeKeepsItsJointWhenTheBandIsDragged) {
  // Two straight tubes laid end to end from the parts box's strip of tube
  // shapes: (200, 200)-(300, 200) and (300, 200)-(400, 200).
  auto* forms = dynamic_cast<DialogForms*>(w->ports.forms);
  ASSERT_TRUE(forms);
  const auto& families = size_families();
  std::size_t family = 0;
  while (family < families.size() && std::string(families[family]->hint) != AnsiString("导管").str()) ++family;
  for (int x : {200, 300}) {
    seam::MouseClick(part_button("导管"), 5, 5);
    ASSERT_TRUE(forms->size_strip());
    ASSERT_LT(family, forms->size_strip()->buttons.size());
    seam::MouseClick(forms->size_strip()->buttons[family].at(0), 5, 5);
    ASSERT_EQ(w->palette_type, 1001);
    click(x, 200);
    click(x + 100, 200);
  }
  ASSERT_EQ(w->dg_count, 2);
  const DAOGUAN &a = w->dg[0], &b = w->dg[1];
  ASSERT_EQ(b.end1_name, a.name) << "the second tube starts where the first ends";
  // A band around the first tube's left half takes it alone.
  press(180, 180);
  move(260, 220);
  release(260, 220);
  ASSERT_EQ(a.multi_selected, 1);
  ASSERT_EQ(b.multi_selected, 0);
  // The first tube dragged 50 px down by its middle: the second one's joined
  // end goes along.
  press(240, 200);
  ASSERT_EQ(w->sel_type, 1001);
  ASSERT_EQ(w->sel_index, 0);
  move(240, 225);
  move(240, 250);
  EXPECT_EQ(a.y1, 250);
  EXPECT_EQ(a.y2, 250);
  EXPECT_EQ(b.x1, a.x2);
  EXPECT_EQ(b.y1, a.y2);
  release(240, 250);
  EXPECT_EQ(b.x1, a.x2);
  EXPECT_EQ(b.y1, a.y2);
  EXPECT_EQ(b.end1_name, a.name);
}

}  // namespace
}  // namespace reactsim::test
