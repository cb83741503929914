// The optics main window as the user drives it, on a classroom scene: the
// reference scene (every class once), opened with 打开 from a document file
// written beforehand, with a second beam and a stroked drawing board.
// Goals (one clock tick is 15.625 ms):
//  - a run-mode drag step of a lens pressed through the drawing image (the
//    image's mouse move, the full redraw with rays and the board's overlay,
//    the image's repaint): 1/4 tick (3.9 ms);
//  - opening a 200-object document from disk with 打开 (the open dialog's
//    answer, the file read, the swap, the first drawing, the content kept
//    for the unsaved test): 2 ticks;
//  - saving it with 保存 (the whole document written through a temporary
//    file renamed over the target): 2 ticks.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/lenssim_bench_window.h"
#include "common/dialogs/drawing_board.h"
#include "lenssim/testing/reference_scene.h"

namespace {

using namespace lenssim;
using namespace lenssim_bench;

void BM_RunModeDragStep(benchmark::State& state) {
  Window win;
  TLensdeskNetworkFrm* f = win.f;
  const AnsiString lesson = write_lesson(temp_path("_classroom.exo"),
                                         [](World& w, TCanvas* c) { testing_scenes::BuildReferenceScene(w, c); });
  if (!win.open(lesson)) {
    state.SkipWithError("not opened");
    return;
  }
  win.tool("平行光源")->Click();
  win.drag(900, 80, 1000, 160);
  // A few strokes on the board, which then stays shown over the scene.
  seam::ChooseMenuItem(f->EditBoard);
  for (int k = 0; k < 20; ++k) win.drag(100 + 30 * k, 900, 120 + 30 * k, 950 - (k % 5) * 10);
  f->DrawingBoard->Close();
  seam::ChooseMenuItem(f->RunItem);
  int px = 0, py = 0;
  if (!win.find_point("Magnifier", px, py)) {
    state.SkipWithError("no lens body found");
    return;
  }
  seam::MousePress(win.image(), px, py);
  int step = 0;
  for (auto _ : state) {
    px += (step++ % 20) < 10 ? 1 : -1;
    seam::MouseMove(win.image(), px, py, ssLeft);
    seam::ProcessEvents();  // the image's repaint
  }
  seam::MouseRelease(win.image(), px, py);
  std::remove(lesson.c_str());
}
BENCHMARK(BM_RunModeDragStep)->Unit(benchmark::kMillisecond);

// Nine reference scenes side by side: about two hundred objects.
AnsiString big_document() {
  return write_lesson(temp_path("_big.exo"), [](World& w, TCanvas* c) {
    for (int i = 0; i < 9; ++i) testing_scenes::BuildReferenceScene(w, c);
  });
}

void BM_OpenFile(benchmark::State& state) {
  Window win;
  const AnsiString path = big_document();
  for (auto _ : state)
    if (!win.open(path)) state.SkipWithError("not opened");
  state.counters["objects"] = win.f->world->SceneList.Count();
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);

void BM_SaveTo(benchmark::State& state) {
  Window win;
  const AnsiString path = big_document();
  if (!win.open(path)) {
    state.SkipWithError("not opened");
    return;
  }
  for (auto _ : state) {
    seam::ChooseMenuItem(win.f->FileSave);
    if (win.f->Unsaved()) state.SkipWithError("not saved");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveTo)->Unit(benchmark::kMillisecond);

}  // namespace
