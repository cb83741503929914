// The main window on the 2,000-object page of bench/geomsim_big_page.h, in a
// 1024 x 768 window. Goals (one clock tick is 15.625 ms):
//  - a drag frame of one free point as the window does it (the pointer
//    move: drag_by, the recompute pass, the picture of the unmoving objects
//    made at the first step, the objects that move drawn over it): 1/8 tick;
//  - one undo snapshot of the document as a command takes it: 显示 > 显示起始
//    箭头 with nothing selected changes nothing, repaints and takes the
//    snapshot: 1/2 tick;
//  - the pointer move of a pending 线段 (its preview over the page): 1/4 tick;
//  - 打开 of a saved document of that page through its dialog (load, read,
//    repaint) and 保存 of it: 2 ticks each.
// The program ends with each goal and the share of the tick measured.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include "bench/geomsim_big_page.h"
#include "bench/tick_share.h"
#include "geomsim/documents/document_files.h"
#include "geomsim/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/sysutils.h"

namespace {

using namespace geomsim;

std::string temp_path(const char* leaf) { return "/tmp/geomsim_mainwindow_bench_" + std::to_string(getpid()) + leaf; }

// The big page saved once as a document.
const AnsiString& big_document() {
  static const AnsiString path = [] {
    geomsim_bench::BigPage page;
    const AnsiString p(temp_path(".gsp"));
    AnsiString message;
    if (!save_document_file(*page.b.w, p, message)) {
      std::fprintf(stderr, "the page could not be saved: %s\n", message.c_str());
      std::exit(1);
    }
    return p;
  }();
  return path;
}

// The main window shown at 1024 x 768 with the big page open.
struct Window {
  TForm1* f = nullptr;
  explicit Window(bool open_page = true) {
    setenv("XDG_CONFIG_HOME", temp_path("_settings").c_str(), 1);
    set_command_line("");
    Application->Initialize();
    Application->CreateForm(Form1);
    f = Form1;
    f->SetBounds(0, 0, 1024, 768);
    f->Show();
    seam::ProcessEvents();
    if (open_page && !f->open_document(big_document())) std::exit(1);
    seam::ProcessEvents();
  }
  ~Window() {
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
};

// The canvas pixel of a world point.
int pixel_x(const World& w, double x) { return int(std::lround(w.origin_x + x * w.scale_x)); }
int pixel_y(const World& w, double y) { return int(std::lround(w.origin_y - y * w.scale_y)); }

void BM_DragFreePoint(benchmark::State& state) {
  Window win;
  TForm1* f = win.f;
  // The free point of the 91st chain, well away from the other chains.
  Base_Transfer* target = find_by_name(f->world->object_list, "o993");
  if (!target || target->type_code != TYPE_DOT) {
    state.SkipWithError("the free point is not on the page");
    return;
  }
  const int x = pixel_x(*f->world, target->values[0]), y = pixel_y(*f->world, target->values[1]);
  seam::MousePress(f->Image1, x, y, mbLeft);
  if (f->world->selected_list.size() != 1 || f->world->selected_list.front() != target) {
    state.SkipWithError("the press did not take the free point");
    return;
  }
  // The first step makes the picture of what does not move.
  seam::MouseMove(f->Image1, x + 1, y);
  seam::ProcessEvents();
  int step = 0;
  for (auto _ : state) {
    seam::MouseMove(f->Image1, x + (step++ % 2 == 0 ? 2 : 1), y);
    seam::ProcessEvents();
  }
  seam::MouseRelease(f->Image1, x, y, mbLeft);
  state.counters["objects"] = double(f->world->object_list.size());
  state.counters["canvas_width"] = double(f->Image1->Width);
}
BENCHMARK(BM_DragFreePoint)->Unit(benchmark::kMillisecond);

TMenuItem* menu_item(TMenuItem* parent, const char* name) {
  for (int i = 0; i < parent->GetCount(); ++i) {
    TMenuItem* it = parent->Items(i);
    if (it->Name == AnsiString(name)) return it;
    if (TMenuItem* deeper = menu_item(it, name)) return deeper;
  }
  return nullptr;
}

void BM_UndoSnapshot(benchmark::State& state) {
  Window win;
  TMenuItem* arrows = menu_item(win.f->MainMenu1->Items, "N104");
  for (auto _ : state) {
    seam::ChooseMenuItem(arrows);
    benchmark::ClobberMemory();
  }
  if (!win.f->Undo1->Enabled) state.SkipWithError("the command took no undo snapshot");
  state.counters["objects"] = double(win.f->world->object_list.size());
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

void BM_PendingSegmentMove(benchmark::State& state) {
  Window win;
  TForm1* f = win.f;
  f->ToolButtons[TOOL_SEGMENT]->Click();
  // The first click on an empty corner of the canvas, then the pointer moves.
  seam::MouseClick(f->Image1, 30, 30);
  if (!f->editing.construction_pending) {
    state.SkipWithError("the segment is not pending");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    seam::MouseMove(f->Image1, 200 + (step++ % 2 == 0 ? 2 : 1), 200);
    seam::ProcessEvents();
  }
  state.counters["objects"] = double(f->world->object_list.size());
}
BENCHMARK(BM_PendingSegmentMove)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state) {
  Window win(false);
  const AnsiString& path = big_document();
  TMenuItem* open = menu_item(win.f->MainMenu1->Items, "O1");
  seam::DialogResponder dialogs;
  for (auto _ : state) {
    dialogs.FileName(path);
    seam::ChooseMenuItem(open);
    seam::ProcessEvents();
    if (win.f->world->page_list.current_file_name != path) state.SkipWithError("the document did not open");
  }
  state.counters["objects"] = double(win.f->world->object_list.size());
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state) {
  Window win;
  TMenuItem* save = menu_item(win.f->MainMenu1->Items, "S1");
  for (auto _ : state) {
    seam::ChooseMenuItem(save);
    if (win.f->world->document_modified) state.SkipWithError("the document was not saved");
  }
  state.counters["objects"] = double(win.f->world->object_list.size());
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

// The tick shares, then each goal against the share measured.
class GoalReporter : public TickShareReporter {
public:
  void Finalize() override {
    TickShareReporter::Finalize();
    static const std::map<std::string, double> goals = {{"BM_DragFreePoint", 1.0 / 8},
                                                        {"BM_UndoSnapshot", 1.0 / 2},
                                                        {"BM_PendingSegmentMove", 1.0 / 4},
                                                        {"BM_OpenDocument", 2.0},
                                                        {"BM_SaveDocument", 2.0}};
    for (const auto& [name, goal] : goals) {
      const auto it = best.find(name);
      if (it == best.end()) continue;
      const double share = it->second / TIMER_TICK_SECONDS;
      std::printf("%s: goal %.3f tick (%.2f ms), measured %.3f tick (%.2f ms): %s\n", name.c_str(), goal,
                  goal * TIMER_TICK_SECONDS * 1e3, share, it->second * 1e3, share <= goal ? "met" : "missed");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  GoalReporter reporter;
  const int r = run_benchmarks_with_tick_share(argc, argv, reporter);
  std::remove(big_document().c_str());
  return r;
}
