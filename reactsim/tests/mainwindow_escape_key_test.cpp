// Esc gives up an apparatus or a tube chosen by mistake in the parts box, and
// a tube begun by its first click, as the arrow above the parts box does:
// the next click on the bench places nothing.
#include <functional>

#include "platform/vcl/gbk.h"
#include "platform/win/keys.h"
#include "reactsim/tests/bench_picture_fixture.h"

namespace reactsim::test {
namespace {

class MainWindowEscapeKey : public BenchPictureTest {
protected:
  void SetUp() override {
    BenchPictureTest::SetUp();
    click(700, 500);  // the start picture gives way to the empty bench
  }
  // A size or shape from the strip that a press on `hint` opened.
  void choose_from_strip(const char* hint, std::size_t size) {
    seam::MouseClick(part_button(hint), 5, 5);
    TSub_Vessel_Form* strip = dynamic_cast<DialogForms*>(w->ports.forms)->size_strip();
    ASSERT_NE(strip, nullptr);
    seam::MouseClick(strip->buttons.at(static_cast<std::size_t>(strip->family_shown())).at(size), 5, 5);
  }
  // 浮动 from the menu beside the arrow.
  void float_parts_box() {
    seam::ChooseMenuItem(f->menu_named("N_float"));
    ASSERT_NE(f->PartsBoxForm, nullptr);
  }
  // Where the keys are: the main window, or the floating parts box.
  void press_escape(bool in_floating_box) {
    seam::PressKeyWhereFocused(in_floating_box ? static_cast<TControl*>(f->PartsBoxForm) : f, VK_ESCAPE);
  }
  // The parts box as the arrow leaves it: no part button down.
  void expect_nothing_chosen_shown() {
    EXPECT_FALSE(f->SpeedButton0->Down);
    for (TSpeedButton* b : f->part_buttons()) EXPECT_FALSE(b->Down) << GbkToUtf8(b->Hint);
  }
};

TEST_F(MainWindowEscapeKey, EscGivesUpAnApparatusOrTubeChosenByMistake) {
  struct Case {
    const char* what;
    const char* button;
    std::function<void()> choose;
    bool in_floating_box;
  };
  const Case cases[] = {
      {"a flask, Esc in the window", "圆底烧瓶 100ml",
       [this] { seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5); }, false},
      {"a beaker's size from its strip, Esc in the window", "烧杯", [this] { choose_from_strip("烧杯", 1); }, false},
      {"a tube's shape, Esc in the window", "导管", [this] { choose_from_strip("导管", 0); }, false},
      {"a flask, Esc in the floating parts box", "圆底烧瓶 100ml",
       [this] { seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5); }, true},
      {"a tube's shape, Esc in the floating parts box", "导管", [this] { choose_from_strip("导管", 0); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.in_floating_box && f->parts_site() != TForm1::PartsSite::floating) float_parts_box();
    c.choose();
    ASSERT_TRUE(part_button(c.button)->Down);
    press_escape(c.in_floating_box);
    expect_nothing_chosen_shown();
    click(400, 300);
    EXPECT_EQ(w->rq_count, 0);
    EXPECT_EQ(w->dg_count, 0);
    EXPECT_EQ(inked(300, 200, 500, 400), 0) << "nothing on the bench";
  }
}

// A tube begun at the wrong place: Esc drops it, so that nothing half drawn
// stays on the bench, the next click begins nothing and no undo step is left.
TEST_F(MainWindowEscapeKey, EscGivesUpATubeAfterItsFirstClick) {
  // Esc in the window, Esc in the floating box, and the arrow above the
  // parts box: each leaves no tube pending for the next one.
  enum class Way { esc_in_window, esc_in_box, arrow };
  for (const Way way : {Way::esc_in_window, Way::esc_in_box, Way::arrow}) {
    SCOPED_TRACE(way == Way::esc_in_window ? "Esc in the window"
                 : way == Way::esc_in_box  ? "Esc in the floating parts box"
                                           : "the arrow");
    if (way == Way::esc_in_box) float_parts_box();
    const bool could_undo = f->SpeedButton34->Enabled;
    choose_from_strip("导管", 0);
    click(200, 150);
    move(300, 250);
    ASSERT_EQ(w->dg_count, 1);
    ASSERT_GT(inked(200, 150, 300, 250), 0) << "the tube following the pointer";
    if (way == Way::arrow) seam::MouseClick(f->SpeedButton0, 5, 5);
    else press_escape(way == Way::esc_in_box);
    expect_nothing_chosen_shown();
    EXPECT_EQ(w->dg_count, 0);
    EXPECT_EQ(inked(150, 100, 350, 300), 0) << "nothing half drawn left";
    move(420, 330);
    click(420, 330);
    EXPECT_EQ(w->dg_count, 0);
    EXPECT_EQ(w->rq_count, 0);
    EXPECT_EQ(inked(150, 100, 450, 350), 0);
    EXPECT_EQ(f->SpeedButton34->Enabled, could_undo);
    // The next tube starts where it is begun, not where the last one was.
    choose_from_strip("导管", 0);
    click(500, 150);
    move(560, 200);
    click(560, 200);
    EXPECT_EQ(w->dg_count, 1);
    EXPECT_EQ(inked(150, 100, 350, 300), 0) << "no tube from the first click";
    press_escape(false);
    seam::MouseClick(f->SpeedButton34, 5, 5);  // 撤销 the tube just made
  }
}

}  // namespace
}  // namespace reactsim::test
