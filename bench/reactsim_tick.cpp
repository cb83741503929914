// One processed tick of the chemistry bench as the running main window's
// timer fires it (the steps, the variables, the clock program and the
// repaint), on a full bench opened from a document as 打开 does and run by
// the 运行 button: 1000 equations over 1001 reagents in the program's
// databases, 60 vessels that pick their own equations (30 reagents, 20
// listed equations each), pouring glassware, 20 tubes, a Kipp generator and
// two balances. Goal: the whole tick within 0.35 of the 15.625 ms timer tick
// (a tenth for the steps, a quarter for the repaint); the same tick is also
// shown per reacting vessel.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "bench/reactsim_main_window.h"
#include "bench/tick_share.h"
#include "platform/testing/clock.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/db/databases.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/mainwindow/main_form.h"
#include "reactsim/model/lookups.h"

namespace {

using namespace reactsim;
namespace fs = std::filesystem;

constexpr int kReacting = 60;

int add(World& w, int type, int variant, double capacity, int x, int y) {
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
  return n;
}

// The reagents and equations of the databases and the bench that uses them.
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
  for (int v = 0; v < kReacting; ++v) {
    const int n = add(*w, 102, 500, 500, 60 + (v % 10) * 90, 150 + (v / 10) * 110);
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
  const int tilted = add(*w, 102, 200, 200, 100, 40);
  w->rq[tilted].pose = 2;
  add_yp_slot(*w, tilted, 0);
  w->rq[tilted].mol[0] = 1e6;
  add(*w, 209, 50, 50, 72, 150);
  add(*w, 103, 250, 250, 72, 220);
  const int burette = add(*w, 207, 50, 50, 300, 60);
  add_yp_slot(*w, burette, 0);
  w->rq[burette].mol[0] = 1e6;
  // A Kipp generator.
  const int body = add(*w, 287, 200, 200, 1000, 400);
  add_yp_slot(*w, body, 0);
  w->rq[body].mol[0] = 3;
  for (int type : {288, 289}) {
    const int p = add(*w, type, type == 288 ? 150 : 2, type == 288 ? 150 : 25, 1000, 350);
    w->rq[p].holder_name = w->rq[body].name;
    w->rq[p].holder_type = 287;
    w->rq[p].valve = 0.5;
  }
  // Two balances, each after its weight box.
  for (int b = 0; b < 2; ++b) {
    add(*w, 306, 0, 0, 1100, 100 + b * 150);
    add(*w, 305, 0, 0, 1100, 100 + b * 150);
  }
  // 20 tubes between neighbouring vessels.
  for (int t = 0; t < 20; ++t) {
    DAOGUAN& d = w->dg[w->dg_count++];
    d.in_use = 1;
    d.name = AnsiString("导管") + AnsiString(t);
    d.shape = 1;
    d.end1_name = w->rq[2 * t].name;
    d.end1_type = 102;
    d.end2_name = w->rq[2 * t + 1].name;
    d.end2_type = 102;
    d.x1 = w->rq[2 * t].x, d.y1 = w->rq[2 * t].y - 30;
    d.x2 = w->rq[2 * t + 1].x, d.y2 = w->rq[2 * t + 1].y + 30;
  }
  return w;
}

// A program folder of its own: the built program's pictures and files, with
// the databases of the full bench in place of its own.
struct ProgramFolder {
  fs::path dir = fs::temp_directory_path() / ("reactsim_tick_" + std::to_string(getpid()));
  fs::path document = dir / "bench.cem";
  explicit ProgramFolder(World& w) {
    fs::remove_all(dir);
    const fs::path built = REACTSIM_PROGRAM_DIR;
    fs::create_directories(dir / "res");
    for (const auto& e : fs::directory_iterator(built))
      if (e.path().filename() != "res") fs::create_symlink(e.path(), dir / e.path().filename());
    for (const auto& e : fs::directory_iterator(built / "res")) {
      const auto name = e.path().filename();
      if (name != "allyp.txt" && name != "allfcs.txt") fs::create_symlink(e.path(), dir / "res" / name);
    }
    std::ofstream(dir / "res" / "allyp.txt", std::ios::binary) << yp_db_text(w);
    std::ofstream(dir / "res" / "allfcs.txt", std::ios::binary) << fcs_db_text(w);
    write_bench_document(w, document.string());
  }
  ~ProgramFolder() { fs::remove_all(dir); }
};

// The main window started from that folder, the bench opened and run.
struct RunningWindow {
  std::unique_ptr<World> data = full_bench();
  ProgramFolder folder{*data};
  seam::MessageBoxResponder boxes;
  seam::ManualClock clock{1000};
  TForm1* f = nullptr;
  RunningWindow() {
    f = show_main_window(folder.dir.string().c_str(), 1280 + 134, 800 + 120);
    if (f->world->yp_count != MAX_YP || f->world->fcs_count != MAX_FCS) {
      std::fprintf(stderr, "the databases were not read (%d reagents, %d equations)\n", f->world->yp_count,
                   f->world->fcs_count);
      std::exit(1);
    }
    if (!f->open_experiment(folder.document.string().c_str()) || f->world->rq_count != data->rq_count) {
      std::fprintf(stderr, "the bench document was refused\n");
      std::exit(1);
    }
    if (boxes.Count() > 0) std::fprintf(stderr, "message on opening: %s\n", boxes.Last().text.c_str());
    seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
    if (f->world->run_state != RUN_RUNNING) {
      std::fprintf(stderr, "the bench did not run\n");
      std::exit(1);
    }
  }
  ~RunningWindow() {
    seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
  }
  // One timer tick a timer period after the last: a processed one.
  void tick() { f->Timer1->OnTimer(f->Timer1); }
  void wait() { clock.Advance(16); }
};

void timed_ticks(benchmark::State& state, int items_per_tick) {
  RunningWindow win;
  const double before = win.f->world->sim_total;
  for (auto _ : state) {
    state.PauseTiming();
    win.wait();
    state.ResumeTiming();
    win.tick();
  }
  if (!(win.f->world->sim_total > before)) state.SkipWithError("no tick was processed");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * items_per_tick);
}

void BM_ProcessedTick(benchmark::State& state) { timed_ticks(state, 1); }
BENCHMARK(BM_ProcessedTick)->Unit(benchmark::kMicrosecond);

// The same tick, counted per reacting vessel (items per second).
void BM_ReactStepPerVessel(benchmark::State& state) { timed_ticks(state, kReacting); }
BENCHMARK(BM_ReactStepPerVessel)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  const int rc = run_benchmarks_with_tick_share(argc, argv, reporter);
  const auto it = reporter.best.find("BM_ProcessedTick");
  if (it != reporter.best.end()) {
    std::printf("processed tick: %.3f of a tick (goal 0.35)\n", it->second / TIMER_TICK_SECONDS);
    std::printf("per reacting vessel: %.1f us\n", it->second * 1e6 / kReacting);
  }
  return rc;
}
