/*
 * Checks how a vessel's reagent amounts turn into masses and volumes, and the small helpers around
 * them: the speed dial factor, the splitting of reagent names and the slot limit. A test adds a
 * vessel, puts reagents in by name and calls calc_rq_amounts, which must run before the derived
 * fields are read. Bad amounts and full vessels show up as a stopped run and a message.
 */
#include "reactsim/engine/amounts.h"

#include "reactsim/tests/bench_fixture.h"

namespace reactsim::test {
namespace {

using Amounts = BenchTest;

TEST_F(Amounts, MassesAndVolumesFollowTheAmounts) {
  const int v = add(103, 250, 250);
  put(v, "H2O(液体)", 5);
  put(v, "O2(气体)", 0.01);
  // Expected figures: 5 mol of water at 18 g/mol is 90 g and 90 ml, 0.01 mol of gas at 22400
  // ml/mol is 224 ml, and the free volume is 250 - 90 = 160.
  calc_rq_amounts(w, v);
  const RONGQI& r = w.rq[v];
  EXPECT_DOUBLE_EQ(r.mass[0], 90);
  EXPECT_DOUBLE_EQ(r.liquid_volume, 90);
  EXPECT_DOUBLE_EQ(r.gas_volume, 224);
  EXPECT_DOUBLE_EQ(r.free_volume, 160);
}

TEST_F(Amounts, ADissolvedSaltAddsNoLiquidVolume) {
  const int v = add(102, 200, 200);
  put(v, "H2O(液体)", 100.0 / 18);
  put(v, "NaCl(溶解)", 0.1);
  calc_rq_amounts(w, v);
  EXPECT_NEAR(w.rq[v].liquid_volume, 100, 1e-9);
  EXPECT_NEAR(w.rq[v].free_volume, 100, 1e-9);
}

TEST_F(Amounts, ANegativeAmountStopsTheRunBeyondTheTolerance) {
  struct Case {
    double mol;
    bool stops;
  } cases[] = {{-0.5, true}, {-1e-12, false}};
  // Messages and run state are reset per case, or the stop caused by -0.5 would leak into the
  // -1e-12 case.
  for (const Case& c : cases) {
    dialogs.messages.clear();
    w.run_state = RUN_RUNNING;
    const int v = add(102, 100, 100);
    put(v, "H2O(液体)", c.mol);
    calc_rq_amounts(w, v);
    EXPECT_EQ(w.run_state == RUN_STOPPED, c.stops) << c.mol;
    EXPECT_EQ(message_seen("容器中的药品mol量<0"), c.stops) << c.mol;
  }
}

TEST_F(Amounts, SpeedFactorsOfTheDialogPositions) {
  const struct {
    int speed;
    double factor;
  } cases[] = {{0, 0.1}, {1, 0.1}, {5, 0.5}, {10, 1}, {11, 2}, {15, 6}, {19, 10}, {20, 10}};
  // Up to 10 the factor is speed / 10 with a floor of 0.1; above 10 it is speed - 9, capped at 10.
  for (const auto& c : cases) EXPECT_NEAR(speed_factor(c.speed), c.factor, 1e-12) << c.speed;
}

TEST(Names, StateAndFormulaParts) {
  const struct {
    const char* name;
    const char* state;
    const char* formula;
  } cases[] = {{"NaCl(溶解)", "(溶解)", "NaCl"},
               {"NaCl", "", ""},
               {"Fe(OH)3(固体)", "(固体)", "Fe(OH)3"},
               {"H2O(液体) x", "(液体)", "H2O"},
               {"(固体)", "(固体)", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(get_yp_state_part(c.name).str(), c.state) << c.name;
    EXPECT_EQ(get_yp_name_part(c.name).str(), c.formula) << c.name;
  }
}

TEST_F(Amounts, AFullTargetRefusesANewReagentAndTheRunStops) {
  const int v = add(102, 100, 100);
  for (int i = 0; i < MAX_YP_SLOTS; ++i) add_yp_slot(w, v, 0);
  w.run_state = RUN_RUNNING;
  EXPECT_EQ(slot_for_transfer(w, v, 5), -1);
  EXPECT_EQ(w.run_state, RUN_STOPPED);
  EXPECT_TRUE(message_seen("容器中的药品已有100钟！"));
  EXPECT_EQ(w.rq[v].yp_count, MAX_YP_SLOTS);
}

}  // namespace
}  // namespace reactsim::test
