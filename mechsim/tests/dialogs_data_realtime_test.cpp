// The real-time data panel and its settings dialog: direction pictures,
// number format, restart, stop and pause, and a live run behind the modal panel.
#include <gtest/gtest.h>

#include <cmath>

#include "mechsim/dialogs/data/realtime_panel.h"
#include "mechsim/dialogs/data/snapshot_output.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/tests/dialogs_data_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {
namespace {

TEST(DirectionBlock, AnglesAndMagnitudes) {
  struct Case {
    double u, w;
    const char* angle;  // shown with 3 significant digits
    double magnitude;
  };
  const Case cases[] = {{3, 0, "0", 3},
                        {-3, 0, "180", 3},
                        {0, 2, "90", 2},
                        {0, -2, "-90", 2},
                        {0, 0, "", 0},
                        {-1, -1, "225", std::sqrt(2.0)},
                        {1, 1, "45", std::sqrt(2.0)}};
  for (const Case& c : cases) {
    const DirectionBlock b = direction_block(c.u, c.w);
    const AnsiString shown = b.angle_numeric ? FloatToStrF(b.angle_deg, ffGeneral, 3, 0) : b.angle_text;
    EXPECT_EQ(shown, c.angle) << c.u << "," << c.w;
    EXPECT_DOUBLE_EQ(b.magnitude, c.magnitude) << c.u << "," << c.w;
    EXPECT_EQ(b.segments.size(), c.u == 0 && c.w == 0 ? 0u : 3u);
  }
}

TEST(DirectionBlock, PixelsOfTheArrows) {
  // To the right: shaft across the middle, head lines back from the tip.
  DirectionBlock b = direction_block(3, 0);
  ASSERT_EQ(b.segments.size(), 3u);
  EXPECT_EQ(b.segments[0].x0, 5);
  EXPECT_EQ(b.segments[0].y0, 27);
  EXPECT_EQ(b.segments[0].x1, 49);
  EXPECT_EQ(b.segments[0].colour, clBlack);
  EXPECT_EQ(b.segments[1].x1, 35);  // 49 - 14 cos 0.22
  EXPECT_EQ(b.segments[1].y1, 30);  // 27 + 14 sin 0.22
  EXPECT_EQ(b.segments[2].y1, 23);
  EXPECT_EQ(b.segments[2].colour, clRed);
  b = direction_block(0, -2);
  EXPECT_EQ(b.segments[1].x0, 27);
  EXPECT_EQ(b.segments[1].y0, 49);
  EXPECT_EQ(b.segments[1].x1, 24);
  EXPECT_EQ(b.segments[1].y1, 36);
  EXPECT_EQ(b.segments[2].x1, 31);
}

using RealtimeSettings = DialogsTest;

TEST_F(RealtimeSettings, OffersTheObjectsAndStoresTheChoice) {
  TForm26 dlg(nullptr, w);
  w.cur_index = -1;
  dlg.FormActivate(nullptr);
  ASSERT_EQ(dlg.ComboBox1->Items->Count(), 1);
  EXPECT_EQ(dlg.ComboBox1->Items->Strings(0), "不输出数据");
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(w.followed_obj, -1);

  add_body(0, "球1");
  add_body(1, "球2");
  w.cur_index = 1;
  dlg.FormActivate(nullptr);
  EXPECT_EQ(dlg.ComboBox1->Items->Count(), 3);
  EXPECT_EQ(dlg.ComboBox1->ItemIndex, 2);
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(w.followed_obj, 1);
  dlg.ComboBox1->ItemIndex = -1;  // a typed text that names no item
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(w.followed_obj, -2);
}

class RealtimePanelTest : public DialogsTest {
protected:
  TDatatxt memo{nullptr};
  void SetUp() override {
    DialogsTest::SetUp();
    w.ports.snapshot_memo = &memo;
  }
};

TEST_F(RealtimePanelTest, ShowsASampleInTheNumberFormat) {
  add_body(0, "球1");
  w.followed_obj = 0;
  TForm25 panel(nullptr, w);
  panel.FormActivate(nullptr);
  EXPECT_EQ(panel.ComboBox1->ItemIndex, 0);
  panel.show_sample(0.0125, 12345, -2, -1, -1, 0, 3);
  EXPECT_EQ(panel.Edit7->Text, "0.0125");
  EXPECT_EQ(panel.Edit1->Text, "1.23E4");  // more integer digits than 3
  EXPECT_EQ(panel.Edit2->Text, "-2");
  EXPECT_EQ(panel.Edit9->Text, "225");
  EXPECT_EQ(panel.Edit8->Text, "1.41");
  EXPECT_EQ(panel.Edit10->Text, "3");
  EXPECT_EQ(panel.Edit11->Text, "90");
  // The pictures: the framed white square with the black shaft.
  EXPECT_EQ(panel.Image2->Canvas->Pixel(27, 30), clBlack);
  EXPECT_EQ(panel.Image2->Canvas->Pixel(10, 30), clWhite);
  EXPECT_EQ(panel.Image2->Canvas->Pixel(0, 0), clBlue);
  // Decimal places elsewhere still mean significant digits here.
  w.data_digits = -2;
  panel.show_sample(0.0125, 1, 2, 0, 0, 0, 0);
  EXPECT_EQ(panel.Edit7->Text, "0.013");
  EXPECT_EQ(panel.Edit9->Text, "");
}

TEST_F(RealtimePanelTest, ChangingTheObjectSwitchesTheWatchedOne) {
  add_body(0, "球1");
  add_body(1, "球2");
  w.followed_obj = 0;
  TForm25 panel(nullptr, w);
  panel.FormActivate(nullptr);
  panel.ComboBox1->ItemIndex = 1;
  panel.ComboBox1Change(nullptr);
  EXPECT_EQ(w.followed_obj, 1);
}

TEST_F(RealtimePanelTest, RestartKeepsTheStateAndSetsTheClockBack) {
  const int b = demo::add_body(w, 0, 10, 2, 0, 1, 0.2);
  w.s_obj_tab[b].flash_period = 0.3;
  SpeedButton1Click(w);
  for (int i = 0; i < 4; ++i) Timing(w);
  const double x = w.s_obj_tab[b].x, vx = w.s_obj_tab[b].vx;
  ASSERT_GT(x, 0.1);
  memo.add_line("T = 0.1");
  w.pause_period = 0.5;
  w.s_obj_tab[b].flash_next = 9;
  TForm25 panel(nullptr, w);
  panel.SpeedButton3Click(nullptr);  // paused
  EXPECT_EQ(w.run_state, 0);
  EXPECT_TRUE(panel.SpeedButton3->Down);
  panel.SpeedButton1Click(nullptr);
  EXPECT_FALSE(panel.SpeedButton3->Down);
  EXPECT_EQ(w.run_state, 1);
  EXPECT_EQ(w.sim_time, 0);
  EXPECT_EQ(w.next_pause_time, 0.5);
  EXPECT_EQ(w.bl_tab.items[0].value, "0");
  EXPECT_EQ(w.s_obj_tab[b].flash_next, 0.3);
  EXPECT_EQ(memo.Memo1->Lines->Count(), 0);
  EXPECT_EQ(w.snapshot_taken, 1);
  EXPECT_EQ(w.s_obj_tab[b].x, x);  // positions and velocities go on
  EXPECT_EQ(w.s_obj_tab[b].vx, vx);
  ASSERT_FALSE(ui.status.empty());
  EXPECT_EQ(ui.status.back().second, "");
}

TEST_F(RealtimePanelTest, StopRestoresTheWorldOnceAndClosesWithOk) {
  const int b = demo::add_body(w, 0, 10, 2, 0, 1, 0.2);
  SpeedButton1Click(w);
  for (int i = 0; i < 3; ++i) Timing(w);
  ASSERT_GT(w.s_obj_tab[b].x, 0);
  TForm25 panel(nullptr, w);
  panel.SpeedButton2Click(nullptr);
  EXPECT_EQ(panel.ModalResult, mrOk);
  EXPECT_EQ(w.run_state, 0);
  EXPECT_EQ(w.snapshot_taken, 0);
  EXPECT_EQ(w.s_obj_tab[b].x, 0);
  EXPECT_EQ(w.sim_time, 0);
  EXPECT_EQ(ui.run_buttons, std::vector<bool>{true});
  TCloseAction a = caHide;
  panel.FormClose(nullptr, a);  // the close that follows does not stop again
  EXPECT_EQ(ui.run_buttons.size(), 1u);
}

// The panel opens beside the canvas, never over the menu and tool bar, and
// on the screen.
TEST_F(RealtimePanelTest, ThePanelOpensBesideTheCanvas) {
  for (int main_width : {300, Screen->Width - 20}) {
    TForm main(nullptr);
    main.SetBounds(10, 20, main_width, 500);
    // Shown, as the main window is: a dialog would open centred over it.
    main.Show();
    RealtimePanelWindow port(w, &main);
    int left = -1, top = -1, width = 0;
    seam::ModalDriver user([&](TForm& f) {
      left = f.Left;
      top = f.Top;
      width = f.Width;
    });
    port.show_modal();
    ASSERT_EQ(user.Count(), 1);
    EXPECT_GE(top, main.Top + 44) << main_width;
    EXPECT_TRUE(left >= main.Left + main.Width || left + width <= main.Left + main.Width) << main_width;
    EXPECT_GE(left, 0);
    EXPECT_LE(left + width, Screen->Width) << main_width;
    main.Hide();
  }
}

TEST_F(RealtimePanelTest, RunOpensThePanelAndTheRunGoesOnBehindIt) {
  const int b = demo::add_body(w, 0, 10, 2, 0, 1, 0.2);
  w.followed_obj = b;
  RealtimePanelWindow port(w, nullptr);
  w.ports.realtime_panel = &port;
  AnsiString shown_t, shown_x;
  seam::ModalDriver user([&](TForm& f) {
    auto& panel = dynamic_cast<TForm25&>(f);
    EXPECT_EQ(port.open_panel(), &panel);
    EXPECT_EQ(panel.Edit7->Text, "");  // nothing until the first sample
    Timing(w);                         // the frame driver runs while the panel is up
    Timing(w);
    shown_t = panel.Edit7->Text;
    shown_x = panel.Edit1->Text;
    // The user closes the panel by its close box: the run stops.
  });
  SpeedButton1Click(w);
  EXPECT_EQ(shown_t, "0.1");
  EXPECT_EQ(shown_x, "0.2");
  EXPECT_EQ(user.Count(), 1);
  EXPECT_EQ(port.open_panel(), nullptr);
  EXPECT_EQ(w.run_state, 0);
  EXPECT_EQ(w.s_obj_tab[b].x, 0);
  EXPECT_EQ(ui.run_buttons, (std::vector<bool>{false, true}));
  // Samples after the panel closed go nowhere.
  port.show_sample(1, 2, 3, 4, 5, 6, 7);
}

}  // namespace
}  // namespace mechsim
