// The chemistry bench's experiment text, which every release of the mouse
// (an undo snapshot), Run and Stop write and read, each bench opened in the
// main window by 打开. A class bench: 40 apparatus of 10 reagents and 5
// equations, 20 tubes, 100 variables, 4 curves, 20 annotations and 10
// programs of 50 lines: 运行 (the text written) then 停止 (read back) within
// two ticks (31 ms). At capacity (100 apparatus of 100 reagents and 50
// equations, 100 tubes, 301 variables, 8 curves, 100 annotations and
// buttons, 101 programs of 500 lines), 保存 and 打开: 50 ms each.
//
// Through the main window, as the commands now run them (the text, the
// bench installed, every object's pictures of its pose, the bubble and
// precipitate sets, prepar and the repaint), on the classroom and the full
// bench of bench/reactsim_window.h: 打开 (the file chosen in the open
// dialog), 保存, 撤销 and 重做 of one drag, and 停止 (the pre-run text read
// back). Goals: two ticks (31 ms) on the class bench, 50 ms on the full one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/reactsim_window.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/db/databases.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/model/lookups.h"

namespace {

using namespace reactsim;

struct Size {
  int apparatus, reagents, equations, tubes, variables, curves, notes, programs, lines;
};

std::unique_ptr<World> make_bench(const Size& s) {
  auto w = std::make_unique<World>();
  // The program's own reagents, so that the window keeps every one it reads.
  load_yp_db(*w, AnsiString(REACTSIM_PROGRAM_DIR) + "/res/allyp.txt");
  if (w->yp_count < 2) {
    std::fprintf(stderr, "the reagent database was not read\n");
    std::exit(1);
  }
  w->rq_count = s.apparatus;
  for (int i = 0; i < s.apparatus; ++i) {
    RONGQI& r = w->rq[static_cast<std::size_t>(i)];
    r.in_use = 1;
    r.name = AnsiString("容器") + AnsiString(i);
    r.type = 102;
    r.variant = 100;
    r.x = 10 * i;
    r.y = 7 * i;
    r.yp_count = s.reagents;
    for (int k = 0; k < s.reagents; ++k) {
      r.yp[static_cast<std::size_t>(k)] = (i + k) % w->yp_count;
      r.mass[static_cast<std::size_t>(k)] = 1.0 / (k + 3);
      r.mol[static_cast<std::size_t>(k)] = 0.01 * (k + 1);
    }
    r.fcs_count = s.equations;
    for (int q = 0; q < s.equations; ++q) {
      FANGCHENGSHI& e = r.fcs[static_cast<std::size_t>(q)];
      e.reactant_count = e.product_count = 2;
      for (int j = 0; j < 2; ++j) {
        e.reactants[static_cast<std::size_t>(j)] = w->yp[static_cast<std::size_t>((q + j) % w->yp_count)].yp_name;
        e.products[static_cast<std::size_t>(j)] = w->yp[static_cast<std::size_t>((q + j + 7) % w->yp_count)].yp_name;
        e.reactant_coef[static_cast<std::size_t>(j)] = e.product_coef[static_cast<std::size_t>(j)] = 1;
      }
      e.rate = 0.01;
      e.mode = "单向";
    }
    r.caption.lines = {r.name};
  }
  w->dg_count = s.tubes;
  for (int t = 0; t < s.tubes; ++t) {
    DAOGUAN& d = w->dg[static_cast<std::size_t>(t)];
    d.name = AnsiString("导管") + AnsiString(t);
    d.x1 = t, d.y1 = 2 * t, d.x2 = 3 * t, d.y2 = 4 * t;
  }
  w->bl_tab.count = s.variables;
  for (int v = 0; v < s.variables; ++v)
    w->bl_tab.items[static_cast<std::size_t>(v)].name = AnsiString("v") + AnsiString(v);
  for (int g = 0; g < s.curves; ++g) w->fun_graph_tab[static_cast<std::size_t>(g)].in_use = 1;
  for (int n = 0; n < s.notes; ++n) {
    w->zhu_shi_s_tab[static_cast<std::size_t>(n)].in_use = 1;
    w->zhu_shi_s_tab[static_cast<std::size_t>(n)].lines = {"注释", "第二行"};
    w->button_tab[static_cast<std::size_t>(n)].in_use = 1;
  }
  w->cx_tab.count = s.programs;
  for (int p = 0; p < s.programs; ++p) {
    auto& c = w->cx_tab.items[static_cast<std::size_t>(p)];
    c.line_count = s.lines;
    for (int l = 0; l < s.lines; ++l) c.lines[static_cast<std::size_t>(l)] = AnsiString("v1=v1+") + AnsiString(l);
  }
  return w;
}

constexpr Size kClass{40, 10, 5, 20, 100, 4, 20, 10, 50};
constexpr Size kCapacity{100, 100, 50, 100, 301, 8, 100, 101, 500};

// The bench of `s` written as a document and opened in the main window by
// 打开, its file chosen in the open dialog.
struct OpenedWindow {
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  TForm1* f = nullptr;
  std::string path;
  OpenedWindow(const Size& s, const char* name) {
    path = (std::filesystem::temp_directory_path() / name).string();
    write_bench_document(*make_bench(s), path);
    f = show_main_window(REACTSIM_PROGRAM_DIR);
    open();
    if (f->world->rq_count != s.apparatus || f->world->rq[0].yp_count != s.reagents || boxes.Count() > 0 ||
        f->world->file_name != AnsiString(path.c_str())) {
      std::fprintf(stderr, "the bench document was not opened as written (%d objects, %d reagents, %d messages)\n",
                   f->world->rq_count, f->world->rq[0].yp_count, boxes.Count());
      std::exit(1);
    }
  }
  ~OpenedWindow() {
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
    std::filesystem::remove(path);
  }
  void open() {
    dialogs.FileName(path.c_str());
    seam::ChooseMenuItem(f->menu_named("Menu_open"));
  }
};

// The snapshot and its way back as the window takes them: 运行 writes the
// experiment text, 停止 reads it back.
void BM_ClassBenchSnapshotAndBack(benchmark::State& state) {
  OpenedWindow win(kClass, "reactsim_document_bench_snapshot.cem");
  for (auto _ : state) {
    seam::MouseClick(win.f->SpeedButton19, 5, 5);
    seam::MouseClick(win.f->SpeedButton20, 5, 5);
  }
  if (win.f->world->rq_count != kClass.apparatus) state.SkipWithError("the bench was not read back");
}
BENCHMARK(BM_ClassBenchSnapshotAndBack)->Unit(benchmark::kMillisecond);

// 保存 of the opened capacity bench (its tool button).
void BM_CapacityFileSave(benchmark::State& state) {
  OpenedWindow win(kCapacity, "reactsim_document_bench_save.cem");
  for (auto _ : state) seam::MouseClick(win.f->SpeedButton_save, 5, 5);
  if (win.boxes.Count() > 0 || win.f->world->document_modified != 0) state.SkipWithError("not written");
}
BENCHMARK(BM_CapacityFileSave)->Unit(benchmark::kMillisecond);

// 打开 of the capacity bench, the file chosen in the open dialog.
void BM_CapacityFileOpen(benchmark::State& state) {
  OpenedWindow win(kCapacity, "reactsim_document_bench_open.cem");
  for (auto _ : state) win.open();
  if (win.f->world->rq_count != kCapacity.apparatus) state.SkipWithError("refused");
}
BENCHMARK(BM_CapacityFileOpen)->Unit(benchmark::kMillisecond);

// ---- through the main window ------------------------------------------------

using reactsim::bench::Window;

const reactsim::bench::Size& window_size(const benchmark::State& st) {
  return st.range(0) ? reactsim::bench::kFull : reactsim::bench::kClass;
}

void BM_WindowOpen(benchmark::State& st) {
  Window win(window_size(st));
  seam::DialogResponder dialogs;
  for (auto _ : st) {
    dialogs.FileName(win.path.c_str());
    seam::ChooseMenuItem(win.f->menu_named("Menu_open"));
  }
  if (win.w->rq_count != window_size(st).objects) st.SkipWithError("not opened");
}
BENCHMARK(BM_WindowOpen)->Arg(0)->Arg(1)->ArgNames({"full"})->Unit(benchmark::kMillisecond);

void BM_WindowSave(benchmark::State& st) {
  Window win(window_size(st));
  for (auto _ : st) seam::MouseClick(win.f->SpeedButton_save, 5, 5);
  if (win.boxes.Count() > 0) st.SkipWithError("a message was shown");
}
BENCHMARK(BM_WindowSave)->Arg(0)->Arg(1)->ArgNames({"full"})->Unit(benchmark::kMillisecond);

// One drag of the stand, then undo and redo timed apart.
void window_undo_redo(benchmark::State& st, bool redo) {
  Window win(window_size(st));
  seam::MousePress(win.f->Image1, win.px, win.py);
  seam::MouseMove(win.f->Image1, win.px + 5, win.py, ssLeft);
  seam::MouseRelease(win.f->Image1, win.px + 5, win.py);
  for (auto _ : st) {
    if (redo) st.PauseTiming();
    seam::MouseClick(win.f->SpeedButton34, 5, 5);
    if (redo) st.ResumeTiming();
    else st.PauseTiming();
    seam::MouseClick(win.f->SpeedButton35, 5, 5);
    if (!redo) st.ResumeTiming();
  }
  if (!win.f->undo_list.can_undo()) st.SkipWithError("nothing to undo");
}
void BM_WindowUndo(benchmark::State& st) { window_undo_redo(st, false); }
void BM_WindowRedo(benchmark::State& st) { window_undo_redo(st, true); }
BENCHMARK(BM_WindowUndo)->Arg(0)->Arg(1)->ArgNames({"full"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRedo)->Arg(0)->Arg(1)->ArgNames({"full"})->Unit(benchmark::kMillisecond);

void BM_WindowStop(benchmark::State& st) {
  Window win(window_size(st));
  for (auto _ : st) {
    st.PauseTiming();
    seam::MouseClick(win.f->SpeedButton19, 5, 5);
    st.ResumeTiming();
    seam::MouseClick(win.f->SpeedButton20, 5, 5);
  }
  if (win.w->rq_count != window_size(st).objects) st.SkipWithError("the bench was not read back");
}
BENCHMARK(BM_WindowStop)->Arg(0)->Arg(1)->ArgNames({"full"})->Unit(benchmark::kMillisecond);

}  // namespace
