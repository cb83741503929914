/*
 * Calls the engine's steps directly on a small bench and checks the moles they leave. Tests fill
 * vessels through the fixture, set the pose, liquid height, stopper or holder that decides the
 * case, step, then read the amounts back.
 */
#include "reactsim/engine/heat_gas.h"
#include "reactsim/run/run_control.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/bench_fixture.h"

namespace reactsim::test {
namespace {

using BenchSteps = BenchTest;

TEST_F(BenchSteps, WhoReactsInATick) {
  const int tilted = add(102, 100, 100);
  w.rq[tilted].pose = 2;
  // These two differ only in liquid height: at 36 the zinc stays untouched, at 36.5 it reacts.
  const int body_low = add(287, 200, 200), body_high = add(287, 200, 200);
  w.rq[body_low].liquid_height = 36;
  w.rq[body_high].liquid_height = 36.5;
  for (int v : {tilted, body_low, body_high}) {
    put(v, "Zn(固体)", 0.1);
    put(v, "HCl(溶解)", 0.1);
    put(v, "H2O(液体)", 2);
    w.rq[v].stopper = 1;
  }
  const int piece = add(320, 0, 0.5);
  put(piece, "Na(固体)", 0.01);
  const int beaker = add(102, 100, 100);
  put(beaker, "H2O(液体)", 2);
  w.run_state = RUN_RUNNING;
  bench_steps(w);
  EXPECT_EQ(mol(tilted, "Zn(固体)"), 0.1);
  EXPECT_EQ(mol(body_low, "Zn(固体)"), 0.1);
  EXPECT_LT(mol(body_high, "Zn(固体)"), 0.1);
  EXPECT_EQ(mol(piece, "Na(固体)"), 0.01);  // lies on the bench
  // With the holder set, the sodium meets the beaker's water, and the NaOH turns up in the beaker.
  w.rq[piece].holder_name = w.rq[beaker].name;
  w.rq[piece].holder_type = 102;
  bench_steps(w);
  EXPECT_LT(mol(piece, "Na(固体)"), 0.01);
  EXPECT_GT(mol(beaker, "NaOH(溶解)"), 0);
}

TEST_F(BenchSteps, RunFillsEveryVesselWithAirAndAStopperedOneKeepsItsGas) {
  const int open = add(102, 100, 100), closed = add(105, 100, 100);
  w.rq[closed].stopper = 1;
  run_experiment(w);
  EXPECT_NEAR(mol(open, "惰性气体(气体)"), 100.0 / 22400, 1e-15);
  EXPECT_NEAR(mol(closed, "惰性气体(气体)"), 100.0 / 22400, 1e-15);
  // 0.001 differs from the 100 / 22400 (about 0.00446) of a fresh fill, so a refill would show.
  w.rq[closed].mol[find_yp_in_rq(w, closed, "惰性气体(气体)")] = 0.001;
  inert_gas_step(w);
  EXPECT_EQ(mol(closed, "惰性气体(气体)"), 0.001);
  stop_experiment(w);
}

TEST_F(BenchSteps, AnInvertedJarInATroughGivesWaterForTheGasItReceives) {
  // Positions are centres: the trough's bottom is 300 + 100 / 2 = 350, less 60 of liquid gives
  // 290; the jar's mouth is 280 + 80 / 2 = 320.
  const int trough = add(212, 1000, 1000, 200, 300, 300, 100);
  put(trough, "H2O(液体)", 500.0 / 18);
  calc_rq_amounts(w, trough);
  w.rq[trough].liquid_height = 60;
  const int jar = add(107, 100, 100, 200, 280, 40, 80);  // its mouth (y 320) under the trough's surface (290)
  w.rq[jar].pose = 1;
  put(jar, "H2O(液体)", 100.0 / 18);
  put(jar, "O2(气体)", 10.0 / 22400);
  calc_rq_amounts(w, jar);
  gas_escape_step(w);
  EXPECT_NEAR(w.rq[jar].liquid_volume, 90, 1e-9);
  EXPECT_NEAR(mol(jar, "O2(气体)"), 10.0 / 22400, 1e-18);
}

}  // namespace
}  // namespace reactsim::test
