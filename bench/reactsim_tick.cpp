// One processed tick of the chemistry bench without event program and
// redraw, on a full bench: 1000 equations over 1001 reagents, 60 vessels that
// pick their own equations (30 reagents, 20 listed equations each), pouring
// glassware, 20 tubes, a Kipp generator and two balances. Goal: under 1.5 ms,
// a tenth of a 15.625 ms timer tick.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "reactsim/engine/amounts.h"
#include "reactsim/engine/reactions.h"
#include "reactsim/model/lookups.h"
#include "reactsim/run/tick.h"

namespace {

using namespace reactsim;

int add(World& w, int type, int variant, double capacity, int x, int y, int width, int height) {
  const int n = w.rq_count++;
  init_rq(w, n);
  RONGQI& r = w.rq[n];
  r.in_use = 1;
  r.name = AnsiString("容器") + AnsiString(n);
  r.type = type;
  r.variant = variant;
  r.capacity = capacity;
  r.x = x;
  r.y = y;
  w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + n)] = std::make_shared<TBitmap>(width, height);
  return n;
}

std::unique_ptr<World> full_bench() {
  auto w = std::make_unique<World>();
  std::mt19937 rnd(11);
  static const char* suffix[] = {"(固体)", "(液体)", "(气体)", "(溶解)", "(离子)"};
  w->yp_count = MAX_YP;
  for (int i = 0; i < MAX_YP; ++i) {
    YAOPIN& y = w->yp[i];
    const int state = i == 0 ? ST_LIQUID : 1 + static_cast<int>(rnd() % 5);
    y.yp_name = i == 0 ? AnsiString("H2O(液体)") : AnsiString("R") + AnsiString(i) + suffix[state - 1];
    y.state = state;
    y.mol_weight = 10 + rnd() % 200;
    y.density = (state == ST_SOLID || state == ST_LIQUID) ? 1.5 : (state == ST_GAS ? 0.0015 : 0);
    y.solubility = state == ST_DISSOLVED ? 30 : 0;
    y.colour = static_cast<Colour>(rnd() & 0xFFFFFF);
  }
  w->yp[1].yp_name = "惰性气体(气体)";
  w->yp[1].state = ST_GAS;
  w->fcs_count = MAX_FCS;
  for (int i = 0; i < MAX_FCS; ++i) {
    FANGCHENGSHI& e = w->fcs[i];
    e.reactant_count = e.product_count = 2;
    for (int j = 0; j < 2; ++j) {
      e.reactants[j] = w->yp[2 + rnd() % (MAX_YP - 2)].yp_name;
      e.products[j] = w->yp[2 + rnd() % (MAX_YP - 2)].yp_name;
      e.reactant_coef[j] = e.product_coef[j] = 1;
    }
    e.rate = 0.001;
    e.k = 1;
    e.mode = i % 4 == 0 ? "可逆" : "单向";
    e.fcs_type = "普通";
  }
  resolve_all_keys(*w);
  for (int v = 0; v < 60; ++v) {
    const int n = add(*w, 102, 500, 500, 60 + (v % 10) * 90, 150 + (v / 10) * 110, 60, 80);
    RONGQI& r = w->rq[n];
    add_yp_slot(*w, n, 0);
    r.mol[0] = 5;
    for (int k = 1; k < 30; ++k) {
      const int s = add_yp_slot(*w, n, 2 + static_cast<int>(rnd() % (MAX_YP - 2)));
      if (s >= 0) r.mol[s] = 0.001 * (1 + rnd() % 100);
    }
    for (int e = 0; e < 20; ++e) r.fcs[r.fcs_count++] = w->fcs[rnd() % MAX_FCS];
  }
  // Pouring glassware: a tilted beaker over a funnel over a flask, a burette.
  const int tilted = add(*w, 102, 200, 200, 100, 40, 60, 80);
  w->rq[tilted].pose = 2;
  add_yp_slot(*w, tilted, 0);
  w->rq[tilted].mol[0] = 1e6;
  add(*w, 209, 50, 50, 72, 150, 50, 80);
  add(*w, 103, 250, 250, 72, 220, 60, 80);
  const int burette = add(*w, 207, 50, 50, 300, 60, 30, 300);
  add_yp_slot(*w, burette, 0);
  w->rq[burette].mol[0] = 1e6;
  // A Kipp generator.
  const int body = add(*w, 287, 200, 200, 800, 400, 80, 120);
  add_yp_slot(*w, body, 0);
  w->rq[body].mol[0] = 3;
  for (int type : {288, 289}) {
    const int p = add(*w, type, type == 288 ? 150 : 2, type == 288 ? 150 : 25, 800, 350, 30, 60);
    w->rq[p].holder_name = w->rq[body].name;
    w->rq[p].holder_type = 287;
    w->rq[p].valve = 0.5;
  }
  // Two balances, each after its weight box.
  for (int b = 0; b < 2; ++b) {
    add(*w, 306, 0, 0, 900, 100 + b * 100, 40, 20);
    add(*w, 305, 0, 0, 900, 100 + b * 100, 200, 100);
  }
  // 20 tubes between neighbouring vessels.
  for (int t = 0; t < 20; ++t) {
    DAOGUAN& d = w->dg[w->dg_count++];
    d.name = AnsiString("导管") + AnsiString(t);
    d.end1_name = w->rq[2 * t].name;
    d.end1_type = 102;
    d.end2_name = w->rq[2 * t + 1].name;
    d.end2_type = 102;
    d.y1 = w->rq[2 * t].y - 30;
    d.y2 = w->rq[2 * t + 1].y + 30;
  }
  calc_all_rq_amounts(*w);
  prepare_run(*w);
  w->run_state = RUN_RUNNING;
  w->sim_dt = 0.0156;
  refresh_liquid_levels(*w);
  return w;
}

void BM_ProcessedTick(benchmark::State& state) {
  auto w = full_bench();
  for (auto _ : state) {
    w->run_state = RUN_RUNNING;
    bench_steps(*w);
    benchmark::DoNotOptimize(w->rq[0].mol[0]);
  }
}
BENCHMARK(BM_ProcessedTick)->Unit(benchmark::kMicrosecond);

void BM_ReactStepPerVessel(benchmark::State& state) {
  auto w = full_bench();
  int v = 0;
  for (auto _ : state) {
    w->run_state = RUN_RUNNING;
    react_step(*w, v);
    v = (v + 1) % 60;
  }
}
BENCHMARK(BM_ReactStepPerVessel)->Unit(benchmark::kMicrosecond);

}  // namespace
