// The optics main window as the user drives it, on a classroom scene: the
// reference scene (every class once) with a second beam and a stroked
// drawing board. Goals (one clock tick is 15.625 ms):
//  - a run-mode drag step of a lens pressed through the drawing image (the
//    image's mouse move, the full redraw with rays and the board's overlay,
//    the image's repaint): 1/4 tick (3.9 ms);
//  - opening a 200-object document from disk as 打开 does (the file read,
//    the swap, the first drawing, the content kept for the unsaved test):
//    2 ticks;
//  - saving it as 保存 does (the whole document written through a
//    temporary file renamed over the target): 2 ticks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/dialogs/drawing_board.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/mainwindow/main_form.h"
#include "lenssim/testing/reference_scene.h"
#include "platform/testing/input.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"

namespace {

using namespace lenssim;

std::string temp_path(const char* leaf) { return "/tmp/lenssim_window_bench_" + std::to_string(getpid()) + leaf; }

struct Window {
  TLensdeskNetworkFrm* f = nullptr;
  Window() {
    command_line_document = "";
    // The imaging system's pictures and the rest of the data files.
    SetProgramFolder(LENSSIM_RES_DIR);
    Application->Initialize();
    Application->CreateForm(LensdeskNetworkFrm);
    f = LensdeskNetworkFrm;
    f->show_splash = false;
    f->show_message = [](const AnsiString& t) { std::fprintf(stderr, "message: %s\n", t.c_str()); };
    f->ask_unsaved = [] { return IDNO; };
    f->SetBounds(0, 0, 1280, 1024);
    f->Show();
    seam::ProcessEvents();
  }
  ~Window() {
    f->Hide();
    Application->DestroyForms();
    LensdeskNetworkFrm = nullptr;
  }
  TImage* image() const { return f->DrawUintWorkAroundImage; }
  void drag(int x0, int y0, int x1, int y1) {
    seam::MousePress(image(), x0, y0);
    seam::MouseMove(image(), x1, y1, ssLeft);
    seam::MouseRelease(image(), x1, y1);
  }
  TSpeedButton* tool(const char* hint) const {
    for (TSpeedButton* b : f->ToolButtons)
      if (b->Hint == hint) return b;
    std::fprintf(stderr, "no tool %s\n", hint);
    std::exit(1);
  }
};

void BM_RunModeDragStep(benchmark::State& state) {
  Window win;
  TLensdeskNetworkFrm* f = win.f;
  testing_scenes::BuildReferenceScene(*f->world, f->SceneCanvas());
  win.tool("平行光源")->Click();
  win.drag(900, 80, 1000, 160);
  // A few strokes on the board, which then stays shown over the scene.
  seam::ChooseMenuItem(f->EditBoard);
  for (int k = 0; k < 20; ++k) win.drag(100 + 30 * k, 900, 120 + 30 * k, 950 - (k % 5) * 10);
  f->DrawingBoard->Close();
  seam::ChooseMenuItem(f->RunItem);
  DrawObjectUnit* lens = FindObjectByName(*f->world, "Magnifier");
  int px = 0, py = 0;
  for (int y = 0; y < 1024 && !px; y += 4)
    for (int x = 0; x < 1280; x += 4)
      if (lens && lens->HitTest(x, y) == 2) {
        px = x, py = y;
        break;
      }
  if (!px) {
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
}
BENCHMARK(BM_RunModeDragStep)->Unit(benchmark::kMillisecond);

// Nine reference scenes side by side: about two hundred objects.
AnsiString big_document(TLensdeskNetworkFrm* f) {
  const AnsiString path(temp_path(".exo"));
  for (int i = 0; i < 9; ++i) testing_scenes::BuildReferenceScene(*f->world, f->SceneCanvas());
  if (!f->SaveTo(path)) std::exit(1);
  return path;
}

void BM_OpenFile(benchmark::State& state) {
  Window win;
  const AnsiString path = big_document(win.f);
  state.counters["objects"] = win.f->world->SceneList.Count();
  for (auto _ : state)
    if (!win.f->OpenFile(path)) state.SkipWithError("not opened");
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);

void BM_SaveTo(benchmark::State& state) {
  Window win;
  const AnsiString path = big_document(win.f);
  for (auto _ : state)
    if (!win.f->SaveTo(path)) state.SkipWithError("not saved");
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveTo)->Unit(benchmark::kMillisecond);

}  // namespace
