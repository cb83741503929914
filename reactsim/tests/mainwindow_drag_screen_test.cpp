// While something is dragged only the part of the bench it leaves and
// reaches is put on the screen: what the screen shows stays, pixel for
// pixel, the bench picture.
#include <algorithm>
#include <string>

#include "platform/testing/control_picture.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class MainWindowDragScreen : public MainWindowTest {
protected:
  void place(const char* part, int x, int y) {
    seam::MouseClick(part_button(part), 5, 5);
    click(x, y);
  }
  // Pixels where the screen differs from the bench picture, with the first
  // one found.
  std::string differences() const {
    TBitmap shown;
    seam::ScreenPicture(f->Image1, shown);
    const TBitmap& bench = *f->Image1->Picture->Bitmap;
    // The window's edge may take the picture's last columns or rows.
    const int W = std::min(shown.Width(), bench.Width()) - 2, H = std::min(shown.Height(), bench.Height()) - 2;
    if (W < bench.Width() - 4 || H < bench.Height() - 4)
      return "screen " + std::to_string(shown.Width()) + " x " + std::to_string(shown.Height());
    int n = 0;
    std::string first;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if ((shown.Row(y)[x] & 0xffffffu) != (bench.Row(y)[x] & 0xffffffu) && n++ == 0)
          first = " first at " + std::to_string(x) + "," + std::to_string(y);
    return n ? std::to_string(n) + first : "";
  }
  // Presses at `from`, moves in steps to `to` and lets go, the screen
  // checked at every step.
  void drag_watched(int x0, int y0, int x1, int y1, const char* what) {
    press(x0, y0);
    EXPECT_EQ(differences(), "") << what << " pressed";
    for (int k = 1; k <= 4; ++k) {
      move(x0 + (x1 - x0) * k / 4, y0 + (y1 - y0) * k / 4);
      EXPECT_EQ(differences(), "") << what << " move " << k;
    }
    release(x1, y1);
    EXPECT_EQ(differences(), "") << what << " released";
  }
};

TEST_F(MainWindowDragScreen, TheScreenShowsTheBenchPictureAtEveryStepOfADrag) {
  ASSERT_GE(f->Image1->Width, 640);
  ASSERT_GE(f->Image1->Height, 700);
  place("圆底烧瓶 100ml", 200, 200);
  place("胶头滴管 2ml", 450, 200);
  place("酒精灯", 200, 500);
  // A tube laid by two presses.
  auto* forms = dynamic_cast<DialogForms*>(w->ports.forms);
  ASSERT_NE(forms, nullptr);
  seam::MouseClick(part_button("导管"), 5, 5);
  ASSERT_TRUE(forms->size_strip());
  const auto& families = size_families();
  std::size_t family = 0;
  while (family < families.size() && std::string(families[family]->hint) != AnsiString("导管").str()) ++family;
  ASSERT_LT(family, forms->size_strip()->buttons.size());
  seam::MouseClick(forms->size_strip()->buttons[family].at(0), 5, 5);
  click(450, 450);
  click(600, 550);
  ASSERT_EQ(w->rq_count, 3);
  ASSERT_EQ(w->dg_count, 1);
  click(620, 30);  // nothing selected
  ASSERT_EQ(differences(), "");

  drag_watched(200, 200, 280, 260, "flask");
  EXPECT_EQ(w->rq[0].x, 280);
  // A selected dropper shows its control panel beside it.
  drag_watched(450, 200, 400, 150, "dropper");
  EXPECT_EQ(w->rq[1].x, 400);
  drag_watched(200, 500, 120, 560, "lamp");
  // The tube by its path, then a band pulled over empty bench.
  drag_watched(550, 550, 500, 420, "tube");
  EXPECT_EQ(w->dg[0].x1, 400);
  drag_watched(300, 600, 600, 690, "band");
  // Over another object: what it passes over is put back as it was.
  drag_watched(280, 260, 120, 540, "flask over the lamp");
  // While a run goes on, ticks and all.
  f->SpeedButton19->Click();
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  drag_watched(120, 540, 300, 300, "flask while running");
  drag_watched(500, 420, 520, 300, "tube while running");
  f->SpeedButton20->Click();
}

TEST_F(MainWindowDragScreen, AWeightCarriedFarFromItsBoxIsShownAllTheWay) {
  place("天平", 250, 300);
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_EQ(w->rq[0].type, 306);
  click(620, 680);
  const int wx = w->rq[0].mouth_x2, wy = w->rq[0].mouth_y2;
  // The 10 g weight carried 300 px across the bench, then let go: back in
  // its box.
  drag_watched(wx, wy, wx + 300, wy + 250, "weight");
  EXPECT_EQ(w->rq[0].mouth_x2, wx);
}

}  // namespace
}  // namespace reactsim::test
