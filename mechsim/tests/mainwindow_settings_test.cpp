// 实验设置 opened from the main window as the user opens it: what is typed
// and ticked survives the dialog's own 矢量显示设置 and is stored by OK.
#include <functional>
#include <memory>

#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/data/fun_graph_dialog.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

using MainWindowSettingsTest = MainWindowTest;

void replace_text(TEdit* edit, const AnsiString& text) {
  seam::PressKey(edit, 'A', ssCtrl);
  seam::TypeText(edit, text);
}

TEST_F(MainWindowSettingsTest, EditsSurviveTheVectorDialogAndOkStoresThem) {
  for (const bool vector_ok : {true, false}) {
    SCOPED_TRACE(vector_ok ? "矢量显示设置 closed by OK" : "矢量显示设置 cancelled");
    w->use_gravity = 0;
    w->show_fine_grid = 0;
    w->const_g = 9.8;
    bool after_vector = false;
    AnsiString g_after_vector;
    seam::ModalDriver user([&](TForm& form) {
      if (auto* vector = dynamic_cast<TForm6_sl_set*>(&form)) {
        seam::MouseClick(vector_ok ? vector->BitBtn1 : vector->BitBtn2, 5, 5);
        return;
      }
      auto& settings = dynamic_cast<TForm6&>(form);
      seam::ActivateWindow(&settings);
      seam::MouseClick(settings.CheckBox2, 5, 5);  // 考虑重力作用
      seam::MouseClick(settings.CheckBox9, 5, 5);  // 显示细网格
      replace_text(settings.Edit6, "10");
      ASSERT_TRUE(settings.CheckBox2->Checked);
      ASSERT_TRUE(settings.CheckBox9->Checked);
      seam::MouseClick(settings.BitBtn3, 5, 5);  // 矢量显示设置
      seam::ActivateWindow(&settings);           // the settings are active again
      seam::ProcessEvents();
      after_vector = settings.CheckBox2->Checked && settings.CheckBox9->Checked;
      g_after_vector = settings.Edit6->Text;
      seam::MouseClick(settings.BitBtn1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(f->N8);
    ASSERT_EQ(user.Count(), 2);
    EXPECT_TRUE(after_vector);
    EXPECT_EQ(g_after_vector, "10");
    EXPECT_EQ(w->use_gravity, 1);
    EXPECT_EQ(w->show_fine_grid, 1);
    EXPECT_EQ(w->const_g, 10.0);
  }
}

// The constants typed with all their digits show 4 of them when 实验设置 is
// opened again; confirming it for another setting keeps every digit, and
// 还原为默认值 still gives the defaults.
TEST_F(MainWindowSettingsTest, ConstantsKeepTheirDigitsWhenTheSettingsAreConfirmedAgain) {
  const char* typed[4] = {"9.80665", "6.67234E-11", "8.9875517923E9", "299792458"};
  auto run_settings = [&](const std::function<void(TForm6&)>& act) {
    seam::ModalDriver user([&](TForm& form) {
      auto& s = dynamic_cast<TForm6&>(form);
      seam::ActivateWindow(&s);
      act(s);
      seam::MouseClick(s.BitBtn1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(f->N8);
    ASSERT_EQ(user.Count(), 1);
  };
  run_settings([&](TForm6& s) {
    TEdit* edits[4] = {s.Edit6, s.Edit7, s.Edit8, s.Edit9};
    for (int i = 0; i < 4; ++i) replace_text(edits[i], typed[i]);
  });
  ASSERT_EQ(w->const_g, 9.80665);
  AnsiString shown_g;
  run_settings([&](TForm6& s) {
    shown_g = s.Edit6->Text;
    replace_text(s.Edit1, "0.00025");  // another setting changed
  });
  EXPECT_EQ(shown_g, "9.807");
  EXPECT_EQ(w->time_step, 0.00025);
  EXPECT_EQ(w->const_g, 9.80665);
  EXPECT_EQ(w->const_G, 6.67234e-11);
  EXPECT_EQ(w->const_k, 8.9875517923e9);
  EXPECT_EQ(w->const_c, 299792458.0);
  run_settings([](TForm6& s) { seam::MouseClick(s.BitBtn4, 5, 5); });  // 还原为默认值
  EXPECT_EQ(w->const_g, 9.8);
  EXPECT_EQ(w->const_G, 6.672e-11);
  EXPECT_EQ(w->const_k, 9e9);
  EXPECT_EQ(w->const_c, 3e8);
}

// With gravity on, every repaint writes the G mark in its own large font;
// the axis numbers drawn after it keep theirs, repaint after repaint.
TEST_F(MainWindowSettingsTest, TheGravityMarkLeavesTheAxisNumbersAlone) {
  TBitmap* canvas = f->Image1->Picture->Bitmap;
  const int band_top = w->origin_y + 2, band_height = 16, width = canvas->Width() - 100;
  ASSERT_GT(width, 300);
  auto axis_numbers = [&] {
    auto band = std::make_unique<TBitmap>(width, band_height);
    band->Canvas->CopyRect(TRect{0, 0, width, band_height}, canvas->Canvas,
                           TRect{100, band_top, 100 + width, band_top + band_height});
    return band;
  };
  auto settings = [&](bool tick_gravity) {
    seam::ModalDriver user([&](TForm& form) {
      auto& s = dynamic_cast<TForm6&>(form);
      if (tick_gravity) seam::MouseClick(s.CheckBox2, 5, 5);  // 考虑重力作用
      seam::MouseClick(tick_gravity ? s.BitBtn1 : s.BitBtn2, 5, 5);
    });
    seam::ChooseMenuItem(f->N8);
    ASSERT_EQ(user.Count(), 1);
  };
  settings(false);
  const std::unique_ptr<TBitmap> before = axis_numbers();
  settings(true);
  ASSERT_EQ(w->use_gravity, 1);
  for (int repaint = 0; repaint < 2; ++repaint) {
    settings(false);  // 取消 repaints too
    const ImageCompareResult same = CompareBitmaps(*before, *axis_numbers(), {0, 0, "gravity_axis_numbers"});
    EXPECT_TRUE(same) << "repaint " << repaint << ": " << same.message;
  }
}

// 粗线 ticked in 实验设置: a curve object on the canvas shows its frame drawn
// again with the bold lines at once, not only at the next run.
class CurveObjectSettingsTest : public MainWindowTest {
protected:
  CurveObjectSettingsTest() { with_dialogs = true; }
};

TEST_F(CurveObjectSettingsTest, BoldLinesRedrawTheFramesOfTheCurveObjects) {
  {
    seam::ModalDriver ok([](TForm& form) { seam::MouseClick(dynamic_cast<TF_fun_graph&>(form).BitBtn1, 5, 5); });
    tool(300);
    click(200, 300);
    ASSERT_EQ(ok.Count(), 1);
  }
  ASSERT_NE(w->fun_graph_tab[0].in_use, 0);
  TBitmap* frame = w->fun_graph_bitmaps[0];
  ASSERT_NE(frame, nullptr);
  auto drawn_pixels = [&] {  // grid, axes and scale: all but the background
    int n = 0;
    for (int y = 0; y < frame->Height(); ++y)
      for (int x = 0; x < frame->Width(); ++x) n += frame->Canvas->Pixel(x, y) != w->fun_graph_tab[0].back_colour;
    return n;
  };
  const int thin = drawn_pixels();
  ASSERT_GT(thin, 0);
  seam::ModalDriver bold([](TForm& form) {
    auto& settings = dynamic_cast<TForm6&>(form);
    seam::MouseClick(settings.CheckBox7, 5, 5);
    seam::MouseClick(settings.BitBtn1, 5, 5);  // 确定
  });
  seam::ChooseMenuItem(f->N8);
  ASSERT_EQ(bold.Count(), 1);
  ASSERT_EQ(w->line_width, 2);
  EXPECT_GT(drawn_pixels(), thin * 3 / 2);
}

// A count of steps per frame in the millions would keep the window from
// answering while a frame is computed: it is refused with the dialog left
// open, and the largest count allowed is taken.
TEST_F(MainWindowSettingsTest, StepsPerFrameAreRefusedAboveTenThousand) {
  const struct {
    const char* typed;
    bool taken;
  } cases[] = {{"2000000000", false}, {"10001", false}, {"10000", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    w->frame_steps = 100;
    boxes.Clear();
    bool open_after = false;
    seam::ModalDriver user([&](TForm& form) {
      auto& settings = dynamic_cast<TForm6&>(form);
      seam::ActivateWindow(&settings);
      replace_text(settings.Edit2, c.typed);
      seam::MouseClick(settings.BitBtn1, 5, 5);  // 确定
      open_after = settings.ModalResult == mrNone;
      if (open_after) seam::MouseClick(settings.BitBtn2, 5, 5);  // 取消
    });
    seam::ChooseMenuItem(f->N8);
    EXPECT_EQ(open_after, !c.taken);
    EXPECT_EQ(w->frame_steps, c.taken ? 10000 : 100);
    if (!c.taken) {
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text, "每脉扫描次数不能大于10000。");
    }
  }
}

}  // namespace
}  // namespace mechsim
