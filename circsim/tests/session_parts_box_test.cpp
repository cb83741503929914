// The parts box docked at the main window's right edge through what the
// user does to the window: resizing, maximising, minimising and restoring,
// New, Open, a property dialog and the View menu.
#include <string>

#include "circsim/mainwindow/parts_box.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/control_picture.h"
#include "platform/vcl/fileutils.h"

namespace circsim::testing {
namespace {

class PartsBox : public Session {
protected:
  TForm8& box() { return *f->Form8; }
  // Where the box stands, against where the window's right edge puts it.
  std::string where() {
    return std::to_string(box().Left) + "," + std::to_string(box().Top) + " " + std::to_string(box().Height);
  }
  std::string docked() {
    return std::to_string(f->Left + f->Width - box().Width) + "," + std::to_string(f->Top + f->ToolBar1->Height + 40) +
           " " + std::to_string(f->Image1->Height);
  }
  // The window system's answers to a change of the window.
  static void settle() {
    for (int k = 0; k < 10; ++k) seam::ProcessEvents();
  }
};

// A maximise moves the window as it grows it: the box docks where the
// window now stands, not where it stood before.
TEST_F(PartsBox, DocksAtTheWindowsNewPlaceAfterEachChangeOfSize) {
  // As the program starts: over the maximised window, checked in View.
  ASSERT_TRUE(seam::IsOnScreen(&box()));
  EXPECT_EQ(where(), docked());
  EXPECT_TRUE(f->N33->Checked);
  f->WindowState = wsNormal;
  settle();
  struct Change {
    const char* what;
    void (*act)(TForm1&);
  };
  const Change changes[] = {
      {"dragged smaller", [](TForm1& m) { m.SetBounds(m.Left, m.Top, 800, 450); }},
      {"moved, then its top-left corner dragged", [](TForm1& m) { m.SetBounds(60, 50, 700, 420); }},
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

// New, Open, a property dialog and the View menu leave the box where it
// stands, on the screen; View hides it and shows it again.
TEST_F(PartsBox, StaysDockedThroughTheCommands) {
  const std::string at = where();
  auto check = [&](const char* after) {
    SCOPED_TRACE(after);
    settle();
    EXPECT_TRUE(seam::IsOnScreen(&box()));
    EXPECT_EQ(where(), at);
  };
  place_from_box("电阻", 300, 200);
  boxes.Answer(IDNO);  // the placed resistor may go
  f->SpeedButton8->Click();
  ASSERT_EQ(two_obj_count(w()), 0);
  check("New");
  dialogs.FileName(ProgramFolder() + "电学例子\\All parts.ele");
  f->SpeedButton9->Click();
  ASSERT_GT(two_obj_count(w()), 10);
  check("Open");
  int shown = 0;
  seam::ModalDriver dialog([&](TForm& form) {
    ++shown;
    EXPECT_TRUE(seam::IsOnScreen(&box()));
    form.ModalResult = mrCancel;
  });
  place("电阻", "普通电阻", 420, 590);
  click(420, 590);
  f->SpeedButton_props->Click();
  ASSERT_EQ(shown, 1);
  check("a property dialog");
  choose({"视图(&V)", "器件箱"});
  settle();
  EXPECT_FALSE(seam::IsOnScreen(&box()));
  EXPECT_FALSE(f->N33->Checked);
  choose({"视图(&V)", "器件箱"});
  EXPECT_TRUE(f->N33->Checked);
  check("View, twice");
  // Hidden, it comes back with New, checked in View again.
  choose({"视图(&V)", "器件箱"});
  boxes.Answer(IDNO);
  f->SpeedButton8->Click();
  EXPECT_TRUE(f->N33->Checked);
  check("hidden, then New");
}

// Each part button of the open group shows its part's drawing, the tall
// thin ones (water-level gauge, thermometer) too: a good share of the
// button's pixels is the drawing's ink, not the button's face.
TEST_F(PartsBox, EveryPartButtonShowsItsPartsDrawing) {
  const auto& table = parts_box_buttons();
  for (std::size_t g = 0; g < box().group_buttons.size(); ++g) {
    box().group_buttons[g]->Click();
    settle();
    for (std::size_t k = 0; k < table.size(); ++k) {
      TSpeedButton* b = box().part_buttons[k];
      if (table[k].picture == 0 || !b->Visible) continue;
      SCOPED_TRACE(table[k].hint);
      TBitmap shown;
      seam::ControlPicture(b, shown);
      ASSERT_FALSE(shown.Empty());
      int ink = 0;
      for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) {
          const TColor c = shown.Canvas->Pixel(x, y);
          ink += (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 0xB0 ? 1 : 0;
        }
      EXPECT_GT(ink, 40);
    }
  }
}

}  // namespace
}  // namespace circsim::testing
