// A 2,000-object geometry page built in code: chains of constructions with
// intersections, measurements and their labels, and a 500-sample graph.
// Goals (one clock tick is 15.625 ms):
//  - a drag step of the root point (drag_by and the update pass): 1/8 tick;
//  - a full repaint at 1024 x 768: one tick;
//  - a 200-step locus over a 30-object chain (rerun on every drag): 1/4 tick.
// And reading a page's records back (the 8,000-object page is some 420,000
// lines): the lines are read in one pass and parents are looked up in a
// name index of the objects read so far, so 8,000 objects take within 4.5
// times the time of 2,000 (measured: 2,000 6.2 ms, 8,000 27.3 ms); the
// program ends with that ratio and the tick shares.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include "bench/geomsim_big_page.h"
#include "bench/tick_share.h"
#include "platform/vcl/graphics.h"

namespace {

using namespace geomsim;
using geomsim_bench::BigPage;
using geomsim_bench::PageBuilder;

void BM_DragRootPoint(benchmark::State& state) {
  BigPage page;
  double dx = 0.01;
  for (auto _ : state) {
    page.root->drag_by({dx, 0}, false);
    update_pass(*page.b.w);
    dx = -dx;
  }
  state.counters["objects"] = double(page.b.w->object_list.size());
  state.counters["goal_ms"] = 15.625 / 8;
}
BENCHMARK(BM_DragRootPoint)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state) {
  BigPage page;
  TBitmap canvas(1024, 768);
  for (auto _ : state) {
    canvas.Canvas->Brush->Color = clWhite;
    canvas.Canvas->Brush->Style = bsSolid;
    canvas.Canvas->FillRect(TRect{0, 0, 1024, 768});
    for (Base_Transfer* o : page.b.w->object_list) o->draw(canvas.Canvas);
  }
  state.counters["goal_ms"] = 15.625;
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_Locus200Steps(benchmark::State& state) {
  PageBuilder b;
  Dot* a = b.point(-3, 0);
  Dot* c = b.point(3, 0);
  Line* track = b.segment(a, c);
  Dot* r = b.made(DOT_ON_OBJECT, {track}, 0.5);
  Dot* q = b.point(0, 3);
  Base_Transfer* last = r;
  while (b.w->object_list.size() < 33) {
    Line* s = b.segment(q, last);
    last = b.made(DOT_MIDPOINT, {s});
  }
  auto* locus = b.add(new Other_Curve(*b.w, OTHER_LOCUS, "", "", 200, -1000, 1000, 1, 1), {last, r});
  for (auto _ : state) {
    locus->compute_points();
    benchmark::DoNotOptimize(locus->values.data());
  }
  state.counters["chain_objects"] = double(b.w->object_list.size() - 3);
  state.counters["goal_ms"] = 15.625 / 4;
}
BENCHMARK(BM_Locus200Steps)->Unit(benchmark::kMillisecond);

void BM_ReadPageRecords(benchmark::State& state) {
  const BigPage page(std::size_t(state.range(0)));
  TStringList saved;
  for (Base_Transfer* o : page.b.w->object_list) o->write_record(&saved);
  for (auto _ : state) {
    state.PauseTiming();
    TStringList lines;
    lines.Assign(saved);
    auto w = std::make_unique<World>();
    state.ResumeTiming();
    if (!read_object_records(*w, &lines)) state.SkipWithError("page did not read back");
    benchmark::DoNotOptimize(w->object_list.data());
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  state.counters["lines"] = double(saved.Count());
}
BENCHMARK(BM_ReadPageRecords)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The tick shares, then the time of reading 8,000 objects against 2,000.
class ReadRatioReporter : public TickShareReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    TickShareReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
      if (r.run_name.function_name != "BM_ReadPageRecords") continue;
      const double seconds = r.cpu_accumulated_time / static_cast<double>(r.iterations);
      const auto it = by_size.find(r.run_name.args);
      if (it == by_size.end() || seconds < it->second) by_size[r.run_name.args] = seconds;
    }
  }
  void Finalize() override {
    TickShareReporter::Finalize();
    const auto small = by_size.find("2000"), large = by_size.find("8000");
    if (small == by_size.end() || large == by_size.end()) return;
    const double ratio = large->second / small->second;
    std::printf("BM_ReadPageRecords: 8,000 objects %.1f ms, 2,000 objects %.1f ms, ratio %.2f (goal 4.5): %s\n",
                large->second * 1e3, small->second * 1e3, ratio, ratio <= 4.5 ? "met" : "missed");
  }
  std::map<std::string, double> by_size;
};

}  // namespace

int main(int argc, char** argv) {
  ReadRatioReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
