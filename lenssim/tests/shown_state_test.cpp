// What the window shows once a command has changed the editing state behind
// it: the parts box's buttons, the edit buttons and the handles of the
// selection agree with what the next click will do, and 撤销 after a zoom,
// a pan or the page's line width takes back its own step only.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

using ShownState = LensWindowTest;

// A tool chosen and then given up by a command shows the arrow down again,
// and the next drag on empty canvas makes no part.
TEST_F(ShownState, ACommandThatDropsTheChosenToolShowsTheArrowAgain) {
  struct Case {
    const char* name;
    std::function<void(TLensdeskNetworkFrm*)> command;
  };
  const AnsiString lesson = ::ProgramFolder() + "Optics example\\plane_mirror.exo";
  ASSERT_TRUE(FileExists(lesson));
  const std::vector<Case> cases = {
      {"新建", [](TLensdeskNetworkFrm* f) { seam::ChooseMenuItem(f->FileNew); }},
      {"打开",
       [&](TLensdeskNetworkFrm* f) {
         seam::DialogResponder dialogs;
         dialogs.FileName(lesson);
         seam::ChooseMenuItem(f->FileOpen);
         ASSERT_EQ(f->world->Page.FileName, lesson);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSpeedButton* mirror = tool("平面镜");
    mirror->Click();
    ASSERT_TRUE(mirror->Down);
    c.command(f);
    EXPECT_TRUE(f->ArrowBtn->Down);
    EXPECT_FALSE(mirror->Down);
    const int parts = scene_count();
    drag(900, 600, 1000, 650);
    EXPECT_EQ(scene_count(), parts);
  }
}

// A click with a drawing tool makes no part and uses the tool up; its press
// took the selection away. The picture, the edit buttons and the parts box
// then show nothing selected and the arrow, as a click on empty canvas does.
TEST_F(ShownState, AClickWithADrawingToolShowsTheSelectionGone) {
  place_mirror(100, 100, 300, 120);
  ASSERT_EQ(f->editor->selection.size(), 1u);
  ASSERT_TRUE(f->DeleteBtn->Enabled);
  TSpeedButton* mirror = tool("平面镜");
  mirror->Click();
  seam::MouseClick(image(), 600, 500);
  EXPECT_EQ(scene_count(), 2);
  EXPECT_FALSE(f->editor->ToolArmed());
  EXPECT_TRUE(f->ArrowBtn->Down);
  EXPECT_FALSE(mirror->Down);
  for (TSpeedButton* b : {f->CopyBtn, f->DeleteBtn, f->CutBtn}) EXPECT_FALSE(b->Enabled) << AnsiString(b->Name).c_str();
  TBitmap after_tool;
  after_tool.Assign(image()->Picture->Bitmap);
  // The same click with the arrow: the picture without the handles.
  seam::MouseClick(image(), 600, 500);
  ImageCompareOptions o;
  o.dumpName = "lenssim_tool_click_handles";
  const ImageCompareResult r = CompareBitmaps(*image()->Picture->Bitmap, after_tool, o);
  EXPECT_TRUE(r) << r.message;
}

// 放大 is no step of the history: 撤销 after it takes back only the step it
// names. The ruler deleted from its pop-up comes back at the size shown, the
// mirror stays enlarged, and 重做 deletes the ruler again.
TEST_F(ShownState, UndoAfterAZoomTakesBackOnlyItsStep) {
  place_mirror(100, 100, 300, 120);
  tool("直尺")->Click();
  drag(300, 600, 700, 600);
  for (int i = 0; i < 2; ++i) f->SpeedButton5->Click();
  const std::string zoomed = DocumentContent(*f->world);
  // The ruler's middle, moved away from the axis origin (20, 300) by 1.1 twice.
  seam::MouseClick(image(), 20 + (500 - 20) * 121 / 100, 300 + (600 - 300) * 121 / 100, mbRight);
  seam::ChooseMenuItem(f->PopupDelete);
  ASSERT_EQ(scene_count(), 2);
  EXPECT_EQ(f->world->SceneList.Tail()->Object->TypeName, AnsiString("FlatMirror"));
  const std::string deleted = DocumentContent(*f->world);
  seam::ChooseMenuItem(f->PopupUndo);
  EXPECT_EQ(DocumentContent(*f->world), zoomed);
  seam::ChooseMenuItem(f->PopupRedo);
  EXPECT_EQ(DocumentContent(*f->world), deleted);
}

// The page's 所有工具线的宽度 is no step of the history: 撤销 after it takes
// back the drag before it and keeps the width the page now says.
TEST_F(ShownState, UndoAfterThePagesLineWidthKeepsThatWidth) {
  auto mirror = [&] { return dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object); };
  place_mirror(100, 100, 300, 120);
  ASSERT_NE(mirror(), nullptr);
  const FloatPoint placed = mirror()->Points[0];
  drag(200, 110, 400, 310);
  ASSERT_NE(mirror()->Points[0].X, placed.X);
  seam::MouseClick(image(), 900, 700);
  {
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      g->TypeValue(g->FindRow("所有工具线的宽度"), "3");
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(mirror()->LineWidth, 3);
  seam::ChooseMenuItem(f->EditUndo);
  EXPECT_EQ(mirror()->Points[0].X, placed.X);
  EXPECT_EQ(mirror()->Points[0].Y, placed.Y);
  EXPECT_EQ(mirror()->LineWidth, 3);
}

// A pan in the move mode is no step of the history either: the mirror
// deleted after it comes back where the pan put it, the other mirror stays
// there, and the imaging bench with its panels too.
TEST_F(ShownState, UndoAfterAPanTakesBackOnlyItsStep) {
  tool("成像系统")->Click();
  place_mirror(100, 600, 300, 620);
  place_mirror(500, 600, 700, 620);
  f->SpeedButton7->Click();
  drag(900, 800, 960, 860);
  const std::string panned = DocumentContent(*f->world);
  f->SpeedButton7->Click();
  seam::MouseClick(image(), 660, 670, mbRight);
  seam::ChooseMenuItem(f->PopupDelete);
  ASSERT_EQ(scene_count(), 3);
  seam::ChooseMenuItem(f->PopupUndo);
  EXPECT_EQ(DocumentContent(*f->world), panned);
}

}  // namespace
}  // namespace lenssim
