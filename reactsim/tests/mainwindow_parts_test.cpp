// The parts box: its outlook bar of two groups, the size palette that a press
// on a part with sizes opens, and where that palette opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

// The strip of sizes the window's dialog service shows.
TSub_Vessel_Form* strip(World& w) {
  auto* forms = dynamic_cast<DialogForms*>(w.ports.forms);
  return forms ? forms->size_strip() : nullptr;
}

// The strip number of the parts box's button `index` of `group`.
std::size_t family_of(int group, int index) {
  const PaletteButton* part =
      &palette_groups()[static_cast<std::size_t>(group)].buttons[static_cast<std::size_t>(index)];
  const auto& families = size_families();
  return static_cast<std::size_t>(std::find(families.begin(), families.end(), part) - families.begin());
}

TEST(SizePalettePosition, RightOfTheButtonOrLeftOfItPastTheMiddle) {
  struct Case {
    const char* what;
    bool docked, second;
    int container_left, main_left;
    int left, top;
  } cases[] = {
      // main window at (100, 50), 1000 wide; box at (0, 0) in its bar, the bar
      // 26 down in the box; the button at (16, 60) in its group.
      {"docked left", true, false, 0, 100, 100 + 0 + 16 + 0 + 40, 50 + 0 + 60 + 0 + 26 + 42},
      {"docked left, second group", true, true, 0, 100, 156, 50 + 60 + 26 + 63},
      // Docked right, the place lies right of the middle (600): 90 + 28 back.
      {"docked right", true, false, 866, 100, 100 + 866 + 16 + 40 - 118, 50 + 60 + 26 + 42},
      // Floating at (300, 200) on the screen: no main window offsets, 25 down.
      {"floating", false, false, 300, 100, 300 + 16 + 40, 200 + 60 + 26 + 25},
      {"floating, second group", false, true, 300, 100, 356, 200 + 60 + 26 + 46},
      {"floating past the middle", false, false, 700, 100, 700 + 16 + 40 - 118, 200 + 60 + 26 + 25},
  };
  for (const Case& c : cases) {
    SizePalettePlace p;
    p.docked = c.docked;
    p.main_left = c.main_left;
    p.main_top = 50;
    p.main_width = 1000;
    p.container_left = c.container_left;
    p.container_top = c.docked ? 0 : 200;
    p.bar_top = 26;
    p.button_left = 16;
    p.button_top = 60;
    p.second_group = c.second;
    p.palette_width = 90;
    const PalettePoint at = size_palette_position(p);
    EXPECT_EQ(at.left, c.left) << c.what;
    EXPECT_EQ(at.top, c.top) << c.what;
  }
}

TEST_F(MainWindowTest, ThePartsBoxIsAnOutlookBarOfTheTwoGroups) {
  TdxfOutlookBar* bar = f->OutlookBar1;
  ASSERT_EQ(bar->GroupCount(), 2);
  EXPECT_EQ(bar->Header(0)->Caption, "反应器件");
  EXPECT_EQ(bar->Header(1)->Caption, "辅助器件");
  EXPECT_EQ(bar->ItemCount(0), 23);
  EXPECT_EQ(bar->ItemCount(1), 19);
  EXPECT_EQ(bar->ItemCaption(0, 2)->Caption, "圆底烧瓶");  // the hint without its size
  EXPECT_EQ(bar->Item(0, 9)->Height, 60);                  // the Kipp generator
  EXPECT_EQ(bar->ActiveGroup, 0);
  bar->Header(1)->Click();
  EXPECT_EQ(bar->ActiveGroup, 1);
  EXPECT_TRUE(part_button("酒精灯")->GetParent()->Visible);
  EXPECT_FALSE(part_button("烧杯")->GetParent()->Visible);
  // Auxiliary parts may all be up: a second click releases.
  part_button("酒精灯")->Click();
  EXPECT_EQ(w->palette_type, 302);
  part_button("酒精灯")->Click();
  EXPECT_FALSE(part_button("酒精灯")->Down);
}

TEST_F(MainWindowTest, APressOnAPartWithSizesOpensItsSizePalette) {
  TSpeedButton* beaker = part_button("烧杯");
  seam::MousePress(beaker, 5, 5);
  seam::MouseRelease(beaker, 5, 5);
  seam::ProcessEvents();
  EXPECT_EQ(w->palette_type, 0) << "the click itself chooses nothing";
  TSub_Vessel_Form* sizes = strip(*w);
  ASSERT_NE(sizes, nullptr);
  EXPECT_TRUE(sizes->Visible);
  EXPECT_EQ(sizes->Width, 90);
  EXPECT_EQ(sizes->Height, 30);
  const std::size_t beakers = family_of(0, 0);
  ASSERT_LT(beakers, sizes->panels.size());
  TPanel* mine = sizes->panels[beakers];
  EXPECT_EQ(mine->Top, 0);
  EXPECT_EQ(sizes->panels.size(), 12u);
  for (TPanel* p : sizes->panels)
    if (p != mine) { EXPECT_EQ(p->Top, 80); }
  // "200ml": the choice, and the window closes.
  TSpeedButton* b200 = sizes->buttons[beakers][1];
  EXPECT_EQ(b200->Hint, "200ml");
  b200->Click();
  EXPECT_EQ(w->palette_type, 102);
  EXPECT_EQ(w->palette_variant, 200);
  EXPECT_FALSE(sizes->Visible);

  // The tube's palette, reused: seven buttons in a 210-wide row.
  f->open_size_palette(0, 10);
  EXPECT_EQ(strip(*w), sizes);
  EXPECT_TRUE(sizes->Visible);
  EXPECT_EQ(sizes->Width, 210);
  EXPECT_EQ(sizes->buttons[family_of(0, 10)].size(), 7u);
  // Losing the focus (the main window is active again) closes it with the
  // selection as it was.
  f->DispatchActivate(true);
  EXPECT_FALSE(sizes->Visible);
  EXPECT_EQ(w->palette_type, 102);
  EXPECT_EQ(w->palette_variant, 200);
  // A part without sizes opens nothing.
  f->open_size_palette(0, 2);
  EXPECT_FALSE(sizes->Visible);
}

TEST_F(MainWindowTest, AChosenSizeMakesOnePartAtTheNextPress) {
  f->open_size_palette(0, 0);
  strip(*w)->buttons[family_of(0, 0)][1]->Click();
  click(300, 200);
  click(500, 200);
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->rq[0].type, 102);
  EXPECT_EQ(w->rq[0].variant, 200);
  // A size, then the arrow: nothing is made.
  f->open_size_palette(0, 0);
  strip(*w)->buttons[family_of(0, 0)][0]->Click();
  f->SpeedButton0->Click();
  click(600, 300);
  EXPECT_EQ(w->rq_count, 1);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowTest, ThePartsBoxDocksLeftOrRightOrFloats) {
  TSpeedButton* beaker = part_button("烧杯");
  // Left: the size palette opens right of the button.
  f->open_size_palette(0, 0);
  EXPECT_EQ(strip(*w)->Left, beaker->ClientToScreen(TPoint(0, 0)).x + 40);

  f->dock_parts_box(TForm1::PartsSite::right);
  EXPECT_EQ(f->Panel2->Parent, f->CoolBar2);
  EXPECT_TRUE(f->CoolBar2->Visible);
  EXPECT_FALSE(f->CoolBar1->Visible);
  EXPECT_FALSE(strip(*w)->Visible);
  seam::ProcessEvents();
  // Right of the window's middle it opens on the button's other side, its
  // right edge 28 px short of where it would have started.
  f->open_size_palette(0, 0);
  EXPECT_EQ(strip(*w)->Left + strip(*w)->Width + 28, beaker->ClientToScreen(TPoint(0, 0)).x + 40);

  f->dock_parts_box(TForm1::PartsSite::floating);
  ASSERT_NE(f->PartsBoxForm, nullptr);
  EXPECT_EQ(f->Panel2->Parent, f->PartsBoxForm);
  EXPECT_EQ(f->PartsBoxForm->Caption, "器件箱");
  EXPECT_TRUE(f->PartsBoxForm->Visible);
  EXPECT_FALSE(f->CoolBar2->Visible);
  // "器件箱" of the window menu hides and shows it where it is.
  f->Menu_vessel_barClick(nullptr);
  EXPECT_FALSE(f->PartsBoxForm->Visible);
  f->Menu_windowClick(nullptr);
  EXPECT_FALSE(f->menu_named("Menu_vessel_bar")->Checked);
  f->Menu_vessel_barClick(nullptr);
  EXPECT_TRUE(f->PartsBoxForm->Visible);
  // The size palette keeps clear of the floating box.
  f->open_size_palette(0, 0);
  const int box_left = f->PartsBoxForm->ClientToScreen(TPoint(0, 0)).x;
  const int box_right = box_left + f->PartsBoxForm->ClientWidth;
  EXPECT_TRUE(strip(*w)->Left >= box_right || strip(*w)->Left + strip(*w)->Width <= box_left)
      << strip(*w)->Left << " box " << box_left << ".." << box_right;
  strip(*w)->Hide();
  // Still a working parts box.
  part_button("圆底烧瓶 100ml")->Click();
  EXPECT_EQ(w->palette_type, 104);

  // Hidden, then docked at the left again: still hidden there.
  f->Menu_vessel_barClick(nullptr);
  f->dock_parts_box(TForm1::PartsSite::left);
  EXPECT_EQ(f->Panel2->Parent, f->CoolBar1);
  EXPECT_FALSE(f->CoolBar1->Visible);
  EXPECT_FALSE(f->PartsBoxForm->Visible);
}

}  // namespace
}  // namespace reactsim::test
