/*
 * Checks how matter, heat and weight move between vessels. The first tests call transfer_liquid
 * and transfer_gas directly; the gas tests go through the tubes, where dg_flow_step first works
 * out the paths in big_dg_tab and gas_collect_step then moves gas along them, so this order
 * matters. Further tests cover the filling and escape of gas in open vessels, heating limits and
 * the balance. Gas volumes are entered as millilitres / 22400 and water as millilitres / 18, so
 * the expected volumes can be read off the inputs.
 */
#include "reactsim/engine/transfer.h"

#include "reactsim/engine/apparatus.h"
#include "reactsim/engine/gas_paths.h"
#include "reactsim/engine/heat_gas.h"
#include "reactsim/tests/bench_fixture.h"

namespace reactsim::test {
namespace {

using Transfers = BenchTest;

TEST_F(Transfers, PouringMovesTheLiquidPhaseInProportionAndLeavesSolids) {
  const int a = add(102, 200, 200), b = add(102, 200, 200);
  put(a, "H2O(液体)", 100.0 / 18);
  put(a, "NaCl(溶解)", 0.1);
  put(a, "CaCO3(固体)", 0.05);
  calc_rq_amounts(w, a);
  // 10 of 100 ml is a tenth, so 0.01 of the 0.1 mol of salt goes along. The solid stays whole, and
  // the target does not even get an empty slot for it.
  transfer_liquid(w, a, b, 10);
  EXPECT_NEAR(mol(b, "NaCl(溶解)"), 0.01, 1e-15);
  EXPECT_NEAR(w.rq[b].liquid_volume, 10, 1e-12);
  EXPECT_NEAR(mol(a, "CaCO3(固体)"), 0.05, 0);
  EXPECT_EQ(find_yp_in_rq(w, b, "CaCO3(固体)"), -1);
}

TEST_F(Transfers, TemperaturesMixByVolume) {
  const int a = add(102, 100, 100), b = add(102, 100, 100), c = add(102, 100, 100);
  put(a, "H2O(液体)", 40.0 / 18);
  put(b, "H2O(液体)", 20.0 / 18);
  calc_rq_amounts(w, a);
  calc_rq_amounts(w, b);
  w.rq[a].temperature = 80;
  // Equal volumes of 20 ml at 80 and 20 degrees mix to (20 * 80 + 20 * 20) / 40 = 50.
  transfer_liquid(w, a, b, 20);
  EXPECT_NEAR(w.rq[b].temperature, 50, 1e-9);
  // An empty target takes the source's temperature (it holds nothing of its own).
  w.rq[c].temperature = 20;
  transfer_liquid(w, a, c, 1);
  EXPECT_NEAR(w.rq[c].temperature, 80, 1e-9);
}

TEST_F(Transfers, DiscardingAndGasShares) {
  const int a = add(105, 100, 100);
  put(a, "H2O(液体)", 50.0 / 18);
  calc_rq_amounts(w, a);
  // OUT_OF_BENCH as target discards the liquid: the source loses 20 ml and no vessel gains any.
  transfer_liquid(w, a, OUT_OF_BENCH, 20);
  EXPECT_NEAR(w.rq[a].liquid_volume, 30, 1e-12);
  const int f = add(105, 100, 100), g = add(105, 100, 100);
  put(f, "H2(气体)", 0.001);
  // The inert gas fills the flask up to exactly 100 ml, so moving 50 ml takes half of each gas and
  // 0.0005 mol of hydrogen.
  put(f, "惰性气体(气体)", 100.0 / 22400 - 0.001);
  calc_rq_amounts(w, f);
  transfer_gas(w, f, g, 50);
  EXPECT_NEAR(mol(g, "H2(气体)"), 0.0005, 1e-15);
  EXPECT_NEAR(mol(f, "H2(气体)"), 0.0005, 1e-15);
  EXPECT_NEAR(w.rq[g].gas_volume, 50, 1e-9);
}

TEST_F(Transfers, ASourceKeepsWhatAFullTargetRefuses) {
  const int a = add(102, 100, 100), b = add(102, 100, 100);
  put(a, "H2O(液体)", 1);
  put(a, "NaCl(溶解)", 0.1);
  calc_rq_amounts(w, a);
  put(b, "H2O(液体)", 1);
  // Water keeps its slot and the remaining ones are used up, so the target can accept more water
  // but no new reagent.
  for (int i = 1; i < MAX_YP_SLOTS; ++i) add_yp_slot(w, b, find_yp_index(w, "O2(气体)"));
  w.run_state = RUN_RUNNING;
  // The request exceeds the 18 ml present, so all the water goes over. The salt finds no slot and
  // must remain in the source in full, or it would vanish from the bench.
  transfer_liquid(w, a, b, 1000);
  EXPECT_EQ(mol(a, "NaCl(溶解)"), 0.1);
  EXPECT_EQ(mol(a, "H2O(液体)"), 0);
  EXPECT_EQ(w.run_state, RUN_STOPPED);
}

using Gases = BenchTest;

TEST_F(Gases, StopperedFlaskVentsTwentyMillilitresATickThroughAFreeEnd) {
  const int f = add(105, 100, 200);
  w.rq[f].stopper = 1;
  put(f, "H2O(液体)", 100.0 / 18);
  // 150 ml of gas in 200 - 100 = 100 ml of free space: the overpressure drives gas out through the
  // tube, whose second end is joined to nothing.
  put(f, "H2(气体)", 150.0 / 22400);
  calc_rq_amounts(w, f);
  DAOGUAN& d = w.dg[w.dg_count++];
  d.name = "导管0";
  d.end1_name = w.rq[f].name;
  d.end1_type = 105;
  d.y1 = 0;  // in the gas space
  dg_flow_step(w);
  ASSERT_EQ(w.big_dg_count, 1);
  EXPECT_EQ(w.big_dg_tab[0].kind, 11);
  // One tick moves 20 ml, leaving 130. The path entry keeps the 20, and the tube itself stores
  // 600, thirty times as much.
  gas_collect_step(w);
  EXPECT_NEAR(w.rq[f].gas_volume, 130, 1e-9);
  EXPECT_NEAR(w.big_dg_tab[0].flow, 20, 1e-12);
  EXPECT_EQ(w.dg[0].flow_kind, 3);
  EXPECT_NEAR(w.dg[0].flow_amount, 600, 1e-9);
}

TEST_F(Gases, AirNeverRushesOutOfAVesselThatNeedsNone) {
  // gas 99 of 100 ml free: more than 0.98 of the free space, the open end
  // neither vents (below 1.02) nor draws air in.
  const int f = add(105, 100, 200);
  w.rq[f].stopper = 1;
  put(f, "H2O(液体)", 100.0 / 18);
  put(f, "惰性气体(气体)", 99.0 / 22400);
  calc_rq_amounts(w, f);
  BIG_DG& p = w.big_dg_tab[0];
  w.big_dg_count = 1;
  // Called directly, without dg_flow_step, so path entry 0 was set up by hand above to receive the
  // flow.
  move_gas_by_tube(w, DG_OPEN, w.rq[f].name, 0);
  EXPECT_EQ(p.flow, 0);
  EXPECT_NEAR(w.rq[f].gas_volume, 99, 1e-9);
}

TEST_F(Gases, TubeChainsAndLoops) {
  const int a = add(105, 100, 100), b = add(107, 100, 100);
  auto tube = [&](const char* name, const AnsiString& e1, int t1, const AnsiString& e2, int t2) {
    DAOGUAN& d = w.dg[w.dg_count++];
    d.name = name;
    d.end1_name = e1;
    d.end1_type = t1;
    d.end2_name = e2;
    d.end2_type = t2;
  };
  // A neighbouring tube is named as the end, with type 1001 for its first end and 1002 for its
  // second. T0, T1 and T2 thus form one chain from a to b.
  tube("T0", w.rq[a].name, 105, "T1", 1001);
  tube("T1", "T0", 1002, "T2", 1001);
  tube("T2", "T1", 1002, w.rq[b].name, 107);
  EXPECT_EQ(follow_dg_end(w, 0, 2, "T1").str(), w.rq[b].name.str());
  // Following a chain leaves marks in dg_state; they must be cleared before a second walk, or
  // tubes already passed would look like a loop.
  for (int t = 0; t < w.dg_count; ++t) w.dg[t].dg_state[2] = 0;
  EXPECT_EQ(follow_dg_end(w, 2, 1, "T1").str(), w.rq[a].name.str());
  w.dg_count = 0;
  tube("R0", "R1", 1001, "R1", 1002);
  tube("R1", "R0", 1002, "R0", 1001);
  // Two tubes joined into a ring lead to no vessel. The walk must notice this and report a closed
  // end instead of circling; an end without a name counts as open.
  EXPECT_EQ(follow_dg_end(w, 0, 2, "R1").str(), DG_CLOSED);
  w.dg_count = 0;
  tube("L0", w.rq[a].name, 105, "", 0);
  EXPECT_EQ(follow_dg_end(w, 0, 2, "").str(), DG_OPEN);
}

TEST_F(Gases, OpenVesselsLoseLighterGasesAndFillWithAir) {
  const int v = add(102, 100, 100);
  put(v, "H2(气体)", 0.001);
  put(v, "CO2(气体)", 0.001);
  calc_rq_amounts(w, v);
  inert_gas_step(w);
  gas_escape_step(w);
  EXPECT_EQ(mol(v, "H2(气体)"), 0);
  EXPECT_EQ(mol(v, "CO2(气体)"), 0.001);
  // The escaped hydrogen leaves room that the second call fills with inert gas, back up to the
  // free volume of 100 ml.
  inert_gas_step(w);
  EXPECT_NEAR(w.rq[v].gas_volume, 100, 1e-9);
}

TEST_F(Gases, HeatingHasItsBounds) {
  const int dry = add(101, 0, 50), wet = add(101, 0, 50), cooling = add(102, 100, 100);
  w.rq[dry].heat_level = w.rq[wet].heat_level = 2;
  put(wet, "H2O(液体)", 1.0 / 18);
  calc_rq_amounts(w, wet);
  w.rq[cooling].temperature = 300;
  w.sim_dt = 1;
  // Thirty steps take the dry tube to its ceiling of 1000, while water holds the wet one at 100.
  // The unheated beaker loses 150 degrees, 5 per step.
  for (int i = 0; i < 30; ++i) temperature_step(w);
  EXPECT_EQ(w.rq[dry].temperature, 1000);
  EXPECT_EQ(w.rq[wet].temperature, 100);
  EXPECT_EQ(w.rq[cooling].temperature, 300 - 150);
}

using Balance = BenchTest;

TEST_F(Balance, LoadsAndTheRestTilt) {
  const int box = add(306, 0, 0), bal = add(305, 0, 0);
  const int beaker = add(102, 100, 100);
  w.rq[beaker].holder_name = w.rq[bal].name;
  w.rq[beaker].holder_type = 3051;
  const int k = put(beaker, "H2O(液体)", 5.0 / 18);
  calc_rq_amounts(w, beaker);
  // The object side carries the beaker, counted as 10 g, plus 5 g of water; the weights 5 and 10
  // match it. free_volume holds the object load, pressure the weights and valve the tilt derived
  // from their difference.
  w.rq[box].state[0] = 3052;  // 5 g
  w.rq[box].state[1] = 3052;  // 10 g
  balance_step(w);
  EXPECT_NEAR(w.rq[bal].free_volume, 15, 1e-12);
  EXPECT_NEAR(w.rq[bal].pressure, 15, 1e-12);
  EXPECT_NEAR(w.rq[bal].valve, 0, 1e-12);
  EXPECT_EQ(w.rq[bal].angle, 0);

  w.rq[beaker].mol[k] = 5.5 / 18;
  calc_rq_amounts(w, beaker);
  calc_balance_loads(w, bal);
  balance_step(w);
  // The tilt is -5 per gram of excess on the object side: 0.5 g gives -2.5, and 1 g gives -5
  // further down.
  EXPECT_NEAR(w.rq[bal].valve, -2.5, 1e-9);

  // The motion state is cleared so that the angle after the next step comes from that step alone.
  w.rq[bal].angle = w.rq[bal].capacity = w.rq[bal].liquid_height = 0;
  w.rq[beaker].mol[k] = 6.0 / 18;
  calc_rq_amounts(w, beaker);
  balance_step(w);
  EXPECT_EQ(w.rq[bal].valve, -5);
  EXPECT_NEAR(w.rq[bal].angle, -5.0 / 27, 1e-12);
}

TEST_F(Balance, TheRiderAndGasesWeigh) {
  add(306, 0, 0);
  const int bal = add(305, 0, 0);
  // The rider setting counts as 5 on the weights side, though no weight from the box is in use.
  w.rq[bal].outlet_closed = 112;
  const int jar = add(107, 100, 100);
  w.rq[jar].holder_name = w.rq[bal].name;
  w.rq[jar].holder_type = 3051;
  put(jar, "O2(气体)", 1);
  calc_rq_amounts(w, jar);
  calc_balance_loads(w, bal);
  EXPECT_NEAR(w.rq[bal].pressure, 5, 1e-12);
  // The load reads 10, the same as for an empty vessel, although one mole of oxygen would be 32 g:
  // gas does not add to it.
  EXPECT_NEAR(w.rq[bal].free_volume, 10, 1e-12);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(Gases, GasFromAFlaskBubblesIntoATroughThroughADippedEnd) {
  const int flask = add(105, 100, 100, 100, 100, 40, 80);
  w.rq[flask].stopper = 1;
  put(flask, "H2(气体)", 150.0 / 22400);
  calc_rq_amounts(w, flask);
  const int trough = add(212, 1000, 1000, 300, 300, 300, 100);
  put(trough, "H2O(液体)", 500.0 / 18);
  put(trough, "惰性气体(气体)", 500.0 / 22400);
  calc_rq_amounts(w, trough);
  // Set by hand since nothing is drawn. The trough reaches from y 250 to 350, and the tube end at
  // y 330 is therefore 30 pixels below the surface.
  w.rq[trough].liquid_height = 50;  // surface at y 300
  DAOGUAN& d = w.dg[w.dg_count++];
  d.name = "导管0";
  d.end1_name = w.rq[flask].name;
  d.end1_type = 105;
  d.y1 = 70;
  d.end2_name = w.rq[trough].name;
  d.end2_type = 212;
  d.y2 = 330;
  dg_flow_step(w);
  ASSERT_EQ(w.big_dg_count, 1);
  // A dipped far end gives path kind 21, against 11 for an end in the gas space. The flow is the
  // same 20 ml per tick, and some hydrogen must reach the trough.
  EXPECT_EQ(w.big_dg_tab[0].kind, 21);
  EXPECT_EQ(w.big_dg_tab[0].from_name.str(), w.rq[trough].name.str());
  gas_collect_step(w);
  EXPECT_NEAR(w.big_dg_tab[0].flow, 20, 1e-12);
  EXPECT_NEAR(w.rq[flask].gas_volume, 130, 1e-9);
  EXPECT_GT(mol(trough, "H2(气体)"), 0);
  EXPECT_EQ(w.dg[0].flow_kind, 0);  // bubbles at the exit
  // Drawn the other way round the far end is not tested: the gas space.
  std::swap(d.end1_name, d.end2_name);
  std::swap(d.end1_type, d.end2_type);
  std::swap(d.y1, d.y2);
  // The paths are rebuilt from the tube's current ends, so the swap takes effect with this call.
  dg_flow_step(w);
  EXPECT_EQ(w.big_dg_tab[0].kind, 11);
}

}  // namespace
}  // namespace reactsim::test
