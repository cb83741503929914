// The mathematics laboratory's expression engine and polygon area.
//  - sampling a function at 1,000 points, side by side with muparser
//    (goal: ratio <= 1);
//  - the area of a 100-vertex comb spanning 1000 x 1000 px, measured by 面积
//    on the comb filled in the main window: a drag step of one corner, the
//    area recomputed and the page repainted (goal: < 2 ms);
//  - measuring and drawing a 40-node formula placed with the 公式 tool, at
//    each repaint of the main window (a step of the 移动 tool's pan; goal:
//    < 15.625 / 4 ms);
//  - converting a sum of 3,000 and of 12,000 terms to function notation
//    ("ratio_12000_to_3000", goal: <= 4, the time growing with the text);
//  - the same with a ")" that pairs with nothing early in the sum and a "("
//    that pairs with nothing late in it (goal: ratio <= 4 again);
//  - the 12 KB sum of the fuzz corpus broken by unbalanced "lim(" groups,
//    once with the conversion and once with its rescanning form for scale.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/geomsim_big_page.h"
#include "bench/geomsim_window.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/expr/math_cal.h"
#include "geomsim/objects/fill_area.h"
#include "platform/testing/modal.h"
#include "platform/vcl/graphics.h"

namespace {

const char* const SAMPLED = "x*x*sin(x)+exp(x/3)-1/(x+5)";
constexpr int SAMPLES = 1000;

double sample_x(int i) { return -4.0 + 8.0 * i / (SAMPLES - 1); }

double run_mathcal() {
  geomsim::MathCal m;
  m.root = m.parse(m.to_function_notation(SAMPLED));
  m.link_parents(m.root);
  double sum = 0;
  for (int i = 0; i < SAMPLES; ++i)
    if (m.evaluate(m.root, sample_x(i))) sum += m.root->value;
  m.free_tree(m.root);
  return sum;
}

double run_muparser() {
  mu::Parser p;
  double x = 0;
  p.DefineVar("x", &x);
  p.SetExpr(SAMPLED);
  double sum = 0;
  for (int i = 0; i < SAMPLES; ++i) {
    x = sample_x(i);
    sum += p.Eval();
  }
  return sum;
}

void BM_MathCalSampling(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(run_mathcal());
}
BENCHMARK(BM_MathCalSampling);

void BM_MuparserSampling(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(run_muparser());
}
BENCHMARK(BM_MuparserSampling);

// Both workloads timed in turn; "ratio" is the engine's time over muparser's.
void BM_SamplingRatioToMuparser(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  clock::duration ours{}, theirs{};
  for (auto _ : state) {
    auto t0 = clock::now();
    benchmark::DoNotOptimize(run_mathcal());
    auto t1 = clock::now();
    benchmark::DoNotOptimize(run_muparser());
    auto t2 = clock::now();
    ours += t1 - t0;
    theirs += t2 - t1;
  }
  state.counters["ratio"] = double(ours.count()) / double(theirs.count());
  state.counters["results_agree"] = std::fabs(run_mathcal() - run_muparser()) < 1e-9 ? 1 : 0;
}
BENCHMARK(BM_SamplingRatioToMuparser);

geomsim::Values comb() {
  geomsim::Values v;
  auto add = [&v](double x, double y) { v.insert(v.end(), {x, y, 0.0}); };
  add(0, 1000);
  add(1000, 1000);
  double x = 1000;
  for (int tooth = 0; tooth < 24; ++tooth, x -= 40) {
    add(x, 0);
    add(x - 20, 0);
    add(x - 20, 800);
    add(x - 40, 800);
  }
  add(x, 0);
  add(0, 0);
  return v;
}

// The comb's corners as points of a page (a pixel (x, y) of the comb at the
// world point (x / 50 - 10, y / 50 - 10)), filled, its area measured and
// labelled; saved once as a document.
const AnsiString& comb_document() {
  static const AnsiString path = [] {
    geomsim_bench::PageBuilder b;
    b.w->origin_x = 512;
    b.w->origin_y = 384;
    const geomsim::Values pts = comb();
    geomsim::BASE_Transfer_LIST corners;
    for (std::size_t i = 0; i + 2 < pts.size(); i += 3)
      corners.push_back(b.point(pts[i] / 50 - 10, pts[i + 1] / 50 - 10));
    auto* fill = b.add(new geomsim::FillArea(*b.w, geomsim::FILL_POLYGON), corners);
    auto* area = b.add(new geomsim::Var(*b.w, "", geomsim::VAR_FILL_AREA), {fill});
    b.add(new geomsim::Labels(*b.w, {10.0, 10.0}, "", geomsim::LABEL_MEASUREMENT), {area});
    return geomsim_bench::saved_document(*b.w,
                                         geomsim_bench::bench_temp_path("geomsim_expressions_bench", "_comb.jvq"));
  }();
  return path;
}

void BM_CombPolygonArea(benchmark::State& state) {
  geomsim_bench::GeomWindow win("geomsim_expressions_bench");
  if (!win.open(comb_document())) {
    state.SkipWithError("the comb did not open");
    return;
  }
  // A corner on the canvas, the area that measures the comb.
  geomsim::Base_Transfer *corner = nullptr, *area = nullptr;
  for (geomsim::Base_Transfer* o : win.f->world->object_list) {
    if (o->type_code == geomsim::TYPE_VAR && static_cast<geomsim::Var*>(o)->type == geomsim::VAR_FILL_AREA) area = o;
    if (!corner && o->type_code == geomsim::TYPE_DOT) {
      const int x = win.px(o->values[0]), y = win.py(o->values[1]);
      if (x > 100 && x < 600 && y > 50 && y < 500) corner = o;
    }
  }
  if (!corner || !area) {
    state.SkipWithError("no corner of the comb on the canvas");
    return;
  }
  const double before = area->values[0];
  if (!geomsim_bench::drag_steps(state, win, corner, [&] { return area->values[0] != before; }))
    state.SkipWithError("the area did not follow the drag");
  state.counters["vertices"] = double(comb().size() / 3);
  state.counters["area"] = area->values[0];
}
BENCHMARK(BM_CombPolygonArea)->Unit(benchmark::kMillisecond);

const char* const FORMULA =
    "add(div(add(muw(3;cub(x;2));sin(add(x;1)));sub(ext(add(x;2);3);cos(abs(x))));"
    "add(sum(i;n;div(1;cub(i;2)));muw(2;sqrt(add(cub(a;2);cub(b;2))))))";

int count_nodes(const geomsim::TreeNode* n) {
  if (!n) return 0;
  return 1 + count_nodes(n->first) + count_nodes(n->second) + count_nodes(n->third) + count_nodes(n->next);
}

void BM_TypesetFormula(benchmark::State& state) {
  geomsim_bench::GeomWindow win("geomsim_expressions_bench");
  geomsim::TForm1* f = win.f;
  // The 公式 tool, a click on the canvas, the formula typed, 确定.
  f->ToolButtons[geomsim::kFormulaTool]->Click();
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto* editor = dynamic_cast<geomsim::Tformularymain*>(&form);
      if (!editor) return;
      editor->Memo1->SetFocus();
      seam::TypeText(editor->Memo1, FORMULA);
      editor->BitBtn8->Click();
    });
    seam::MouseClick(f->Image1, 100, 100);
  }
  if (f->world->object_list.back()->type_code != geomsim::TYPE_LABELS) {
    state.SkipWithError("the formula was not placed");
    return;
  }
  seam::MouseClick(f->SpeedButton34, 5, 5);  // 移动
  seam::MousePress(f->Image1, 500, 400, mbLeft);
  int step = 0;
  for (auto _ : state) {
    seam::MouseMove(f->Image1, 500 + (step++ % 2 == 0 ? 1 : 0), 400);
    seam::ProcessEvents();
  }
  seam::MouseRelease(f->Image1, 500, 400, mbLeft);
  geomsim::MathCal m;
  m.root = m.parse(FORMULA);
  state.counters["nodes"] = count_nodes(m.root);
  m.free_tree(m.root);
}
BENCHMARK(BM_TypesetFormula)->Unit(benchmark::kMillisecond);

// "x+x+...+x" of n terms, converted once.
double convert_sum(int terms) {
  std::string text = "x";
  for (int i = 1; i < terms; ++i) text += "+x";
  const geomsim::MathCal m;
  const auto t0 = std::chrono::steady_clock::now();
  const AnsiString out = m.to_function_notation(AnsiString(text));
  const auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(out);
  return std::chrono::duration<double>(t1 - t0).count();
}

// The growth is read from warm runs: the first conversion of a size also pays
// for the memory the process has not touched yet, which says nothing about
// how the conversion grows with its text.
double fastest_of(int terms, int runs) {
  convert_sum(terms);
  double best = convert_sum(terms);
  for (int i = 1; i < runs; ++i) best = std::min(best, convert_sum(terms));
  return best;
}

void BM_ConversionGrowth(benchmark::State& state) {
  double small = 0, large = 0;
  for (auto _ : state) {
    small = fastest_of(3000, 5);
    large = fastest_of(12000, 5);
  }
  state.counters["seconds_3000"] = small;
  state.counters["seconds_12000"] = large;
  state.counters["ratio_12000_to_3000"] = large / small;
}
BENCHMARK(BM_ConversionGrowth)->Unit(benchmark::kMillisecond)->Iterations(3);

// "x+x+...": n terms, a ")" pairing with nothing after a tenth of them and a
// "(" pairing with nothing after nine tenths, so that most operands run off
// one end of the text or the other.
std::string unbalanced_sum(int terms) {
  std::string text = "x";
  for (int i = 1; i < terms; ++i) {
    if (i == terms / 10) text += ")";
    if (i == terms - terms / 10) text += "*(";
    text += "+x";
  }
  return text;
}

double convert_once(const std::string& text) {
  const geomsim::MathCal m;
  const auto t0 = std::chrono::steady_clock::now();
  const AnsiString out = m.to_function_notation(AnsiString(text));
  const auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(out);
  return std::chrono::duration<double>(t1 - t0).count();
}

double fastest_once(const std::string& text, int runs) {
  convert_once(text);
  double best = convert_once(text);
  for (int i = 1; i < runs; ++i) best = std::min(best, convert_once(text));
  return best;
}

void BM_UnbalancedConversionGrowth(benchmark::State& state) {
  double small = 0, large = 0;
  const std::string s = unbalanced_sum(3000), l = unbalanced_sum(12000);
  for (auto _ : state) {
    small = fastest_once(s, 3);
    large = fastest_once(l, 3);
  }
  state.counters["seconds_3000"] = small;
  state.counters["seconds_12000"] = large;
  state.counters["ratio_12000_to_3000"] = large / small;
}
BENCHMARK(BM_UnbalancedConversionGrowth)->Unit(benchmark::kMillisecond)->Iterations(2);

std::string corpus_input(const char* name) {
  std::ifstream in(std::string(GEOMSIM_EXPRESSION_CORPUS) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_SlowUnbalancedSum(benchmark::State& state) {
  const std::string text = corpus_input("slow-unbalanced-sum");
  if (text.empty()) {
    state.SkipWithError("fuzz/corpus/geomsim_expression/slow-unbalanced-sum not found");
    return;
  }
  const geomsim::MathCal m;
  for (auto _ : state) benchmark::DoNotOptimize(m.to_function_notation(AnsiString(text)));
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_SlowUnbalancedSum)->Unit(benchmark::kMillisecond);

void BM_SlowUnbalancedSumRescanning(benchmark::State& state) {
  const std::string text = corpus_input("slow-unbalanced-sum");
  if (text.empty()) {
    state.SkipWithError("fuzz/corpus/geomsim_expression/slow-unbalanced-sum not found");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(geomsim::function_notation_by_rescanning(text));
}
BENCHMARK(BM_SlowUnbalancedSumRescanning)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
