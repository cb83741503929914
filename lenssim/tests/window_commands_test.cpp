// The small window commands from the main window: 帮助, the about box, and
// which tools leave the drawing board open, the main window's keys from the
// board, and the board's pen, eraser and clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/dialogs/drawing_board.h"
#include "lenssim/dialogs/about_box.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/commands.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"

namespace lenssim {
namespace {

using WindowCommands = LensWindowTest;

TEST_F(WindowCommands, HelpOpensTheShippedPageOrSaysItIsMissing) {
  const AnsiString page = ::ProgramFolder() + "Optics help\\Optics help.htm";
  ASSERT_TRUE(FileExists(page)) << "the page ships beside the program: " << page.c_str();
  EXPECT_NE(ReadFileBytes(page).find("<title>Kestavon"), std::string::npos);
  seam::ShellOpened().clear();
  seam::ChooseMenuItem(f->HelpItem);
  f->SpeedButton30->Click();
  ASSERT_EQ(seam::ShellOpened().size(), 2u);
  EXPECT_NE(seam::ShellOpened()[0].Pos("Optics help.htm"), 0);
  EXPECT_TRUE(messages().empty());

  // A copy of the program without its page says so.
  const AnsiString saved = ::ProgramFolder();
  const AnsiString bare = TempFolder() + "lenssim_no_help\\";
  ForceDirectories(bare);
  SetProgramFolder(bare);
  boxes.Clear();
  f->SpeedButton30->Click();
  SetProgramFolder(saved);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.Pos("找不到帮助文件"), 0) << boxes.Last().text.c_str();
  EXPECT_NE(boxes.Last().text.Pos("Optics help/Optics help.htm"), 0) << "the path as the desktop writes it";
  EXPECT_EQ(seam::ShellOpened().size(), 2u);
}

// The shipped page names every command of the menus as the menus caption
// it, so a pupil looking for one finds it described.
TEST_F(WindowCommands, TheHelpPageNamesEveryMenuCommand) {
  const std::string page = ReadFileBytes(::ProgramFolder() + "Optics help\\Optics help.htm");
  std::vector<std::string> missing;
  TMenuItem* bar = f->MainMenu->Items;
  for (int m = 0; m < bar->Count; ++m)
    for (int i = 0; i < bar->Items(m)->Count; ++i) {
      const TMenuItem* item = bar->Items(m)->Items(i);
      if (item->IsLine()) continue;
      std::string caption = GbkToUtf8(item->GetCaption());
      // "另存为..." is named without its dots, "状态栏 " without its space.
      while (!caption.empty() && (caption.back() == '.' || caption.back() == ' ')) caption.pop_back();
      if (page.find(caption) == std::string::npos) missing.push_back(caption);
    }
  EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(WindowCommands, AKeyClosesTheAboutBoxAsAClickDoes) {
  int shown = 0;
  int result = mrNone;
  seam::ModalDriver driver([&](TForm& form) {
    ++shown;
    seam::PressKey(&form, VK_ESCAPE);
    result = form.ModalResult;
  });
  seam::ChooseMenuItem(f->AboutItem);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(result, mrOk);
}

// 平行光源 and 凹面镜 leave the drawing board open; the other tools close it.
TEST_F(WindowCommands, TwoToolsLeaveTheDrawingBoardOpen) {
  for (const char* hint : {"平行光源", "凹面镜", "平面镜", "复合光源"}) {
    SCOPED_TRACE(hint);
    seam::ChooseMenuItem(f->EditBoard);
    ASSERT_TRUE(f->DrawingBoard->Visible);
    tool(hint)->Click();
    const bool stays = std::string(hint) == "平行光源" || std::string(hint) == "凹面镜";
    EXPECT_EQ(f->DrawingBoard->Visible, stays);
    f->ArrowBtn->Click();
    EXPECT_FALSE(f->DrawingBoard->Visible);
  }
}

// While the drawing board holds the focus, the main window's shortcuts still
// work: F9 runs, Ctrl+Z takes back the mirror. While a modal form is up they
// do not reach the main window.
TEST_F(WindowCommands, TheMainWindowsKeysWorkFromTheDrawingBoard) {
  place_mirror(100, 100, 300, 140);
  seam::ChooseMenuItem(f->EditBoard);
  ASSERT_TRUE(f->DrawingBoard->Visible);
  seam::PressKeyWhereFocused(f->DrawingBoard, VK_F9);
  EXPECT_TRUE(f->editor->RunMode);
  seam::PressKeyWhereFocused(f->DrawingBoard, 'Z', ssCtrl);
  EXPECT_EQ(scene_count(), 1);
  EXPECT_TRUE(f->DrawingBoard->Visible);

  int count_while_modal = 0;
  seam::ModalDriver driver([&](TForm& form) {
    seam::PressKeyWhereFocused(f->DrawingBoard, 'Z', ssCtrl | ssAlt);  // 重作
    count_while_modal = scene_count();
    form.ModalResult = mrCancel;
  });
  seam::ChooseMenuItem(f->AboutItem);
  EXPECT_EQ(count_while_modal, 1);
  seam::PressKeyWhereFocused(f->DrawingBoard, 'Z', ssCtrl | ssAlt);
  EXPECT_EQ(scene_count(), 2);
}

}  // namespace
}  // namespace lenssim

namespace lenssim {
namespace {

// The board from 画板: the pen's stroke, the eraser wiping part of it, 清除画板
// wiping the rest, and an opened document starting with a clean board.
TEST_F(WindowCommands, TheBoardsEraserClearAndAnOpenedDocumentWipeStrokes) {
  TCanvas* c = image()->Picture->Bitmap->Canvas;
  seam::ChooseMenuItem(f->EditBoard);
  common::TForm43* board = f->DrawingBoard;
  ASSERT_TRUE(board && board->Visible);
  drag(300, 200, 500, 200);
  EXPECT_EQ(c->Pixels[350][200], clRed);
  EXPECT_EQ(c->Pixels[450][200], clRed);
  board->SpeedButton2->Click();  // the eraser, 中: a square of 22 from the point
  drag(340, 190, 360, 190);
  EXPECT_NE(c->Pixels[350][200], clRed);
  EXPECT_EQ(c->Pixels[450][200], clRed);
  EXPECT_EQ(scene_count(), 1);  // neither made an object
  board->Button1->Click();
  EXPECT_NE(c->Pixels[450][200], clRed);

  board->SpeedButton1->Click();
  drag(300, 600, 500, 600);
  ASSERT_EQ(c->Pixels[400][600], clRed);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(::ProgramFolder() + "Optics example\\plane_mirror.exo");
    seam::ChooseMenuItem(f->FileOpen);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_GT(scene_count(), 1);
  EXPECT_NE(c->Pixels[400][600], clRed);
}

// Every menu item, pop-up item, tool-bar button and parts-box button of the
// main window does something: none is left without a handler.
TEST_F(WindowCommands, EveryCommandHasAHandler) {
  EXPECT_EQ(seam::CommandsWithoutHandler(f), std::vector<AnsiString>{});
}

}  // namespace
}  // namespace lenssim
