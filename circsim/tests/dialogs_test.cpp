// The apparatus dialogs and the short-circuit window.
#include <gtest/gtest.h>

#include <numbers>

#include "circsim/dialogs/apparatus_dialogs.h"
#include "circsim/dialogs/warning_form.h"
#include "circsim/model/placement.h"
#include "circsim/tests/circuit_fixture.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

// Takes the canvas's place and counts the repaints asked for, so that a test can tell whether a
// dialog led to one.
struct Repaints : RendererPort {
  int count = 0;
  bool Draw_obj(World&) override {
    ++count;
    return true;
  }
};

// Opens the apparatus dialogs on a selected part and works them from a modal driver. A test places
// a part, selects it, installs the driver and calls open_apparatus_properties; the driver's
// callback sets the controls while the dialog is up, and the part's fields and the repaint count
// are checked afterwards.
class DialogTest : public CircuitTest {
protected:
  Repaints repaints;
  // The port is set after the base SetUp, so whatever that leaves there is replaced by the
  // counter.
  void SetUp() override {
    CircuitTest::SetUp();
    w.ports.renderer = &repaints;
  }
  // Sets the selection from the slot's own type, so the two cannot disagree, and hands the slot
  // back so that it can wrap add_part.
  int select(int slot) {
    w.editor.sel_index = slot;
    w.editor.sel_type = part(slot).type;
    return slot;
  }
};

TEST_F(DialogTest, CoilDialogValidatesTheResistanceAndKeepsItselfOpen) {
  const int k = select(add_part(T_COIL_MAGNET, 5));
  // The sign of p3 goes with the radio button and its size is the slider's position plus one: -3
  // shows as the second button and position 2, and position 5 with the first button is stored as
  // 6. p4 is likewise position plus one, without a sign.
  part(k).p3 = -3;
  part(k).p4 = 2;
  seam::ModalDriver driver([&](TForm& f) {
    auto& d = static_cast<TForm26&>(f);
    EXPECT_TRUE(d.RadioButton2->Checked);
    EXPECT_EQ(d.TrackBar1->Position, 2);
    EXPECT_EQ(d.TrackBar2->Position, 1);
    d.TrackBar1->Position = 5;
    d.RadioButton1->Checked = true;
    const struct {
      const char* text;
      const char* message;
    } bad[] = {{"abc", "请输入一个正实数。"}, {"0", "线圈的电阻必须是正实数。"}, {"-2", "线圈的电阻必须是正实数。"}};
    // The slider and the radio button have been changed already, so p3 still being -3 after each
    // refusal shows that nothing is stored before the resistance passes.
    for (const auto& b : bad) {
      messages.clear();
      d.Edit1->Text = b.text;
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(d.ModalResult, mrNone) << b.text;
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0], b.message);
      EXPECT_EQ(part(k).r, 5);
      EXPECT_EQ(part(k).p3, -3);
    }
    d.Edit1->Text = "7.5";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  EXPECT_TRUE(open_apparatus_properties(w));
  EXPECT_EQ(part(k).r, 7.5);
  EXPECT_EQ(part(k).p3, 6);
  EXPECT_EQ(part(k).p4, 2);
  EXPECT_EQ(repaints.count, 1);  // solved afterwards
}

TEST_F(DialogTest, RodDialogStoresNothingUntilEveryFieldPasses) {
  const int k = select(add_part(T_ROD, 1));
  part(k).p3 = 0.5;
  part(k).p4 = 2;
  part(k).p5 = 0.2;
  // CheckBox1 stands for 1 and CheckBox2 for 2 in show_label, so 2 opens with the second alone
  // ticked and both together give 3.
  part(k).show_label = 2;
  seam::ModalDriver driver([&](TForm& f) {
    auto& d = static_cast<TForm27&>(f);
    EXPECT_EQ(d.Edit2->Text, "0.5");
    EXPECT_FALSE(d.CheckBox1->Checked);
    EXPECT_TRUE(d.CheckBox2->Checked);
    d.Edit1->Text = "3";   // would pass
    d.Edit2->Text = "-1";  // fails
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrNone);
    EXPECT_EQ(messages.back(), "磁感应强度必须是大于零的实数。");
    EXPECT_EQ(part(k).r, 1);  // not stored as it passed
    d.Edit2->Text = "0.8";
    d.Edit4->Text = "x";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "请输入一个实数。");
    EXPECT_EQ(part(k).r, 1);
    d.Edit4->Text = "0.3";
    d.Edit3->Text = "-4";  // any sign
    // The field strength is typed as a positive number and this button gives it its sign: 0.8 is
    // stored as -0.8.
    d.RadioButton2->Checked = true;
    d.CheckBox1->Checked = true;
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  open_apparatus_properties(w);
  EXPECT_EQ(part(k).r, 3);
  EXPECT_EQ(part(k).p3, -0.8);
  EXPECT_EQ(part(k).p4, -4);
  EXPECT_EQ(part(k).p5, 0.3);
  EXPECT_EQ(part(k).show_label, 3);
}

TEST_F(DialogTest, GeneratorSlidersPreviewLiveAndCancelRestores) {
  const int k = select(place_machine(w, T_AC_GENERATOR, 100, 100));
  // 0.3 rad is about 17 degrees, which the slider of 10-degree steps can only show as step 1.
  part(k).p2 = 0.3;
  seam::ModalDriver driver([&](TForm& f) {
    auto& d = static_cast<TForm28&>(f);
    EXPECT_EQ(d.TrackBar1->Position, 5);
    EXPECT_EQ(d.TrackBar2->Position, 16);
    EXPECT_EQ(d.TrackBar3->Position, 1);
    // Were the slider's position written back on opening, the angle would drop to the step's
    // 0.1745 rad.
    EXPECT_EQ(part(k).p2, 0.3);  // showing the dialog changes nothing
    // p4 is the position less 11, so 16 stands for 5 and 0 for -11.
    d.TrackBar2->Position = 0;
    EXPECT_EQ(part(k).p4, -11);  // live
    d.TrackBar3->Position = 36;
    EXPECT_EQ(part(k).p2, 2 * std::numbers::pi);
    d.TrackBar1->Position = 9;
    d.CheckBox1->Checked = true;
    EXPECT_EQ(part(k).show_label, 1);
    // Cancel: no ModalResult set.
  });
  open_apparatus_properties(w);
  EXPECT_EQ(part(k).p4, 5);
  EXPECT_EQ(part(k).p3, 5);
  EXPECT_EQ(part(k).p2, 0.3);
  EXPECT_EQ(part(k).show_label, 0);
  // The repaint comes after a cancelled dialog too.
  EXPECT_EQ(repaints.count, 1);
}

TEST_F(DialogTest, GeneratorOkWritesTheControlsStepsAndAll) {
  const int k = select(place_machine(w, T_DC_GENERATOR, 100, 100));
  // 1.0 rad is about 57.3 degrees, so the slider stands at step 5 and OK stores 50 degrees,
  // although this slider was not touched.
  part(k).p2 = 1.0;  // between two 10-degree steps
  seam::ModalDriver driver([&](TForm& f) {
    auto& d = static_cast<TForm29&>(f);
    EXPECT_EQ(d.GetCaption(), "直流发电机");
    d.TrackBar2->Position = 16;
    d.BitBtn1Click(nullptr);
  });
  open_apparatus_properties(w);
  EXPECT_EQ(part(k).p4, 5);
  EXPECT_DOUBLE_EQ(part(k).p2, 5 * 2 * std::numbers::pi / 36);  // the step at or below
}

TEST_F(DialogTest, MotorOpensNothing) {
  select(place_machine(w, T_DC_MOTOR, 100, 100));
  // The empty callback is there only for its count: a dialog that opened by mistake would be seen
  // by the driver.
  seam::ModalDriver driver([](TForm&) {});
  EXPECT_FALSE(open_apparatus_properties(w));
  EXPECT_EQ(driver.Count(), 0);
  EXPECT_EQ(repaints.count, 0);
}

TEST_F(DialogTest, WarningWindowShowsItsTextWithoutAPicture) {
  TForm4 form(nullptr);
  EXPECT_EQ(form.Label1->Caption, "您这样就让电池短路了！");
  EXPECT_EQ(form.Label1->Font->Color, clRed);
  WarningWindow window(form);
  window.set_text("您使干电池短路了！");
  EXPECT_EQ(form.Label1->Caption, "您使干电池短路了！");
  // The picture is checked inside the callback, so the count proves that the callback ran.
  int shows = 0;
  seam::ModalDriver driver([&](TForm& f) {
    ++shows;
    auto& d = static_cast<TForm4&>(f);
    EXPECT_TRUE(d.Image1->Picture->Bitmap->Empty());  // no warning.bmp here: text alone
    d.Image1Click(nullptr);
  });
  form.Edit1->Text = "/nonexistent";
  window.show_modal();
  EXPECT_EQ(shows, 1);
}

}  // namespace
}  // namespace circsim::testing
