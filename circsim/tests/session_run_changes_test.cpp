// What the running circuit changes by itself is no edit: after Save, a
// turning generator or motor, a sliding rod and a recording curve leave New
// without the question whether to save.
#include <gtest/gtest.h>

#include <string>

#include "circsim/dialogs/curve_dialog.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"
#include "circsim/variables/part_variables.h"
#include "platform/testing/clock.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"

namespace circsim::testing {
namespace {

TEST_F(Session, WhatTheRunTurnsAndRecordsAfterSaveAsksNothingAtNew) {
  seam::ManualClock clock(100000);
  struct Case {
    const char* what;
    const char* box_hint;  // the apparatus of the parts box; null: a recording curve
  } cases[] = {{"AC generator", "交流发电机"},
               {"DC generator", "直流发电机"},
               {"DC motor", "直流电动机"},
               {"rod", "切割磁力线"},
               {"curve", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    boxes.Clear();
    place("电源", "1.5 V 干电池", 200, 600);
    place("电阻", "普通电阻", 700, 600);
    if (c.box_hint) {
      place_from_box(c.box_hint, 450, 300);
      const FACT_TWO_OBJ& a = w().fact_two_obj_tab[2];
      // The motor takes the cell's current; the others drive the resistor.
      if (std::string(c.box_hint) == "直流电动机") {
        wire(w().fact_two_obj_tab[0].term_b, a.term_a);
        wire(a.term_b, w().fact_two_obj_tab[0].term_a);
      } else {
        wire(a.term_a, w().fact_two_obj_tab[1].term_a);
        wire(a.term_b, w().fact_two_obj_tab[1].term_b);
      }
    } else {
      wire(w().fact_two_obj_tab[0].term_b, w().fact_two_obj_tab[1].term_a);
      wire(w().fact_two_obj_tab[1].term_b, w().fact_two_obj_tab[0].term_a);
      f->SpeedButton_curve->Click();
      click(300, 250);
      seam::ModalDriver dialog([&](TForm& form) {
        auto& d = dynamic_cast<TForm_fungraph&>(form);
        d.XBox[0]->ItemIndex = find_variable(w(), "t") + 1;
        d.YBox[0]->ItemIndex = find_variable(w(), "电阻1.i") + 1;
        d.BitBtn2Click(nullptr);
      });
      click(300, 300);
      f->SpeedButton_props->Click();
      click(330, 140);  // 记录
      ASSERT_EQ(w().fun_graph_tab[0].state, 1);
    }
    for (int k = 0; k < 3; ++k) {
      clock.Advance(150);
      f->Timer1->OnTimer(f->Timer1);
    }
    const AnsiString file = dir + c.what + ".ele";
    dialogs.FileName(file);
    choose({"文件(&F)", "另存为 ...(&A)"});
    ASSERT_TRUE(FileExists(file));
    ASSERT_EQ(boxes.Count(), 0) << shown_texts();
    for (int k = 0; k < 10; ++k) {
      clock.Advance(150);
      f->Timer1->OnTimer(f->Timer1);
    }
    boxes.Answer(IDCANCEL);
    choose({"文件(&F)", "新建 (&N)"});
    EXPECT_EQ(boxes.Count(), 0) << shown_texts();
    EXPECT_EQ(two_obj_count(w()), 0);
  }
}

// A half-wave rectifier on the AC generator: its diode and the relay whose
// coil it feeds switch at every half turn by themselves, which is no edit.
TEST_F(Session, ADiodeAndARelaySwitchedByTheRunAskNothingAfterSave) {
  seam::ManualClock clock(100000);
  place_from_box("交流发电机", 450, 250);
  place("其他", "普通二极管", 250, 550);
  place("其他", "电磁继电器", 650, 550);
  const FACT_TWO_OBJ& g = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& d = w().fact_two_obj_tab[1];
  const FACT_dcjdq& relay = w().dcjdq_tab[0];
  wire(g.term_a, d.term_a);
  wire(d.term_b, relay.c1.id);
  wire(relay.c2.id, g.term_b);
  dialogs.FileName(dir + "整流.ele");
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_EQ(boxes.Count(), 0) << shown_texts();
  int diode_switches = 0, relay_switches = 0;
  for (int k = 0; k < 40; ++k) {
    const int was_d = d.broken, was_r = relay.closed;
    clock.Advance(50);
    f->Timer1->OnTimer(f->Timer1);
    diode_switches += d.broken != was_d;
    relay_switches += relay.closed != was_r;
  }
  EXPECT_GE(diode_switches, 2);
  EXPECT_GE(relay_switches, 2);
  boxes.Answer(IDCANCEL);
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_EQ(two_obj_count(w()), 0);
}

}  // namespace
}  // namespace circsim::testing
