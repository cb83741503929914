// The experiment settings and the vector display settings: what they show,
// what OK stores, what a refusal and Cancel leave behind.
#include <gtest/gtest.h>

#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/tests/dialogs_data_fixture.h"
#include "platform/testing/input.h"

namespace mechsim {
namespace {

// Checks the two settings dialogs against the world w: FormActivate copies the values from w into
// the controls, and OK reads the controls back. OK checks the fields before it stores them, so one
// bad field leaves the numeric settings as they were. A few values bypass OK and reach w at once,
// namely the replacement of zero digits and the velocity colour. The handlers are mostly called
// directly, with scripted colour choices and recorded message boxes; only the help box test shows
// a real window.
class SettingsDialog : public DialogsTest {
protected:
  TForm6 dlg{nullptr, w};
  void SetUp() override {
    DialogsTest::SetUp();
    dlg.FormActivate(nullptr);
  }
  // Clicks OK and reports whether the dialog accepted the input. After false, last_box() holds the
  // reason.
  bool ok() {
    dlg.BitBtn1Click(nullptr);
    return dlg.ModalResult == mrOk;
  }
};

TEST_F(SettingsDialog, ShowsTheSettingsInTheirFormats) {
  EXPECT_EQ(dlg.ClientWidth, 640);  // the dialog frame keeps the size it was given
  EXPECT_EQ(dlg.ClientHeight, 380);
  EXPECT_EQ(dlg.Edit1->Text, "0.0005");
  EXPECT_EQ(dlg.Edit2->Text, "100");
  EXPECT_EQ(dlg.Edit3->Text, "0");
  EXPECT_EQ(dlg.Edit6->Text, "9.8");
  EXPECT_EQ(dlg.Edit7->Text, "6.672E-11");
  EXPECT_EQ(dlg.Edit8->Text, "9E9");
  EXPECT_EQ(dlg.Edit9->Text, "3E8");
  // The digit count is positive by default, which selects the first radio button and enables
  // Edit10 only; the edit of the other mode is greyed.
  EXPECT_TRUE(dlg.RadioButton1->Checked);
  EXPECT_TRUE(dlg.Edit10->Enabled);
  EXPECT_FALSE(dlg.Edit4->Enabled);
  EXPECT_TRUE(dlg.CheckBox1->Checked);
  EXPECT_FALSE(dlg.CheckBox7->Checked);
  EXPECT_EQ(dlg.Shape7->Color, clWhite);
}

// The "?" help box shown as the toolkit's own window: when it closes the
// dialog is active again and what the user ticked and typed stays.
TEST_F(SettingsDialog, WhatWasTickedSurvivesTheHelpBox) {
  // A separate instance that is really shown, because the test depends on the window losing and
  // regaining activation.
  TForm6 shown(nullptr, w);
  shown.Show();
  seam::ActivateWindow(&shown);
  ASSERT_TRUE(shown.Active);
  ASSERT_FALSE(shown.CheckBox2->Checked);
  shown.CheckBox2->Checked = true;
  shown.Edit6->Text = "9.81";
  // Must exist before the click, so that it can count and close the box the click opens.
  seam::OnScreenBoxes on_screen;
  shown.SpeedButton1->Click();
  ASSERT_EQ(on_screen.Count(), 1);
  EXPECT_EQ(on_screen.Activated(), 1);
  // If this activation loaded the controls from w again, the tick would be gone and g would be
  // back at 9.8.
  seam::ActivateWindow(&shown);
  ASSERT_TRUE(shown.Active);
  EXPECT_TRUE(shown.CheckBox2->Checked);
  EXPECT_EQ(shown.Edit6->Text, "9.81");
  shown.Hide();
}

TEST_F(SettingsDialog, ZeroDigitsBecomeThreeSignificantEvenOnCancel) {
  // The sign of data_digits selects the mode: positive for significant digits, negative for
  // decimal places. Zero fits neither, so FormActivate writes 3 into w straight away, before any
  // button is pressed. Later, -4 selects the second mode and is shown as 4.
  w.data_digits = 0;
  dlg.FormActivate(nullptr);
  EXPECT_EQ(dlg.Edit10->Text, "3");
  EXPECT_EQ(dlg.Edit4->Text, "3");
  EXPECT_TRUE(dlg.RadioButton1->Checked);
  EXPECT_EQ(w.data_digits, 3);
  w.data_digits = -4;
  dlg.FormActivate(nullptr);
  EXPECT_TRUE(dlg.RadioButton2->Checked);
  EXPECT_TRUE(dlg.Edit4->Enabled);
  EXPECT_FALSE(dlg.Edit10->Enabled);
  EXPECT_EQ(dlg.Edit4->Text, "4");
}

TEST_F(SettingsDialog, OkStoresEverySetting) {
  dlg.CheckBox2->Checked = true;
  dlg.CheckBox3->Checked = true;
  dlg.CheckBox6->Checked = true;
  dlg.CheckBox1->Checked = false;
  dlg.CheckBox7->Checked = true;
  dlg.CheckBox8->Checked = false;
  dlg.CheckBox9->Checked = true;
  dialogs.Color(clLime);
  dlg.Shape7MouseUp(nullptr);
  dlg.Edit6->Text = "10";
  dlg.Edit9->Text = "1000";
  // The second radio button makes OK read Edit4 and store the count negated, so "10" becomes -10.
  dlg.RadioButton2->Checked = true;
  dlg.Edit4->Text = "10";
  dlg.Edit1->Text = "0.001";
  dlg.Edit2->Text = "1";
  dlg.Edit3->Text = "0";
  ASSERT_TRUE(ok()) << last_box();
  EXPECT_EQ(w.const_g, 10);
  EXPECT_EQ(w.const_c, 1000);
  EXPECT_EQ(w.data_digits, -10);
  EXPECT_EQ(w.use_gravity, 1);
  EXPECT_EQ(w.use_relativity, 1);
  EXPECT_EQ(w.use_collision, 1);
  EXPECT_EQ(w.use_coulomb, 0);
  EXPECT_EQ(w.show_axes, 0);
  EXPECT_EQ(w.line_width, 2);
  EXPECT_EQ(w.show_grid, 0);
  EXPECT_EQ(w.show_fine_grid, 1);
  EXPECT_EQ(w.axes_colour, clLime);
  EXPECT_EQ(w.time_step, 0.001);
  EXPECT_EQ(w.frame_steps, 1);  // 1 is taken although the message asks for more
  // Zero is a valid pause period and means that the run is not paused.
  EXPECT_EQ(w.pause_period, 0);
  EXPECT_EQ(boxes.Count(), 0);
}

// One bad input: the name of the edit it is typed into, the text, and the message that must
// appear.
struct Refusal {
  const char* field;  // edit name
  const char* text;
  const char* message;  // expected box text
};

// Each row of the list below runs as a test of its own, with a fresh world and dialog, so no
// refusal affects the next.
class SettingsRefusal : public SettingsDialog, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SettingsRefusal, KeepsTheDialogOpenAndStoresNothing) {
  const Refusal& r = GetParam();
  // Two valid changes come before the bad field. If OK stored values as it went along, g would be
  // 12 or gravity would be on after the refusal.
  dlg.Edit6->Text = "12";  // a valid g before the failing field
  dlg.CheckBox2->Checked = true;
  // FindComponent looks the edit up by name; a wrong name gives null and stops the test at the
  // next line.
  auto* edit = dynamic_cast<TEdit*>(dlg.FindComponent(r.field));
  ASSERT_NE(edit, nullptr);
  edit->Text = r.text;
  EXPECT_FALSE(ok());
  EXPECT_EQ(last_box(), r.message);
  EXPECT_EQ(w.const_g, 9.8);
  EXPECT_EQ(w.use_gravity, 0);
  EXPECT_EQ(w.data_digits, 3);
  EXPECT_EQ(w.time_step, 0.0005);
}

// The rows mix texts that cannot be read as a number with numbers out of range. The limits are
// tight: 11 digits are refused while 10 pass, and 0 steps per frame are refused while 1 passes.
INSTANTIATE_TEST_SUITE_P(Fields, SettingsRefusal,
                         ::testing::Values(Refusal{"Edit7", "6.6e", "6.6e  不是一个有效的实数!"},
                                           Refusal{"Edit9", "0", "真空光速必须大于零。"},
                                           Refusal{"Edit9", "-3e8", "真空光速必须大于零。"},
                                           Refusal{"Edit10", "11", "请输入一个小于10的正整数。"},
                                           Refusal{"Edit10", "0", "请输入一个小于10的正整数。"},
                                           Refusal{"Edit1", "abc", "abc  不是一个有效的实数!"},
                                           Refusal{"Edit2", "1.5", "1.5  不是一个有效的整数!"},
                                           Refusal{"Edit3", "x", "x  不是一个有效的整数!"},
                                           Refusal{"Edit1", "0", "实验最小扫描时间必须大于零。"},
                                           Refusal{"Edit2", "0", "每脉扫描次数必须大于1。"},
                                           Refusal{"Edit3", "-0.1", "暂停时刻必须大于或等于零，等于零时不考虑暂停。"}));

TEST_F(SettingsDialog, TenSignificantDigitsAreAccepted) {
  dlg.Edit10->Text = "10";
  ASSERT_TRUE(ok());
  EXPECT_EQ(w.data_digits, 10);
}

TEST_F(SettingsDialog, DefaultConstantsFillTheEditsOnly) {
  // Values unlike the defaults go into w first, so the test can tell the edits from the stored
  // constants after BitBtn4.
  w.const_g = 1.5;
  w.const_c = 7;
  dlg.FormActivate(nullptr);
  dlg.BitBtn4Click(nullptr);
  EXPECT_EQ(dlg.Edit6->Text, "9.8");
  EXPECT_EQ(dlg.Edit7->Text, "6.672E-11");
  EXPECT_EQ(dlg.Edit9->Text, "3E8");
  EXPECT_EQ(w.const_g, 1.5);  // Cancel now changes nothing
  EXPECT_EQ(w.const_c, 7);
}

TEST_F(SettingsDialog, HelpButtonsShowTheirTexts) {
  dlg.SpeedButton3Click(nullptr);
  EXPECT_EQ(last_box(),
            "如果把它设置成一个非零的值，软件将每隔等于此值的时间暂停一次，以便于分析和研究实验现象和数据。");
}

class VectorDialog : public DialogsTest {
protected:
  // Built before SetUp runs, so the controls are filled by FormActivate after the base fixture has
  // been prepared.
  TForm6_sl_set dlg{nullptr, w};
  void SetUp() override {
    DialogsTest::SetUp();
    dlg.FormActivate(nullptr);
  }
};

TEST_F(VectorDialog, ShowsAndStoresScalesAndForceColours) {
  EXPECT_EQ(dlg.Edit1->Text, "10");
  EXPECT_EQ(dlg.Shape10->Color, clWhite);
  EXPECT_EQ(dlg.Shape11->Color, clRed);
  EXPECT_EQ(dlg.Shape15->Color, clYellow);
  dlg.Edit1->Text = "2.5";
  dlg.Edit3->Text = "100";
  dialogs.Color(clBlue);
  // The force shapes share one handler, and the shape passed in decides which colour changes. The
  // spring force colour stays yellow, although it started out the same as the friction colour.
  dlg.ForceShapeMouseDown(dlg.Shape15);
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(w.vector_settings.v_scale, 2.5);
  EXPECT_EQ(w.vector_settings.a_scale, 10);
  EXPECT_EQ(w.vector_settings.f_scale, 100);
  EXPECT_EQ(w.vector_settings.friction_color, clBlue);
  EXPECT_EQ(w.vector_settings.spring_force_color, clYellow);
}

TEST_F(VectorDialog, VelocityColourIsKeptOnCancelFrictionColourIsNot) {
  // The two answers are used up in order: lime by the click on Shape10, blue by the click on
  // Shape15.
  dialogs.Color(clLime).Color(clBlue);
  dlg.Shape10MouseDown(nullptr);
  dlg.ForceShapeMouseDown(dlg.Shape15);
  dlg.BitBtn2Click(nullptr);
  // The velocity colour goes into w on the click itself, while a force colour waits in its shape
  // until OK.
  EXPECT_EQ(w.vector_settings.v_color, clLime);
  EXPECT_EQ(w.vector_settings.friction_color, clYellow);
  // The sample arrow shows the new colour.
  EXPECT_EQ(dlg.Shape1->Canvas->Pixel(20, dlg.Shape1->Height / 2), clLime);
}

TEST_F(VectorDialog, NonPositiveScalesAreRefusedAndNothingIsStored) {
  struct Case {
    const char* v;
    const char* a;
    const char* message;
  };
  const Case cases[] = {{"5", "0", "矢量的比例必须是大于零的实数。"},
                        {"5", "-5", "矢量的比例必须是大于零的实数。"},
                        {"5", "a", "a  不是一个有效的实数!"}};
  for (const Case& c : cases) {
    // The velocity scale 5 is valid and differs from the stored 10, so finding 10 afterwards
    // proves that it was not stored before the second field failed.
    dlg.Edit1->Text = c.v;
    dlg.Edit2->Text = c.a;
    dlg.BitBtn1Click(nullptr);
    EXPECT_EQ(last_box(), c.message) << c.a;
    EXPECT_EQ(w.vector_settings.v_scale, 10) << c.a;
    EXPECT_EQ(w.vector_settings.a_scale, 10) << c.a;
  }
}

}  // namespace
}  // namespace mechsim
