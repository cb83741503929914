// Solved values published into the variable table.
#include <gtest/gtest.h>

#include "circsim/run/publish.h"
#include "circsim/tests/circuit_fixture.h"
#include "platform/testing/clock.h"

namespace circsim::testing {
namespace {

using PublishTest = CircuitTest;

TEST_F(PublishTest, WordsByPartType) {
  // 2.5 V cell with 1 ohm inside, 4 ohm load: 0.5 A, 2 V across the load.
  cell_and_resistor(2.5, 1, 4);
  ASSERT_TRUE(solve());
  // bind returns the index of the new variable, which value reads back after update_v.
  const int rv = bind("R 电压"), ri = bind("R 电流"), rp = bind("R 功率");
  const int cv = bind("cell 电压"), ci = bind("cell 电流"), cp = bind("cell 功率");
  // No part bears this name, so the variable keeps its initial 0 and the update does not fail on
  // it.
  const int other = bind("nobody 电压");
  update_v(w);
  EXPECT_EQ(value(rv), "2");
  EXPECT_EQ(value(ri), "0.5");
  EXPECT_EQ(value(rp), "1");
  // The cell loses 0.5 A x 1 ohm inside: 2.5 - 0.5 = 2 V at its terminals, and 2 V x 0.5 A = 1 W
  // delivered.
  EXPECT_EQ(value(cv), "2");  // a delivering cell: positive voltage and power
  EXPECT_EQ(value(ci), "0.5");
  EXPECT_EQ(value(cp), "1");
  EXPECT_EQ(value(other), "0");
}

// A meter has a single reading, whatever word the variable is bound with. Mind the signs: the
// voltmeter gives vb - va = 4 - 1 = 3, the reverse of a resistor, and the ammeter gives -i.
TEST_F(PublishTest, MetersReadOneValueForEveryWord) {
  const int v = add_part(T_VOLTMETER, 1e8, 0, "V");
  const int a = add_part(T_AMMETER, 0.01, 0, "A");
  part(v).va = 1;
  part(v).vb = 4;
  part(a).i = 0.25;
  const int words[] = {bind("V 电压"), bind("V 电流"), bind("V 功率"), bind("A 电压"), bind("A 电流"), bind("A 功率")};
  update_v(w);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(value(words[k]), "3") << k;
  for (int k = 3; k < 6; ++k) EXPECT_EQ(value(words[k]), "-0.25") << k;
}

TEST_F(PublishTest, TranslatedBindingWordsStillMeanVoltageAndCurrent) {
  // "LeftCurrent" contains "Current", so the word after the part name has to be compared whole for
  // "R Current" to mean the plain current.
  prompts.on_translate = [](int id, const AnsiString& def) -> AnsiString {
    switch (id) {
      case 136: return "Voltage";
      case 137: return "Current";
      case 138: return "Power";
      case 148: return "LeftCurrent";
      default: return def;
    }
  };
  cell_and_resistor(2.5, 1, 4);
  ASSERT_TRUE(solve());
  // The untranslated word is bound beside the translated ones and must go on working, so variables
  // made in another language keep their values.
  const int v = bind("R Voltage"), i = bind("R Current"), cn = bind("R 电压"), p = bind("R Power");
  update_v(w);
  EXPECT_EQ(value(v), "2");
  EXPECT_EQ(value(i), "0.5");
  EXPECT_EQ(value(cn), "2");
  EXPECT_EQ(value(p), "1");
}

TEST_F(PublishTest, DualRangeMeterReadsThroughTheWiredRange) {
  const int cell = add_part(T_DRY_CELL, 0, 3, "cell");
  const int m = add_meter(w.fact_3_15vbiao_tab);
  FACT_3_15VBIAO& vm = w.fact_3_15vbiao_tab[m];
  vm.name = "VM";
  // The common terminal goes to term_a and the range terminal to term_b, which makes the reading
  // positive.
  add_wire(vm.t_com.id, part(cell).term_a);
  const int to_range = add_wire(vm.t_r1.id, part(cell).term_b);  // "-" and "3"
  const int u = bind("VM 电压"), i = bind("VM 电流"), p = bind("VM 功率");
  ASSERT_TRUE(solve());
  update_v(w);
  EXPECT_EQ(value(u), "3");
  // The voltage is the cell's 3 V on either range, so the current tells which one was used: the
  // path has 990 ohm here and 4990 ohm after the wire is moved. Power is 3 x 3 / 990.
  EXPECT_NEAR(std::stod(value(i)), 3.0 / 990, 1e-15);
  EXPECT_NEAR(std::stod(value(p)), 9.0 / 990, 1e-15);

  // Moving one wire end changes the range. The circuit must be solved again before publishing,
  // because update_v reads solved values.
  w.dianxian_tab[to_range].end1 = vm.t_r2.id;  // "-" and "15"
  ASSERT_TRUE(solve());
  update_v(w);
  EXPECT_EQ(value(u), "3");
  EXPECT_NEAR(std::stod(value(i)), 3.0 / 4990, 1e-15);
}

TEST_F(PublishTest, RheostatWithTheSliderAtTheLeftEnd) {
  const int cell = add_part(T_DRY_CELL, 0, 2, "cell");
  // With the slider at 0 the left side has no resistance and the right side all 10 ohm, so 2 V
  // drive 0.2 A.
  const int h = add_rheostat(10, 0);
  FACT_HDBZQ& rh = w.hdbzq_tab[h];
  rh.name = "RH";
  add_wire(part(cell).term_b, rh.ends[2].a);  // C
  add_wire(rh.ends[3].b, part(cell).term_a);  // D
  const int li = bind("RH 左电流"), lr = bind("RH 左电阻"), rv = bind("RH 右电压"), ri = bind("RH 右电流"),
            pw = bind("RH 功率");
  ASSERT_TRUE(solve());
  update_v(w);
  EXPECT_EQ(value(li), "0");
  EXPECT_EQ(value(lr), "0");
  // Voltage and current on the right are both negative in this wiring, and their product gives a
  // positive power: -2 x -0.2 = 0.4.
  EXPECT_EQ(value(rv), "-2");
  EXPECT_EQ(value(ri), "-0.2");
  EXPECT_EQ(value(pw), "0.4");
}

TEST_F(PublishTest, TimeAndCurveClocksFollowTheClock) {
  seam::ManualClock clock(1000);
  // The manual clock counts milliseconds and last_clock seconds. Starting both at the same moment
  // makes the first step 0.25 s instead of a jump.
  w.last_clock = 1.0;
  w.fun_graph_tab[0].in_use = 1;
  w.fun_graph_tab[0].state = 2;  // stopped curves keep time too
  w.fun_graph_tab[1].in_use = 1;
  w.fun_graph_tab[1].time = 1;
  clock.Advance(250);
  update_v(w);
  EXPECT_EQ(value(0), "0.25");
  EXPECT_DOUBLE_EQ(w.fun_graph_tab[0].time, 0.25);
  // The elapsed time is added to what the curve already had: 1 + 0.25.
  EXPECT_DOUBLE_EQ(w.fun_graph_tab[1].time, 1.25);

  // Had the earlier 0.25 been kept somewhere else, the result would be 0.75 rather than 0.5.
  w.bl_tab.items[0].value = "abc";  // not a number: counts as 0
  clock.Advance(500);
  update_v(w);
  EXPECT_EQ(value(0), "0.5");
}

}  // namespace
}  // namespace circsim::testing
