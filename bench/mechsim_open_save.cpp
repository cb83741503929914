// Opening and saving a mechanics experiment document that holds every table
// at its capacity: 50 moving objects (half with pictures), 20 of each small
// kind, 100 measurements, notes and auxiliary points, 10 curve objects,
// 10001 variables, 101 programs of 500 lines, 1000 display entries, the
// background picture and the data-logger section. Opening reads into a fresh
// world and swaps it in, as the program does; saving writes through a
// temporary file renamed over the document. Goal: each under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "mechsim/documents/document_opening.h"
#include "mechsim/documents/document_writer.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"
#include "mechsim/testing/document_scenes.h"

namespace mechsim {

namespace {

std::unique_ptr<World> full_world() {
  auto w = std::make_unique<World>();
  create_object_pictures(*w);
  clear_all_obj(*w);
  fill_every_table(*w, TableFill::capacity);
  return w;
}

AnsiString bench_file() {
  return AnsiString((std::filesystem::temp_directory_path() / "mechsim_bench_documents.exp").string());
}

void BM_OpenFullDocument(benchmark::State& state) {
  const auto source = full_world();
  const AnsiString path = bench_file();
  Save_Write(*source, path);
  auto w = std::make_unique<World>();
  create_object_pictures(*w);
  for (auto _ : state) {
    const OpenResult r = read_by_signature(*w, path);
    benchmark::DoNotOptimize(r.outcome);
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path.str()));
  std::filesystem::remove(path.str());
}

void BM_SaveFullDocument(benchmark::State& state) {
  const auto w = full_world();
  const AnsiString path = bench_file();
  for (auto _ : state) {
    const bool ok = Save_Write(*w, path);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path.str()));
  std::filesystem::remove(path.str());
}

}  // namespace

BENCHMARK(BM_OpenFullDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFullDocument)->Unit(benchmark::kMillisecond);

}  // namespace mechsim
