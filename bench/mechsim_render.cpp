// Drawing the mechanics scene at 1024 x 768 in the main window: the full
// scene (all 49 moving objects with vectors and trails on, 20 charges) is
// written as a document and opened with 文件 → 打开, the window sized so that
// its canvas is 1024 x 768.
//  - BM_FrameRepaint1024x768: the field lines of the charges drawn once into
//    the background with 编辑 → 电力线 (its dialog answered: 8 lines per
//    charge, 设置为底图), the run started with the 运行 button; each
//    iteration is one tick of the window's frame timer with one sub-step of
//    a millionth of a second, so that nearly all of it is the repaint of the
//    run frame (trails, vectors, bodies and the background with its lines).
//  - BM_Equipotential20Charges1024x768: 编辑 → 等势面 with its dialog
//    confirmed (bands 16, opacity 12), the equipotential bands of the 20
//    charges over the whole canvas.
// The output ends with each one's share of the 15.625 ms timer tick; the
// frame repaint should stay within 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/mechsim_window.h"
#include "bench/tick_share.h"
#include "mechsim/dialogs/objects/field_drawing_settings.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/testing/scene_builders.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/vcl/timer.h"

namespace mechsim {

namespace {

constexpr int W = 1024, H = 768;

// The charges of the scene made up to 20, in a ring around the middle.
void twenty_charges(World& w) {
  int n = 0;
  while (n < KIND_CAP && !w.e_names[n].IsEmpty()) ++n;
  for (int k = n; k < KIND_CAP; ++k) {
    const double a = 6.283185307179586 * k / KIND_CAP;
    w.e_tab[k] = E_OBJ{6.0 * std::cos(a), 4.0 * std::sin(a), (k % 2 ? -1 : 1) * 1e-6};
    w.e_names[k] = AnsiString("charge") + IntToStr(k);
    add_display_entry(w, DK_POINT_CHARGE, w.e_names[k]);
  }
  for (int k = 0; k < KIND_CAP; ++k) {
    SUB_STRUCT* e = sub_struct_of(w, w.e_names[k]);
    if (!e) continue;
    e->size = 12;
    e->style1 = e->style2 = 1;
    e->colour1 = e->colour3 = clWhite;
    e->colour2 = clRed;
  }
}

// The scene as a document: one sub-step of a millionth of a second a frame.
AnsiString scene_document() {
  const auto scene = std::make_unique<World>();
  World& w = *scene;
  demo::build_full_scene(w);
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    o.trail = 1;
    o.vector_show[VS_V] = o.vector_show[VS_A] = o.vector_show[VS_RESULTANT] = 1;
  }
  twenty_charges(w);
  w.frame_steps = 1;
  w.time_step = 1e-6;
  return bench::write_scene(w, "render");
}

// The window with the scene opened, its canvas 1024 x 768 with the origin in
// the middle; false when the scene did not open whole.
bool open_scene(bench::MainWindow& win, const AnsiString& path) {
  TForm1& f = *win.f;
  f.ClientWidth = f.ClientWidth + W - f.Image1->Width;
  f.ClientHeight = f.ClientHeight + H - f.Image1->Height;
  seam::ProcessEvents();
  win.open(path);
  World& w = win.world();
  w.origin_x = W / 2;
  w.origin_y = H / 2;
  return f.Image1->Width == W && f.Image1->Height == H && !w.e_names[KIND_CAP - 1].IsEmpty() &&
         w.s_obj_tab[0].trail != 0;
}

void BM_FrameRepaint1024x768(benchmark::State& state) {
  const AnsiString path = scene_document();
  {
    bench::MainWindow win;
    TForm1& f = *win.f;
    if (!open_scene(win, path)) {
      state.SkipWithError("the scene did not open whole at 1024 x 768");
      return;
    }
    World& w = win.world();
    {
      seam::ModalDriver lines([](TForm& form) {
        auto& d = dynamic_cast<TForm42&>(form);
        d.TrackBar1->Position = 8;
        d.CheckBox1->Checked = true;
        d.BitBtn2->Click();
      });
      seam::ChooseMenuItem(f.N7);
      seam::ChooseMenuItem(f.N99);
      if (lines.Count() != 1 || w.field_line_settings.field_line_to_background != 1) {
        state.SkipWithError("the field lines were not drawn");
        return;
      }
    }
    f.SpeedButton1->Click();
    for (int k = 0; k < 5; ++k) f.Timer1->OnTimer(f.Timer1);
    for (auto _ : state) {
      if (w.run_state == 0) {
        state.SkipWithError("the run stopped");
        break;
      }
      f.Timer1->OnTimer(f.Timer1);
      benchmark::DoNotOptimize(f.Image1->Canvas->Pixels[0][0]);
    }
  }
  DeleteFile(path);
}

void BM_Equipotential20Charges1024x768(benchmark::State& state) {
  const AnsiString path = scene_document();
  {
    bench::MainWindow win;
    TForm1& f = *win.f;
    if (!open_scene(win, path)) {
      state.SkipWithError("the scene did not open whole at 1024 x 768");
      return;
    }
    seam::ModalDriver bands([](TForm& form) {
      auto& d = dynamic_cast<TForm40&>(form);
      d.TrackBar1->Position = 16;
      d.TrackBar2->Position = 12;
      d.BitBtn2->Click();
    });
    for (auto _ : state) {
      seam::ChooseMenuItem(f.N7);
      seam::ChooseMenuItem(f.N98);
      benchmark::DoNotOptimize(f.Image1->Canvas->Pixels[0][0]);
    }
    if (bands.Count() != static_cast<int>(state.iterations())) state.SkipWithError("a dialog was not answered");
  }
  DeleteFile(path);
}

}  // namespace

BENCHMARK(BM_FrameRepaint1024x768)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Equipotential20Charges1024x768)->Unit(benchmark::kMillisecond);

}  // namespace mechsim

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
