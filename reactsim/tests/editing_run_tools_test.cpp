// Tools on the bench while the experiment runs: the glass rod and the test
// card, the platinum wire, click programs of buttons, the controls of a
// burette, and what a flame lights while something is dragged.
#include "platform/vcl/sysutils.h"
#include "reactsim/editing/run_tools.h"
#include "reactsim/engine/colours.h"
#include "reactsim/tests/bench_fixture.h"

namespace reactsim::test {
namespace {

struct CountingPrograms : RecordingDialogs {
  std::vector<int> ran;
  int run_cx(World&, int program) override {
    ran.push_back(program);
    return 1;
  }
};

class RunTools : public BenchTest {
protected:
  RunTools() {
    w.ports.dialogs = &programs;
    w.run_state = RUN_RUNNING;
  }
  double total(int v) {
    calc_all_rq_amounts(w);
    return w.rq[v].liquid_volume;
  }
  CountingPrograms programs;
};

TEST_F(RunTools, AWetRodPutsADropOnATestCardAndIsDryAfter) {
  const int beaker = add(102, 100, 100, 200, 200, 60, 80);
  put(beaker, "H2O(液体)", 2.0);
  w.rq[beaker].liquid_height = 20;
  const int card = add(291, 1, 0, 400, 200, 60, 40);
  const int rod = add(311, 2, 0, 200, 200, 10, 100);
  w.rq[rod].mouth_x2 = 0, w.rq[rod].mouth_y2 = 30;  // tip at (200, 230), under the surface
  w.rq[rod].auto_select = -1;
  w.sel_type = 311, w.sel_index = rod;
  EXPECT_TRUE(run_release_tools(w, 200, 200));
  EXPECT_EQ(w.rq[rod].auto_select, beaker);
  // Over the card: 0.1 ml moves, the wet spot is centred on the tip, the rod dries.
  const double before = total(beaker);
  w.rq[rod].x = 400, w.rq[rod].y = 170;  // tip at (400, 200), the card's centre
  EXPECT_FALSE(run_release_tools(w, 400, 170));
  EXPECT_NEAR(total(beaker), before - 0.1, 1e-9);
  EXPECT_NEAR(total(card), 0.1, 1e-9);
  EXPECT_EQ(w.rq[card].mouth_x1, 25);
  EXPECT_EQ(w.rq[card].mouth_x2, 35);
  EXPECT_EQ(w.rq[card].mouth_y1, 18);
  EXPECT_DOUBLE_EQ(w.rq[card].pressure, 10.0);
  EXPECT_EQ(w.rq[rod].auto_select, -1);
  // Dry now: the card is left alone.
  EXPECT_FALSE(run_release_tools(w, 400, 170));
  EXPECT_NEAR(total(card), 0.1, 1e-9);
  // At zoom 2 the spot is still in the card's own pixels.
  w.zoom = 2.0;
  w.rq[rod].auto_select = beaker;
  w.rq[rod].x = 410, w.rq[rod].y = 140;  // tip at (410, 200): 5 card pixels right of its centre
  run_release_tools(w, 410, 140);
  EXPECT_EQ(w.rq[card].mouth_x1, 30);
  EXPECT_EQ(w.rq[card].mouth_x2, 40);
}

TEST_F(RunTools, AWireInTwoBeakersTakesTheHigherSlotsColour) {
  const int a = add(102, 100, 100, 200, 200, 60, 80);
  const int b = add(102, 100, 100, 205, 200, 60, 80);
  put(a, "NaCl(溶解)", 0.1);
  put(b, "KCl(溶解)", 0.1);
  w.rq[a].liquid_height = w.rq[b].liquid_height = 30;
  const int wire = add(312, 0, 0, 202, 150, 6, 80);
  w.rq[wire].mouth_x1 = 0, w.rq[wire].mouth_y1 = 80;  // tip at (202, 230)
  w.sel_type = 312, w.sel_index = wire;
  run_release_tools(w, 202, 150);
  ASSERT_NE(get_rq_flame_colour(w, a), get_rq_flame_colour(w, b));
  EXPECT_EQ(w.rq[wire].aux5, get_rq_flame_colour(w, b));
}

TEST_F(RunTools, AButtonRunsItsClickProgramOnlyWhileRunning) {
  BUTTON& b = w.button_tab[0];
  b.in_use = 1, b.x = 100, b.y = 100, b.button_width = 60, b.button_height = 20;
  BUTTON& c = w.button_tab[1];
  c.in_use = 1, c.x = 300, c.y = 100, c.button_width = 60, c.button_height = 20;
  EXPECT_TRUE(run_release_tools(w, 310, 105));
  EXPECT_FALSE(run_release_tools(w, 331, 105));  // on the edge: strict
  w.run_state = RUN_PAUSED;
  EXPECT_FALSE(run_release_tools(w, 100, 100));
  EXPECT_EQ(programs.ran, (std::vector<int>{2}));
}

TEST_F(RunTools, AMatchLightsAFreeTubeEndAndASpoonCatchesInTheFlame) {
  add(314, 0, 0, 200, 200, 40, 10);  // a match
  w.dg_count = 2;
  w.dg[0] = DAOGUAN{}, w.dg[1] = DAOGUAN{};
  w.dg[0].x1 = 185, w.dg[0].y1 = 200, w.dg[0].x2 = 300, w.dg[0].y2 = 300;
  w.dg[1].x1 = 185, w.dg[1].y1 = 200, w.dg[1].end1_type = 102;       // not free
  add(302, 0, 0, 400, 300, 40, 50);                                  // a lamp
  const int spoon = add(286, 0, 0, 402, 300 - 18 - 40 - 5, 10, 80);  // bottom 5 above the flame line
  flame_contact_step(w);
  EXPECT_EQ(w.dg[0].lit_end, 1);
  EXPECT_EQ(w.dg[1].lit_end, 0);
  EXPECT_EQ(ignited(w.rq[spoon]), 1);
}

}  // namespace
}  // namespace reactsim::test
