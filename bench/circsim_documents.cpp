// Open and Save of a circuit document at capacity: every table full, wires
// of 20 points, 20 pictures of 64 KB and 101 programs of 500 lines. Open
// reads the file into a fresh world and swaps it in (no solve), Save writes
// a temporary file and renames it. Goal: each within two ticks (31 ms).
// Measured on a shared machine at load 7 on 8 cores (least of 3; 4.36 MB,
// 169248 lines): Open 12.9 ms of processor time (12.9 ms elapsed), Save
// 8.0 ms of processor time, 13.0 ms elapsed, the rest waiting for the disk
// to keep the temporary file and the folder (fsync) before and after the
// rename.
// Through the window (BM_window_open: open_file with the part pictures, one
// solve and one repaint of the full tables and the saved-state digest,
// folded line by line as the writer makes them; BM_window_save: SaveClick,
// the text and its digest made in one pass), least (median) of 3 on a
// shared machine: at load 7 on 8 cores Open 30.8 (31.4) ms of processor
// time, Save 7.3 (8.4) ms of processor time and 12.3 (13.8) ms elapsed; at
// load 22-25 Open 33.4 (34.9) ms, Save 21.4 (23.6) ms elapsed. Save meets
// the two ticks; Open stands at them, over them under a heavy load: of its
// 323 million instructions (callgrind) the repaint takes 172 (the
// dual-range meters' pictures and the 2-pixel wires most), the reading 110
// and the digest 37.
// BM_open and BM_save, which read and wrote the document without the
// window, now choose the File menu's 打开 and 另存为 of the shown window
// with the file dialog answered (另存为 also answering 是 to the question
// of replacing the file): measured in turn with BM_window_open and
// BM_window_save on the shared machine under load, Open 61.5 ms beside
// 64.2 ms, Save 18.4 ms beside 14.7 ms of processor time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench/tick_share.h"
#include "circsim/documents/ele_document.h"
#include "circsim/documents/opening.h"
#include "circsim/mainwindow/about_box.h"
#include "circsim/mainwindow/main_form.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/document_samples.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/stringlist.h"
#include "platform/vcl/sysutils.h"

namespace {

using namespace circsim;

// One record of each kind copied into every slot of its table, each with
// its own name and ids.
void fill_to_capacity(World& w) {
  testing::fill_every_kind(w);
  auto id = [&] { return w.next_id(); };
  const FACT_TWO_OBJ lamp = w.fact_two_obj_tab[0], cell = w.fact_two_obj_tab[1];
  for (int k = 0; k < TWO_OBJ_CAP; ++k) {
    FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(k)];
    p = k % 2 ? cell : lamp;
    p.name = AnsiString(k % 2 ? "干电池" : "小灯泡") + AnsiString(k + 1);
    p.x = 40 + (k % 20) * 50, p.y = 40 + (k / 20) * 60;
    p.term_a = id(), p.term_b = id(), p.id = id();
  }
  for (int k = 1; k < DDSZKG_CAP; ++k) {
    FACT_DDSZKG& s = w.ddszkg_tab[static_cast<std::size_t>(k)];
    s = w.ddszkg_tab[0];
    s.name = AnsiString("单刀双掷开关") + AnsiString(k + 1);
    s.t1.id = id(), s.t2.id = id(), s.t3.id = id(), s.link_term = id(), s.branch1_id = id(), s.branch2_id = id();
  }
  for (int k = 1; k < DCJDQ_CAP; ++k) {
    FACT_dcjdq& r = w.dcjdq_tab[static_cast<std::size_t>(k)];
    r = w.dcjdq_tab[0];
    r.name = AnsiString("电磁继电器") + AnsiString(k + 1);
    r.c1.id = id(), r.c2.id = id(), r.k1.id = id(), r.k2.id = id(), r.coil_id = id(), r.contact_id = id();
  }
  for (int k = 1; k < HDBZQ_CAP; ++k) {
    FACT_HDBZQ& h = w.hdbzq_tab[static_cast<std::size_t>(k)];
    h = w.hdbzq_tab[0];
    h.name = AnsiString("滑动变阻器") + AnsiString(k + 1);
    for (RheostatEnd& e : h.ends) e.a = id(), e.b = id();
    for (auto& b : h.branch_id) b = id();
  }
  for (auto* tab : {&w.fact_3_15vbiao_tab, &w.fact_06_3abiao_tab}) {
    for (int k = 1; k < METER_CAP; ++k) {
      FACT_3_15VBIAO& m = (*tab)[static_cast<std::size_t>(k)];
      m = (*tab)[0];
      m.name = AnsiString(tab == &w.fact_3_15vbiao_tab ? "电压表" : "电流表") + AnsiString(k + 1);
      m.t_com.id = id(), m.link_term = id(), m.t_r1.id = id(), m.t_r2.id = id();
      m.branch1_id = id(), m.branch2_id = id();
    }
  }
  for (int k = 0; k < DIANXIAN_CAP; ++k) {
    DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(k)];
    d = w.dianxian_tab[0];
    d.name = AnsiString("导线") + AnsiString(k + 1);
    d.kind = k % 3 ? WIRE_USER : WIRE_CURVED;
    d.end1 = w.fact_two_obj_tab[static_cast<std::size_t>(k % TWO_OBJ_CAP)].term_b;
    d.end2 = w.fact_two_obj_tab[static_cast<std::size_t>((k + 1) % TWO_OBJ_CAP)].term_a;
    d.count = 20;
    for (int j = 0; j < 20; ++j) d.pts[static_cast<std::size_t>(j)] = {10 * j + k, 5 * j - k};
    d.id = id();
  }
  for (int k = 1; k < ZHU_SHI_S_CAP; ++k) {
    ZHU_SHI_S& z = w.zhu_shi_s_tab[static_cast<std::size_t>(k)];
    const ZHU_SHI_S& first = w.zhu_shi_s_tab[0];
    z.in_use = first.in_use, z.x = first.x + k, z.y = first.y, z.w = first.w, z.h = first.h;
    z.font_color = first.font_color, z.font_style = first.font_style, z.font_name = first.font_name;
    z.font_height = first.font_height, z.font_size = first.font_size;
    z.lines->Assign(*first.lines);
  }
  for (int k = 1; k < HEIHEZI_CAP; ++k) w.heihezi_tab[static_cast<std::size_t>(k)] = w.heihezi_tab[0];
  // The variables: "t" and the lamp's first, then as many as the table holds.
  for (int k = w.bl_tab.count; k < BL_CAPACITY; ++k) {
    bl_record& v = w.bl_tab.items[static_cast<std::size_t>(k)];
    v = w.bl_tab.items[1];
    v.kind = 2;
    v.name = AnsiString("v") + AnsiString(k);
    v.obj_name = v.name;
  }
  w.bl_tab.count = BL_CAPACITY;
  // The curves with the editor's 30-pixel divisions (the sample's 0.1 is a
  // reader's edge case: thousands of division lines a frame).
  w.fun_graph_tab[0].x_step = w.fun_graph_tab[0].y_step = 30;
  for (int k = 1; k < FUN_GRAPH_CAP; ++k) {
    w.fun_graph_tab[static_cast<std::size_t>(k)] = w.fun_graph_tab[0];
    w.fun_graph_bmp[static_cast<std::size_t>(k)].make()->SetSize(240, 180);
  }
  // 20 pictures of 64 KB: 24-bit BMPs of 128 x 170.
  for (int k = 0; k < 20; ++k) {
    PIC_OBJ& pic = w.pic_tab[static_cast<std::size_t>(k)];
    pic.in_use = 1, pic.x = 100 + 30 * k, pic.y = 200;
    TBitmap* b = pic.bmp.make();
    b->SetSize(128, 170);
    b->SetPixelFormat(pf24bit);
    for (int y = 0; y < 170; ++y)
      for (int x = 0; x < 128; ++x) b->Canvas->Pixels[x][y] = static_cast<TColor>((x * 2 + y * 3 + k * 7) & 0xFFFFFF);
  }
  w.cx_tab.count = CX_CAPACITY;
  for (int k = 1; k < CX_CAPACITY; ++k) {
    cx_record& p = w.cx_tab.items[static_cast<std::size_t>(k)];
    p.line_count = CX_MAX_LINES;
    for (int j = 0; j < CX_MAX_LINES; ++j)
      p.lines[static_cast<std::size_t>(j)] = AnsiString("如果 v") + AnsiString(j) + " > " + AnsiString(k) + " 那么";
  }
  set_two_obj_terminals(w);
}

struct Fixture {
  std::unique_ptr<World> world = std::make_unique<World>();
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "circsim_documents_bench";
  AnsiString path;
  std::size_t lines = 0, bytes = 0;

  Fixture() {
    std::filesystem::create_directories(dir);
    path = AnsiString((dir / "capacity.ele").string());
    fill_to_capacity(*world);
    if (!save_document(*world, path)) std::fprintf(stderr, "the capacity document was not saved\n");
    // The document must read back whole, else Open would measure a refusal.
    TStringList a, b;
    write_ele(*world, a);
    auto fresh = read_document(*world, path);
    if (!fresh) std::fprintf(stderr, "the capacity document was refused\n");
    else write_ele(*fresh, b);
    if (!fresh || a.Count() != b.Count()) std::fprintf(stderr, "the capacity document did not round-trip\n");
    lines = static_cast<std::size_t>(a.Count());
    bytes = std::filesystem::file_size(dir / "capacity.ele");
  }
  ~Fixture() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The same through the window: its open_file (read, swap, the part
// pictures, the solve and the repaint) and its 保存 (SaveClick).
struct WindowFixture {
  std::unique_ptr<TForm1> f;
  WindowFixture() {
    SetProgramFolder(CIRCSIM_PROGRAM_DIR "/");
    f = std::make_unique<TForm1>(nullptr);
    f->Image1->SetBounds(0, 0, 1024, 768);
    f->redraw();
  }
};

// The window shown as the program shows it (its splash closed by its
// timer) and activated, so that its File menu is enabled.
struct ShownWindow : WindowFixture {
  ShownWindow() {
    {
      seam::ModalDriver splash([](TForm& form) {
        if (auto* box = dynamic_cast<TForm5*>(&form))
          if (box->Timer1->OnTimer) box->Timer1->OnTimer(box->Timer1);
      });
      f->Show();
      for (int i = 0; i < 50 && splash.Count() == 0; ++i) seam::ProcessEvents();
    }
    seam::ActivateWindow(f.get());
  }
};

// The File menu's 打开 and 另存为, their file dialog answered with the
// capacity document (另存为 over it also answered 是), as the user chooses
// them.
void BM_open(benchmark::State& state) {
  Fixture& f = fixture();
  ShownWindow win;
  seam::DialogResponder dialogs;
  for (auto _ : state) {
    dialogs.FileName(f.path);
    seam::ChooseMenuItem(win.f->N_open);
  }
  if (win.f->world->ele_file_name != f.path || two_obj_count(*win.f->world) != two_obj_count(*f.world))
    state.SkipWithError("not opened");
  state.counters["lines"] = static_cast<double>(f.lines);
  state.counters["MB"] = static_cast<double>(f.bytes) / 1e6;
}
BENCHMARK(BM_open)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_save(benchmark::State& state) {
  Fixture& f = fixture();
  ShownWindow win;
  seam::DialogResponder dialogs;
  seam::MessageBoxResponder boxes;
  dialogs.FileName(f.path);
  seam::ChooseMenuItem(win.f->N_open);
  if (win.f->world->ele_file_name != f.path) {
    state.SkipWithError("refused");
    return;
  }
  for (auto _ : state) {
    dialogs.FileName(f.path);
    boxes.Answer(IDYES);
    seam::ChooseMenuItem(win.f->N_save_as);
  }
  if (win.f->world->ele_file_name != f.path || !FileExists(f.path)) state.SkipWithError("not saved");
  state.counters["lines"] = static_cast<double>(f.lines);
}
BENCHMARK(BM_save)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_window_open(benchmark::State& state) {
  Fixture& doc = fixture();
  WindowFixture win;
  for (auto _ : state)
    if (!win.f->open_file(doc.path)) {
      state.SkipWithError("refused");
      break;
    }
}
BENCHMARK(BM_window_open)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_window_save(benchmark::State& state) {
  Fixture& doc = fixture();
  WindowFixture win;
  if (!win.f->open_file(doc.path)) {
    state.SkipWithError("refused");
    return;
  }
  for (auto _ : state) win.f->SaveClick(nullptr);
  if (win.f->world->ele_file_name != doc.path) state.SkipWithError("saved elsewhere");
}
BENCHMARK(BM_window_save)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  Application->Initialize();
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
