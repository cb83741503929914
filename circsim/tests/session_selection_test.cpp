// Drawing a wire, placing a new object, New and Open give up the selection
// the last click made: the commands on the selection then act on nothing
// rather than on the object whose slot number the new one happens to share.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "circsim/editing/wire_tool.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

TEST_F(Session, AWireDrawnAfterAClickOnAPartLeavesNothingForDeleteOrProperties) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "普通电阻", 500, 400);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[1];
  Pair cell_b, r_a, r_b, cell_a;
  ASSERT_TRUE(terminal_point(w(), cell.term_b, cell_b));
  ASSERT_TRUE(terminal_point(w(), r.term_a, r_a));
  ASSERT_TRUE(terminal_point(w(), r.term_b, r_b));
  ASSERT_TRUE(terminal_point(w(), cell.term_a, cell_a));
  int dialogs_shown = 0;
  seam::ModalDriver dialog([&](TForm& form) {
    ++dialogs_shown;
    form.ModalResult = mrCancel;
  });

  // The resistor clicked, then a wire from the cell to it.
  click(500, 400);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  click(cell_b.x, cell_b.y);
  click(r_a.x, r_a.y);
  ASSERT_EQ(wire_count(w()), 1);
  seam::PressKey(f.get(), VK_DELETE);
  seam::PressKey(f.get(), 'A', ssCtrl);
  EXPECT_EQ(two_obj_count(w()), 2);
  EXPECT_EQ(cell.type, T_DRY_CELL);
  EXPECT_EQ(wire_count(w()), 1);

  // The resistor clicked again, a wire begun at it and the keys pressed
  // while it follows the pointer; the wire then ends on the cell.
  click(500, 400);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  click(r_b.x, r_b.y);
  ASSERT_TRUE(w().editor.wire_drawing);
  seam::PressKey(f.get(), VK_DELETE);
  seam::PressKey(f.get(), 'A', ssCtrl);
  EXPECT_EQ(two_obj_count(w()), 2);
  EXPECT_EQ(cell.type, T_DRY_CELL);
  click(cell_a.x, cell_a.y);
  EXPECT_EQ(wire_count(w()), 2);
  EXPECT_EQ(dialogs_shown, 0);
  f->Timer1->OnTimer(f->Timer1);
  EXPECT_NEAR(std::fabs(r.i), 1.5, 1e-9);
}

// A rheostat clicked, then a resistor, a note and a curve placed with their
// tools: Delete and Properties find nothing selected, so no other rheostat
// is deleted and no empty rheostat dialog opens (whose OK made a rheostat
// out of a free slot).
TEST_F(Session, AnObjectPlacedAfterAClickLeavesNothingForDeleteOrProperties) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "滑动变阻器", 300, 150);
  place("电阻", "滑动变阻器", 600, 150);
  ASSERT_EQ(hdbzq_count(w()), 2);
  int dialogs_shown = 0;
  seam::ModalDriver dialog([&](TForm& form) {
    ++dialogs_shown;
    form.ModalResult = mrCancel;
  });
  const struct {
    const char* what;
    std::function<void()> place_it;
  } placings[] = {
      {"resistor", [&] { place("电阻", "普通电阻", 450, 400); }},
      {"note",
       [&] {
         f->SpeedButton_note->Click();
         click(700, 450);
       }},
      {"curve",
       [&] {
         f->SpeedButton_curve->Click();
         click(200, 300);
       }},
  };
  for (const auto& p : placings) {
    SCOPED_TRACE(p.what);
    click(300, 160);
    ASSERT_EQ(w().editor.sel_type, T_RHEOSTAT);
    ASSERT_EQ(w().editor.sel_index, 0);
    dialogs_shown = 0;
    p.place_it();
    const int placed_dialogs = dialogs_shown;
    seam::PressKey(f.get(), 'A', ssCtrl);
    seam::PressKey(f.get(), VK_DELETE);
    EXPECT_EQ(dialogs_shown, placed_dialogs);
    EXPECT_EQ(hdbzq_count(w()), 2);
    EXPECT_EQ(w().hdbzq_tab[1].x, 600);
  }
}

// A resistor clicked, then New or an example opened: Properties and Delete
// find nothing selected, so no resistor dialog opens on an empty slot or on
// the example's battery pack, and the example keeps its parts.
TEST_F(Session, NewAndOpenLeaveNothingForPropertiesOrDelete) {
  int dialogs_shown = 0;
  seam::ModalDriver dialog([&](TForm& form) {
    ++dialogs_shown;
    form.ModalResult = mrCancel;
  });
  const struct {
    const char* item;
    const char* example;
  } commands[] = {{"新建 (&N)", nullptr}, {"打开 (&O)", "Ohm's law.ele"}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.item);
    place("电阻", "普通电阻", 300, 300);
    click(300, 300);
    ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
    boxes.Answer(IDNO);  // the circuit may go
    if (c.example) dialogs.FileName(ProgramFolder() + "Electricity example\\" + c.example);
    choose({"文件(&F)", c.item});
    const int parts = two_obj_count(w());
    if (c.example) ASSERT_GT(parts, 0);
    dialogs_shown = 0;
    seam::PressKey(f.get(), 'A', ssCtrl);
    seam::PressKey(f.get(), VK_DELETE);
    EXPECT_EQ(dialogs_shown, 0);
    EXPECT_EQ(two_obj_count(w()), parts);
  }
}

// The tool bar's 复制, 删除 and 属性 are enabled only while something is
// selected (删除 also for a wire); 粘贴 needs no selection and stays.
TEST_F(Session, TheToolBarsCommandsOnTheSelectionFollowIt) {
  auto shown = [&] {
    std::string s;
    for (TSpeedButton* b : {f->SpeedButton_copy, f->SpeedButton_paste, f->SpeedButton_delete, f->SpeedButton_props})
      s += b->Enabled ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "0100");
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "普通电阻", 500, 400);
  EXPECT_EQ(shown(), "0100");
  click(500, 400);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  EXPECT_EQ(shown(), "1111");
  click(900, 150);  // the empty canvas
  EXPECT_EQ(shown(), "0100");
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), cell.term_a, a));
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[1].term_a, b));
  click(a.x, a.y);
  click(a.x, a.y + 60);
  click(b.x, b.y);
  ASSERT_EQ(wire_count(w()), 1);
  click(a.x, a.y + 30);
  ASSERT_TRUE(w().editor.wire_selected);
  EXPECT_EQ(shown(), "0110");
  f->SpeedButton_delete->Click();
  EXPECT_EQ(wire_count(w()), 0);
  EXPECT_EQ(shown(), "0100");
  click(500, 400);
  boxes.Answer(IDNO);
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(shown(), "0100");
}

}  // namespace
}  // namespace circsim::testing
