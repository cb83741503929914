// The circuit repaint at 1024 x 768, in both display modes, as the window
// does it when the user presses the right button on an empty place of its
// canvas (the release, which opens the pop-up menu, is not timed; a left
// press would say, in the capacity scene, that the wires are used up): a classroom
// circuit (40 parts with labels, 60 wires with bend points and arrows, 3
// annotations with placeholders, 2 curves, 2 black boxes) and a capacity
// scene (198 parts, 48 rheostats, 40 meters, 500 wires). Goals: the
// classroom repaint within an eighth of the 15.625 ms tick (it runs every
// tick while a rod moves), the capacity one within half. The wires run as a
// teacher draws them, part to neighbouring part with right-angled bends.
// Measured on a shared machine (least of 3): classroom 1.26 ms (8 % of the
// tick), capacity 9.9 ms (63 %, over its goal): most of it was the
// platform's strokes, painted through a mask the size of their bounds, and
// the transparent pictures, copied pixel by pixel through the raster
// operation. Wide copy-mode pens now stamp their discs straight onto the
// bitmap (level and upright segments as row spans) and a transparent
// picture copies its runs of opaque pixels; run in turn with the earlier
// build on the same loaded machine (least of 3, both modes): capacity
// 6.7-10.7 ms before, 5.2-5.6 ms after (33-36 % of the tick, within its
// goal of half), classroom 0.8-2.0 ms either way (the load's noise).
// The scenes are written as documents and opened in the main window; the
// display mode is chosen with its 符号 button and the current arrows with
// its 电流 button (run with QT_QPA_PLATFORM=offscreen or under Xvfb).
// Through the window's press (least of 3, both modes): classroom 1.18-1.34
// ms (8 % of the tick), capacity 6.1-6.3 ms (39-40 %, within its goal).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "bench/tick_share.h"
#include "circsim/documents/ele_document.h"
#include "circsim/mainwindow/main_form.h"
#include "circsim/model/maintenance.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/stringlist.h"

namespace {

using namespace circsim;

constexpr int KINDS[] = {1, 2, 4, 5, 6, 7, 8, 13, 14, 21, 22, 23, 24, 25, 52, 53, 55, 61, 62, 82, 83, 84};

// The experiment of a scene, written as Save writes it.
struct Scene {
  std::unique_ptr<World> world = std::make_unique<World>();

  Scene(int parts, int rheostats, int meters, int wires, bool classroom) {
    World& w = *world;
    clear_all_obj(w);
    std::vector<int> ids;
    for (int k = 0; k < parts; ++k) {
      FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(k)];
      p.type = KINDS[k % std::size(KINDS)];
      p.state = 1;
      p.x = 60 + (k % 12) * 80, p.y = 60 + (k / 12) * 45 % 700;
      p.show_label = classroom ? 1 : 0;
      p.r = 10, p.emf = 1.5, p.p1 = 1e9, p.p2 = 1, p.p3 = 5, p.p4 = 10;
      p.i = 0.1, p.vb = 1;
      p.term_a = w.next_id(), p.term_b = w.next_id();
      ids.push_back(p.term_a), ids.push_back(p.term_b);
    }
    for (int k = 0; k < rheostats; ++k) {
      FACT_HDBZQ& h = w.hdbzq_tab[static_cast<std::size_t>(k)];
      h.state = 1, h.x = 100 + (k % 8) * 110, h.y = 100 + (k / 8) * 100, h.r_total = 50, h.slider = 0.3;
      for (RheostatEnd& e : h.ends) e.a = w.next_id(), e.b = w.next_id();
      // The visible terminals: A and C are their branches' a ends, B and D the b ends.
      for (int e : {h.ends[0].a, h.ends[1].b, h.ends[2].a, h.ends[3].b}) ids.push_back(e);
    }
    for (int k = 0; k < meters; ++k) {
      FACT_3_15VBIAO& m = (k % 2 ? w.fact_06_3abiao_tab : w.fact_3_15vbiao_tab)[static_cast<std::size_t>(k / 2)];
      m.state = 1, m.x = 80 + (k % 10) * 95, m.y = 500 + (k / 10) * 60, m.r1 = 990, m.v_link = 1;
      m.t_com = {w.next_id(), -37, 50}, m.t_r1 = {w.next_id(), 6, 50}, m.t_r2 = {w.next_id(), 33, 50};
      ids.push_back(m.t_com.id), ids.push_back(m.t_r2.id);
    }
    set_two_obj_terminals(w);
    rotate_two_obj_terminals(w);
    // Wires as a teacher draws them: from one part to its neighbour, with
    // right-angled bends (the rheostats and meters joined to the parts too).
    for (int k = 0; k < wires; ++k) {
      DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(k)];
      d.kind = k % 5 == 4 ? WIRE_CURVED : WIRE_USER;
      d.color = WIRE_COLOR;
      const int dev = k - 2 * parts;  // past two wires a part: the devices' own terminals in pairs
      if (dev >= 0 && 2 * parts + 2 * dev + 1 < static_cast<int>(ids.size())) {
        d.end1 = ids[static_cast<std::size_t>(2 * parts + 2 * dev)];
        d.end2 = ids[static_cast<std::size_t>(2 * parts + 2 * dev + 1)];
        d.count = 0;
        d.kind = WIRE_USER;
      } else {
        const FACT_TWO_OBJ& a = w.fact_two_obj_tab[static_cast<std::size_t>(k % parts)];
        const FACT_TWO_OBJ& b = w.fact_two_obj_tab[static_cast<std::size_t>((k + 1 + k / parts) % parts)];
        d.end1 = a.term_b;
        d.end2 = b.term_a;
        const int ax = a.x + a.pin_b[0].x, ay = a.y + a.pin_b[0].y;
        d.count = 2;
        d.pts[0] = {ax + 10, ay};
        d.pts[1] = {ax + 10, b.y + b.pin_a[0].y};
      }
      d.i = 0.01 * (k % 3 - 1);
    }
    if (classroom) {
      for (int k = 0; k < 3; ++k) {
        bl_record& v = w.bl_tab.items[static_cast<std::size_t>(w.bl_tab.count++)];
        v.name = AnsiString("r") + AnsiString(k) + ".u";
        v.value = "1.2345";
        ZHU_SHI_S& z = w.zhu_shi_s_tab[static_cast<std::size_t>(k)];
        z.in_use = 1, z.x = 700, z.y = 600 + 30 * k, z.font_name = "Arial", z.font_size = 10, z.font_height = -13;
        z.lines->Add(AnsiString("U") + AnsiString(k) + " = {r" + AnsiString(k) + ".u} V, I2+");
      }
      for (int k = 0; k < 2; ++k) {
        FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
        g.in_use = 1, g.x = 200 + 300 * k, g.y = 600;
        HEIHEZI& box = w.heihezi_tab[static_cast<std::size_t>(k)];
        box.in_use = 1, box.x = 50 + 500 * k, box.y = 300, box.w = 80, box.h = 60, box.color = clGray;
      }
    }
  }
};

// The main window as the program makes it, the scene opened in it.
struct Window {
  std::unique_ptr<TForm1> f;
  AnsiString path;
  explicit Window(const Scene& s) {
    SetProgramFolder(CIRCSIM_PROGRAM_DIR "/");
    TStringList lines;
    write_ele(*s.world, lines);
    path = AnsiString("/tmp/circsim_render_bench_" + std::to_string(getpid()) + ".ele");
    lines.SaveToFile(path);
    f = std::make_unique<TForm1>(nullptr);
    f->Image1->SetBounds(0, 0, 1024, 768);
    f->redraw();
  }
  ~Window() {
    f.reset();
    DeleteFile(path);
  }
};

void repaint_scene(benchmark::State& state, const Scene& s) {
  Window win(s);
  TForm1& f = *win.f;
  if (!f.open_file(win.path) || two_obj_count(*f.world) != two_obj_count(*s.world) ||
      wire_count(*f.world) != wire_count(*s.world)) {
    state.SkipWithError("the scene did not open whole");
    return;
  }
  if (f.world->display_mode != state.range(0)) f.SpeedButton7Click(nullptr);
  if (!f.world->editor.show_current_dir) f.SpeedButton3Click(nullptr);
  // An empty place of the canvas: the press there selects nothing.
  const TPoint spots[] = {{1015, 760}, {1015, 8}, {8, 760}, {8, 8}, {1015, 380}};
  const TPoint* empty = nullptr;
  for (const TPoint& p : spots) {
    f.Image1MouseDown(nullptr, mbRight, TShiftState(), p.x, p.y);
    if (f.world->editor.sel_type == 0 && !f.world->editor.wire_selected) {
      empty = &p;
      break;
    }
  }
  if (!empty) {
    state.SkipWithError("no empty place to press");
    return;
  }
  const long before = f.world->editor.repaints;
  for (auto _ : state) f.Image1MouseDown(nullptr, mbRight, TShiftState(), empty->x, empty->y);
  if (f.world->editor.repaints - before != static_cast<long>(state.iterations()))
    state.SkipWithError("a press did not repaint once");
}

void BM_classroom(benchmark::State& state) {
  static Scene s(40, 0, 0, 60, true);
  repaint_scene(state, s);
}
BENCHMARK(BM_classroom)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_capacity(benchmark::State& state) {
  static Scene s(198, 48, 40, 500, false);
  repaint_scene(state, s);
}
BENCHMARK(BM_capacity)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  Application->Initialize();
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
