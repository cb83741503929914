/*
 * Checks the life of a run: start, timed ticks, pause, stop and rerun, and the programs and bound
 * variables that act during it. The fixture puts a manual clock, a recording bench and a text
 * document behind the world's ports, so time moves only when a test advances it. Run keeps a
 * snapshot of the bench, ticks change the live vessels, and Stop brings the snapshot back. Tests
 * that need programs swap the dialogs port for a failing stub or the real interpreter before
 * starting the run.
 */
#include "reactsim/run/run_control.h"

#include "platform/testing/clock.h"
#include "platform/win/clock.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/engine/binding.h"
#include "reactsim/run/tick.h"
#include "reactsim/scripting/program_host.h"
#include "reactsim/tests/bench_fixture.h"

namespace reactsim::test {
namespace {

// Both macros expect operands named a and b in scope, and print the field's name when a comparison
// fails.
#define EXPECT_FIELD(f) EXPECT_EQ(a.f, b.f) << #f
#define EXPECT_BITS(f) EXPECT_TRUE(same_bits(a.f, b.f)) << #f

void expect_same(const FANGCHENGSHI& a, const FANGCHENGSHI& b) {
  EXPECT_FIELD(fcs_text);
  EXPECT_FIELD(reactant_count);
  EXPECT_FIELD(product_count);
  EXPECT_FIELD(reactants);
  EXPECT_FIELD(products);
  EXPECT_FIELD(reactant_coef);
  EXPECT_FIELD(product_coef);
  EXPECT_BITS(heat);
  EXPECT_FIELD(condition);
  EXPECT_BITS(rate);
  EXPECT_BITS(k);
  EXPECT_FIELD(mode);
  EXPECT_FIELD(fcs_type);
  EXPECT_FIELD(fcs_text4);
}

// The equation list and its count are left out here, because picked equations outlive a Stop;
// callers compare them separately.
void expect_same(const RONGQI& a, const RONGQI& b) {
  EXPECT_FIELD(name);
  EXPECT_FIELD(type);
  EXPECT_FIELD(variant);
  EXPECT_FIELD(x);
  EXPECT_FIELD(y);
  EXPECT_FIELD(pose);
  EXPECT_BITS(angle);
  EXPECT_BITS(capacity);
  EXPECT_BITS(liquid_height);
  EXPECT_FIELD(stopper);
  EXPECT_FIELD(stopper2);
  EXPECT_FIELD(outlet_closed);
  EXPECT_FIELD(holder_name);
  EXPECT_FIELD(holder_type);
  EXPECT_BITS(temperature);
  EXPECT_FIELD(aux5);
  EXPECT_FIELD(heat_level);
  EXPECT_FIELD(auto_select);
  EXPECT_BITS(free_volume);
  EXPECT_BITS(pressure);
  EXPECT_BITS(valve);
  EXPECT_FIELD(yp_count);
  // Goes over the full slot array, not just the first yp_count entries, so leftovers in unused
  // slots count as differences too.
  for (int k = 0; k < MAX_YP_SLOTS; ++k) {
    EXPECT_FIELD(yp[k]);
    EXPECT_BITS(mass[k]);
    EXPECT_BITS(volume[k]);
    EXPECT_BITS(mol[k]);
    EXPECT_BITS(ref_mol[k]);
    EXPECT_FIELD(mass_bl[k]);
    EXPECT_FIELD(mol_bl[k]);
    EXPECT_BITS(deposit_amount[k]);
    EXPECT_BITS(deposit_amount2[k]);
  }
  EXPECT_FIELD(state);
  EXPECT_BITS(tick_gas);
  EXPECT_BITS(bubble_level);
  EXPECT_FIELD(liquid_colour);
  EXPECT_BITS(deposit_peak);
  EXPECT_BITS(liquid_volume);
  EXPECT_BITS(gas_mol);
  EXPECT_BITS(gas_volume);
  EXPECT_BITS(solid_volume);
}

// The default bench's clear_lab and the amounts of prepar, so that Stop,
// reading the pre-run text, gives the bench back.
struct RecordingBench : ClearingBench {
  // Counts calls; one run followed by one stop makes two.
  int prepars = 0;
  std::vector<std::pair<std::string, bool>> enabled;
  void prepar(World& w) override {
    ++prepars;
    calc_all_rq_amounts(w);
  }
  void set_enabled(const char* c, bool on) override { enabled.emplace_back(c, on); }
  // Searches from the newest entry back, so the latest setting wins. A control that was never set
  // also reads as false.
  bool last(const char* c) const {
    for (auto it = enabled.rbegin(); it != enabled.rend(); ++it)
      if (it->first == c) return it->second;
    return false;
  }
};

class RunStop : public BenchTest {
protected:
  // The world keeps bare pointers to these members, so a test that replaces a port must keep its
  // own object alive while the world uses it.
  RunStop() : clock(1000) {
    w.ports.bench = &bench;
    w.ports.documents = &document;
  }
  // Runs ticks 10 ms apart.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(10);
      timer_tick(w);
    }
  }
  seam::ManualClock clock;
  RecordingBench bench;
  TextDocument document;
};

// Vessels a and b hold the same mixture, but b has auto_select off and so picks no equations.
TEST_F(RunStop, StopGivesBackTheBenchFieldByFieldAndKeepsPickedEquations) {
  const int a = add(103, 250, 250), b = add(102, 200, 200);
  put(a, "H2O(液体)", 5);
  put(a, "Zn(固体)", 0.1);
  put(a, "HCl(溶解)", 0.1);
  w.rq[a].temperature = 35;
  put(b, "H2O(液体)", 5);
  put(b, "Zn(固体)", 0.1);
  put(b, "HCl(溶解)", 0.1);
  w.rq[b].auto_select = 0;
  // Derived amounts must be current before the copy is taken: prepar recalculates them, and stale
  // ones would show up as differences after Stop.
  calc_all_rq_amounts(w);
  auto before = std::make_unique<World>(w);
  run_experiment(w);
  EXPECT_EQ(w.run_state, RUN_RUNNING);
  EXPECT_FALSE(bench.last("SpeedButton19"));
  EXPECT_TRUE(bench.last("SpeedButton20"));
  ticks(20);
  EXPECT_LT(mol(a, "Zn(固体)"), 0.1);
  const int picked = w.rq[a].fcs_count;
  EXPECT_GT(picked, 0);
  stop_experiment(w);
  EXPECT_EQ(w.run_state, RUN_STOPPED);
  EXPECT_EQ(w.sim_total, 0);
  EXPECT_EQ(w.rq_count, before->rq_count);
  for (int v : {a, b}) {
    RONGQI expected = before->rq[v];
    if (v == a) {
      // The one permitted difference from the copy: equations picked during the run stay with the
      // vessel.
      expected.fcs_count = picked;
      for (int k = 0; k < picked; ++k) expected.fcs[k] = w.rq[a].fcs[k];
    }
    expect_same(w.rq[v], expected);
    for (int k = 0; k < expected.fcs_count; ++k) expect_same(w.rq[v].fcs[k], expected.fcs[k]);
  }
  EXPECT_EQ(w.rq[b].fcs_count, 0);
  EXPECT_TRUE(bench.last("SpeedButton19"));
  EXPECT_EQ(bench.prepars, 2);
  // A second Stop reloads nothing.
  w.rq[a].temperature = 99;
  stop_experiment(w);
  EXPECT_EQ(w.rq[a].temperature, 99);
}

// A tick 5 ms after the last one is refused, and one at 6 ms is accepted. The refused tick leaves
// the reference time alone, so the next step covers the whole 6 ms (0.006 s) and not just the last
// 1 ms.
TEST_F(RunStop, TheTickGateAndPause) {
  add(102, 100, 100);
  run_experiment(w);
  w.last_timer_ms = clock_ms();
  clock.Advance(5);
  timer_tick(w);
  EXPECT_EQ(w.sim_total, 0);
  clock.Advance(1);
  timer_tick(w);
  EXPECT_NEAR(w.sim_total, 0.006, 1e-12);
  pause_experiment(w);
  EXPECT_EQ(w.run_state, RUN_PAUSED);
  // Ten seconds pass while paused. After resuming, the step is only 0.007 s, so paused time must
  // not leak into the simulation.
  clock.Advance(10000);
  timer_tick(w);
  pause_experiment(w);
  EXPECT_EQ(w.run_state, RUN_RUNNING);
  clock.Advance(7);
  timer_tick(w);
  EXPECT_NEAR(w.sim_dt, 0.007, 1e-12);
}

// In player mode pause is not a toggle: a second pause leaves the run paused, and run resumes it.
// Outside this mode, a second pause resumes.
TEST_F(RunStop, PlayerRunContinuesAPausedRunAndPauseDoesNotContinue) {
  w.run_config.player = true;
  add(102, 100, 100);
  run_experiment(w);
  pause_experiment(w);
  EXPECT_EQ(w.run_state, RUN_PAUSED);
  pause_experiment(w);
  EXPECT_EQ(w.run_state, RUN_PAUSED);
  run_experiment(w);
  EXPECT_EQ(w.run_state, RUN_RUNNING);
  EXPECT_EQ(w.has_run_snapshot, 1);
}

struct FailingPrograms : RecordingDialogs {
  int code = 100;
  int runs = 0, editors = 0;
  bool stop = false;
  World* world = nullptr;
  int run_cx(World& w, int) override {
    ++runs;
    w.cx_error = {code, 0, 4};
    return 0;
  }
  bool show_program_editor(int, int line, const AnsiString& text) override {
    ++editors;
    EXPECT_EQ(line, 4);
    EXPECT_NE(text.str().find("5"), std::string::npos);
    EXPECT_EQ(world->run_state, RUN_STOPPED);
    return stop;
  }
};

// Code 100 brings up a message and ends the run. Three ticks therefore give one program run and
// one message, even though another tick is fired from inside the message.
TEST_F(RunStop, AProgramNeedingASavedExperimentStopsTheRunOnce) {
  FailingPrograms programs;
  programs.world = &w;
  w.ports.dialogs = &programs;
  add(102, 100, 100);
  run_experiment(w);
  // A tick dispatched while the message is shown must not step again.
  programs.on_message = [&] {
    EXPECT_EQ(w.run_state, RUN_STOPPED);
    clock.Advance(10);
    timer_tick(w);
  };
  ticks(3);
  EXPECT_EQ(programs.runs, 1);
  EXPECT_EQ(programs.messages.size(), 1u);
  EXPECT_EQ(w.run_state, RUN_STOPPED);
}

TEST_F(RunStop, AFailingLineOpensTheEditorAndTheRunGoesOnUnlessStopped) {
  FailingPrograms programs;
  programs.world = &w;
  programs.code = 5;  // an assignment that cannot be executed
  w.ports.dialogs = &programs;
  add(102, 100, 100);
  run_experiment(w);
  ticks(2);
  EXPECT_EQ(programs.editors, 2);
  EXPECT_EQ(w.run_state, RUN_RUNNING);
  // The first of these two ticks opens the third editor and ends the run; the second finds it
  // stopped and opens nothing.
  programs.stop = true;
  ticks(2);
  EXPECT_EQ(programs.editors, 3);
  EXPECT_EQ(w.run_state, RUN_STOPPED);
}

TEST_F(RunStop, BoundVariablesCarryAmountsBothWays) {
  const int v = add(102, 100, 100);
  const int k = put(v, "H2O(液体)", 1);
  w.rq[v].mass_bl[k] = "m";
  w.bl_tab.items[1].name = "m";
  w.bl_tab.count = 2;
  calc_rq_amounts(w, v);
  rq_data_to_bl(w);
  // One mole of water is published through the mass binding as 18.
  EXPECT_EQ(w.bl_tab.items[1].value.str(), "18");
  const struct {
    const char* text;
    double mol;
    // "36" divided by 18 gives 2 mol, and "-1" is clamped to 0. "abc" is refused: the amount stays
    // as it was, the run stops, and one message names the variable.
    bool ok;
  } cases[] = {{"36", 2, true}, {"-1", 0, true}, {"abc", 0, false}};
  for (const auto& c : cases) {
    w.run_state = RUN_RUNNING;
    dialogs.messages.clear();
    // 0.5 matches none of the converted results, so a write that did not happen cannot pass for
    // one that did.
    w.rq[v].mol[k] = 0.5;
    w.bl_tab.items[1].value = c.text;
    EXPECT_EQ(bl_to_rq_data(w), c.ok) << c.text;
    EXPECT_DOUBLE_EQ(w.rq[v].mol[k], c.ok ? c.mol : 0.5) << c.text;
    EXPECT_EQ(w.run_state == RUN_STOPPED, !c.ok);
    EXPECT_EQ(dialogs.messages.size(), c.ok ? 0u : 1u);
    if (!c.ok) { EXPECT_NE(dialogs.messages[0].find("m"), std::string::npos); }
  }
}

// Item 0 of the program table runs on the tick. Its assignment reaches the vessel within that same
// tick, through the variable bound to the moles.
TEST_F(RunStop, TheClockProgramSetsAnAmountThroughItsVariable) {
  InterpreterDialogPort programs(w, &dialogs);
  w.ports.dialogs = &programs;
  const int v = add(102, 100, 100);
  const int k = put(v, "H2O(液体)", 1);
  w.rq[v].mol_bl[k] = "n";
  w.bl_tab.items[1].name = "n";
  w.bl_tab.count = 2;
  w.cx_tab.items[0].line_count = 1;
  w.cx_tab.items[0].lines[0] = "n=0";
  run_experiment(w);
  ticks(1);
  EXPECT_EQ(w.rq[v].mol[k], 0);
  EXPECT_EQ(w.bl_tab.items[1].value.str(), "0");
}

TEST_F(RunStop, RenamingAVariableReachesCurvesAndBindings) {
  const int v = add(102, 100, 100);
  const int k = put(v, "H2O(液体)", 1);
  w.rq[v].mol_bl[k] = "old";
  w.fun_graph_tab[0].in_use = 1;
  w.fun_graph_tab[0].x_bl[2] = "old";
  // Renaming to an empty name clears the vessel's binding, while the curve falls back to a
  // placeholder name.
  rename_bl_in_fun_graph(w, "old", "", 1);
  EXPECT_EQ(w.fun_graph_tab[0].x_bl[2].str(), "数值0");
  EXPECT_TRUE(w.rq[v].mol_bl[k].IsEmpty());
}

TEST_F(RunStop, PackingClosesOneGap) {
  for (int i = 0; i < 5; ++i) {
    w.zhu_shi_s_tab[i].in_use = 1;
    w.zhu_shi_s_tab[i].x = i;
  }
  w.zhu_shi_s_tab[2].in_use = 0;
  // Entries 3 and 4 move down into slots 2 and 3 in their old order, and the vacated last slot is
  // marked unused.
  pack_zhu_shi_s(w);
  EXPECT_EQ(w.zhu_shi_s_tab[2].x, 3);
  EXPECT_EQ(w.zhu_shi_s_tab[3].x, 4);
  EXPECT_EQ(w.zhu_shi_s_tab[4].in_use, 0);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(RunStop, AClickProgramRunsBetweenPublishAndWriteBack) {
  InterpreterDialogPort programs(w, &dialogs);
  w.ports.dialogs = &programs;
  const int v = add(102, 100, 100);
  const int k = put(v, "H2O(液体)", 1);
  w.rq[v].mol_bl[k] = "n";
  w.bl_tab.items[1].name = "n";
  w.bl_tab.count = 2;
  w.cx_tab.count = 2;
  w.cx_tab.items[1].line_count = 1;
  w.cx_tab.items[1].lines[0] = "n=n*3";
  // Click program 0 is item 1 of the table, since item 0 belongs to the clock. The variable starts
  // without a value here, so the result 1 * 3 = 3 requires the moles to be published before the
  // line runs and written back after it.
  programs.runner().run_click_program(0);
  EXPECT_DOUBLE_EQ(w.rq[v].mol[k], 3);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(RunStop, TheStatementsStopPauseAndRerunWorkTheRun) {
  InterpreterDialogPort programs(w, &dialogs);
  w.ports.dialogs = &programs;
  const int v = add(102, 100, 100);
  w.cx_tab.items[0].line_count = 1;
  w.cx_tab.items[0].lines[0] = "pause";
  run_experiment(w);
  ticks(1);
  EXPECT_EQ(w.run_state, RUN_PAUSED);
  // Resumes the paused run, so that the next tick reaches the new statement.
  pause_experiment(w);
  w.cx_tab.items[0].lines[0] = "rerun";
  w.rq[v].temperature = 42;
  ticks(1);
  EXPECT_EQ(w.run_state, RUN_RUNNING);
  EXPECT_EQ(w.sim_total, 0);  // the clock starts again
  w.cx_tab.items[0].lines[0] = "stop";
  // This change comes after the rerun's snapshot, so Stop has to discard it.
  w.rq[v].temperature = 60;
  ticks(1);
  EXPECT_EQ(w.run_state, RUN_STOPPED);
  // The rerun tick cools the vessel by 5 * 0.01 = 0.05 before the snapshot is taken, so Stop
  // restores 41.95, neither 42 nor 60.
  EXPECT_NEAR(w.rq[v].temperature, 42 - 5 * 0.01, 1e-12);  // the bench as the rerun found it
}

}  // namespace
}  // namespace reactsim::test
