// A school chemistry bench at zoom 1.5 on a 1200 x 800 picture, written as
// a document, opened in the main window by 打开 and run by 运行: 20 vessels
// with liquid, gas and precipitate, 4 lit lamps, 2 stands, 12 tubes (3
// slanted, 3 streaming), a balance, 3 beakers pouring, a Kipp generator, a
// filter paper, a pH card, 2 curves with their labels, 8 annotations with
// formulas and placeholders, 4 buttons. A processed tick of the running
// window, whose repaint is the full redraw, should stay within a quarter of
// the 15.625 ms tick. A drag move on the same running window, a stand and
// its flask pressed on the picture and moved by the picture's mouse-move
// handler (the static layer put back, the moving layer drawn over it, the
// picture shown), within a thirty-second. Text and ellipses are measured on
// their own first (they were the costly calls of another laboratory's
// repaint): a processed tick of the running window over forty notes "H2O"
// and a beaker of zinc in acid whose hydrogen bubbles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/reactsim_main_window.h"
#include "bench/tick_share.h"
#include "platform/testing/clock.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/db/databases.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/editing/creation.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/mainwindow/main_form.h"
#include "reactsim/model/lookups.h"
#include "reactsim/render/bench_renderer.h"
#include "reactsim/render/particles.h"

namespace reactsim {
namespace {

constexpr int W = 1200, H = 800;

// The school bench in w, its pictures and particle sets made by `render`.
struct SchoolBench {
  World& w;
  RenderPort& render;
  EditingState e;
  CreationServices s;
  int stand = 0, flask = 0;

  int create(int type, int variant, int x, int y) {
    w.palette_type = type;
    w.palette_variant = variant;
    mousedown_left_create(w, e, x, y, s);
    w.sel_type = 0;
    return w.rq_count - 1;
  }

  SchoolBench(World& world, RenderPort& r) : w(world), render(r) {
    s.load_picture = load_bmp_file;
    // Three reagents: water, a coloured gas and a coloured solid (the
    // database's when one is read).
    int water = find_yp_index(w, "H2O(液体)"), gas = find_yp_index(w, "Cl2(气体)");
    int solid = find_yp_index(w, "Cu(OH)2(固体)");
    if (water < 0 || gas < 0 || solid < 0) {
      w.yp_count = 3;
      water = 0, gas = 1, solid = 2;
      w.yp[0].yp_name = "H2O(液体)", w.yp[0].state = ST_LIQUID, w.yp[0].colour = 0xf0d8c0, w.yp[0].density = 1;
      w.yp[1].yp_name = "Cl2(气体)", w.yp[1].state = ST_GAS, w.yp[1].colour = 0x40e0e0;
      w.yp[2].yp_name = "Cu(OH)2(固体)", w.yp[2].state = ST_SOLID, w.yp[2].colour = 0xc08040, w.yp[2].density = 3.4,
      w.yp[2].mol_weight = 98;
    }
    w.zoom = 1.5;
    const int kinds[5][2] = {{102, 200}, {101, 0}, {103, 100}, {104, 100}, {107, 100}};
    for (int i = 0; i < 20; ++i) {
      const int k = create(kinds[i % 5][0], kinds[i % 5][1], 60 + (i % 10) * 110, 200 + (i / 10) * 300);
      RONGQI& r = w.rq[k];
      r.yp_count = 3;
      r.yp[0] = water, r.volume[0] = r.capacity * 0.4, r.mass[0] = r.volume[0];
      r.yp[1] = gas, r.mol[1] = 1e-5;
      r.yp[2] = solid, r.volume[2] = r.capacity * 0.05, r.deposit_amount[2] = 0.01;
      r.liquid_volume = r.volume[0];
      r.deposit_peak = 0.01;
      render.set_rq_buble_and_deposit(w, k);
      if (TBuble* b = w.buble_tab[static_cast<std::size_t>(k)].get()) b->add_burst(10, 20, 3, 40);
    }
    for (int i = 0; i < 4; ++i) w.rq[create(i < 3 ? 302 : 315, 0, 60 + i * 220, 300)].stopper = 0;
    stand = create(301, 0, 900, 500);
    create(301, 1, 1050, 500);
    flask = 0;
    w.rq[flask].holder_name = w.rq[stand].name;
    create(305, 0, 600, 650);
    // A Kipp generator, a filter paper and a pH card that keeps developing.
    for (int t = 287; t <= 289; ++t) create(t, t == 289 ? 25 : 0, 1150, 200 + (t - 287) * 10);
    create(290, 0, 1000, 720);
    const int card = create(291, 1, 1100, 720);
    // Three beakers poured into the beakers of the first column and the
    // sixth (their spouts over the receivers' mouths at zoom 1.5).
    for (const auto& [px, py] : {std::pair{107, 90}, std::pair{657, 90}, std::pair{107, 390}}) {
      const int k = create(102, 100, px, py);
      RONGQI& r = w.rq[k];
      r.pose = 2;
      r.yp_count = 1;
      r.yp[0] = water, r.volume[0] = 40, r.mass[0] = 40, r.liquid_volume = 40;
    }
    w.dg_count = 12;
    for (int i = 0; i < 12; ++i) {
      DAOGUAN& d = w.dg[static_cast<std::size_t>(i)];
      d = DAOGUAN{};
      d.name = AnsiString("导管") + IntToStr(i);
      d.x1 = 50 + i * 90, d.y1 = 100, d.x2 = 120 + i * 90, d.y2 = 160;
      d.shape = i < 3 ? 5 : 1 + i % 2;
      if (i >= 3 && i < 6) d.flow_kind = 1, d.flow_colour = 0xc08000;
    }
    for (int k = 0; k < 2; ++k) {
      FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
      g.in_use = 1, g.x = 20 + 260 * k, g.y = 540;
      g.x_bl[0] = "t", g.y_bl[0] = "t";
    }
    reset_variables(w.bl_tab);
    for (int k = 0; k < 8; ++k) {
      ZHU_SHI_S& n = w.zhu_shi_s_tab[static_cast<std::size_t>(k)];
      n.in_use = 1, n.x = 20 + 140 * k, n.y = 20, n.font_name = "Arial";
      n.lines = {"2H2 + O2 \xA8\x54点燃 2H2O", "t = {t} s"};
    }
    for (int k = 0; k < 4; ++k) {
      BUTTON& b = w.button_tab[static_cast<std::size_t>(k)];
      b.in_use = 1, b.x = 100 + 150 * k, b.y = 760, b.width = 80, b.height = 26, b.caption = "加热";
      b.font_name = "Arial";
    }
    render.set_rq_bitmap(w);
    render.load_bench_pictures(w);
    render.set_rq_buble_and_deposit(w, card);
    w.rq[card].pressure = 1e9;
    for (int k = 0; k < 20; ++k) render.deposit_add_grains(w, card, 0x665FC8, 100, 15, 30);
    for (int k = 0; k < 2; ++k) render.draw_fun_graph_grid(w, k);
  }
};

// The bench drawn by a renderer of its own on a 1200 x 800 picture.
struct Bench {
  std::unique_ptr<World> world = std::make_unique<World>();
  World& w = *world;
  TBitmap target{W, H};
  DrawState state;
  BenchRenderer renderer{state};
  int stand = 0, flask = 0;

  // school: the school bench; otherwise forty notes "H2O" in two rows and a
  // 500 ml beaker of zinc in hydrochloric acid, whose hydrogen bubbles.
  explicit Bench(bool school) {
    w.program_folder = REACTSIM_PROGRAM_DIR;
    w.picture_folder = w.program_folder + "/res";
    state.target = &target;
    if (!school) {
      notes_and_bubbles();
      return;
    }
    SchoolBench b(w, renderer);
    stand = b.stand, flask = b.flask;
    w.run_state = RUN_RUNNING;
  }
  void notes_and_bubbles() {
    load_yp_db(w, w.program_folder + "/res/allyp.txt");
    load_fcs_db(w, w.program_folder + "/res/allfcs.txt");
    for (int k = 0; k < 40; ++k) {
      ZHU_SHI_S& n = w.zhu_shi_s_tab[static_cast<std::size_t>(k)];
      n.in_use = 1, n.x = 10 + (k % 20) * 40, n.y = 10 + (k / 20) * 20, n.font_name = "Arial";
      n.lines = {"H2O"};
    }
    EditingState e;
    CreationServices cs;
    cs.load_picture = load_bmp_file;
    w.palette_type = 102;
    w.palette_variant = 500;
    mousedown_left_create(w, e, 400, 400, cs);
    const struct {
      const char* name;
      double mol;
    } contents[] = {{"H2O(液体)", 20}, {"Zn(固体)", 0.5}, {"HCl(溶解)", 1}};
    for (const auto& c : contents) {
      const int y = find_yp_index(w, c.name);
      if (y < 0 || w.rq_count < 1) {
        std::fprintf(stderr, "the database lacks %s\n", c.name);
        std::exit(1);
      }
      w.rq[0].mol[static_cast<std::size_t>(add_yp_slot(w, 0, y))] = c.mol;
    }
    calc_all_rq_amounts(w);
  }
};

// The school bench written as a document (positions and zoom 1.5 with it),
// opened in the main window by 打开 (its file chosen in the open dialog) and
// run by 运行, the picture 1200 x 800 in a scroll box of 800 x 534.
struct Window {
  seam::ManualClock clock{1000};
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  TForm1* f = nullptr;
  int stand = 0;
  std::string path = (std::filesystem::temp_directory_path() / "reactsim_redraw_bench.cem").string();
  explicit Window(bool school = true) {
    {
      Bench b(school);
      stand = b.stand;
      write_bench_document(b.w, path);
    }
    f = show_main_window(REACTSIM_PROGRAM_DIR, 1000, 760);
    for (int k = 0; k < 5; ++k) {
      const int dw = 800 - f->ScrollBox1->GetClientWidth(), dh = 534 - f->ScrollBox1->GetClientHeight();
      if (dw == 0 && dh == 0) break;
      f->SetBounds(0, 0, f->Width + dw, f->Height + dh);
      seam::ProcessEvents();
    }
    dialogs.FileName(path.c_str());
    seam::ChooseMenuItem(f->menu_named("Menu_open"));
    if (f->world->rq_count <= stand || (school && std::abs(f->world->zoom - 1.5) > 1e-9)) {
      std::fprintf(stderr, "the bench document was not opened (%d objects)\n", f->world->rq_count);
      std::exit(1);
    }
    if (boxes.Count() > 0) std::fprintf(stderr, "message on opening: %s\n", boxes.Last().text.c_str());
    seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
    // A second of the run: the gas and the precipitate come up.
    for (int k = 0; k < 60; ++k) tick();
  }
  ~Window() {
    seam::MouseClick(f->SpeedButton20, 5, 5);
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
    std::filesystem::remove(path);
  }
  // One timer period later, a processed tick of the running window.
  void wait() { clock.Advance(16); }
  void tick() {
    wait();
    f->Timer1->OnTimer(f->Timer1);
  }
};

void BM_TextAndEllipses(benchmark::State& st) {
  Window win(false);
  if (win.f->world->zoom != 1.0) st.SkipWithError("not at zoom 1");
  for (auto _ : st) {
    st.PauseTiming();
    win.wait();
    st.ResumeTiming();
    win.f->Timer1->OnTimer(win.f->Timer1);
  }
  const TBuble* bubbles = win.f->world->buble_tab[0].get();
  if (!bubbles || bubbles->alive() == 0) st.SkipWithError("the beaker does not bubble");
}
BENCHMARK(BM_TextAndEllipses);

void BM_FullRedraw(benchmark::State& st) {
  Window win;
  for (auto _ : st) {
    st.PauseTiming();
    win.wait();
    st.ResumeTiming();
    win.f->Timer1->OnTimer(win.f->Timer1);
  }
  if (win.f->world->run_state != RUN_RUNNING) st.SkipWithError("the run ended");
}
BENCHMARK(BM_FullRedraw);

void BM_DragMove(benchmark::State& st) {
  Window win;
  TForm1& f = *win.f;
  const RONGQI& stand = f.world->rq[static_cast<std::size_t>(win.stand)];
  TBitmap* picture = f.Image1->Picture->Bitmap;
  if (std::abs(picture->Width() - W) > 1 || std::abs(picture->Height() - H) > 1)
    std::fprintf(stderr, "the picture is %d x %d\n", picture->Width(), picture->Height());
  // Pressed on the left end of the stand's base: the press marks the stand
  // and its flask and paints the static layer; every move puts it back and
  // draws them.
  const double z = f.world->zoom;
  const int x = static_cast<int>(stand.x - (work_width(*f.world, win.stand) / 2 - 4) * z);
  const int y = static_cast<int>(stand.y + (work_height(*f.world, win.stand) / 2 - 3) * z);
  seam::MousePress(f.Image1, x, y);
  int dx = 0;
  for (auto _ : st) {
    dx = dx == 0 ? 4 : 0;
    seam::MouseMove(f.Image1, x + dx, y, ssLeft);
  }
  seam::MouseRelease(f.Image1, x + dx, y);
  if (f.world->sel_index != win.stand) st.SkipWithError("the press did not take the stand");
}
BENCHMARK(BM_DragMove);

}  // namespace
}  // namespace reactsim

int main(int argc, char** argv) {
  TickShareReporter reporter;
  const int rc = run_benchmarks_with_tick_share(argc, argv, reporter);
  const auto full = reporter.best.find("BM_FullRedraw"), drag = reporter.best.find("BM_DragMove");
  if (full != reporter.best.end())
    std::printf("full redraw: %.3f of a tick (goal 0.25)\n", full->second / TIMER_TICK_SECONDS);
  if (drag != reporter.best.end())
    std::printf("drag move: %.3f of a tick (goal 0.031)\n", drag->second / TIMER_TICK_SECONDS);
  return rc;
}
