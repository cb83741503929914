// The optics editor on the reference scene (every class once).
// Goals: one run-mode drag step (the editor's mouse move on a lens and the
// full redraw with rays into 1280 x 1024, a stroked board overlay painted
// last) under half a 15.625 ms tick; saving the document and reading it
// back with the swap, in memory, under an eighth of a tick.
#include <benchmark/benchmark.h>

#include "lenssim/documents/optics_document.h"
#include "lenssim/editing/editor.h"
#include "lenssim/editing/scene_drawing.h"
#include "lenssim/testing/reference_scene.h"

namespace {

using namespace lenssim;

constexpr int W = 1280, H = 1024;

struct Redraw : EditorHost {
  World* world = nullptr;
  Editor* editor = nullptr;
  TBitmap* image = nullptr;
  TBitmap* overlay = nullptr;
  SceneScratch scratch;
  void refresh() override {
    DrawScene(*world, *editor, image->Canvas, W, H, editor->RunMode, scratch);
    image->Canvas->Draw(0, 0, overlay);
  }
};

void BM_RunModeDragStep(benchmark::State& state) {
  World w;
  TBitmap image(W, H);
  TBitmap overlay(W, H);
  overlay.SetTransparentColor(RGB(0, 0, 2));
  overlay.SetTransparent(true);
  overlay.Canvas->Brush->Color = RGB(0, 0, 2);
  overlay.Canvas->FillRect(Rect(0, 0, W, H));
  overlay.Canvas->Pen->Color = clRed;
  overlay.Canvas->Pen->Width = 3;
  for (int k = 0; k < 40; ++k) {
    overlay.Canvas->MoveTo(100 + 20 * k, 900);
    overlay.Canvas->LineTo(120 + 20 * k, 950 - (k % 5) * 10);
  }
  testing_scenes::BuildReferenceScene(w, image.Canvas);
  Editor e(w, image.Canvas);
  Redraw host;
  host.world = &w;
  host.editor = &e;
  host.image = &image;
  host.overlay = &overlay;
  e.set_host(&host);
  e.RunMode = true;
  // Press on the first lens's body, then drag it to and fro.
  DrawObjectUnit* lens = FindObjectByName(w, "Magnifier");
  int px = 0, py = 0;
  for (int y = 0; y < H && !px; y += 2)
    for (int x = 0; x < W; x += 2)
      if (lens->HitTest(x, y) == 2) {
        px = x, py = y;
        break;
      }
  e.Select(lens);
  e.MouseDown(MouseButton::left, px, py);
  int step = 0;
  for (auto _ : state) {
    const int dx = (step++ % 20) < 10 ? 1 : -1;
    px += dx;
    e.MouseMove(true, px, py);
  }
  if (!px) state.SkipWithError("no lens body found");
}
BENCHMARK(BM_RunModeDragStep)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoadInMemory(benchmark::State& state) {
  World w;
  TBitmap image(W, H);
  testing_scenes::BuildReferenceScene(w, image.Canvas);
  for (auto _ : state) {
    TMemoryStream s;
    SaveDocument(w, s);
    s.SetPosition(0);
    AnsiString error;
    if (!LoadDocument(w, image.Canvas, s, error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_SaveAndLoadInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
