// One frame of a classroom scene in the GL view: nine methanes and a benzene
// in ball-and-stick (about 100 objects), drawn, swapped and read back as the
// window's idle handler does. Run it under Xvfb (xvfb-run) so that Mesa gives
// a context; without one it says so and measures nothing. Goal: within half
// a 15.625 ms tick, as wall time (Mesa's software renderer uses threads).
// With MOLECULE_FRAME_PICTURE set to a path, the scene in its first pose is
// drawn once more and saved there as a bitmap, so that pictures before and
// after a change to the renderer can be compared pixel by pixel.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "molecule/engine/templates.h"
#include "molecule/render/renderer.h"
#include "molecule/scene/builders.h"
#include "platform/gl/gl_view.h"
#include "platform/vcl/forms.h"

namespace {

using namespace molecule;

void BM_ClassroomFrame(benchmark::State& state) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 820, 620);
  auto* view = new TGLView(form.get());
  view->Parent = form.get();
  view->SetBounds(0, 0, 800, 600);
  if (view->ContextProblem() != 0) {
    state.SkipWithError("no GL context here: run under Xvfb");
    return;
  }
  auto w = std::make_unique<World>();
  for (int i = 0; i < 9; ++i) PlaceMethane(*w, -60.0f + 30.0f * float(i % 5), i < 5 ? 25.0f : -5.0f);
  PlaceBenzene(*w, 40, -35);
  ViewSettings v;
  TSence s;
  StructureTable t;
  RebuildScene(*w, t, v, s);
  s.Resize(800, 600);
  s.rotX = 20, s.rotY = 30;
  auto draw = [&] { RenderScene(s); };
  // The first frame compiles the display lists and Mesa's shaders.
  view->Render(draw);
  for (auto _ : state) {
    view->Render(draw);
    s.rotY += 1;  // a turning model, as under the mouse
  }
  state.counters["objects"] = double(s.objects.size());
  if (const char* path = std::getenv("MOLECULE_FRAME_PICTURE")) {
    s.rotY = 30;
    view->Render(draw);
    TBitmap frame;
    view->Grab(frame);
    frame.SaveToFile(path);
  }
}
BENCHMARK(BM_ClassroomFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The same scene in the character model with 3-D letters: 59 extruded
// glyph labels and their bond lines, turning.
void BM_ClassroomLettersFrame(benchmark::State& state) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 820, 620);
  auto* view = new TGLView(form.get());
  view->Parent = form.get();
  view->SetBounds(0, 0, 800, 600);
  if (view->ContextProblem() != 0) {
    state.SkipWithError("no GL context here: run under Xvfb");
    return;
  }
  auto w = std::make_unique<World>();
  for (int i = 0; i < 9; ++i) PlaceMethane(*w, -60.0f + 30.0f * float(i % 5), i < 5 ? 25.0f : -5.0f);
  PlaceBenzene(*w, 40, -35);
  ViewSettings v;
  v.ModelStyle = STYLE_CHARACTERS;
  v.Labels3D = 1;
  TSence s;
  StructureTable t;
  RebuildScene(*w, t, v, s);
  s.Resize(800, 600);
  s.rotX = 20, s.rotY = 30;
  const TFont font = default_label_font();
  auto draw = [&] { RenderScene(s, font); };
  view->Render(draw);  // the glyphs are made once
  for (auto _ : state) {
    view->Render(draw);
    s.rotY += 1;
  }
  state.counters["letters"] = double(s.outlineTexts.size());
}
BENCHMARK(BM_ClassroomLettersFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The view's own share of a frame: clear, read back, copy and show.
void BM_EmptyFrame(benchmark::State& state) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 820, 620);
  auto* view = new TGLView(form.get());
  view->Parent = form.get();
  view->SetBounds(0, 0, 800, 600);
  if (view->ContextProblem() != 0) {
    state.SkipWithError("no GL context here: run under Xvfb");
    return;
  }
  TSence s;
  s.Resize(800, 600);
  view->Render([&] { RenderScene(s); });
  for (auto _ : state) view->Render([&] { RenderScene(s); });
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace
