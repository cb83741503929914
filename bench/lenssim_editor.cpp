// The optics editor on the reference scene (every class once), driven
// through the main window. The lesson is opened with 打开 from a document
// file written beforehand.
// Goals: one run-mode drag step (the drawing image's mouse move on a lens
// and the full redraw with rays into 1280 x 1024, a stroked board overlay
// painted last, and the image's repaint) under half a 15.625 ms tick; saving
// the document with 另存为 and reading it back with 打开, on a file system
// held in memory (/dev/shm), under an eighth of a tick.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/lenssim_bench_window.h"
#include "common/dialogs/drawing_board.h"
#include "lenssim/testing/reference_scene.h"

namespace {

using namespace lenssim;
using namespace lenssim_bench;

AnsiString reference_lesson() {
  return write_lesson(temp_path("_editor.exo"),
                      [](World& w, TCanvas* c) { testing_scenes::BuildReferenceScene(w, c); });
}

void BM_RunModeDragStep(benchmark::State& state) {
  Window win;
  TLensdeskNetworkFrm* f = win.f;
  const AnsiString lesson = reference_lesson();
  if (!win.open(lesson)) {
    state.SkipWithError("not opened");
    return;
  }
  // Strokes on the board, which then stays over the scene.
  seam::ChooseMenuItem(f->EditBoard);
  for (int k = 0; k < 40; ++k) win.drag(100 + 20 * k, 900, 120 + 20 * k, 950 - (k % 5) * 10);
  f->DrawingBoard->Close();
  seam::ChooseMenuItem(f->RunItem);
  // Press on the first lens's body, then drag it to and fro.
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

void BM_SaveAndLoadInMemory(benchmark::State& state) {
  Window win;
  TLensdeskNetworkFrm* f = win.f;
  const AnsiString lesson = reference_lesson();
  const AnsiString copy(("/dev/shm/lenssim_bench_" + std::to_string(getpid()) + ".exo").c_str());
  if (!win.open(lesson)) {
    state.SkipWithError("not opened");
    return;
  }
  for (auto _ : state) {
    {
      seam::DialogResponder dialogs;
      seam::MessageBoxResponder boxes;  // the overwrite question: yes
      boxes.Answer(IDYES);
      dialogs.FileName(copy);
      seam::ChooseMenuItem(f->FileSaveAs);
    }
    if (!win.open(copy)) state.SkipWithError("not read back");
  }
  std::remove(copy.c_str());
  std::remove(lesson.c_str());
}
BENCHMARK(BM_SaveAndLoadInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
