// One frame of a classroom scene in the main window's GL view: nine methanes
// and a benzene in ball-and-stick (about 100 objects), turned by an arrow key
// and drawn, swapped and read back by the window's idle handler. Run it under
// Xvfb (xvfb-run) so that Mesa gives a context; without one it says so and
// measures nothing. Goal: within half a 15.625 ms tick, as wall time (Mesa's
// software renderer uses threads).
// With MOLECULE_FRAME_PICTURE set to a path, the scene in its first pose is
// drawn once more and saved there as a bitmap, so that pictures before and
// after a change to the renderer can be compared pixel by pixel.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/molecule_main_window.h"
#include "molecule/engine/templates.h"
#include "platform/gl/gl_view.h"
#include "platform/win/keys.h"

namespace {

using namespace bench_molecule;

// The classroom scene: nine methanes and a benzene.
std::string classroom() {
  World world;
  for (int i = 0; i < 9; ++i) PlaceMethane(world, -60.0f + 30.0f * float(i % 5), i < 5 ? 25.0f : -5.0f);
  PlaceBenzene(world, 40, -35);
  return text_of(world);
}

// The first pose, given with the arrow keys: tilted 20 degrees towards the
// viewer and turned 30 degrees (a key turns by 2).
void first_pose(TForm1& w) {
  for (int i = 0; i < 10; ++i) seam::PressKey(&w, VK_DOWN);
  for (int i = 0; i < 15; ++i) seam::PressKey(&w, VK_RIGHT);
}

// The window with the document open (none for an empty view) in its first
// pose and its first frame drawn, which compiles Mesa's shaders and makes
// the glyphs; null when no GL context can be made here.
std::unique_ptr<TForm1> window(benchmark::State& state, const std::string& doc, const char* style = nullptr) {
  auto w = main_window(800, 600);
  if (!doc.empty()) w->TakeDocument(doc, "");
  if (style) seam::ChooseMenuItem(menu_item(*w, style));
  first_pose(*w);
  idle(*w);
  if (w->View->ContextProblem() != 0) {
    state.SkipWithError("no GL context here: run under Xvfb");
    w->ChangeCount = 0;
    return nullptr;
  }
  return w;
}

// Each frame turns the model by one key, as under the mouse.
void turning(benchmark::State& state, TForm1& w) {
  for (auto _ : state) {
    seam::PressKey(&w, VK_RIGHT);
    idle(w);
  }
  w.ChangeCount = 0;  // the window closes without asking
}

void BM_ClassroomFrame(benchmark::State& state) {
  const std::string doc = classroom();
  auto w = window(state, doc);
  if (!w) return;
  turning(state, *w);
  state.counters["objects"] = double(w->scene.objects.size());
  if (const char* path = std::getenv("MOLECULE_FRAME_PICTURE")) {
    seam::ChooseMenuItem(menu_item(*w, "N62"));  // 恢复初始状态
    first_pose(*w);
    idle(*w);
    TBitmap frame;
    w->View->Grab(frame);
    frame.SaveToFile(path);
    w->ChangeCount = 0;
  }
}
BENCHMARK(BM_ClassroomFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The same scene in the character model with 3-D letters (模型 → 符号模型 →
// 三维字符): 59 extruded glyph labels and their bond lines, turning.
void BM_ClassroomLettersFrame(benchmark::State& state) {
  auto w = window(state, classroom(), "N34");
  if (!w) return;
  turning(state, *w);
  state.counters["letters"] = double(w->scene.outlineTexts.size());
}
BENCHMARK(BM_ClassroomLettersFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The view's own share of a frame: clear, read back, copy and show.
void BM_EmptyFrame(benchmark::State& state) {
  auto w = window(state, "");
  if (!w) return;
  turning(state, *w);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace
