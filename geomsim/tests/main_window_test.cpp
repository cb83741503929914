// The main window brought up headless: the start-up state, building with
// the mouse tools through simulated input, undo and redo, and saving and
// reopening a document (a refused one keeps the open page).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/control_picture.h"
#include "platform/testing/input.h"
#include "platform/testing/paint_count.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {
namespace {

class MainWindowTest : public MainWindowFixture {
protected:
  void click(int x, int y) {
    seam::MousePress(f->Image1, x, y, mbLeft);
    seam::MouseRelease(f->Image1, x, y, mbLeft);
  }
  int objects() const { return int(f->world->object_list.size()); }
};

TEST_F(MainWindowTest, StartState) {
  const World& w = *f->world;
  ASSERT_EQ(objects(), 5);
  EXPECT_EQ(w.object_list[0]->name, AnsiString("t"));
  EXPECT_EQ(w.page_list.count(), 1);
  EXPECT_EQ(w.page_list.current_page_name, AnsiString("第1页"));
  EXPECT_EQ(w.scale_x, 50.0);
  EXPECT_EQ(w.axes_shown, 0);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
  EXPECT_FALSE(f->SpeedButton24->Enabled);
  EXPECT_FALSE(w.document_modified);
  EXPECT_TRUE(f->ToolButtons[TOOL_SELECT]->Down);
}

// Started with a document, the window draws its page in its first paint and
// puts it on the screen then: the canvas and its panel are painted once.
TEST_F(MainWindowTest, StartedWithADocumentTheCanvasIsPaintedOnceShowingThePage) {
  f->Hide();
  Application->DestroyForms();
  ASSERT_TRUE(set_command_line((ProgramFolder() + "例子/函数图像.jvq").c_str()));
  Application->CreateForm(Form1);
  f = Form1;
  seam::PaintCount canvas(f->Image1), panel(f->Panel2);
  f->Show();
  for (int i = 0; i < 5; ++i) seam::ProcessEvents();
  EXPECT_EQ(canvas.paints(), 1);
  EXPECT_EQ(panel.paints(), 1);
  ASSERT_GT(objects(), 5) << "the document opened";
  TBitmap shown;
  seam::ScreenPicture(f->Image1, shown);
  const TBitmap& page = *f->Image1->Picture->Bitmap;
  ASSERT_EQ(shown.Width(), page.Width());
  ASSERT_EQ(shown.Height(), page.Height());
  int drawn = 0, differ = 0;
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x) {
      const std::uint32_t p = page.Row(y)[x] & 0xFFFFFFu;
      drawn += p != 0xFFFFFFu;
      differ += p != (shown.Row(y)[x] & 0xFFFFFFu);
    }
  EXPECT_GT(drawn, 10000) << "grid, axes and curves";
  EXPECT_EQ(differ, 0);
}

// 显示 > 颜色: the tool bar's 颜色 shows the colour chosen on the screen at
// once, not only when the pointer next passes over it.
TEST_F(MainWindowTest, TheColourChosenShowsAtOnceInTheColourButtonsCaption) {
  seam::DialogResponder dialogs;
  // Pixels of the button on the screen whose channel `shift` (0 blue, 16
  // red) is strong and the other two weak.
  auto pixels_in = [&](int shift) {
    TBitmap shown;
    seam::ScreenPicture(f->SpeedButton25, shown);
    int n = 0;
    for (int y = 0; y < shown.Height(); ++y)
      for (int x = 0; x < shown.Width(); ++x) {
        const std::uint32_t p = shown.Row(y)[x];
        const int b = p & 0xFF, g = (p >> 8) & 0xFF, r = (p >> 16) & 0xFF;
        const int strong = shift == 0 ? b : r, other = shift == 0 ? r : b;
        n += strong > 150 && other < 100 && g < 100;
      }
    return n;
  };
  ASSERT_EQ(pixels_in(0), 0);
  const struct {
    TColor colour;
    int shift, other;
  } choices[] = {{TColor(0xFF0000), 0, 16}, {TColor(0x0000FF), 16, 0}};
  for (const auto& c : choices) {
    SCOPED_TRACE(c.shift);
    dialogs.Color(c.colour);
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N103"));
    for (int i = 0; i < 3; ++i) seam::ProcessEvents();
    ASSERT_EQ(f->world->current_colour, c.colour);
    EXPECT_GT(pixels_in(c.shift), 5) << "the caption in the colour chosen";
    EXPECT_EQ(pixels_in(c.other), 0) << "and no longer in the one before";
  }
}

TEST_F(MainWindowTest, TheClockKeepsItsPlaceAtTheBarsEndWhenItStarts) {
  RunPanel& run = *f->run_panel;
  ASSERT_EQ(run.Label1->GetParent(), f->Panel1);
  // Panel1 ends the bar (the clock, then 放大 and 缩小), and the whole bar
  // fits a window 1024 pixels wide.
  EXPECT_LE(f->Panel1->Left + f->Panel1->Width, 1024);
  for (int i = 0; i < f->ToolBar1->GetControlCount(); ++i) EXPECT_LE(f->ToolBar1->Controls(i)->Left, f->Panel1->Left);
  const int curve_left = f->SpeedButton18->Left, panel_left = f->Panel1->Left;
  EXPECT_FALSE(run.Label1->Visible);
  run.SpeedButton21->Click();  // 运行
  run.SpeedButton15->Click();  // 启动时钟
  EXPECT_TRUE(run.Label1->Visible);
  EXPECT_EQ(f->SpeedButton18->Left, curve_left);
  EXPECT_EQ(f->Panel1->Left, panel_left);
  EXPECT_EQ(run.Label1->Font->Height, -21);
  EXPECT_TRUE(run.Label1->Font->Style.Contains(fsBold));
  EXPECT_EQ(run.Label1->Font->Color, clNavy);
  run.SpeedButton1->Click();   // 停止时钟
  run.SpeedButton20->Click();  // 停止
}

TEST_F(MainWindowTest, ToolsBuildAndUndoTakesThemBack) {
  f->ToolButtons[TOOL_POINT]->Click();
  click(100, 100);
  EXPECT_EQ(objects(), 6);
  EXPECT_TRUE(f->world->document_modified);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
  f->ToolButtons[TOOL_SEGMENT]->Click();
  click(200, 100);  // first point, pending
  EXPECT_TRUE(f->editing.construction_pending);
  click(100, 101);  // on the first point made: the segment ends there
  EXPECT_EQ(objects(), 8);
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_SEGMENT);
  seam::MouseClick(f->SpeedButton4, 5, 5);
  EXPECT_EQ(objects(), 6);
  EXPECT_TRUE(f->SpeedButton24->Enabled);
  seam::MouseClick(f->SpeedButton24, 5, 5);
  EXPECT_EQ(objects(), 8);
  EXPECT_FALSE(f->SpeedButton24->Enabled);
}

TEST_F(MainWindowTest, SaveOpenAndRefuse) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_main_window_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const AnsiString good = (dir / "page.jvq").string(), bad = (dir / "bad.jvq").string();
  f->ToolButtons[TOOL_CIRCLE]->Click();
  seam::MousePress(f->Image1, 150, 150, mbLeft);
  seam::MouseRelease(f->Image1, 200, 150, mbLeft);
  ASSERT_EQ(objects(), 8);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(good);
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "A1"));  // 另存为
  }
  ASSERT_TRUE(FileExists(good));
  EXPECT_FALSE(f->world->document_modified);

  seam::MessageBoxResponder quiet;
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));  // New: saved, nothing asked
  EXPECT_EQ(quiet.Count(), 0);
  EXPECT_EQ(objects(), 5);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(good);
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "O1"));  // 打开
  }
  EXPECT_EQ(quiet.Count(), 0);
  EXPECT_EQ(objects(), 8);
  EXPECT_FALSE(f->SpeedButton4->Enabled);  // the opened state cannot be undone

  TStringList damaged;
  damaged.Add("Tovalin2");
  damaged.Add("1");
  damaged.Add("1");
  damaged.SaveToFile(bad);
  World* before = f->world.get();
  seam::MessageBoxResponder boxes;
  open_file(bad.str());
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find(bad.str()), std::string::npos);
  EXPECT_EQ(f->world.get(), before);
  EXPECT_EQ(objects(), 8);

  // New on a page changed since (a point placed) asks first; Cancel keeps
  // the page.
  f->ToolButtons[TOOL_POINT]->Click();
  click(300, 300);
  ASSERT_EQ(objects(), 9);
  boxes.Answer(IDCANCEL);
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_EQ(objects(), 9);
  boxes.Answer(IDNO);
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_EQ(objects(), 5);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace geomsim
