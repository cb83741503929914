// The coordinate scale, background picture and compile settings dialogs.
#include <gtest/gtest.h>

#include "mechsim/dialogs/data/scale_and_pictures.h"
#include "mechsim/tests/dialogs_data_fixture.h"

namespace mechsim {
namespace {

using ScaleDialog = DialogsTest;

// The text is the length in metres of 100 pixels, so "10" gives 0.1 metres per pixel. The time
// step is that scale x 0.005 (0.1 gives 0.0005, 1000 gives 5), but the factor drops to 0.00001 for
// the larger scale in the table: 1001 gives 0.01001.
TEST_F(ScaleDialog, DistanceOf100PixelsGivesScaleAndStep) {
  struct Case {
    const char* text;
    double metres_per_pixel, step;
  };
  const Case cases[] = {{"10", 0.1, 0.0005}, {"100000", 1000, 5}, {"100100", 1001, 0.01001}, {"0.5", 0.005, 2.5e-5}};
  for (const Case& c : cases) {
    // OK sets this to 1, so without the reset the check at the end of a later round would pass on
    // the value left by the round before.
    ed.world_open = 0;
    TForm3 dlg(nullptr, w, ed);
    dlg.FormActivate(nullptr);
    // A new dialog starts at 10 whatever scale the previous round stored.
    EXPECT_EQ(dlg.Edit1->Text, "10");
    dlg.Edit1->Text = c.text;
    dlg.BitBtn1Click(nullptr);
    EXPECT_EQ(dlg.ModalResult, mrOk) << c.text;
    EXPECT_DOUBLE_EQ(w.metres_per_pixel, c.metres_per_pixel) << c.text;
    EXPECT_DOUBLE_EQ(w.time_step, c.step) << c.text;
    EXPECT_EQ(ed.world_open, 1);
  }
  EXPECT_EQ(boxes.Count(), 0);
}

// Zero and negative numbers can be read but fail the check for a positive value; the other texts
// fail as numbers. "1e999" is among them because it exceeds the range of a double. The message
// begins with the text as typed, so the empty one leaves just the two spaces in front.
TEST_F(ScaleDialog, RefusesWhatGivesNoScale) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {{"0", "0  必须大于零!"},
                        {"-3", "-3  必须大于零!"},
                        {"ten", "ten  不是一个有效的实数!"},
                        {"", "  不是一个有效的实数!"},
                        {"1e999", "1e999  不是一个有效的实数!"}};
  for (const Case& c : cases) {
    TForm3 dlg(nullptr, w, ed);
    dlg.FormActivate(nullptr);
    dlg.Edit1->Text = c.text;
    dlg.BitBtn1Click(nullptr);
    EXPECT_EQ(last_box(), c.message);
    EXPECT_EQ(boxes.Last().caption, "提示");
    // mrNone keeps a modal dialog open, so the user can correct the text.
    EXPECT_EQ(dlg.ModalResult, mrNone);
    EXPECT_EQ(w.metres_per_pixel, 0.1);
    EXPECT_EQ(w.time_step, 0.0005);
    EXPECT_EQ(ed.world_open, 0);
  }
}

TEST(BackgroundDialog, KeepsTheLastChoice) {
  TForm36 dlg(nullptr);
  EXPECT_EQ(dlg.background_mode(), 2);
  dlg.RadioButton3->Checked = true;
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(dlg.background_mode(), 3);
  dlg.RadioButton1->Checked = true;
  // No OK follows this choice: the mode is read from the radio buttons as they stand.
  EXPECT_EQ(dlg.background_mode(), 1);
}

class CompileDialog : public DialogsTest {
protected:
  // One dialog object serves the whole test, so its settings last from one FormActivate to the
  // next, as the reopening tests need.
  Tbianyi_set dlg{nullptr, w};
  // Returns the newest packing. At least one must have happened, since back() on an empty vector
  // is undefined.
  CompileSettings packed() const { return ui.packed.back(); }
  // Fixes the order of the eight numbers in the expected lists below: index 3 is the real-time
  // button, 4 the curve button, 5 the run buttons and 6 the time display.
  std::vector<int> values(const CompileSettings& s) const {
    return {s.full_screen,  s.with_toolbar, s.settings_button, s.realtime_button,
            s.curve_button, s.run_buttons,  s.show_time,       s.exit_button};
  }
};

TEST_F(CompileDialog, StartsWithTheToolBarAndEveryButton) {
  EXPECT_EQ(values(dlg.settings), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1}));
  dlg.FormActivate(nullptr);
  EXPECT_TRUE(dlg.RadioButton2->Checked);
  EXPECT_TRUE(dlg.CheckBox5->Checked);
  EXPECT_TRUE(dlg.CheckBox5->Enabled);
  EXPECT_FALSE(dlg.CheckBox2->Visible);
  // This box stands for show_time, so only the seventh number changes to 0.
  dlg.CheckBox5->Checked = false;
  dlg.BitBtn1Click(nullptr);
  ASSERT_EQ(ui.packed.size(), 1u);
  EXPECT_EQ(values(packed()), (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 1}));
}

TEST_F(CompileDialog, CancelledFullScreenLeavesTheStoredMode) {
  dlg.FormActivate(nullptr);
  dlg.RadioButton1->Checked = true;
  dlg.RadioButton1Click(nullptr);
  EXPECT_FALSE(dlg.CheckBox1->Enabled);
  // Cancel: nothing stored, nothing packed.
  dlg.FormActivate(nullptr);
  EXPECT_TRUE(dlg.RadioButton2->Checked);
  EXPECT_TRUE(dlg.CheckBox1->Enabled);
  EXPECT_TRUE(ui.packed.empty());
}

TEST_F(CompileDialog, FullScreenPackingKeepsTheHiddenButtonsChoice) {
  dlg.FormActivate(nullptr);
  dlg.RadioButton1->Checked = true;
  dlg.BitBtn1Click(nullptr);
  // Full screen packs zeros for the hidden buttons too, yet their choice is not lost, as the
  // second packing shows.
  EXPECT_EQ(values(packed()), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
  dlg.FormActivate(nullptr);
  EXPECT_TRUE(dlg.RadioButton1->Checked);
  for (TCheckBox* c : {dlg.CheckBox1, dlg.CheckBox4, dlg.CheckBox5, dlg.CheckBox6}) {
    EXPECT_FALSE(c->Checked);
    EXPECT_FALSE(c->Enabled);
  }
  // Back to the tool bar: the visible boxes are chosen again, the hidden
  // real-time and data-curve buttons keep their own choice.
  dlg.RadioButton2->Checked = true;
  dlg.RadioButton2Click(nullptr);
  // The visible boxes start unticked after full screen, so this one alone puts the 1 at index 5.
  // The ones at index 3 and 4 come from the hidden buttons.
  dlg.CheckBox4->Checked = true;
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(values(packed()), (std::vector<int>{0, 1, 0, 1, 1, 1, 0, 0}));
  dlg.FormActivate(nullptr);
  EXPECT_TRUE(dlg.CheckBox2->Checked);
  EXPECT_TRUE(dlg.CheckBox4->Checked);
  EXPECT_FALSE(dlg.CheckBox1->Checked);
}

}  // namespace
}  // namespace mechsim
