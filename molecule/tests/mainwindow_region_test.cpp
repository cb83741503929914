// The laboratory on a computer set up another way: the files it writes read
// the same wherever they are opened, and the window keeps to a small screen.
#include <clocale>
#include <string>

#include "molecule/tests/window_fixture.h"
#include "platform/testing/commands.h"

namespace molecule::test {
namespace {

// The C library's numbers as a machine with a decimal comma writes them,
// for one scope; false when no such locale is installed.
class DecimalCommaLocale {
public:
  DecimalCommaLocale() {
    const char* now = std::setlocale(LC_NUMERIC, nullptr);
    saved_ = now ? now : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"})
      if (std::setlocale(LC_NUMERIC, name)) {
        active_ = true;
        break;
      }
  }
  ~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  bool active() const { return active_; }

private:
  std::string saved_;
  bool active_ = false;
};

// A VRML file is read by viewers everywhere: its numbers take a point, the
// label size too, whatever the region of the machine that wrote it.
TEST(MainWindowRegion, VrmlWrittenUnderADecimalCommaTakesPointsInEveryNumber) {
  ProgramCopy folder("vrml-comma");
  auto w = main_window();
  place_methane(*w);
  seam::ChooseMenuItem(menu(*w, "N34"));  // 三维字符
  {
    seam::DialogResponder dialogs;
    TFont big;
    big.SetSize(24);
    dialogs.Font(big);
    seam::ChooseMenuItem(menu(*w, "N25"));  // 字体
  }
  DecimalCommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma installed";
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("methane.wrl"));
  seam::ChooseMenuItem(menu(*w, "VRML1"));
  const std::string text = bytes_of(folder.on_disk("methane.wrl"));
  ASSERT_FALSE(text.empty());
  int labels = 0;
  for (std::size_t p = text.find("\nsize "); p != std::string::npos; p = text.find("\nsize ", p + 1)) {
    const std::string line = text.substr(p + 1, text.find('\r', p) - p - 1);
    EXPECT_EQ(line.find(','), std::string::npos) << line;
    labels += line == "size 0.8";
  }
  EXPECT_EQ(labels, 5);
}

// A screen smaller than the window (or text enlarged for a projector): the
// window as the program opens it lies on the screen, the status bar, where
// the formula is shown, with it.
TEST(MainWindowRegion, TheWindowAndItsStatusBarLieOnTheScreen) {
  ASSERT_GT(Screen->Width, 0);
  ASSERT_LT(Screen->Width, 1024) << "a screen smaller than the window is wanted here";
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->Show();
  seam::PressKey(w.get(), VK_F9);  // 计算分子式 on the empty document
  const TPoint top_left = w->ClientToScreen(TPoint(0, 0));
  EXPECT_GE(top_left.x, 0);
  EXPECT_LE(top_left.x + w->ClientWidth, Screen->Width);
  EXPECT_LE(top_left.y + w->ClientHeight, Screen->Height);
  const TPoint bar = w->StatusBar1->ClientToScreen(TPoint(0, w->StatusBar1->Height));
  EXPECT_LE(bar.y, Screen->Height);
  EXPECT_LE(w->StatusBar1->Panels->Items[0]->Width, w->ClientWidth);
  EXPECT_GT(w->View->Width, 0);
  EXPECT_GT(w->View->Height, 0);
}

}  // namespace
}  // namespace molecule::test
