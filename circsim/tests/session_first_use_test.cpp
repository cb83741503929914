// The windows that the window's first picture does not show are made when
// the user first opens them, and each is reached from the main window as
// before.
#include <gtest/gtest.h>

#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/warning_form.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/mainwindow/about_box.h"
#include "circsim/mainwindow/magnifier_form.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/tests/session_fixture.h"
#include "common/dialogs/drawing_board.h"
#include "common/dialogs/netbuilder_set.h"
#include "platform/testing/control_picture.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/owned.h"
#include "platform/vcl/when_painted.h"

namespace circsim::testing {
namespace {

using seam::OwnedCount;

TEST_F(Session, WindowsTheFirstPictureDoesNotShowAreMadeWhenFirstOpened) {
  // None of them is made by the start.
  EXPECT_EQ(f->Form43, nullptr);
  EXPECT_EQ(f->Form42, nullptr);
  EXPECT_EQ(f->Form_big, nullptr);
  EXPECT_EQ(f->netbuilder_set, nullptr);
  EXPECT_EQ(OwnedCount<TForm4>(*f), 0);
  EXPECT_EQ(OwnedCount<common::TForm43>(*f), 0);
  EXPECT_EQ(OwnedCount<TForm42>(*f), 0);
  EXPECT_EQ(OwnedCount<TForm_big>(*f), 0);
  EXPECT_EQ(OwnedCount<common::Tnetbuilder_set>(*f), 0);

  // New and Open leave the board that was never opened alone.
  f->SpeedButton8->Click();
  EXPECT_EQ(f->Form43, nullptr);

  // The drawing board from the edit menu.
  choose({"编辑(&E)", "画板"});
  ASSERT_NE(f->Form43, nullptr);
  EXPECT_TRUE(f->Form43->Visible);
  f->Form43->Close();

  // The dial viewer from a pointer meter's pop-up menu.
  {
    seam::ModalDriver picker([](TForm& form) { dynamic_cast<TForm39&>(form).SpeedButton1->Click(); });
    place("仪表", "普通伏特表", 300, 200);
  }
  click(300, 200, mbRight);
  ASSERT_EQ(w().editor.sel_type, T_DUAL_VOLTMETER);
  seam::ChooseMenuItem(item_of(f->PopupMenu1->Items, {"查看指针表盘"}));
  ASSERT_NE(f->Form42, nullptr);
  EXPECT_TRUE(f->Form42->dial_viewer_open());
  EXPECT_TRUE(f->Form42->Visible);
  EXPECT_EQ(w().ports.dial_viewer, f->Form42);
  f->Form42->close_viewer();

  // The courseware settings from the file menu.
  int settings = 0;
  {
    seam::ModalDriver driver([&](TForm& form) {
      settings += dynamic_cast<common::Tnetbuilder_set*>(&form) != nullptr;
      form.ModalResult = mrCancel;
    });
    choose({"文件(&F)", "生成网络课件"});
  }
  EXPECT_EQ(settings, 1);
  EXPECT_NE(f->netbuilder_set, nullptr);

  // The magnifier from its tool and a click on the canvas.
  f->SpeedButton_magnifier->Click();
  click(500, 300);
  ASSERT_NE(f->Form_big, nullptr);
  EXPECT_TRUE(f->Form_big->Visible);
  EXPECT_EQ(w().ports.magnifier, f->Form_big);
  f->Form_big->Hide();

  // Each is made once.
  EXPECT_EQ(OwnedCount<common::TForm43>(*f), 1);
  EXPECT_EQ(OwnedCount<TForm42>(*f), 1);
  EXPECT_EQ(OwnedCount<TForm_big>(*f), 1);
  EXPECT_EQ(OwnedCount<common::Tnetbuilder_set>(*f), 1);
}

// The short-circuit warning is made at the first short circuit and shown
// each time one is made.
TEST_F(Session, TheShortCircuitWarningIsMadeAtTheFirstShortCircuit) {
  EXPECT_EQ(OwnedCount<TForm4>(*f), 0);
  AnsiString text;
  seam::ModalDriver driver([&](TForm& form) {
    auto& warning = dynamic_cast<TForm4&>(form);
    text = warning.Label1->Caption;
    warning.Image1Click(nullptr);
  });
  place("电源", "1.5 V 干电池", 300, 200);
  short_with_a_wire(w().fact_two_obj_tab[0]);
  EXPECT_EQ(driver.Count(), 1);
  EXPECT_EQ(text, "您使干电池短路了！");
  EXPECT_EQ(OwnedCount<TForm4>(*f), 1);
}

// Shown for the first time, the window is sized and maximized several times
// before it paints. Its first picture shows over the canvas the white of the
// empty experiment; once it has painted the canvas is drawn, once, at the
// size the window is shown at, and shows the same. The tick starts after it.
TEST(FirstPaint, TheCanvasIsDrawnOnceAtTheSizeOfTheWindowsFirstPicture) {
  TForm1 f(nullptr);
  long repaints = -1;
  bool ticking = true;
  int width = 0, height = 0;
  TBitmap first, shown;
  WhenPainted(&f, [&] { seam::ScreenPicture(f.Image1, first); });
  seam::ModalDriver splash([&](TForm& form) {
    if (!dynamic_cast<TForm5*>(&form)) return;
    repaints = f.world->editor.repaints;
    ticking = f.Timer1->Enabled;
    width = f.Image1->Picture->Bitmap->Width();
    height = f.Image1->Picture->Bitmap->Height();
    seam::ScreenPicture(f.Image1, shown);
    form.ModalResult = mrOk;
  });
  f.Show();
  // The first paint and the splash, and nothing in between.
  for (int i = 0; i < 50 && splash.Count() == 0; ++i) seam::ProcessEvents();
  ASSERT_EQ(splash.Count(), 1);
  EXPECT_EQ(repaints, 1);
  EXPECT_FALSE(ticking);
  EXPECT_EQ(width, f.Image1->Width);
  EXPECT_EQ(height, f.Image1->Height);
  EXPECT_TRUE(CompareBitmaps(*f.Image1->Picture->Bitmap, first, {.dumpName = "circsim_first_picture"}));
  EXPECT_TRUE(CompareBitmaps(*f.Image1->Picture->Bitmap, shown, {.dumpName = "circsim_canvas_shown"}));
  EXPECT_TRUE(f.Timer1->Enabled);
  // From then on a change of the canvas's size draws it at once, once (the
  // tick, which draws on its own, held).
  f.Timer1->Enabled = false;
  const long before = f.world->editor.repaints;
  f.Height = f.Height - 100;
  seam::ProcessEvents();
  EXPECT_EQ(f.world->editor.repaints, before + 1);
  EXPECT_EQ(f.Image1->Picture->Bitmap->Height(), f.Image1->Height);
  f.world->ports = default_ports();
}

// The splash stays up two seconds, and while it does the toolkit goes on
// with the window's own first-paint work: once it closes the tick runs, so
// that a shorted cell is warned of and meters read.
TEST(FirstPaint, TheTickRunsOnceTheSplashHasClosed) {
  TForm1 f(nullptr);
  bool ticking_under_splash = true;
  seam::ModalDriver splash([&](TForm& form) {
    if (!dynamic_cast<TForm5*>(&form)) return;
    for (int i = 0; i < 20; ++i) seam::ProcessEvents();
    ticking_under_splash = f.Timer1->Enabled;
    form.ModalResult = mrOk;
  });
  f.Show();
  for (int i = 0; i < 50 && splash.Count() == 0; ++i) seam::ProcessEvents();
  ASSERT_EQ(splash.Count(), 1);
  seam::ProcessEvents();
  EXPECT_FALSE(ticking_under_splash);
  EXPECT_TRUE(f.Timer1->Enabled);
  f.world->ports = default_ports();
}

// The part pictures are not in the window's first picture, nor is the parts
// box that shows them: they are read once the window has painted, and the
// box comes up with every picture on its buttons.
TEST(FirstPaint, ThePartPicturesAreReadOnceTheWindowHasPainted) {
  TForm1 f(nullptr);
  const auto& table = parts_box_buttons();
  auto glyphs = [&] {
    int n = 0;
    for (std::size_t k = 0; k < table.size(); ++k) n += f.Form8->part_buttons[k]->Glyph->Width() > 0;
    return n;
  };
  int pictured = 0;
  for (const PartButton& b : table) pictured += b.picture != 0;
  EXPECT_EQ(glyphs(), 0);
  EXPECT_TRUE(f.world->obj_bmp[2]->Empty());  // the resistor's
  seam::ModalDriver splash([&](TForm& form) {
    if (dynamic_cast<TForm5*>(&form)) form.ModalResult = mrOk;
  });
  f.Show();
  for (int i = 0; i < 50 && splash.Count() == 0; ++i) seam::ProcessEvents();
  ASSERT_EQ(splash.Count(), 1);
  seam::ProcessEvents();
  EXPECT_TRUE(f.Form8->Visible);
  EXPECT_GT(f.world->obj_bmp[2]->Width(), 0);
  EXPECT_EQ(glyphs(), pictured);
  f.world->ports = default_ports();
}

// A window that has not painted yet reads the pictures when a part is first
// placed: the part is drawn as its picture, not as its symbol.
TEST(FirstPaint, AWindowNotYetPaintedReadsThePicturesWhenAPartIsPlaced) {
  TForm1 f(nullptr);
  TForm1 loaded(nullptr);
  loaded.load_pictures();  // as after the first paint
  for (TForm1* form : {&f, &loaded}) {
    form->select_tool(T_RESISTOR);
    form->Image1MouseDown(nullptr, mbLeft, TShiftState(), 300, 200);
    form->Image1MouseUp(nullptr, mbLeft, TShiftState(), 300, 200);
    ASSERT_EQ(two_obj_count(*form->world), 1);
  }
  const TBitmap& a = *f.world->two_obj_bmp[0].get();
  const TBitmap& b = *loaded.world->two_obj_bmp[0].get();
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  int unlike = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) unlike += a.Canvas->Pixel(x, y) != b.Canvas->Pixel(x, y);
  EXPECT_EQ(unlike, 0);
  EXPECT_GT(f.world->obj_bmp[2]->Width(), 0);
  f.world->ports = default_ports();
  loaded.world->ports = default_ports();
}

}  // namespace
}  // namespace circsim::testing
