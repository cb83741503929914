// The main window's frame recording, its help page, and its pictures and
// prints of the view.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/settings_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/documents/library.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/render/renderer.h"
#include "molecule/tests/scratch_folder.h"
#include "molecule/tests/window_fixture.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/list_box_follow.h"
#include "platform/vcl/printer.h"
#include "platform/win/shell.h"

namespace molecule::test {
namespace {

namespace fs = std::filesystem;
using Folder = ScratchFolder;

// A main window whose 160 x 120 view has drawn its first frame; null
// without a GL context.
std::unique_ptr<TForm1> drawn_window() {
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->View->Align = alNone;
  w->View->SetBounds(0, 0, 160, 120);
  if (w->View->ContextProblem() != 0) return nullptr;
  w->context_reported = true;
  w->RedrawPending = true;
  bool done = true;
  w->AppIdle(nullptr, done);
  return w;
}

// The recording runs from the hidden items 录制 and 停止, which no user can
// reach (see MenuAndPopupItemsRunTheirCommands); the tests run the items'
// own commands, and the frames come from the recording timer's ticks.
TEST(HiddenRecordingItems, StartDeletesEarlierFramesUpToTheFirstGap) {
  Folder f("rec");
  fs::create_directories(f.path / "picture");
  for (int n : {0, 1, 2, 3, 4, 6}) f.write("picture/" + std::to_string(n) + ".bmp", "x");
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->ProgramFolder = f.path.string();
  menu(*w, "N113")->Click();  // 录制
  for (int n = 0; n < 5; ++n) EXPECT_FALSE(fs::exists(f.path / "picture" / (std::to_string(n) + ".bmp"))) << n;
  EXPECT_TRUE(fs::exists(f.path / "picture" / "6.bmp"));
  EXPECT_TRUE(w->Timer2->Enabled);
  EXPECT_EQ(w->FrameNumber, 0);
  seam::MessageBoxResponder boxes;
  menu(*w, "N114")->Click();  // 停止
  EXPECT_FALSE(w->Timer2->Enabled);
  ASSERT_EQ(boxes.Count(), 1);  // no video tool beside the program
  EXPECT_NE(std::string(boxes.Last().text.c_str()).find("avi.exe"), std::string::npos);
}

TEST(HiddenRecordingItems, AFailedFrameStopsTheRecordingWithOneMessage) {
  Folder f("recfail");
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->ProgramFolder = f.path.string();
  menu(*w, "N113")->Click();  // 录制
  // The frame folder is taken away: the frame cannot be written.
  fs::remove_all(f.path / "picture");
  f.write("picture", "not a folder");
  seam::MessageBoxResponder boxes;
  w->context_reported = true;  // only the recording's own messages here
  w->Timer2->Fire();
  EXPECT_FALSE(w->Timer2->Enabled);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(std::string(boxes.Last().text.c_str()).find("录制"), std::string::npos);
  EXPECT_EQ(w->FrameNumber, 0);
  // A new recording that fails again says so again, once.
  menu(*w, "N113")->Click();
  w->Timer2->Fire();
  EXPECT_FALSE(w->Timer2->Enabled);
  EXPECT_EQ(boxes.Count(), 2);
}

TEST(MainWindowHelp, OpensThePageBesideTheProgramOrSaysWhereItIsMissing) {
  Folder f("help");
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->ProgramFolder = f.path.string();
  {
    seam::MessageBoxResponder boxes;
    seam::ChooseMenuItem(menu(*w, "N42"));  // 帮助
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(std::string(boxes.Last().text.c_str()).find("index.htm"), std::string::npos);
  }
  // On a display with a desktop the page would really open.
  if (!seam::Headless()) GTEST_SKIP() << "opens only on the headless display";
  fs::create_directories(f.path / "res" / "3d help");
  f.write("res/3d help/index.htm", "<html></html>");
  seam::MessageBoxResponder boxes;
  const std::size_t opened = seam::ShellOpened().size();
  seam::ChooseMenuItem(menu(*w, "N42"));
  EXPECT_EQ(boxes.Count(), 0);
  ASSERT_EQ(seam::ShellOpened().size(), opened + 1);
  EXPECT_NE(std::string(seam::ShellOpened().back().c_str()).find("index.htm"), std::string::npos);
  EXPECT_EQ(Screen->Cursor, crDefault);
}

TEST(HiddenRecordingItems, FramesAreNumberedPicturesOfTheView) {
  Folder f("frames");
  std::unique_ptr<TForm1> w = drawn_window();
  if (!w) GTEST_SKIP() << "no GL context here";
  w->ProgramFolder = f.path.string();
  menu(*w, "N113")->Click();  // 录制
  w->RedrawPending = true;
  w->Timer2->Fire();
  w->Timer2->Fire();
  EXPECT_EQ(w->FrameNumber, 2);
  EXPECT_TRUE(fs::exists(f.path / "picture" / "0.bmp"));
  TBitmap b;
  b.LoadFromFile((f.path / "picture" / "1.bmp").string().c_str());
  EXPECT_EQ(b.Width(), 160);
  EXPECT_EQ(b.Height(), 120);
}

std::string head_of(const fs::path& p, std::size_t n) {
  std::ifstream in(p, std::ios::binary);
  std::string b(n, '\0');
  in.read(b.data(), std::streamsize(n));
  b.resize(std::size_t(in.gcount()));
  return b;
}

TEST(MainWindowExports, TheFrameKeepsItsColours) {
  std::unique_ptr<TForm1> w = drawn_window();
  if (!w) GTEST_SKIP() << "no GL context here";
  // The background's bars of 环境设置 (red, green, blue), then 确定.
  const struct {
    int r, g, b;
    std::uint8_t blue, green, red;
  } cases[] = {{255, 0, 0, 0, 0, 255}, {0, 255, 0, 0, 255, 0}, {0, 0, 255, 255, 0, 0}, {51, 102, 153, 153, 102, 51}};
  for (const auto& c : cases) {
    seam::ModalDriver driver([&c](TForm& form) {
      auto* d = dynamic_cast<TForm2*>(&form);
      ASSERT_NE(d, nullptr);
      d->ScrollBar[0]->Position = c.r;
      d->ScrollBar[1]->Position = c.g;
      d->ScrollBar[2]->Position = c.b;
      seam::MouseClick(d->SpeedButton1, 5, 5);  // 确定
    });
    seam::PressKey(w.get(), 'E', ssCtrl);  // 环境设置
    ASSERT_EQ(driver.Count(), 1);
    w->RedrawPending = true;
    bool done = true;
    w->AppIdle(nullptr, done);
    TBitmap frame;
    ASSERT_TRUE(CaptureView(*w->View, frame));
    for (int y : {0, 119}) {
      const std::uint8_t* p = frame.ScanLine(y) + 4 * 80;
      EXPECT_EQ(p[0], c.blue) << c.r << ' ' << c.g << ' ' << c.b;
      EXPECT_EQ(p[1], c.green);
      EXPECT_EQ(p[2], c.red);
    }
  }
}

TEST(MainWindowExports, PicturesByTheirExtension) {
  Folder f("pictures");
  std::unique_ptr<TForm1> w = drawn_window();
  if (!w) GTEST_SKIP() << "no GL context here";
  const struct {
    const char* name;
    const char* magic;  // empty: no file
  } cases[] = {{"a.bmp", "BM"}, {"b.JPG", "\xFF\xD8"}, {"c.jpeg", "\xFF\xD8"}, {"d.png", ""}, {"e.txt", ""}};
  for (const auto& c : cases) {
    seam::DialogResponder dialogs;
    dialogs.FileName((f.path / c.name).string().c_str());
    seam::MessageBoxResponder boxes;
    seam::ChooseMenuItem(menu(*w, "N18"));  // 水平旋转
    ASSERT_TRUE(w->Timer1->Enabled);
    seam::ChooseMenuItem(menu(*w, "N6"));  // 另存为图片
    EXPECT_FALSE(w->Timer1->Enabled);
    const std::string magic = c.magic;
    EXPECT_EQ(fs::exists(f.path / c.name), !magic.empty()) << c.name;
    if (!magic.empty()) { EXPECT_EQ(head_of(f.path / c.name, magic.size()), magic) << c.name; }
    EXPECT_EQ(boxes.Count(), magic.empty() ? 1 : 0) << c.name;
  }
}

TEST(MainWindowExports, PrintsTheViewOnConfirmationOnly) {
  Folder f("print");
  std::unique_ptr<TForm1> w = drawn_window();
  if (!w) GTEST_SKIP() << "no GL context here";
  const fs::path pdf = f.path / "page.pdf";
  Printer()->SetOutputFile(pdf.string().c_str());
  {
    seam::DialogResponder dialogs;
    dialogs.Cancel();
    seam::MouseClick(w->SpeedButton9, 5, 5);  // 打印
    EXPECT_FALSE(fs::exists(pdf));
  }
  {
    seam::DialogResponder dialogs;
    dialogs.Confirm();
    seam::MouseClick(w->SpeedButton9, 5, 5);
  }
  Printer()->SetOutputFile("");
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(head_of(pdf, 4), "%PDF");
  // The view goes from (10, 10), in its own proportions, within the page's
  // margins and its upper half: a wide view across the width, a tall one
  // down half the page.
  const TRect wide = view_print_rect(4961, 7016, 1000, 500);
  EXPECT_EQ(wide.Left, 10);
  EXPECT_EQ(wide.Top, 10);
  EXPECT_EQ(wide.Right, 10 + 4941);
  EXPECT_EQ(wide.Bottom, 10 + 2470);
  const TRect tall = view_print_rect(4961, 7016, 800, 800);
  EXPECT_EQ(tall.Right - tall.Left, 3508);
  EXPECT_EQ(tall.Bottom - tall.Top, 3508);
}
}  // namespace
}  // namespace molecule::test
