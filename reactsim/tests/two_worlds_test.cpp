// Two worlds in one process share no service, setting or scratch table: what
// is installed in, set on or left over in one never reaches the other.
#include "platform/testing/clock.h"
#include "platform/win/clock.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/engine/binding.h"
#include "reactsim/engine/combustion.h"
#include "reactsim/run/run_control.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/bench_fixture.h"

namespace reactsim::test {
namespace {

struct RecordingBench : ClearingBench {
  std::vector<std::string> enabled;
  void set_enabled(const char* c, bool) override { enabled.emplace_back(c); }
};

// The first world is the fixture's `w` (with its message recorder); `v` is a
// second one with the same databases and its own recorder.
class TwoWorlds : public BenchTest {
protected:
  TwoWorlds() : clock(1000), v_(std::make_unique<World>()), v(*v_) {
    EXPECT_TRUE(load_yp_db(v, res_path("allyp.txt")).loaded);
    EXPECT_TRUE(load_fcs_db(v, res_path("allfcs.txt")).loaded);
    v.ports.dialogs = &v_dialogs;
    // Each world keeps its pre-run text in its own document.
    w.ports.documents = &w_document;
    v.ports.documents = &v_document;
  }
  // A beaker of water at `temperature` in world x.
  static int beaker(World& x, double temperature) {
    const int n = x.rq_count++;
    init_rq(x, n);
    RONGQI& r = x.rq[n];
    r.in_use = 1;
    r.name = AnsiString("容器") + AnsiString(x.rq_next_number++);
    r.type = 102;
    r.capacity = 100;
    r.temperature = temperature;
    x.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + n)] = std::make_shared<TBitmap>(40, 80);
    return n;
  }
  seam::ManualClock clock;
  std::unique_ptr<World> v_;
  World& v;
  RecordingDialogs v_dialogs;
  TextDocument w_document, v_document;
};

TEST_F(TwoWorlds, APortInstalledInOneWorldIsNotCalledByTheOther) {
  RecordingBench bench;
  w.ports.bench = &bench;
  beaker(v, 20);
  run_experiment(v);
  stop_experiment(v);
  EXPECT_TRUE(bench.enabled.empty());
  EXPECT_NE(v.ports.bench, &bench);
  run_experiment(w);
  EXPECT_FALSE(bench.enabled.empty());

  // A message of the second world goes to its own recorder only.
  const int b = beaker(v, 20);
  const int k = add_yp_slot(v, b, v.water_yp);
  ASSERT_GE(k, 0);
  v.rq[b].mol_bl[k] = "n";
  v.bl_tab.items[1].name = "n";
  v.bl_tab.items[1].value = "abc";
  v.bl_tab.count = 2;
  EXPECT_FALSE(bl_to_rq_data(v));
  EXPECT_EQ(v_dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TwoWorlds, ThePlayerSettingOfOneWorldLeavesTheOtherALaboratory) {
  w.run_config.player = true;
  EXPECT_FALSE(v.run_config.player);
  beaker(w, 20);
  beaker(v, 20);
  for (World* x : {&w, &v}) {
    run_experiment(*x);
    pause_experiment(*x);
    pause_experiment(*x);  // the laboratory's pause button also continues
  }
  EXPECT_EQ(w.run_state, RUN_PAUSED);
  EXPECT_EQ(v.run_state, RUN_RUNNING);
}

TEST_F(TwoWorlds, StopGivesEachWorldItsOwnBenchBack) {
  beaker(w, 35);
  beaker(v, 60);
  beaker(v, 70);
  run_experiment(w);
  run_experiment(v);
  w.rq[0].temperature = v.rq[0].temperature = 99;
  stop_experiment(w);
  stop_experiment(v);
  ASSERT_EQ(w.rq_count, 1);
  EXPECT_EQ(w.rq[0].temperature, 35);
  ASSERT_EQ(v.rq_count, 2);
  EXPECT_EQ(v.rq[0].temperature, 60);
}

TEST_F(TwoWorlds, TheLentSpoonsOfOneTickStayInTheirWorld) {
  const int jar = add(107, 100, 100);
  put(jar, "O2(气体)", 0.004);
  w.rq[jar].liquid_height = 5;
  const int spoon = add(286, 0, 0);
  put(spoon, "S(固体)", 0.01);
  w.rq[spoon].holder_name = w.rq[jar].name;
  w.rq[spoon].holder_type = 107;
  ignited(w.rq[spoon]) = 1;
  burning_spoon_step(w);
  burning_spoon_step(v);  // the other world's tick, between the two steps
  w.rq[jar].mol[find_yp_in_rq(w, jar, "S(固体)")] -= 0.002;
  spoon_exchange_step(w);
  EXPECT_NEAR(mol(spoon, "S(固体)"), 0.008, 1e-15);
}

// Runs the other world's tick from inside this world's clock program, as a
// nested message loop would.
struct TicksOther : DialogPort {
  World* other = nullptr;
  int run_cx(World&, int) override {
    timer_tick(*other);
    return 1;
  }
};

TEST_F(TwoWorlds, OneWorldsTickDoesNotHoldBackTheOthers) {
  TicksOther programs;
  programs.other = &v;
  w.ports.dialogs = &programs;
  beaker(w, 20);
  beaker(v, 20);
  run_experiment(w);
  run_experiment(v);
  clock.Advance(10);
  timer_tick(w);
  EXPECT_NEAR(w.sim_total, 0.01, 1e-12);
  EXPECT_NEAR(v.sim_total, 0.01, 1e-12);
}

}  // namespace
}  // namespace reactsim::test
