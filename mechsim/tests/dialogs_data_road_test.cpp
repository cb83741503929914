// One teacher's road through the data, measurement and settings windows:
// scale, tools, settings, a measurement and an auxiliary point, the watched
// object, then a run from the data curve window with the real-time panel up,
// points plotted, and Stop giving the experiment back.
#include <gtest/gtest.h>

#include "mechsim/dialogs/data/aux_point_dialog.h"
#include "mechsim/dialogs/data/data_curve.h"
#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/data/measure_dialogs.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/tests/dialogs_data_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

using DataRoad = DialogsTest;

TEST_F(DataRoad, MeasureWatchAndPlotARun) {
  TForm main(nullptr);
  TBitmap canvas(600, 400);
  DataWindows windows(&main, w, ed, [&] { return canvas.Canvas; });
  EXPECT_EQ(w.ports.snapshot_memo, &windows.snapshot_port);
  EXPECT_EQ(w.ports.realtime_panel, &windows.realtime_panel);

  {
    TForm3 scale(&main, w, ed);
    scale.FormActivate(nullptr);
    scale.BitBtn1Click(nullptr);
    ASSERT_EQ(ed.world_open, 1);
  }
  windows.component_box().button(1)->Click();
  EXPECT_EQ(w.cur_tool, 1);
  // The main window places two balls where the teacher clicks.
  const int ball = demo::add_body(w, 0, 5, 3, 0, 1, 0.2);
  demo::add_body(w, 4, 5, 0, 0, 1, 0.2);
  w.s_obj_tab[ball].red = 255;
  windows.component_box().SpeedButton16Click(nullptr);
  EXPECT_EQ(w.cur_tool, 0);
  {
    TForm6 settings(&main, w);
    settings.FormActivate(nullptr);
    settings.CheckBox2->Checked = true;  // gravity
    settings.BitBtn1Click(nullptr);
    ASSERT_EQ(settings.ModalResult, mrOk);
  }
  {
    w.cur_index = 0;
    TF_duliangqj measure(&main, w, ball);
    measure.FormActivate(nullptr);
    measure.ComboBox2->ItemIndex = 5;
    measure.ComboBox2Change(nullptr);
    measure.Edit2->Text = "vy";
    measure.BitBtn1Click(nullptr);
  }
  {
    w.gu_ding_dian_tab[0].name = "辅助点1";
    w.cur_index = 0;
    TF_gdd point(&main, w);
    point.FormActivate(nullptr);
    point.Edit6->Text = "px";
    point.BitBtn1Click(nullptr);
  }
  EXPECT_EQ(var_names(), (std::vector<std::string>{"t", "vy", "px"}));
  w.cur_index = ball;
  windows.realtime_settings().FormActivate(nullptr);
  windows.realtime_settings().BitBtn1Click(nullptr);
  ASSERT_EQ(w.followed_obj, ball);

  const S_OBJ& o = w.s_obj_tab[ball];
  const TColor half = RGB(o.red / 2, o.green / 2, o.blue / 2);
  int points = 0;
  AnsiString panel_vy;
  seam::ModalDriver user([&](TForm& f) {
    if (auto* chooser = dynamic_cast<TForm30*>(&f)) {
      chooser->items[0]->Checked = true;
      chooser->BitBtn1Click(nullptr);
    } else if (auto* panel = dynamic_cast<TForm25*>(&f)) {
      for (int i = 0; i < 10; ++i) Timing(w);  // half a second behind the panel
      panel_vy = panel->Edit4->Text;
      panel->SpeedButton2Click(nullptr);
    } else if (auto* curve = dynamic_cast<TForm29*>(&f)) {
      curve->Edit7->Text = "5";
      curve->BitBtn1Click(nullptr);
      curve->SpeedButton1Click(nullptr);  // Run: the panel opens and closes inside
      const TBitmap& pic = *curve->Image1->Picture->Bitmap;
      for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x) points += pic.Canvas->Pixel(x, y) == half;
      curve->BitBtn5Click(nullptr);
    }
  });
  {
    TForm29 curve(&main, w);
    curve.ShowModal();
  }
  EXPECT_EQ(user.Count(), 3);
  EXPECT_EQ(panel_vy, "-4.9");  // g t after 0.5 s
  EXPECT_GE(points, 10 * 2);    // ten dots of at least two pixels each
  EXPECT_EQ(w.s_obj_tab[ball].in_data_curve, 1);
  EXPECT_EQ(w.graph_set.v_scale, 5);
  // Stop gave the experiment back; the data curve window no longer records.
  EXPECT_EQ(w.run_state, 0);
  EXPECT_EQ(w.s_obj_tab[ball].x, 0);
  EXPECT_EQ(w.s_obj_tab[ball].y, 5);
  EXPECT_EQ(w.curve_recording, 0);
  EXPECT_EQ(w.du_liang_tab[0].var_name, "vy");
  EXPECT_EQ(w.du_liang_tab[1].kind, -1);
}

}  // namespace
}  // namespace mechsim
