// A 2,000-object geometry page built in code: chains of constructions with
// intersections, measurements and their labels, and a 500-sample graph,
// saved as a document and opened in the main window at 1024 x 768 through
// 打开, as the teacher opens it; everything below acts through the window.
// Goals (one clock tick is 15.625 ms):
//  - a drag step of the root point (the pointer move: drag_by, the update
//    pass, the repaint of what moves): 1/8 tick;
//  - a full repaint at 1024 x 768 (a step of the 移动 tool's pan, which
//    moves the view and repaints the whole page): one tick;
//  - a drag step of the point that drives a 200-step locus over a 30-object
//    chain (the locus is rerun on every step): 1/4 tick.
// And opening a page's document through 打开 (the 8,000-object page is some
// 420,000 lines): the lines are read in one pass and parents are looked up
// in a name index of the objects read so far, so 8,000 objects take within
// 4.5 times the time of 2,000; the program ends with that ratio and the
// tick shares.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "bench/geomsim_big_page.h"
#include "bench/geomsim_window.h"
#include "bench/tick_share.h"

namespace {

using namespace geomsim;
using geomsim_bench::BigPage;
using geomsim_bench::GeomWindow;
using geomsim_bench::PageBuilder;

constexpr const char* kBench = "geomsim_construction_bench";

// The big page of so many objects, saved once as a document.
const AnsiString& big_document(std::size_t objects = 2000) {
  static std::map<std::size_t, AnsiString> paths;
  auto it = paths.find(objects);
  if (it == paths.end()) {
    BigPage page(objects);
    it = paths
             .emplace(objects,
                      geomsim_bench::saved_document(
                          *page.b.w, geomsim_bench::bench_temp_path(kBench, "_" + std::to_string(objects) + ".jvq")))
             .first;
  }
  return it->second;
}

void BM_DragRootPoint(benchmark::State& state) {
  GeomWindow win(kBench);
  if (!win.open(big_document())) {
    state.SkipWithError("the page did not open");
    return;
  }
  Base_Transfer* root = find_by_name(win.f->world->object_list, "o0");
  if (!root) {
    state.SkipWithError("the root point is not on the page");
    return;
  }
  const double before = root->values[0];
  if (!geomsim_bench::drag_steps(state, win, root, [&] { return root->values[0] != before; }))
    state.SkipWithError("the root point did not move");
  state.counters["objects"] = double(win.f->world->object_list.size());
  state.counters["goal_ms"] = 15.625 / 8;
}
BENCHMARK(BM_DragRootPoint)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state) {
  GeomWindow win(kBench);
  if (!win.open(big_document())) {
    state.SkipWithError("the page did not open");
    return;
  }
  TForm1* f = win.f;
  seam::MouseClick(f->SpeedButton34, 5, 5);  // 移动
  seam::MousePress(f->Image1, 500, 400, mbLeft);
  const unsigned long paints = f->paint_serial;
  int step = 0;
  for (auto _ : state) {
    seam::MouseMove(f->Image1, 500 + (step++ % 2 == 0 ? 1 : 0), 400);
    seam::ProcessEvents();
  }
  seam::MouseRelease(f->Image1, 500, 400, mbLeft);
  if (f->paint_serial - paints < static_cast<unsigned long>(step))
    state.SkipWithError("a pan step did not repaint the page");
  state.counters["canvas_width"] = double(f->Image1->Width);
  state.counters["goal_ms"] = 15.625;
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// A point on a segment, a free point q and a chain of segments and
// midpoints from q; the locus of the chain's end as the point runs along
// the segment.
const AnsiString& locus_document() {
  static const AnsiString path = [] {
    PageBuilder b;
    b.w->origin_x = 512;
    b.w->origin_y = 384;
    Dot* a = b.point(-3, 0);
    Dot* c = b.point(3, 0);
    Line* track = b.segment(a, c);
    Dot* r = b.made(DOT_ON_OBJECT, {track}, 0.5);
    b.point(0, 3);  // q, named o4
    Base_Transfer* q = b.w->object_list.back();
    Base_Transfer* last = r;
    while (b.w->object_list.size() < 33) {
      Line* s = b.segment(q, last);
      last = b.made(DOT_MIDPOINT, {s});
    }
    auto* locus = b.add(new Other_Curve(*b.w, OTHER_LOCUS, "", "", 200, -1000, 1000, 1, 1), {last, r});
    locus->compute_points();
    return geomsim_bench::saved_document(*b.w, geomsim_bench::bench_temp_path(kBench, "_locus.jvq"));
  }();
  return path;
}

void BM_Locus200Steps(benchmark::State& state) {
  GeomWindow win(kBench);
  if (!win.open(locus_document())) {
    state.SkipWithError("the page did not open");
    return;
  }
  Base_Transfer* q = find_by_name(win.f->world->object_list, "o4");
  Base_Transfer* locus = nullptr;
  for (Base_Transfer* o : win.f->world->object_list)
    if (o->type_code == TYPE_OTHER_CURVE) locus = o;
  if (!q || !locus) {
    state.SkipWithError("the chain or its locus is not on the page");
    return;
  }
  const std::vector<double> before = locus->values;
  if (!geomsim_bench::drag_steps(state, win, q, [&] { return locus->values != before; }))
    state.SkipWithError("the locus did not follow the drag");
  state.counters["chain_objects"] = double(win.f->world->object_list.size() - 3);
  state.counters["goal_ms"] = 15.625 / 4;
}
BENCHMARK(BM_Locus200Steps)->Unit(benchmark::kMillisecond);

void BM_ReadPageRecords(benchmark::State& state) {
  const AnsiString& path = big_document(std::size_t(state.range(0)));
  GeomWindow win(kBench);
  for (auto _ : state)
    if (!win.open(path)) state.SkipWithError("the page did not open");
  state.counters["objects"] = double(win.f->world->object_list.size());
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
