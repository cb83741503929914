// The rod cutting field lines as the canvas shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "circsim/dialogs/apparatus_dialogs.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/tests/session_fixture.h"

namespace circsim::testing {
namespace {

// The pixels of one colour in a box of the canvas: how many, the rectangle
// they fill and a sum of where they stand, measured from the text's corner
// (x, y).
struct Ink {
  int pixels = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  long long where = 0;
  bool operator==(const Ink&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Ink& i) {
  return o << i.pixels << " pixels in " << i.left << "," << i.top << ".." << i.right << "," << i.bottom << " at "
           << i.where;
}
Ink ink_of(TCanvas& c, const TRect& box, TColor colour, int x0, int y0) {
  Ink ink{0, 1000, 1000, -1000, -1000, 0};
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) {
      if (c.Pixels[x][y] != colour) continue;
      ++ink.pixels;
      ink.left = std::min(ink.left, x - x0);
      ink.top = std::min(ink.top, y - y0);
      ink.right = std::max(ink.right, x - x0);
      ink.bottom = std::max(ink.bottom, y - y0);
      ink.where += (x - x0) * 1000LL + (y - y0);
    }
  return ink.pixels ? ink : Ink{};
}

// A rod placed from the box at (400, 300) and set in its dialog, opened with
// 属性: `fill` fills the dialog, then 确定.
class RodSession : public Session {
protected:
  const FACT_TWO_OBJ& place_rod(const std::function<void(TForm27&)>& fill) {
    seam::ModalDriver driver([&](TForm& form) {
      auto* d = dynamic_cast<TForm27*>(&form);
      if (!d) return;
      fill(*d);
      d->BitBtn1->Click();
    });
    place_from_box("切割磁力线", 400, 300);
    click(400, 300);
    f->SpeedButton_props->Click();
    EXPECT_EQ(driver.Count(), 1);
    return w().fact_two_obj_tab[0];
  }
  // The rod's loop closed by a wire from its one end out 60 pixels and back
  // to the other, by clicks; nothing left selected, then three ticks.
  void close_loop(const FACT_TWO_OBJ& rod) {
    Pair a, b;
    ASSERT_TRUE(terminal_point(w(), rod.term_a, a));
    ASSERT_TRUE(terminal_point(w(), rod.term_b, b));
    click(a.x, a.y);
    click(a.x + 60, a.y);
    click(b.x + 60, b.y);
    click(b.x, b.y);
    ASSERT_EQ(wire_count(w()), 1);
    click(700, 600);  // nothing selected: no red frame over the rod
    tick(3);
  }
};

// "I" written at (5, 5) on white in a font of that face and pixel height.
Ink letter_in(const char* face, int height) {
  TBitmap scratch;
  scratch.SetSize(30, 30);
  TCanvas& c = *scratch.Canvas;
  c.Brush->Color = clWhite;
  c.FillRect(TRect{0, 0, 30, 30});
  c.Font->Name = face;
  c.Font->Height = -height;
  c.Font->Color = clBlue;
  c.TextOut(5, 5, "I");
  return ink_of(c, TRect{0, 0, 30, 30}, clBlue, 5, 5);
}

// A rod given a speed in its dialog and wired into a loop carries a current;
// beside the current's arrow the letter "I" stands in blue 13-pixel 宋体.
TEST_F(RodSession, TheRodsCurrentLetterIsBlueThirteenPixelSongTi) {
  const Ink expected = letter_in("宋体", 13);
  ASSERT_GT(expected.pixels, 0);
  // Where the letter stands in its line tells this font from the value
  // texts' 12 pixels.
  ASSERT_NE(expected, letter_in("宋体", 12));

  const FACT_TWO_OBJ& rod = place_rod([](TForm27& d) { d.Edit3->Text = "2"; });  // metres per second
  close_loop(rod);
  ASSERT_GT(std::abs(rod.i), 0.0001);

  // The letter's corner at (rod - 20, y - 5), the arrow at rod - 10; the
  // rod stands where the last repaint drew it.
  const int rod_x = rod.x - 135 + static_cast<int>(rod.p2) + 2;
  TCanvas& c = *f->Image1->Picture->Bitmap->Canvas;
  const int x0 = rod_x - 20, y0 = rod.y - 5;
  const TRect letter{x0 - 2, y0 - 2, x0 + 7, y0 + 19};  // short of the arrow's head
  EXPECT_EQ(ink_of(c, letter, clBlue, x0, y0), expected);
  EXPECT_EQ(ink_of(c, letter, clBlack, x0, y0).pixels, 0);
}

// The rod's dialog names each of its four boxes on the box's left and gives
// its unit on the right, on the box's row, so the teacher knows which box is
// the resistance, the field, the speed and the length.
TEST_F(Session, TheRodsDialogNamesEachBoxAndItsUnit) {
  std::vector<std::string> seen;  // per box: "name|unit"
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm27&>(form);
    for (TEdit* box : {d.Edit1, d.Edit2, d.Edit3, d.Edit4}) seen.push_back(labels_beside(form, *box));
    d.BitBtn2->Click();
  });
  place_from_box("切割磁力线", 400, 300);
  click(400, 300);
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"有效电阻：|欧姆", "磁感应强度：|特斯拉", "金属杆速度：|米/秒",
                                            "金属杆长度：|米"}));
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// `text` written at (5, 5) on white in the value texts' font and `colour`.
Ink text_in(const TFont& font, TColor colour, const char* text) {
  TBitmap scratch;
  scratch.SetSize(400, 30);
  TCanvas& c = *scratch.Canvas;
  c.Brush->Color = clWhite;
  c.FillRect(TRect{0, 0, 400, 30});
  c.Brush->Style = bsClear;
  c.Font->Assign(font);
  c.Font->Color = colour;
  c.TextOut(5, 5, text);
  return ink_of(c, TRect{0, 0, 400, 30}, colour, 5, 5);
}

// With both boxes of its dialog ticked, a rod moving at 2 m/s in a loop
// writes its speed and the Ampere force on it above the rails, and draws
// the speed's arrow ahead of it and the force's arrow against its motion.
TEST_F(RodSession, TheRodShowsItsSpeedAndTheForceOnItAsTextsAndArrows) {
  const FACT_TWO_OBJ& rod = place_rod([](TForm27& d) {
    d.Edit3->Text = "2";  // metres per second, in the field of 0.1 T along 0.5 m
    seam::MouseClick(d.CheckBox1, 5, 5);
    seam::MouseClick(d.CheckBox2, 5, 5);
  });
  ASSERT_EQ(rod.show_label, 3);
  close_loop(rod);
  // EMF -0.1 V over the rod's 0.1 ohm: 1 A, and 0.1 T x 1 A x 0.5 m.
  ASSERT_NEAR(std::abs(rod.i), 1.0, 1e-6);
  const char* force = rod.i < 0 ? "金属杆受到的安培力 = -0.05 牛顿" : "金属杆受到的安培力 = 0.05 牛顿";

  TCanvas& c = *f->Image1->Picture->Bitmap->Canvas;
  const TFont& font = w().editor.label2_font;
  const int left = rod.x - 135, top = rod.y - 44;

  EXPECT_EQ(ink_of(c, TRect{left - 2, top - 32, left + 395, top - 16}, 0x7D0000, left, top - 30),
            text_in(font, 0x7D0000, "金属杆的速度 = 2 米/秒"));
  EXPECT_EQ(ink_of(c, TRect{left - 2, top - 17, left + 395, top - 1}, 200, left, top - 15), text_in(font, 200, force));

  // The arrows leave the rod's line 10 units above and below the middle.
  const int rod_x = rod.x - 135 + static_cast<int>(rod.p2) + 2;
  auto pen = [&](TColor colour, int from, int to, int y) {
    int n = 0;
    for (int x = from; x < to; ++x) n += c.Pixels[x][y] == colour ? 1 : 0;
    return n;
  };
  EXPECT_GE(pen(0xFA0000, rod_x + 1, rod_x + 40, rod.y - 10), 30);  // along the motion
  EXPECT_EQ(pen(0xFA0000, rod_x - 40, rod_x - 1, rod.y - 10), 0);
  // The force on the current it drives holds the rod back.
  EXPECT_GE(pen(250, rod_x - 40, rod_x - 1, rod.y + 10), 30);
  EXPECT_EQ(pen(250, rod_x + 1, rod_x + 40, rod.y + 10), 0);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// The field's direction picked in the rod's dialog: out of the page
// (垂直向外) the same motion drives the current the other way round its
// loop, and the dialog opens again on the direction it was given.
TEST_F(RodSession, TheFieldOutOfThePageTurnsTheRodsCurrent) {
  double amperes[2] = {0, 0};
  for (const bool out : {false, true}) {
    SCOPED_TRACE(out ? "垂直向外" : "垂直向内");
    boxes.Answer(IDNO);
    choose({"文件(&F)", "新建 (&N)"});
    const FACT_TWO_OBJ& rod = place_rod([&](TForm27& d) {
      d.Edit3->Text = "2";
      seam::MouseClick(out ? d.RadioButton2 : d.RadioButton1, 5, 5);
    });
    EXPECT_EQ(rod.p3, out ? -0.1 : 0.1);
    close_loop(rod);
    amperes[out ? 1 : 0] = rod.i;
    bool checked_out = false;
    seam::ModalDriver again([&](TForm& form) {
      auto& d = dynamic_cast<TForm27&>(form);
      checked_out = d.RadioButton2->Checked;
      EXPECT_NE(d.RadioButton1->Checked, checked_out);
      d.BitBtn2->Click();
    });
    click(400, 300);
    f->SpeedButton_props->Click();
    EXPECT_EQ(checked_out, out);
  }
  EXPECT_NEAR(std::abs(amperes[0]), 1.0, 1e-6);
  EXPECT_NEAR(amperes[1], -amperes[0], 1e-9);
}

}  // namespace
}  // namespace circsim::testing
