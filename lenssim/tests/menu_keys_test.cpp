// The Edit, Run and View commands as a teacher gives them: by the keys the
// menus show, by the menu items and by the tool-bar buttons.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/objects/tools.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/keys.h"

namespace lenssim {
namespace {

using MenuKeys = LensWindowTest;

TEST_F(MenuKeys, CopyPasteCutDeleteUndoAndRedoByTheirKeys) {
  place_mirror(100, 100, 200, 140);
  ASSERT_EQ(scene_count(), 2);
  seam::PressKeyWhereFocused(f, 'C', ssCtrl);
  // The copy was taken at the mirror's creating press (100, 100); a click on
  // empty canvas moves the paste by its distance from there.
  seam::MouseClick(image(), 150, 400);
  seam::PressKeyWhereFocused(f, 'V', ssCtrl);
  ASSERT_EQ(scene_count(), 3);
  auto* pasted = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->Points[0], FloatPoint(150, 400));
  ASSERT_EQ(f->editor->selection.size(), 1u);
  EXPECT_EQ(f->editor->selection[0], pasted);
  seam::PressKeyWhereFocused(f, VK_DELETE);
  EXPECT_EQ(scene_count(), 2);
  EXPECT_TRUE(f->editor->selection.empty());
  seam::MouseClick(image(), 150, 120);  // the first mirror
  ASSERT_EQ(f->editor->selection.size(), 1u);
  seam::PressKeyWhereFocused(f, 'X', ssCtrl);
  EXPECT_EQ(scene_count(), 1);
  seam::PressKeyWhereFocused(f, 'V', ssCtrl);
  EXPECT_EQ(scene_count(), 2);
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
  EXPECT_EQ(scene_count(), 1);
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl | ssAlt);
  EXPECT_EQ(scene_count(), 2);
}

// A drag straight across or straight down moves the mirror as any other
// drag does, and Undo takes back just that move; a click that moves nothing
// is no change to undo.
TEST_F(MenuKeys, UndoTakesBackADragAlongOneAxis) {
  place_mirror(100, 100, 200, 140);
  auto* m = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(m, nullptr);
  const FloatPoint p0 = m->Points[0];
  const int entries = f->editor->UndoCount();
  seam::MouseClick(image(), 150, 120);
  EXPECT_EQ(f->editor->UndoCount(), entries);
  const struct { int dx, dy; } moves[] = {{80, 0}, {0, 60}};
  for (const auto& d : moves) {
    SCOPED_TRACE(d.dx);
    drag(150, 120, 150 + d.dx, 120 + d.dy);
    ASSERT_EQ(m->Points[0], FloatPoint(p0.X + d.dx, p0.Y + d.dy));
    seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
    ASSERT_EQ(scene_count(), 2);  // the mirror is back where it was, not gone
    m = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
    EXPECT_EQ(m->Points[0], p0);
    seam::PressKeyWhereFocused(f, 'Z', ssCtrl | ssAlt);
    m = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
    EXPECT_EQ(m->Points[0], FloatPoint(p0.X + d.dx, p0.Y + d.dy));
    seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
    m = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  }
}

TEST_F(MenuKeys, RunByF9AndStopFromTheMenu) {
  tool("平行光源")->Click();
  drag(100, 300, 100, 360);
  seam::PressKeyWhereFocused(f, VK_F9);
  EXPECT_TRUE(f->editor->RunMode);
  EXPECT_FALSE(f->RunItem->Enabled);
  EXPECT_TRUE(f->StopItem->Enabled);
  seam::ChooseMenuItem(f->StopItem);
  EXPECT_FALSE(f->editor->RunMode);
  EXPECT_TRUE(f->RunItem->Enabled);
  EXPECT_TRUE(f->runbtn->Enabled);
  EXPECT_FALSE(f->stopbtn->Enabled);
}

// Each view item hides its bar and takes its check mark off; a second
// choice brings both back.
TEST_F(MenuKeys, ViewItemsHideAndShowTheirBars) {
  const struct {
    TMenuItem* item;
    TControl* bar;
  } views[] = {{f->ViewToolBar, f->ToolBar1}, {f->ViewPartsBox, f->Panel3}, {f->ViewStatusBar, f->LensdeskStatusBar}};
  for (const auto& v : views) {
    SCOPED_TRACE(AnsiString(v.item->Caption).c_str());
    EXPECT_TRUE(v.item->Checked);
    EXPECT_TRUE(seam::IsOnScreen(v.bar));
    seam::ChooseMenuItem(v.item);
    seam::ProcessEvents();
    EXPECT_FALSE(v.item->Checked);
    EXPECT_FALSE(seam::IsOnScreen(v.bar));
    seam::ChooseMenuItem(v.item);
    seam::ProcessEvents();
    EXPECT_TRUE(v.item->Checked);
    EXPECT_TRUE(seam::IsOnScreen(v.bar));
  }
}

// 缩小 shrinks every part towards the axis origin by 0.95 and takes no
// undo entry.
TEST_F(MenuKeys, ZoomOutShrinksTowardsTheAxisOrigin) {
  place_mirror(100, 100, 300, 100 + 1);
  auto* m = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(m, nullptr);
  const FloatPoint o(float(f->world->AxisOrigin.x), float(f->world->AxisOrigin.y));
  const FloatPoint p = m->Points[0];
  const int entries = f->editor->UndoCount();
  f->SpeedButton6->Click();
  EXPECT_NEAR(m->Points[0].X, o.X + (p.X - o.X) * 0.95f, 0.01);
  EXPECT_NEAR(m->Points[0].Y, o.Y + (p.Y - o.Y) * 0.95f, 0.01);
  EXPECT_EQ(f->editor->UndoCount(), entries);
}

// 退出 asks about unsaved changes: Cancel keeps the window, No closes it
// without another question.
TEST_F(MenuKeys, ExitAsksFirstAndClosesOnNo) {
  place_mirror(100, 100, 200, 140);
  boxes.Answer(IDCANCEL);
  seam::ChooseMenuItem(f->FileExit);
  seam::ProcessEvents();
  EXPECT_EQ(questions(), 1);
  EXPECT_TRUE(seam::IsOnScreen(f));
  EXPECT_EQ(scene_count(), 2);
  boxes.Answer(IDNO);
  seam::ChooseMenuItem(f->FileExit);
  seam::ProcessEvents();
  EXPECT_EQ(questions(), 2);
  EXPECT_FALSE(seam::IsOnScreen(f));
}

// A command line naming no file starts with the empty page and says nothing.
TEST_F(MenuKeys, AMissingCommandLineFileStartsEmptyAndQuietly) {
  restart("/tmp/lenssim_no_such_lesson.exo");
  EXPECT_EQ(scene_count(), 1);
  EXPECT_EQ(messages(), std::vector<AnsiString>{});
  EXPECT_TRUE(f->world->Page.FileName.IsEmpty());
  EXPECT_FALSE(f->Unsaved());
}

// 保存 on a new page asks for the name; a damaged file refused by 打开
// leaves the open lesson and its name, so Ctrl+S writes the lesson where it
// came from and never over the damaged file.
TEST_F(MenuKeys, SaveAfterARefusedOpenWritesTheOpenLessonsFile) {
  const std::string dir = ::testing::TempDir();
  const AnsiString lesson = (dir + "lenssim_keys_lesson.exo").c_str(), bad = (dir + "lenssim_keys_bad.exo").c_str();
  place_mirror(100, 100, 200, 120);
  {
    seam::DialogResponder dialogs;
    seam::MessageBoxResponder overwrite;  // a lesson an earlier run left there
    overwrite.Answer(IDYES);
    dialogs.FileName(lesson);
    f->SaveBtn->Click();
  }
  ASSERT_EQ(f->world->Page.FileName, lesson);
  EXPECT_FALSE(f->Unsaved());
  std::string bytes = ReadFileBytes(lesson);
  bytes.resize(bytes.size() - 3);
  WriteFileAtomically(bad, bytes);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(bad);
    f->SpeedButton9->Click();
  }
  EXPECT_EQ(messages(), std::vector<AnsiString>{"文件格已经损,不能打开."});
  EXPECT_EQ(f->world->Page.FileName, lesson);
  place_mirror(300, 300, 400, 320);
  seam::PressKeyWhereFocused(f, 'S', ssCtrl);
  EXPECT_FALSE(f->Unsaved());
  EXPECT_EQ(ReadFileBytes(bad), bytes);
  new_page();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(lesson);
    seam::PressKeyWhereFocused(f, 'O', ssCtrl);
  }
  EXPECT_EQ(scene_count(), 3);
  std::remove(lesson.c_str());
  std::remove(bad.c_str());
}

// Cancelling the save dialog of 生成可执行文件 writes nothing and says nothing.
TEST_F(MenuKeys, ACancelledExecutableExportDoesNothing) {
  place_mirror(100, 100, 200, 140);
  seam::DialogResponder dialogs;
  dialogs.Cancel();
  seam::ChooseMenuItem(f->FileExecutable);
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].kind, TDialogKind::Save);
  EXPECT_EQ(messages(), std::vector<AnsiString>{});
  EXPECT_TRUE(f->world->Page.FileName.IsEmpty());
}

// Two mirrors framed by a band move together from a press on either, even
// on a handle, and are copied and pasted together.
TEST_F(MenuKeys, ABandsSelectionMovesCopiesAndPastesTogether) {
  place_mirror(100, 100, 200, 140);
  place_mirror(300, 100, 400, 140);
  auto* a = dynamic_cast<FlatMirror*>(f->world->SceneList.Head()->Next->Object);
  auto* b = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  ASSERT_TRUE(a && b);
  drag(50, 50, 450, 200);
  ASSERT_EQ(f->editor->selection.size(), 2u);
  const FloatPoint a0 = a->Points[0], b0 = b->Points[0];
  drag(300, 100, 330, 150);  // on the second mirror's end handle
  EXPECT_EQ(a->Points[0], FloatPoint(a0.X + 30, a0.Y + 50));
  EXPECT_EQ(b->Points[0], FloatPoint(b0.X + 30, b0.Y + 50));
  seam::PressKeyWhereFocused(f, 'C', ssCtrl);
  // The copy was taken at the drag's press (300, 100): the paste goes by the
  // click's distance from there.
  seam::MouseClick(image(), 430, 550);
  seam::PressKeyWhereFocused(f, 'V', ssCtrl);
  ASSERT_EQ(scene_count(), 5);
  EXPECT_EQ(f->editor->selection.size(), 2u);
  auto* pasted = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->Points[0], FloatPoint(b0.X + 30 + 130, b0.Y + 50 + 450));
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
  a = dynamic_cast<FlatMirror*>(f->world->SceneList.Head()->Next->Object);
  EXPECT_EQ(scene_count(), 3);
  EXPECT_EQ(a->Points[0], a0);
}

}  // namespace
}  // namespace lenssim
