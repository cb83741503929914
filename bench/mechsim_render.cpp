// Drawing the mechanics scene at 1024 x 768: the repaint of one run frame of
// the full scene (all 49 moving objects with vectors and trails on, 20
// charges whose field lines were drawn into the background once), and the
// equipotential bands of the 20 charges over the whole canvas on their own.
// The output ends with each one's share of the 15.625 ms timer tick; the
// frame repaint should stay within 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/tick_share.h"
#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/screen.h"
#include "mechsim/editing/object_creation.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/run/scene_layers.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/testing/scene_builders.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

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

struct Scene {
  Scene() : canvas(W, H), r(*w, CanvasTargets{&canvas, nullptr, nullptr, nullptr, W, H}) {
    create_object_pictures(*w);
    w->ports.renderer = &r;
    demo::build_full_scene(*w);
    for (int i = 0; i < S_OBJ_CAP && w->s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
      make_default_obj_picture(*w, i);
      S_OBJ& o = w->s_obj_tab[i];
      o.trail = 1;
      o.vector_show[VS_V] = o.vector_show[VS_A] = o.vector_show[VS_RESULTANT] = 1;
    }
    twenty_charges(*w);
    w->origin_x = W / 2;
    w->origin_y = H / 2;
  }
  ~Scene() { w->ports = default_ports(); }
  std::unique_ptr<World> w = std::make_unique<World>();
  TBitmap canvas;
  CanvasRenderer r;
};

void BM_FrameRepaint1024x768(benchmark::State& state) {
  Scene s;
  World& w = *s.w;
  // The field lines drawn once into the background picture, which every
  // background build then carries.
  TBitmap& back = *s.r.background_picture();
  back.SetSize(W, H);
  back.Canvas->Brush->Color = w.canvas_colour;
  back.Canvas->FillRect(TRect{0, 0, W, H});
  w.back_pic_mode = 1;
  w.field_line_settings = FIELD_LINE_SETTINGS{1, RGB(255, 255, 128), 8, 0, 0, 1};
  w.field_line_drawing = 1;
  s.r.Auto_Draw_dianlixian(8);
  SpeedButton1Click(w);
  for (int f = 0; f < 5; ++f) Timing(w);
  for (auto _ : state) {
    s.r.clear_canvas(w.canvas_colour);
    s.r.draw_trail_bitmap();
    update_screen_positions(w);
    draw_scene_layers(w, ScenePass::running);
    benchmark::DoNotOptimize(s.canvas.Row(0));
  }
  SpeedButton2Click(w);
}

void BM_Equipotential20Charges1024x768(benchmark::State& state) {
  Scene s;
  World& w = *s.w;
  prepar_obj(w);
  w.equipotential_settings = EQUIPOTENTIAL_SETTINGS{1, RGB(80, 200, 255), 16, 12, 0, 0};
  for (auto _ : state) {
    s.r.Draw_deng_shi_mian();
    benchmark::DoNotOptimize(s.canvas.Row(0));
  }
}

}  // namespace

BENCHMARK(BM_FrameRepaint1024x768)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Equipotential20Charges1024x768)->Unit(benchmark::kMillisecond);

}  // namespace mechsim

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
