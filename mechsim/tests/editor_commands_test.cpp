// Menu commands of the main window not tied to one object.
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class CommandsTest : public MainWindowTest {
protected:
  CommandsTest()
      : cancel_([this](TForm& form) {
          shown_.push_back(form.Caption);
          form.ModalResult = mrCancel;
        }) {}
  seam::ModalDriver cancel_;
  std::vector<AnsiString> shown_;
};

TEST_F(CommandsTest, FieldLinesLeaveTheSecondWidthAndEscStopsThem) {
  w->field_line_settings.field_line_width = 2;
  seam::ChooseMenuItem(f->N7);
  seam::ChooseMenuItem(f->N99);
  EXPECT_EQ(cancel_.Count(), 1);
  EXPECT_EQ(w->field_line_settings.field_line_width, 1);
  EXPECT_EQ(w->field_line_drawing, 0);

  w->field_line_drawing = 1;
  seam::PressKey(f->Image1, VK_ESCAPE);
  EXPECT_EQ(w->field_line_drawing, 0);
}

TEST_F(CommandsTest, AdjustingParametersPromptsAndClearsTheStatusBar) {
  seam::ModalDriver check([this](TForm& form) {
    EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "请在框中选择需要调整的项目.");
    form.ModalResult = mrCancel;
  });
  f->N29Click(nullptr);
  EXPECT_EQ(check.Count(), 1);
  EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "");
}

TEST_F(CommandsTest, TheObjectBoxIsPlacedBesideTheWindowOnlyOnce) {
  f->N94Click(nullptr);  // hide
  EXPECT_FALSE(f->ComponentBox->Visible);
  f->N94Click(nullptr);  // show, placed along the right edge
  EXPECT_TRUE(f->ComponentBox->Visible);
  EXPECT_EQ(f->ComponentBox->Left, f->Left + f->Width - f->ComponentBox->Width);
  f->ComponentBox->Left = 5;
  f->N94Click(nullptr);
  f->N94Click(nullptr);
  EXPECT_EQ(f->ComponentBox->Left, 5);
}

// A larger main window (a maximised one) gives the box the canvas's height.
TEST_F(CommandsTest, TheObjectBoxTakesTheCanvasHeightWhenTheWindowGrows) {
  for (int height : {600, 900}) {
    f->SetBounds(0, 0, 1200, height);
    seam::ProcessEvents();
    f->FormResize(f);
    EXPECT_GT(f->Image1->Height, 480);
    EXPECT_EQ(f->ComponentBox->Height, f->Image1->Height) << height;
  }
}

}  // namespace
}  // namespace mechsim
