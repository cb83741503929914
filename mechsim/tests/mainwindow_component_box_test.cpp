// The component box docked at the main window's right edge through what the
// user does to the window: dragging its edges, moving it, maximising and
// restoring it.
#include <string>

#include "mechsim/tests/mainwindow_fixture.h"

namespace mechsim {
namespace {

class ComponentBoxDock : public MainWindowTest {
protected:
  TForm31& box() { return *f->ComponentBox; }
  // Where the box stands, against where the window's right edge puts it.
  std::string where() {
    return std::to_string(box().Left) + "," + std::to_string(box().Top) + " " + std::to_string(box().Height);
  }
  std::string docked() {
    return std::to_string(f->Left + f->Width - box().Width) + "," +
           std::to_string(f->Top + f->Panel2->Top + (f->Height - f->ClientHeight) - 3) + " " +
           std::to_string(f->Image1->Height);
  }
  // The window system's answers to a change of the window.
  static void settle() {
    for (int k = 0; k < 10; ++k) seam::ProcessEvents();
  }
};

// A maximise or restore moves the window as it sizes it: the box docks where
// the window now stands, not where it stood before.
TEST_F(ComponentBoxDock, DocksAtTheWindowsNewPlaceAfterEachChangeOfSize) {
  settle();
  ASSERT_TRUE(seam::IsOnScreen(&box()));
  EXPECT_EQ(where(), docked());
  struct Change {
    const char* what;
    void (*act)(TForm1&);
  };
  const Change changes[] = {
      {"dragged smaller", [](TForm1& m) { m.SetBounds(m.Left, m.Top, 800, 500); }},
      {"moved, then its top-left corner dragged", [](TForm1& m) { m.SetBounds(100, 100, 700, 480); }},
      {"maximised", [](TForm1& m) { m.WindowState = wsMaximized; }},
      {"restored", [](TForm1& m) { m.WindowState = wsNormal; }},
      {"maximised again", [](TForm1& m) { m.WindowState = wsMaximized; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.act(*f);
    settle();
    ASSERT_TRUE(seam::IsOnScreen(&box()));
    EXPECT_EQ(where(), docked());
  }
}

// The wheel turned over the canvas scrolls the box's buttons, down and up,
// while the box is shown; with the box hidden it changes nothing.
TEST_F(ComponentBoxDock, TheWheelOverTheCanvasScrollsTheShownBox) {
  settle();
  ASSERT_TRUE(seam::IsOnScreen(&box()));
  TScrollBox& list = *box().ScrollBox1;
  list.VertPosition = 0;
  seam::MouseWheel(f->Image1, 200, 200, -120);
  EXPECT_EQ(list.VertPosition, 25);
  seam::MouseWheel(f->Image1, 200, 200, -120);
  seam::MouseWheel(f->Image1, 200, 200, 120);
  EXPECT_EQ(list.VertPosition, 25);

  seam::ChooseMenuItem(f->N94);  // hides the box
  ASSERT_FALSE(box().Visible);
  seam::MouseWheel(f->Image1, 200, 200, -120);
  EXPECT_EQ(list.VertPosition, 25);
}

}  // namespace
}  // namespace mechsim
