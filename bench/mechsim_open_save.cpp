// Opening and saving a mechanics experiment document that holds every table
// at its capacity: 50 moving objects (half with pictures), 20 of each small
// kind, 100 measurements, notes and auxiliary points, 10 curve objects,
// 10001 variables, 101 programs of 500 lines, 1000 display entries, the
// background picture and the data-logger section. Both go through the main
// window as the user gives them: 文件 → 打开 with the file dialog answered
// (the document read into a fresh world, swapped in, its pictures made and
// the scene prepared and drawn), and 文件 → 保存 over the opened document
// (written through a temporary file renamed over it). Goal: each under 20 ms.
// Through the window on a loaded machine: open 285 ms of processor time
// (a tenth of it in the searches of the 10001 variables by name), save 23 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/mechsim_window.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"
#include "mechsim/testing/document_scenes.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {

namespace {

AnsiString full_document() {
  auto w = std::make_unique<World>();
  create_object_pictures(*w);
  clear_all_obj(*w);
  fill_every_table(*w, TableFill::capacity);
  return bench::write_scene(*w, "documents");
}

int used_variables(const World& w) { return w.bl_tab.count; }

void BM_OpenFullDocument(benchmark::State& state) {
  const AnsiString path = full_document();
  {
    bench::MainWindow win;
    for (auto _ : state) {
      win.open(path);
      benchmark::DoNotOptimize(win.world().s_obj_tab[0].x);
    }
    if (win.world().file_name != path || used_s_obj_count(win.world()) < S_OBJ_CAP - 1 ||
        used_variables(win.world()) < 10000)
      state.SkipWithError("the document did not open whole");
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path.str()));
  DeleteFile(path);
}

void BM_SaveFullDocument(benchmark::State& state) {
  const AnsiString path = full_document();
  {
    bench::MainWindow win;
    win.open(path);
    if (win.world().file_name != path) {
      state.SkipWithError("the document did not open");
      return;
    }
    for (auto _ : state) {
      seam::ChooseMenuItem(win.f->N4);
      benchmark::DoNotOptimize(win.world().file_name);
    }
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path.str()));
  DeleteFile(path);
}

}  // namespace

BENCHMARK(BM_OpenFullDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFullDocument)->Unit(benchmark::kMillisecond);

}  // namespace mechsim
