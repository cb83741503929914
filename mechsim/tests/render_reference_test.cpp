/*
 * Draws scenes into bitmaps with the canvas renderer and compares the results with stored pictures
 * through check_against_reference. The first test wires a renderer to bitmaps of its own and calls
 * the drawing routines directly. The other tests go through RenderWorld: they fill its world,
 * prepare it, and let the preparation, the frames or direct renderer calls paint the canvas.
 * Positions, scales, colours and the random seed are fixed in code, so a picture depends on the
 * drawing alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "mechsim/drawing/axes_grid.h"
#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/model/world.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/tests/render_support.h"
#include "platform/testing/image_compare.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/picture.h"

namespace mechsim {

namespace {

TEST(RenderReference, FieldOverAxesAndGrid) {
  auto w = std::make_unique<World>();
  TBitmap canvas(320, 240), trail(320, 240);
  TFont font;
  font.Color = clNavy;
  font.Style = TFontStyles() << fsBold;
  font.Height = -11;
  CanvasRenderer r(*w, CanvasTargets{&canvas, &trail, nullptr, &font, 320, 240});
  w->origin_x = 60;
  w->origin_y = 180;
  w->metres_per_pixel = 0.01;
  w->show_fine_grid = 1;
  w->axes_colour = RGB(230, 230, 230);
  r.clear_canvas(RGB(0, 0, 40));
  r.Draw_Cross(0);
  _z_line(*canvas.Canvas, 120, 30, 290, 150, 0.7, ZLineStyle{clYellow, RGB(120, 200, 255), clRed, 1, 1, 1, 6});
  _z_line(*canvas.Canvas, 10, 200, 150, 235, 0, ZLineStyle{clLime, clLime, clLime, 3, 1, 2, 2});
  check_against_reference(canvas, "render_field_axes");
}

// The full scene of the benchmark as the editing view shows it.
void build_demo(RenderWorld& s) {
  std::srand(1);  // the damping media's specks, the same at every run
  demo::build_full_scene(*s.w);
  dress_entries(*s.w);
  s.w->canvas_colour = RGB(0, 0, 48);
  s.w->axes_colour = RGB(200, 200, 200);
  // A slider keeps its own copy of its slope's side and angles, as its
  // dialog sets them.
  for (S_OBJ& o : s.w->s_obj_tab) {
    // The support index is checked before it is used, because a slider may name no slot of the
    // table.
    if (o.sub_kind != SK_SLIDER || o.support < 0 || o.support >= S_OBJ_CAP) continue;
    const S_OBJ& b = s.w->s_obj_tab[o.support];
    if (b.sub_kind != SK_SLOPE) continue;
    o.slope_side = b.slope_side;
    o.slope_angle_left = b.slope_angle_left;
    o.slope_angle_right = b.slope_angle_right;
  }
  // Comes last because make_pictures walks the object slots up to the first empty one, so the
  // slots must already be filled.
  s.make_pictures();
}

TEST(RenderReference, FullSceneInTheEditingView) {
  RenderWorld s(800, 600);
  build_demo(s);
  prepar_obj(*s.w);
  // One pixel in 200 may differ, here 800 * 600 / 200 = 2400.
  check_against_reference(s.canvas, "render_full_scene");
}

TEST(RenderReference, FullSceneAfterRunFramesWithTrailsVectorsAndSnapshots) {
  RenderWorld s(800, 600);
  build_demo(s);
  for (int i = 0; i < 6; ++i) {
    S_OBJ& o = s.w->s_obj_tab[i];
    o.trail = 1;
    o.flash = 1;
    // Set before Run, which derives the first flash time from the period; twelve frames of 0.05 s
    // then cover 0.6 s, several periods.
    o.flash_period = 0.2;
    o.flash_show[FS_TIME] = 1;
    o.vector_show[VS_V] = 1;
    o.vector_show[VS_GRAVITY] = 1;
  }
  prepar_obj(*s.w);
  SpeedButton1Click(*s.w);
  for (int f = 0; f < 12; ++f) Timing(*s.w);
  check_against_reference(s.canvas, "render_full_scene_running");
}

TEST(RenderReference, FieldLinesAndEquipotentialsOfTwoCharges) {
  RenderWorld s(400, 300);
  World& w = *s.w;
  w.metres_per_pixel = 0.01;
  // At 0.01 m per pixel the charges stand 80 pixels left and right of the origin.
  demo::add_point_charge(w, -0.8, 0, 1e-6);
  demo::add_point_charge(w, 0.8, 0, -1e-6);
  dress_entries(w);
  w.show_grid = 0;
  prepar_obj(w);
  w.equipotential_settings = EQUIPOTENTIAL_SETTINGS{1, RGB(80, 200, 255), 16, 12, 0, 0};
  s.r.Draw_deng_shi_mian();
  w.field_line_settings = FIELD_LINE_SETTINGS{1, RGB(255, 255, 128), 12, 0, 0, 0};
  w.field_line_drawing = 1;
  s.r.Auto_Draw_dianlixian(12);
  s.r.Draw_E();
  check_against_reference(s.canvas, "render_field_lines");
}

}  // namespace

}  // namespace mechsim
