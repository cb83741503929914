/*
 * Checks the reaction engine from single steps up to the automatic choice of equations. The first
 * tests list an equation by hand and call run_kinetics; later ones let react_step select equations
 * by what the vessel holds. In between come the condition language, the solver for reversible
 * equations and the pH that follows from ionic equilibria. The last tests cover phase_step, which
 * moves reagents between their dissolved and undissolved forms. Volumes feed the concentrations,
 * so calc_rq_amounts runs before and between steps where these matter.
 */
#include "reactsim/engine/reactions.h"

#include <cmath>

#include "reactsim/engine/colours.h"
#include "reactsim/engine/dissolve.h"
#include "reactsim/tests/bench_fixture.h"

namespace reactsim::test {
namespace {

using Reactions = BenchTest;

TEST_F(Reactions, OneWayStepMovesRateTimesDtWithPlentyOfEachReactant) {
  const int v = add(103, 250, 250);
  put(v, "Zn(固体)", 1);
  put(v, "HCl(溶解)", 1);
  // The products are put in with amount 0 so that they have slots to receive what forms; the
  // equation is listed by hand here, without the selection that would add them.
  put(v, "ZnCl2(溶解)", 0);
  put(v, "H2(气体)", 0);
  list_equation(v, equation_index("Zn(固体)", "ZnCl2(溶解)"));
  run_kinetics(w, v);
  // One step turns over 0.001 mol, multiplied by the coefficients: HCl loses 0.002 because two are
  // used per zinc. tick_gas records the gas formed in this step.
  EXPECT_NEAR(mol(v, "Zn(固体)"), 1 - 0.001, 1e-15);
  EXPECT_NEAR(mol(v, "HCl(溶解)"), 1 - 0.002, 1e-15);
  EXPECT_NEAR(mol(v, "ZnCl2(溶解)"), 0.001, 1e-15);
  EXPECT_NEAR(mol(v, "H2(气体)"), 0.001, 1e-15);
  EXPECT_NEAR(w.rq[v].tick_gas, 0.001, 1e-15);
}

TEST_F(Reactions, TheScarceReactantFinishesWithinTheStep) {
  const int v = add(103, 250, 250);
  put(v, "Zn(固体)", 0.0005);
  put(v, "HCl(溶解)", 1);
  put(v, "ZnCl2(溶解)", 0);
  put(v, "H2(气体)", 0);
  list_equation(v, equation_index("Zn(固体)", "ZnCl2(溶解)"));
  run_kinetics(w, v);
  EXPECT_NEAR(mol(v, "Zn(固体)"), 0, 1e-18);
  // The zinc covers just half of the usual 0.001 mol, so the turnover is cut to 0.0005 for all
  // partners. HCl drops by 0.001 and no amount goes negative.
  EXPECT_NEAR(mol(v, "HCl(溶解)"), 1 - 0.001, 1e-15);
  EXPECT_NEAR(mol(v, "H2(气体)"), 0.0005, 1e-15);
}

TEST_F(Reactions, SpeedSettingScalesTheStep) {
  const struct {
    int speed;
    double factor;
  } cases[] = {{0, 0.1}, {5, 0.5}, {10, 1}, {15, 6}, {20, 10}};
  // A fresh vessel per setting keeps the amounts comparable. Even factor 10 uses 0.01 mol of the 1
  // mol of zinc, so scarcity does not limit the result.
  for (const auto& c : cases) {
    const int v = add(103, 250, 250);
    speed(w.rq[v]) = c.speed;
    put(v, "Zn(固体)", 1);
    put(v, "HCl(溶解)", 1);
    put(v, "ZnCl2(溶解)", 0);
    put(v, "H2(气体)", 0);
    list_equation(v, equation_index("Zn(固体)", "ZnCl2(溶解)"));
    run_kinetics(w, v);
    EXPECT_NEAR(mol(v, "H2(气体)"), 0.001 * c.factor, 1e-15) << c.speed;
  }
}

TEST_F(Reactions, ASolidProductSettlesOnlyUnderLiquid) {
  for (double height : {0.0, 20.0}) {
    const int v = add(102, 100, 100);
    w.rq[v].liquid_height = height;
    const int cu = put(v, "CuSO4(溶解)", 0.01);
    put(v, "NaOH(溶解)", 0.02);
    const int p = put(v, "Cu(OH)2(固体)", 0);
    put(v, "Na2SO4(溶解)", 0);
    list_equation(v, equation_index("CuSO4(溶解)", "Cu(OH)2(固体)"));
    run_kinetics(w, v);
    EXPECT_NEAR(w.rq[v].mol[p], 0.01, 1e-15);
    EXPECT_NEAR(w.rq[v].mol[cu], 0, 1e-15);
    // The hydroxide forms in full at both heights, but it is counted as a deposit just where
    // liquid stands in the vessel.
    EXPECT_NEAR(w.rq[v].deposit_amount[p], height > 1 ? 0.01 : 0, 1e-15) << height;
  }
}

// Evaluates one condition string against a new vessel per call, so heat, temperature or catalyst
// of an earlier case cannot carry over. A null catalyst leaves the vessel empty.
class Conditions : public BenchTest {
protected:
  bool holds(const char* condition, int heat, double temperature, const char* catalyst = nullptr) {
    const int v = add(101, 0, 50);
    w.rq[v].heat_level = heat;
    w.rq[v].temperature = temperature;
    if (catalyst) put(v, catalyst, 0.01);
    FANGCHENGSHI e;
    e.condition = condition;
    return check_condition(w, v, e);
  }
};

TEST_F(Conditions, WordsOfTheConditionLanguage) {
  // Words separated by spaces are read in order and must hold together. Both limits are inclusive:
  // 100 satisfies 温度>100 and 30 satisfies 温度<30. A catalyst that is found ends the check, so
  // 催化剂MnO2 加热 holds without heat, while the reverse order fails at the heating word first.
  // Catalyst names match regardless of case.
  const struct {
    const char* condition;
    int heat;
    double temperature;
    const char* catalyst;
    bool holds;
  } cases[] = {
      {"", 0, 20, nullptr, true},
      {"加热 温度>100", 1, 100, nullptr, true},
      {"加热 温度>100", 1, 99.9, nullptr, false},
      {"加热 温度>100", 0, 150, nullptr, false},
      {"加强热", 2, 499, nullptr, false},
      {"加强热", 2, 500, nullptr, true},
      {"高温", 2, 800, nullptr, true},
      {"温度<30", 0, 30, nullptr, true},
      {"温度<30", 0, 30.5, nullptr, false},
      {"电解", 1, 20, nullptr, false},
      {"点燃", 0, 20, nullptr, false},
      {"催化剂MnO2 加热", 0, 20, "MnO2(固体)", true},
      {"加热 催化剂MnO2", 0, 20, "MnO2(固体)", false},
      {"催化剂mno2", 0, 20, "MnO2(固体)", true},
      {"催化剂MnO2", 0, 20, nullptr, false},
      {"  加热  ", 1, 20, nullptr, true},
  };
  for (const auto& c : cases) {
    w.run_state = RUN_RUNNING;
    EXPECT_EQ(holds(c.condition, c.heat, c.temperature, c.catalyst), c.holds) << c.condition << " " << c.temperature;
    EXPECT_EQ(w.run_state, RUN_RUNNING) << c.condition;
  }
}

TEST_F(Conditions, ATemperatureThatIsNoNumberStopsTheRun) {
  w.run_state = RUN_RUNNING;
  // Heat and temperature would satisfy a proper condition, so the false result comes from the
  // unreadable number alone.
  EXPECT_FALSE(holds("温度>abc", 1, 500));
  EXPECT_EQ(w.run_state, RUN_STOPPED);
  EXPECT_TRUE(message_seen("反应条件中温度参数必须是一个实数"));
}

TEST_F(Conditions, AConcentrationThatIsNoNumberStopsTheRun) {
  w.run_state = RUN_RUNNING;
  const int v = add(102, 100, 100);
  put(v, "H2O(液体)", 5);
  calc_rq_amounts(w, v);
  // This is a copy, so the altered condition does not reach the shared equation table.
  FANGCHENGSHI e = w.fcs[equation_index("NaOH(溶解)", "NaCl(溶解)")];
  e.condition = "浓度>x";
  EXPECT_FALSE(check_condition(w, v, e));
  EXPECT_TRUE(message_seen("反应条件中浓度参数必须是一个实数"));
}

// Builds a vessel with one reversible equation between two invented reagents, which leaves the
// start amounts, the constant and the rate free to choose.
class Equilibria : public BenchTest {
protected:
  // A(溶解) <=> B(溶解) with K 1: two reagents of our own added to the table.
  int setup(double a, double b, double k, double rate) {
    for (const char* n : {"A(溶解)", "B(溶解)"}) {
      YAOPIN& y = w.yp[w.yp_count++];
      y.yp_name = n;
      y.mol_weight = 10;
      y.state = ST_DISSOLVED;
      y.solubility = 1000;
    }
    // Keys are resolved after both reagents are in the table and before the vessel is filled by
    // name. The equation gets its own resolve call once its names are set.
    resolve_all_keys(w);
    const int v = add(102, 500, 500);
    put(v, "H2O(液体)", 100.0 / 18);
    put(v, "A(溶解)", a);
    put(v, "B(溶解)", b);
    calc_rq_amounts(w, v);
    // The equation is written straight into the vessel's list as entry 0, the index the tests hand
    // to reversible_step.
    FANGCHENGSHI& e = w.rq[v].fcs[w.rq[v].fcs_count++];
    e.reactant_count = e.product_count = 1;
    e.reactants[0] = "A(溶解)";
    e.products[0] = "B(溶解)";
    e.reactant_coef[0] = e.product_coef[0] = 1;
    e.rate = rate;
    e.k = k;
    e.mode = "可逆";
    resolve_fcs_keys(w, e);
    return v;
  }
};

TEST_F(Equilibria, OneCallReachesTheConstantFromAFarStart) {
  const int v = setup(1, 0, 1, 1e6);
  // The rate of 1e6 is too high to matter, so the solver itself must settle at 0.5 and 0.5, where
  // B / A equals K, before the pass limit.
  const int passes = reversible_step(w, v, 0, 1);
  EXPECT_LT(passes, REVERSIBLE_MAX_PASSES);
  EXPECT_NEAR(mol(v, "B(溶解)") / mol(v, "A(溶解)"), 1, 1e-4);
  EXPECT_NEAR(mol(v, "A(溶解)") + mol(v, "B(溶解)"), 1, 1e-12);
}

TEST_F(Equilibria, AtEquilibriumNothingMoves) {
  const int v = setup(0.5, 0.5, 1, 1e6);
  reversible_step(w, v, 0, 1);
  // Exact equality is intended: the quotient already equals K, so not even a rounding-sized shift
  // is allowed.
  EXPECT_EQ(mol(v, "A(溶解)"), 0.5);
  EXPECT_EQ(mol(v, "B(溶解)"), 0.5);
}

TEST_F(Equilibria, TheRateLimitEndsTheCall) {
  const int v = setup(1, 0, 1, 0.01);
  // The return value is the number of passes. With the low rate the first pass uses up the
  // allowance of 0.001 mol and ends the call, far from equilibrium.
  EXPECT_EQ(reversible_step(w, v, 0, 1), 1);
  EXPECT_NEAR(mol(v, "B(溶解)"), 0.001, 1e-15);
}

TEST_F(Equilibria, AProductWithoutASlotCannotLoopForever) {
  const int v = setup(1, 0, 1, 1e6);
  RONGQI& r = w.rq[v];
  const int b = find_yp_in_rq(w, v, "B(溶解)");
  r.yp[b] = find_yp_index(w, "NaCl(溶解)");  // B's slot gone: the quotient never moves
  // The pass limit is what ends this call, since the quotient can never reach K.
  EXPECT_EQ(reversible_step(w, v, 0, 1), REVERSIBLE_MAX_PASSES);
}

class Ph : public BenchTest {
protected:
  int water_with_ions(double naoh) {
    const int v = add(102, 200, 200);
    ion_mode(w.rq[v]) = 1;
    put(v, "H2O(液体)", 100.0 / 18);
    if (naoh > 0) put(v, "NaOH(溶解)", naoh);
    calc_rq_amounts(w, v);
    for (int t = 0; t < 5; ++t) {
      react_step(w, v);
      calc_rq_amounts(w, v);
    }
    return v;
  }
};

TEST_F(Ph, WaterIonisesToPh7) { EXPECT_NEAR(get_rq_ph(w, water_with_ions(0)), 7, 0.01); }

TEST_F(Ph, DissolvedHydroxideGivesPh12) { EXPECT_NEAR(get_rq_ph(w, water_with_ions(0.001)), 12, 0.01); }

TEST_F(Reactions, SelectionPicksPresentEquationsOnceAndGivesThemSlots) {
  const int v = add(103, 250, 250);
  put(v, "H2O(液体)", 5);
  put(v, "Zn(固体)", 0.1);
  put(v, "HCl(溶解)", 0.1);
  calc_rq_amounts(w, v);
  react_step(w, v);
  // The second step must recognise the zinc equation as already listed; a duplicate entry would
  // run the same reaction twice per step.
  react_step(w, v);
  int zn = 0;
  for (int k = 0; k < w.rq[v].fcs_count; ++k) zn += w.rq[v].fcs[k].reactants[0] == "Zn(固体)";
  EXPECT_EQ(zn, 1);
  EXPECT_GE(find_yp_in_rq(w, v, "H2(气体)"), 0);
  EXPECT_GT(mol(v, "H2(气体)"), 0);
  // Ionic equations wait for the ion mode.
  for (int k = 0; k < w.rq[v].fcs_count; ++k) EXPECT_NE(w.rq[v].fcs[k].fcs_type.str(), "离子");
}

TEST_F(Reactions, AReversibleEquationIsPickedByItsProductsAlone) {
  const int v = add(102, 100, 100);
  put(v, "H2O(液体)", 1);
  // Only products of the chlorine water equation are added here besides water, and no chlorine;
  // the equation must still be listed so that it can run backwards.
  put(v, "HCl(溶解)", 0.01);
  put(v, "HClO(溶解)", 0.01);
  calc_rq_amounts(w, v);
  react_step(w, v);
  bool found = false;
  for (int k = 0; k < w.rq[v].fcs_count; ++k) found = found || w.rq[v].fcs[k].fcs_text4 == "氯水";
  EXPECT_TRUE(found);
}

TEST_F(Reactions, AFullListStillGetsTheSlotsOfAMatch) {
  const int v = add(103, 250, 250);
  put(v, "Zn(固体)", 0.1);
  put(v, "HCl(溶解)", 0.1);
  dissolve_mode(w.rq[v]) = 0;
  w.rq[v].fcs_count = MAX_RQ_FCS;  // fifty copies of an unrelated equation
  // Filling the whole list leaves no room for the zinc equation. The count must stay at the limit,
  // while hydrogen still gets its slot.
  for (auto& e : w.rq[v].fcs) e = w.fcs[equation_index("AgNO3(溶解)", "AgCl(固体)")];
  react_step(w, v);
  EXPECT_EQ(w.rq[v].fcs_count, MAX_RQ_FCS);
  EXPECT_GE(find_yp_in_rq(w, v, "H2(气体)"), 0);
}

TEST_F(Reactions, DissolvingIsLimitedPerCallAndStopsAtTheSolubility) {
  const int v = add(102, 200, 200);
  put(v, "H2O(液体)", 100.0 / 18);
  put(v, "NaCl(固体)", 50 / 58.5);
  phase_step(w, v);
  EXPECT_NEAR(mol(v, "NaCl(溶解)"), 0.01, 1e-15);
  // 200 calls at up to 0.01 mol could dissolve all 50 g. The solubility stops it at 36 g in 100
  // ml, leaving 14 g solid.
  for (int i = 0; i < 200; ++i) phase_step(w, v);
  EXPECT_NEAR(mol(v, "NaCl(溶解)") * 58.5, 36, 1e-9);
  EXPECT_NEAR(mol(v, "NaCl(固体)") * 58.5, 14, 1e-9);
}

TEST_F(Reactions, ASupersaturatedGasReturnsToItsGasForm) {
  const int v = add(102, 200, 200);
  put(v, "H2O(液体)", 100.0 / 18);
  put(v, "NH3(溶解)", 60.0 / 17);
  // One call returns the entire excess, 60 - 52 = 8 g or about 0.47 mol, so the 0.01 mol limit on
  // dissolving does not apply in this direction.
  phase_step(w, v);
  EXPECT_NEAR(mol(v, "NH3(溶解)") * 17, 52, 1e-9);
  EXPECT_NEAR(mol(v, "NH3(气体)") * 17, 8, 1e-9);
}

}  // namespace
}  // namespace reactsim::test
