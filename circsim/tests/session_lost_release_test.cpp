// What a press leaves going on when something else happens before it is
// finished: a window that opens while the button is held (the short-circuit
// warning of a live handle's drag) takes the release, and a wire begun by a
// click, or a part chosen in the parts box, is still going on when the
// experiment is replaced.
#include <gtest/gtest.h>

#include <cmath>

#include "circsim/dialogs/warning_form.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/clipboard.h"

namespace circsim::testing {
namespace {

// A cell across the rheostat's bar and its coil's left end: with the slider
// at the left end the cell is shorted.
TEST_F(Session, AfterTheShortWarningOfASliderDragThePointerNoLongerMovesTheSlider) {
  int warnings = 0;
  seam::ModalDriver driver([&](TForm& form) { warnings += dynamic_cast<TForm4*>(&form) != nullptr; });
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "滑动变阻器", 500, 300);
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  wire(w().fact_two_obj_tab[0].term_b, h.ends[0].a);  // the bar
  wire(h.ends[2].a, w().fact_two_obj_tab[0].term_a);  // the coil's left end
  tick(2);
  ASSERT_EQ(warnings, 0);
  const int knob_x = h.x + static_cast<int>(93 * h.slider) - 46, knob_y = h.y - 20;
  // Down on the knob and along to the left end; the warning opens over the
  // canvas and takes the button's release.
  seam::MousePress(f->Image1, knob_x, knob_y);
  seam::MouseMove(f->Image1, h.x - 80, knob_y, ssLeft);
  ASSERT_EQ(h.slider, 0);
  tick(3);
  ASSERT_EQ(warnings, 1);
  // The pointer crosses the rheostat with no button held: the slider stays.
  seam::MouseMove(f->Image1, h.x, knob_y);
  seam::MouseMove(f->Image1, h.x + 80, knob_y);
  EXPECT_EQ(h.slider, 0);
  // The circuit runs on and a new press on the knob drags it again.
  EXPECT_FALSE(w().editor.mouse_down);
  drag(h.x - 46, knob_y, h.x, knob_y);
  EXPECT_NEAR(h.slider, 0.49, 0.011);
}

// A press that pans the view (on the empty canvas) or drags a part; a message
// of a command chosen meanwhile takes the button's release, and the first move
// without the button ends what the press began: the view and the part stay,
// and the circuit runs on.
TEST_F(Session, APressWhoseReleaseAMessageTookEndsAtTheNextMove) {
  for (const bool on_part : {false, true}) {
    SCOPED_TRACE(on_part ? "part" : "pan");
    restart();
    boxes.Clear();
    place("电源", "1.5 V 干电池", 300, 200);
    const auto view_x = w().editor.view_dx, view_y = w().editor.view_dy;
    const auto part_x = w().fact_two_obj_tab[0].x;
    on_part ? seam::MousePress(f->Image1, 300, 200) : seam::MousePress(f->Image1, 600, 500);
    Clipboard()->AsText = "你好";
    seam::MouseClick(f->SpeedButton_paste, 5, 5);
    ASSERT_EQ(boxes.Count(), 1);
    seam::MouseMove(f->Image1, 700, 550);
    seam::MouseMove(f->Image1, 720, 560);
    EXPECT_EQ(w().editor.view_dx, view_x);
    EXPECT_EQ(w().editor.view_dy, view_y);
    EXPECT_FALSE(w().editor.mouse_down);
    EXPECT_TRUE(f->Timer1->Enabled);
    // The release that comes late moves nothing either.
    seam::MouseRelease(f->Image1, 720, 560);
    EXPECT_EQ(w().fact_two_obj_tab[0].x, part_x);
  }
}

// A wire begun on a cell and left half drawn goes with the experiment that
// New or Open replaces: the next experiment is wired and solved afresh.
TEST_F(Session, AWireLeftHalfDrawnGoesWithTheExperimentNewOrOpenReplaces) {
  const AnsiString saved = dir + "一节电池.ele";
  place("电源", "1.5 V 干电池", 300, 600);
  dialogs.FileName(saved);
  choose({"文件(&F)", "另存为 ...(&A)"});
  const struct {
    const char* what;
    const char* item;
    int cells;  // the cells the replacing experiment holds
  } commands[] = {{"New", "新建 (&N)", 0}, {"Open", "打开 (&O)", 1}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.what);
    Pair a;
    ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[0].term_a, a));
    click(a.x, a.y);
    click(a.x, a.y + 100);  // a bend point
    ASSERT_TRUE(w().editor.wire_drawing);
    boxes.Answer(IDNO);  // not saved
    dialogs.FileName(saved);
    choose({"文件(&F)", c.item});
    ASSERT_EQ(two_obj_count(w()), c.cells);
    EXPECT_FALSE(w().editor.wire_drawing);
    // A cell and a resistor placed and wired by clicks: one wire, at their
    // terminals, and the current the tick solves.
    place("电源", "1.5 V 干电池", 200, 200);
    place("电阻", "普通电阻", 500, 200);
    const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[c.cells];
    const FACT_TWO_OBJ& r = w().fact_two_obj_tab[c.cells + 1];
    wire(cell.term_b, r.term_a);
    wire(r.term_b, cell.term_a);
    EXPECT_EQ(w().dianxian_tab[0].end1, cell.term_b);
    EXPECT_EQ(w().dianxian_tab[0].count, 0);
    tick(2);
    EXPECT_GT(std::fabs(r.i), 0.01);
  }
}

// New and Open leave the select tool: the parts box shows 选择 pressed, not
// the part chosen before, and a press of that part's button arms it again.
TEST_F(Session, APartChosenInTheBoxIsLetGoWhenNewOrOpenReplacesTheExperiment) {
  const AnsiString saved = dir + "一节电池.ele";
  place("电源", "1.5 V 干电池", 300, 600);
  dialogs.FileName(saved);
  choose({"文件(&F)", "另存为 ...(&A)"});
  TForm8& box = *f->Form8;
  for (const char* item : {"新建 (&N)", "打开 (&O)"}) {
    SCOPED_TRACE(item);
    box.part_buttons[0]->Click();
    ASSERT_TRUE(box.part_buttons[0]->Down);
    boxes.Answer(IDNO);
    dialogs.FileName(saved);
    choose({"文件(&F)", item});
    EXPECT_TRUE(box.all_up_key->Down);
    EXPECT_FALSE(box.part_buttons[0]->Down);
    const int parts = two_obj_count(w());
    click(500, 300);
    EXPECT_EQ(two_obj_count(w()), parts);
    box.part_buttons[0]->Click();
    click(500, 300);
    EXPECT_EQ(two_obj_count(w()), parts + 1);
  }
}

}  // namespace
}  // namespace circsim::testing
