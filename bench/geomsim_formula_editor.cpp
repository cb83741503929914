// The formula editor's live typesetting: one keystroke's Memo1Change (check,
// convert, parse, measure, paint the preview) on a 300-character formula
// with fractions, a root, a 3 x 3 matrix and a limit.
// Goal (one clock tick is 15.625 ms): within a quarter of a tick.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/tick_share.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "platform/vcl/application.h"

namespace {

using namespace geomsim;

std::string formula() {
  std::string t = "lim(x;∞;1/(x+1))+sqrt(x*x+1)/(x+2)+matrix(3;3;a:b:c:d:e:f:g:h:k)";
  for (int i = 1; t.size() < 300; ++i) t += "+" + std::to_string(i) + "/(x+" + std::to_string(i + 1) + ")";
  return t;
}

void BM_FormulaKeystroke(benchmark::State& state) {
  Application->Initialize();
  Tformularymain editor(nullptr);
  editor.set_input(formula().c_str());
  if (editor.formula_error != 0) {
    state.SkipWithError("the formula does not typeset");
    return;
  }
  for (auto _ : state) {
    editor.Memo1Change(nullptr);
    benchmark::DoNotOptimize(editor.formula_error);
  }
  state.counters["chars"] = static_cast<double>(editor.formula_text().Length());
  state.counters["preview_w"] = editor.Image1->Picture->Bitmap->Width();
}
BENCHMARK(BM_FormulaKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
