// Building an experiment of every kind with the mouse, running it and
// stopping it; and the creation protocol with a registered dialog.
#include <cmath>
#include <cstring>
#include <vector>

#include "mechsim/dialogs/data/fun_graph_dialog.h"
#include "mechsim/dialogs/data/realtime_panel.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/model/display_list.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace mechsim {

namespace {

// The stored part of the world that a run must give back.
struct Picture {
  std::vector<S_OBJ_BLOCK> objs;
  std::vector<AnsiString> names;
  std::vector<double> small;
  int origin_x, origin_y;
};

Picture picture(World& w) {
  Picture p;
  for (int i = 0; i < S_OBJ_CAP; ++i) {
    S_OBJ_BLOCK b = w.s_obj_tab[i].block();
    // Run-time values: where the run left them does not matter after Stop.
    b.x = b.y = b.vx = b.vy = b.ax = b.ay = b.fx = b.fy = b.m = 0;
    b.x_prev = b.y_prev = b.vx_prev = b.vy_prev = b.ax_step = b.ay_step = 0;
    b.sx = b.sy = b.contact = 0;
    b.flash_next = 0;
    p.objs.push_back(b);
    p.names.push_back(w.s_obj_tab[i].name);
  }
  for (AnsiString* names : {w.e_names, w.m_names, w.ea_names, w.ba_names, w.z_names, w.th_names, w.e_th_names,
                            w.tb_names, w.ct_names, w.sh_names, w.e_sh_names, w.gan_names, w.e_gan_names})
    for (int k = 0; k < KIND_CAP; ++k) p.names.push_back(names[k]);
  auto add = [&](const auto& rec) {
    const double* d = reinterpret_cast<const double*>(&rec);
    p.small.insert(p.small.end(), d, d + sizeof(rec) / sizeof(double));
  };
  for (int k = 0; k < KIND_CAP; ++k) {
    add(w.e_tab[k]);
    add(w.m_tab[k]);
    add(w.ea_tab[k]);
    add(w.ba_tab[k]);
    add(w.z_tab[k]);
    add(w.th_tab[k]);
    add(w.e_th_tab[k]);
    add(w.tb_tab[k]);
    add(w.ct_tab[k]);
    add(w.e_gan_tab[k]);
    add(w.gan_tab[k]);
    p.small.push_back(w.sh_tab[k].hang_x);
    p.small.push_back(w.sh_tab[k].hang_y);
    p.small.push_back(w.e_sh_tab[k].obj_a);
    p.small.push_back(w.e_sh_tab[k].obj_b);
  }
  for (int k = 0; k < DING_ZI_CAP; ++k) {
    p.small.push_back(w.ding_zi_tab[k].x);
    p.small.push_back(w.ding_zi_tab[k].used);
  }
  for (int k = 0; k < HUA_LUN_CAP; ++k) {
    p.small.push_back(w.hua_lun_tab[k].x);
    p.small.push_back(w.hua_lun_tab[k].used);
  }
  for (int k = 0; k < GU_DING_DIAN_CAP; ++k) p.small.push_back(w.gu_ding_dian_tab[k].x);
  p.origin_x = w.origin_x;
  p.origin_y = w.origin_y;
  return p;
}

TEST_F(MainWindowTest, EveryKindPlacedRunTenFramesAndStopGivesTheWorldBack) {
  place_ball(200, 150);  // 0
  place_ball(320, 150);  // 1
  place_ball(440, 150);  // 2
  tool(1, 3);
  click(300, 420);  // plate 3
  tool(1, 2);
  click(300, 420);  // slider on the plate
  tool(1, 4);
  click(560, 420);  // slope
  tool(2);
  click(80, 300);
  tool(3);
  click(20, 20);
  click(120, 100);
  tool(5);
  click(20, 450);
  click(120, 520);
  tool(6);
  click(650, 80);
  tool(7);
  click(620, 300);
  click(700, 380);
  tool(12);
  click(200, 150);
  click(200, 40);
  tool(13);
  click(200, 150);
  click(320, 150);
  tool(16);
  click(320, 150);
  click(320, 40);
  tool(18);
  click(440, 150);
  click(440, 40);
  tool(19);
  click(320, 150);
  click(440, 150);
  tool(21);
  click(380, 60);
  tool(17);
  click(200, 150);
  click(380, 60);
  click(440, 150);
  tool(14);
  click(100, 500);
  click(400, 540);
  tool(15);
  click(600, 500);
  click(650, 500);
  tool(20);
  click(150, 250);
  tool(51);
  click(700, 200);
  tool(62);
  click(20, 560);

  EXPECT_EQ(used_s_obj_count(*w), 6);
  EXPECT_EQ(w->s_obj_tab[4].sub_kind, SK_SLIDER);
  EXPECT_EQ(w->s_obj_tab[4].support, 3);
  for (AnsiString* names : {w->e_names, w->m_names, w->ea_names, w->ba_names, w->z_names, w->th_names, w->e_th_names,
                            w->tb_names, w->ct_names, w->sh_names, w->e_sh_names, w->gan_names, w->e_gan_names})
    EXPECT_FALSE(names[0].IsEmpty());
  EXPECT_EQ(w->e_sh_path_tab[0].count, 1);  // the rope runs over the pulley
  EXPECT_EQ(w->ding_zi_tab[0].used, 1);
  EXPECT_EQ(w->hua_lun_tab[0].used, 1);
  EXPECT_EQ(w->gu_ding_dian_tab[0].in_use, 1);
  EXPECT_EQ(w->zhu_shi_tab[0].frame, 1);
  EXPECT_EQ(w->sub_struct_count, 15);  // the small kinds, the nail and the pulley

  const Picture before = picture(*w);
  f->SpeedButton1->Click();
  ASSERT_EQ(w->run_state, 1);
  for (int i = 0; i < 10; ++i) Timing(*w);
  EXPECT_GT(w->sim_time, 0);
  EXPECT_NE(w->s_obj_tab[0].y, w->s_obj_tab[0].y0);  // the hanging ball moved
  f->SpeedButton2->Click();
  EXPECT_EQ(w->run_state, 0);
  EXPECT_EQ(w->sim_time, 0);
  const Picture after = picture(*w);
  ASSERT_EQ(before.objs.size(), after.objs.size());
  for (std::size_t i = 0; i < before.objs.size(); ++i)
    EXPECT_EQ(std::memcmp(&before.objs[i], &after.objs[i], sizeof(S_OBJ_BLOCK)), 0) << "slot " << i;
  EXPECT_EQ(before.names, after.names);
  EXPECT_EQ(before.small, after.small);
  EXPECT_EQ(before.origin_x, after.origin_x);
}

// A stand-in for a property dialog: a name box and the parameter grid.
class FakeChargeDialog : public TForm, public ObjectDialog {
public:
  FakeChargeDialog(TComponent* owner, World& w, bool ok) : TForm(owner), ok_(ok), w_(w) {
    StringGrid1 = new TStringGrid(this);
    StringGrid1->Name = "StringGrid1";
    StringGrid1->Parent = this;
    OnActivate = [this](TObject*) {
      name_ = w_.e_names[w_.cur_index];
      if (w_.cur_tool != 0) w_.e_names[w_.cur_index] = AnsiString();  // cancelled unless OK
    };
  }
  void ok() {
    w_.e_names[w_.cur_index] = name_;
    StringGrid1->RowCount = 3;
    StringGrid1->Cells(0, 1) = "电量";
    StringGrid1->Cells(1, 1) = name_ + ".q";
    StringGrid1->Cells(0, 2) = "x";
    StringGrid1->Cells(1, 2) = name_ + ".x";
    ModalResult = mrOk;
  }
  bool ok_;
  TStringGrid* StringGrid1;

  void FormShow() override {}
  void FormActivate() override { OnActivate(this); }
  void ok_click() override { ok(); }
  int show_modal() override { return ShowModal(); }
  bool accepted() const override { return ModalResult == mrOk; }
  bool object_kept() const override { return !w_.e_names[w_.cur_index].IsEmpty(); }
  void discard_placing() override {}
  int grid_row_count() const override { return StringGrid1->RowCount; }
  AnsiString grid_cell(int col, int row) const override { return StringGrid1->Cells(col, row); }

private:
  World& w_;
  AnsiString name_;
};

TEST_F(MainWindowTest, ARegisteredDialogDecidesAndItsGridBecomesVariables) {
  bool confirm = true;
  f->object_dialogs.add(2, [&](World& world, const DialogOpening&) {
    return std::make_unique<FakeChargeDialog>(nullptr, world, confirm);
  });
  seam::ModalDriver driver([](TForm& form) {
    auto& d = dynamic_cast<FakeChargeDialog&>(form);
    if (d.ok_) d.ok();
    else d.ModalResult = mrCancel;
  });
  const int before = w->bl_tab.count;
  tool(2);
  click(400, 200);
  EXPECT_EQ(driver.Count(), 1);
  EXPECT_EQ(w->e_names[0], "点电荷1");
  ASSERT_EQ(w->bl_tab.count, before + 2);
  const bl_record& q = w->bl_tab.items[static_cast<std::size_t>(before)];
  EXPECT_EQ(q.name, "点电荷1.q");
  EXPECT_EQ(q.explain, "点电荷1 电量");
  EXPECT_EQ(q.kind, 3);  // class 3: an object property
  EXPECT_EQ(q.obj_kind, 2);
  EXPECT_EQ(q.obj_name, "点电荷1");

  confirm = false;
  tool(2);
  click(500, 200);
  EXPECT_EQ(driver.Count(), 2);
  EXPECT_TRUE(w->e_names[1].IsEmpty());
  EXPECT_EQ(find_sub_struct(*w, "点电荷2"), -1);
  EXPECT_EQ(w->bl_tab.count, before + 2);

  // The next charge takes the next serial: names number, they do not count.
  confirm = true;
  tool(2);
  click(500, 260);
  EXPECT_EQ(w->e_names[1], "点电荷3");
}

TEST_F(MainWindowTest, AFullVariableTableIsReportedOnce) {
  f->object_dialogs.add(
      2, [](World& world, const DialogOpening&) { return std::make_unique<FakeChargeDialog>(nullptr, world, true); });
  seam::ModalDriver driver([](TForm& form) { dynamic_cast<FakeChargeDialog&>(form).ok(); });
  w->bl_tab.count = 9999;
  tool(2);
  click(400, 200);
  EXPECT_EQ(w->e_names[0], "点电荷1");  // the charge is still made
  EXPECT_EQ(w->bl_tab.count, 9999);
  int shown = 0;
  for (const auto& m : boxes.Shown()) shown += m.text == "变量数量溢出。";
  EXPECT_EQ(shown, 1);
}

// A slider placed on a slope as the tools make them (30 degrees, free on the
// ground), the slope made heavy: run from the tool bar, the slider slides
// down at g (sin 30 - mu cos 30).
TEST_F(MainWindowTest, ASliderRunsDownTheSlopeAtTheHandValue) {
  tool(1, 4);
  click(400, 300);
  tool(1, 2);
  click(400, 280);
  S_OBJ& slope = w->s_obj_tab[0];
  const S_OBJ& slider = w->s_obj_tab[1];
  ASSERT_EQ(slider.support, 0);
  ASSERT_EQ(slope.slope_angle_left, 30);
  slope.m0 = 1e6;
  w->use_gravity = 1;
  for (const double mu : {0.0, 0.2, 0.4}) {
    SCOPED_TRACE(mu);
    slope.mu_slider = mu;
    f->SpeedButton1->Click();
    for (int i = 0; i < 5; ++i) Timing(*w);
    const double a = std::hypot(slider.vx, slider.vy) / w->sim_time;
    EXPECT_NEAR(a, 9.8 * (0.5 - mu * std::sqrt(3.0) / 2), 0.01);
    f->SpeedButton2->Click();
  }
}

// The tool bar's time follows the run: a new run starts at 0, not at the
// time the last one reached.
// The panel that Run opens for the followed object shows that object's
// whole name in its list, beside buttons that show their captions.
TEST_F(MainWindowTest, TheRealtimePanelShowsTheWholeObjectName) {
  for (int i = 0; i < 12; ++i) place_ball(60 + 40 * i, 200);
  ASSERT_EQ(w->s_obj_tab[11].name, "运动对象12");
  w->followed_obj = 11;
  int shown = 0;
  seam::ModalDriver user([&](TForm& form) {
    auto* panel = dynamic_cast<TForm25*>(&form);
    ASSERT_NE(panel, nullptr);
    ++shown;
    TBitmap picture;
    TCanvas* measure = picture.Canvas;
    measure->Font->Assign(*panel->ComboBox1->Font);
    EXPECT_EQ(panel->ComboBox1->Text, "运动对象12");
    const int drop_button = 24;  // the arrow and the frame of the list
    EXPECT_LE(measure->TextWidth("运动对象12") + drop_button, panel->ComboBox1->Width);
    EXPECT_LE(panel->ComboBox1->Left + panel->ComboBox1->Width, panel->ClientWidth);
    for (TSpeedButton* b : {panel->SpeedButton1, panel->SpeedButton2, panel->SpeedButton3}) {
      measure->Font->Assign(*b->Font);
      const AnsiString caption = b->Caption;
      EXPECT_LE(measure->TextWidth(caption) + 4, b->Width) << caption.c_str();
      EXPECT_LE(b->Left + b->Width, panel->ComboBox1->Left);
    }
  });
  f->SpeedButton1->Click();
  EXPECT_EQ(shown, 1);
}

TEST_F(MainWindowTest, TheToolBarTimeStartsAgainAtZero) {
  place_ball(300, 200);
  f->SpeedButton1->Click();
  for (int i = 0; i < 10; ++i) Timing(*w);
  const AnsiString reached = f->Label4->Caption;
  EXPECT_NE(reached.Pos("t = "), 0);
  EXPECT_NE(reached, "  t = 0");
  f->SpeedButton2->Click();
  f->SpeedButton1->Click();
  EXPECT_EQ(f->Label4->Caption, "  t = 0");
  Timing(*w);
  EXPECT_NE(f->Label4->Caption, "  t = 0");
  f->SpeedButton2->Click();
}

// Between runs the frame timer rests, so that an idle laboratory leaves the
// processor alone; 运行 wakes it, the run goes on by its ticks, and after
// 停止 it rests again.
TEST_F(MainWindowTest, TheFrameTimerRestsBetweenRuns) {
  ASSERT_EQ(w->driver_mode, driver_timer);
  auto tick = [this] { f->Timer1->OnTimer(f->Timer1); };
  place_ball(300, 200);
  tick();
  EXPECT_FALSE(f->Timer1->Enabled);
  f->SpeedButton1->Click();
  ASSERT_TRUE(f->Timer1->Enabled);
  for (int i = 0; i < 3; ++i) tick();
  EXPECT_GT(w->sim_time, 0);
  EXPECT_TRUE(f->Timer1->Enabled);
  f->SpeedButton2->Click();
  tick();
  EXPECT_FALSE(f->Timer1->Enabled);
}

// An experiment that stops itself (here the slider leaves the picture) is
// back in the editing view: the tool bar's edit buttons work again at once,
// as after the 停止 button, not only after the next press on the canvas.
TEST_F(MainWindowTest, AnExperimentThatStopsItselfGivesTheEditButtonsBack) {
  {
    seam::DialogResponder files;
    files.FileName(ProgramFolder() + "主模块例子/斜面上的滑块.exp");
    seam::ChooseMenuItem(f->N3);
  }
  ASSERT_EQ(used_s_obj_count(*w), 2);
  f->SpeedButton1->Click();
  for (TSpeedButton* b : {f->SpeedButton16, f->SpeedButton17, f->SpeedButton18, f->SpeedButton19})
    EXPECT_FALSE(b->Enabled);
  for (int i = 0; i < 100000 && w->run_state == 1; ++i) Timing(*w);
  ASSERT_EQ(w->run_state, 0);
  EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "有运动对象已经超越了显示的范围，当前实验已被停止。");
  for (TSpeedButton* b : {f->SpeedButton16, f->SpeedButton17, f->SpeedButton18, f->SpeedButton19})
    EXPECT_TRUE(b->Enabled);
  EXPECT_FALSE(f->SpeedButton2->Enabled);
}

// The ball picked after 实时数据输出设置 and confirmed in its dialog is the
// one the panel that 运行 opens watches; while the panel is up the main tool
// bar's run and edit buttons are off, and the panel's 停止 gives the
// experiment back with them on again.
TEST_F(MainWindowTest, TheBallPickedForRealtimeDataIsWatchedInThePanelThatRunOpens) {
  place_ball(100, 200);
  const int ball = place_ball(300, 200);
  const double x0 = w->s_obj_tab[ball].x;
  seam::ChooseMenuItem(f->N37);
  EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "请用鼠标点取即时数据输出的对象。");
  AnsiString offered, shown_t, shown_x;
  bool edit_buttons_off = false, run_buttons_off = false;
  seam::ModalDriver user([&](TForm& form) {
    if (auto* choice = dynamic_cast<TForm26*>(&form)) {
      offered = choice->ComboBox1->Text;
      seam::MouseClick(choice->BitBtn1, 5, 5);
    } else if (auto* panel = dynamic_cast<TForm25*>(&form)) {
      edit_buttons_off = run_buttons_off = true;
      for (TSpeedButton* b : {f->SpeedButton16, f->SpeedButton17, f->SpeedButton18, f->SpeedButton19})
        edit_buttons_off = edit_buttons_off && !b->Enabled;
      for (TSpeedButton* b : {f->SpeedButton1, f->SpeedButton2, f->SpeedButton3})
        run_buttons_off = run_buttons_off && !b->Enabled;
      Timing(*w);
      Timing(*w);
      shown_t = panel->Edit7->Text;
      shown_x = panel->Edit1->Text;
      seam::MouseClick(panel->SpeedButton2, 5, 5);
    }
  });
  click(300, 200);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(offered, w->s_obj_tab[ball].name);
  EXPECT_EQ(w->followed_obj, ball);
  seam::MouseClick(f->SpeedButton1, 5, 5);
  ASSERT_EQ(user.Count(), 2);
  EXPECT_TRUE(edit_buttons_off);
  EXPECT_TRUE(run_buttons_off);
  EXPECT_EQ(shown_t, "0.1");
  EXPECT_EQ(shown_x, AnsiString(FloatToStrF(x0, ffGeneral, 3, 0)));
  EXPECT_EQ(w->run_state, 0);
  EXPECT_EQ(w->sim_time, 0);
  for (TSpeedButton* b : {f->SpeedButton1, f->SpeedButton16, f->SpeedButton17, f->SpeedButton18, f->SpeedButton19})
    EXPECT_TRUE(b->Enabled) << b->Name().str();
  EXPECT_FALSE(f->SpeedButton2->Enabled);
}

}  // namespace

// A curve object given t across and a ball's x up in its dialog, the ball
// given its speed in its own: a run traces the ball's x in the curve's
// colour, and the next Run starts on a clean frame.
class CurveRunTest : public MainWindowTest {
protected:
  CurveRunTest() { with_dialogs = true; }
  static void choose(TComboBox* list, const char* item) {
    const int k = list->Items->IndexOf(item);
    ASSERT_GE(k, 0) << item;
    list->SetFocus();
    seam::PressKey(list, VK_HOME);
    for (int i = 0; i < k; ++i) seam::PressKey(list, VK_DOWN);
    ASSERT_EQ(list->ItemIndex, k);
  }
  int curve_pixels() {
    const TBitmap& b = *w->fun_graph_bitmaps[0];
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        n += (PixelToColor(b.Row(y)[x]) & 0xFFFFFF) == w->fun_graph_tab[0].curve_colour[0];
    return n;
  }
};

TEST_F(CurveRunTest, ARunTracesTheChosenVariablesInTheCurveObject) {
  {
    seam::ModalDriver ball([](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      d.vx_row.edit->SetFocus();
      d.vx_row.edit->Text = "";
      seam::TypeText(d.vx_row.edit, "2");
      d.ok_click();
    });
    place_ball(w->origin_x, 300);  // x near 0, inside the curve's frame
    ASSERT_EQ(ball.Count(), 1);
  }
  ASSERT_EQ(w->s_obj_tab[0].vx0, 2);
  const AnsiString x = w->s_obj_tab[0].name + ".x";
  {
    seam::ModalDriver curve([&](TForm& form) {
      auto& d = dynamic_cast<TF_fun_graph&>(form);
      choose(d.XList[0], "t");
      choose(d.YList[0], x.c_str());
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    tool(300);
    click(400, 100);
    ASSERT_EQ(curve.Count(), 1);
  }
  const FUN_GRAPH& g = w->fun_graph_tab[0];
  ASSERT_EQ(g.x_var[0], "t");
  ASSERT_EQ(g.y_var[0], x);
  const int before = curve_pixels();
  f->SpeedButton1->Click();
  for (int i = 0; i < 40; ++i) f->Timer1->OnTimer(f->Timer1);
  const int traced = curve_pixels();
  EXPECT_GT(traced, before + 10) << w->sim_time << " s, x " << w->s_obj_tab[0].x << ", colour " << std::hex
                                 << g.curve_colour[0];
  f->SpeedButton2->Click();
  f->SpeedButton1->Click();
  EXPECT_LT(curve_pixels(), traced) << "the next run starts on a clean frame";
  f->SpeedButton2->Click();
}

}  // namespace mechsim
