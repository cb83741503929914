// Dragging on a full chemistry bench at 1280 x 800: 100 objects (among them
// a stand clamping a flask that holds three tubes), 100 tubes, 100 notes and
// 8 curves. One move is the static layer put back, one drag step of the stand
// with what it carries, and the moving layer drawn; the release runs the two
// relation passes. Goals: a move within a quarter of the 15.625 ms tick, the
// passes within an eighth.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/tick_share.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/editing/creation.h"
#include "reactsim/editing/dragging.h"
#include "reactsim/relations/holders.h"
#include "reactsim/render/bench_renderer.h"

namespace reactsim {
namespace {

constexpr int W = 1280, H = 800;

struct Bench {
  std::unique_ptr<World> world = std::make_unique<World>();
  World& w = *world;
  TBitmap target{W, H}, static_layer{W, H};
  DrawState state;
  BenchRenderer renderer{state};
  EditingState e;
  CreationServices s;
  int stand = 0;

  int create(int type, int variant, int x, int y) {
    w.palette_type = type;
    w.palette_variant = variant;
    mousedown_left_create(w, e, x, y, s);
    w.sel_type = 0;
    return w.rq_count - 1;
  }

  Bench() {
    w.program_folder = REACTSIM_PROGRAM_DIR;
    w.picture_folder = w.program_folder + "/res";
    s.load_picture = load_bmp_file;
    state.target = &target;
    stand = create(301, 0, 300, 400);
    create(104, 100, 307, 390);  // in the clamp
    const int kinds[5][2] = {{102, 200}, {101, 0}, {103, 100}, {107, 100}, {302, 0}};
    while (w.rq_count < MAX_RQ) {
      const int i = w.rq_count;
      if (create(kinds[i % 5][0], kinds[i % 5][1], 450 + (i % 14) * 60, 100 + (i / 14) * 100) < 0) break;
    }
    for (int k = 0; k < MAX_DG; ++k) {
      DAOGUAN& d = w.dg[static_cast<std::size_t>(k)];
      d = DAOGUAN{};
      d.name = AnsiString("导管") + IntToStr(k);
      d.shape = 1 + k % 5;
      // Three tubes leave the clamped flask's mouth; the rest lie about.
      if (k < 3) d.x1 = 307, d.y1 = 350, d.x2 = 420 + 30 * k, d.y2 = 250;
      else d.x1 = 450 + (k % 20) * 40, d.y1 = 700, d.x2 = 470 + (k % 20) * 40, d.y2 = 760 + k % 3;
    }
    w.dg_count = MAX_DG;
    for (int k = 0; k < 100; ++k) {
      ZHU_SHI_S& n = w.zhu_shi_s_tab[static_cast<std::size_t>(k)];
      n.in_use = 1, n.x = 20 + (k % 10) * 120, n.y = 20 + (k / 10) * 16, n.font_name = "Arial";
      n.lines = {"2H2O"};
    }
    for (int k = 0; k < 8; ++k) w.fun_graph_tab[static_cast<std::size_t>(k)].in_use = 1;
    renderer.set_rq_bitmap(w);
    find_relations(w);
    renderer.redraw(w);
    static_layer.Canvas->Draw(0, 0, &target);
    w.sel_type = 301, w.sel_index = stand, w.sel_part = 0;
    // The moving layer: the stand, its flask and the flask's three tubes.
    state.drag_flags[static_cast<std::size_t>(stand)] = state.drag_flags[1] = 1;
    for (int k = 0; k < 3; ++k) state.dg_drag_flags[static_cast<std::size_t>(k)] = 1;
    w.mouse_down = 1;
  }
};

void BM_DragMove(benchmark::State& st) {
  Bench b;
  if (b.w.rq_count != MAX_RQ || b.w.rq[1].holder_type != 3011 || b.w.dg[0].end1_type != 104)
    st.SkipWithError("the bench was not set up as described");
  int step = 0;
  for (auto _ : st) {
    b.target.Canvas->Draw(0, 0, &b.static_layer);
    const int dx = (step++ & 1) ? 3 : -3;
    drag_step(b.w, b.e, b.w.rq[b.stand].x + dx, b.w.rq[b.stand].y);
    for (int layer = 0; layer < DRAW_LAYER_COUNT; ++layer) b.renderer.draw_layer(b.w, static_cast<DrawLayer>(layer));
  }
}
BENCHMARK(BM_DragMove);

void BM_ReleasePasses(benchmark::State& st) {
  Bench b;
  for (auto _ : st) find_relations(b.w);
}
BENCHMARK(BM_ReleasePasses);

}  // namespace
}  // namespace reactsim

int main(int argc, char** argv) {
  TickShareReporter reporter;
  const int rc = run_benchmarks_with_tick_share(argc, argv, reporter);
  const auto move = reporter.best.find("BM_DragMove"), passes = reporter.best.find("BM_ReleasePasses");
  if (move != reporter.best.end())
    std::printf("drag move: %.3f of a tick (goal 0.25)\n", move->second / TIMER_TICK_SECONDS);
  if (passes != reporter.best.end())
    std::printf("release passes: %.3f of a tick (goal 0.125)\n", passes->second / TIMER_TICK_SECONDS);
  return rc;
}
