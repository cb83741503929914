// The picture of the screen a program saves under LAB_WINDOW_PICTURE shows
// its windows stacked as the display stacks them: a window shown later (a
// splash) above the ones before.
// The tests run offscreen, where there is no display to stack windows: the
// case starts this program again on the virtual display the tests run beside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <QImage>

#include "platform/tests/on_display.h"
#include "platform/tests/text_tempdir.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/timer.h"

namespace {

// Five borderless windows of their own colours: the main window, then four
// shown over it one after the other, each a little lower and to the right.
constexpr TColor kColours[] = {TColor(0x0000FF), TColor(0x00FF00), TColor(0xFF0000), TColor(0x00FFFF),
                               TColor(0xFF00FF)};

// Run on the X display only, by the case below: ends when the picture is saved.
TEST(WindowPictureOnDisplay, ShowsFiveWindowsAndWaitsForThePicture) {
  if (!std::getenv("LAB_WINDOW_PICTURE_CHILD")) GTEST_SKIP() << "started by WindowPicture.*";
  EnsureApplication();
  TForm* main = nullptr;
  Application->CreateForm(main);
  main->BorderStyle = bsNone;
  main->SetBounds(0, 0, 200, 150);
  main->Color = kColours[0];
  std::vector<TForm*> later;
  for (int k = 1; k < 5; ++k) {
    auto* f = new TForm(Application);
    f->BorderStyle = bsNone;
    f->SetBounds(20 * k, 20 * k, 200, 150);
    f->Color = kColours[k];
    later.push_back(f);
  }
  // Once the main window is up, as a splash is shown over it.
  auto* timer = new TTimer(main);
  timer->Interval = 100;
  timer->OnTimer = [timer, later](TObject*) {
    timer->Enabled = false;
    for (TForm* f : later) f->Show();
  };
  timer->Enabled = true;
  Application->Run();
}

TEST(WindowPicture, WindowsAreDrawnAsTheDisplayStacksThem) {
  if (!DisplayBesideTests()) GTEST_SKIP() << "no X display beside the tests";
  const TempDir dir;
  const std::string file = dir.native("screen.png");
  const std::string out =
      RunOnDisplay("LAB_WINDOW_PICTURE_CHILD=1 LAB_WINDOW_PICTURE='" + file + "' LAB_WINDOW_PICTURE_MS=2000",
                   "WindowPictureOnDisplay.*");
  QImage screen(QString::fromStdString(file));
  ASSERT_FALSE(screen.isNull()) << out;
  auto shown = [&](int x, int y) { return screen.pixel(x, y) & 0xFFFFFFu; };
  auto rgb = [](TColor c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); };
  // Where one window alone lies: its own colour.
  EXPECT_EQ(shown(5, 5), rgb(kColours[0]));
  EXPECT_EQ(shown(270, 220), rgb(kColours[4]));
  // Where they overlap, each lies over the ones shown before it.
  EXPECT_EQ(shown(230, 70), rgb(kColours[3])) << "the fourth over the third";
  EXPECT_EQ(shown(250, 150), rgb(kColours[4])) << "the fifth over the fourth";
  EXPECT_EQ(shown(210, 160), rgb(kColours[4])) << "the fifth over the second to the fourth";
  EXPECT_EQ(shown(100, 100), rgb(kColours[4])) << "the fifth over all";
  EXPECT_EQ(shown(30, 30), rgb(kColours[1])) << "the second over the main window";
}

}  // namespace
