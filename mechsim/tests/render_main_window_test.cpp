// The main window shows the scene as the canvas renderer draws it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "mechsim/tests/render_support.h"
#include "platform/vcl/controls_image.h"

namespace mechsim {

namespace {

using RenderMainWindow = MainWindowTest;

TEST_F(RenderMainWindow, DrawsTheSceneThroughTheRenderer) {
  demo::build_full_scene(*w);
  dress_entries(*w);
  w->origin_x = f->Image1->Width / 2;
  w->origin_y = f->Image1->Height / 2;
  w->canvas_colour = RGB(0, 0, 48);
  for (int i = 0; i < S_OBJ_CAP && w->s_obj_tab[i].sub_kind != SK_EMPTY; ++i) make_default_obj_picture(*w, i);
  prepar_obj(*w);
  const TBitmap& shown = *f->Image1->Picture->Bitmap;
  ASSERT_GT(shown.Width(), 0);
  // The uniform electric field's arrows and the charge's sign are the
  // renderer's own drawing.
  const SUB_STRUCT& e = *sub_struct_of(*w, w->e_names[0]);
  const TCanvas& c = *shown.Canvas;
  const int cx = w->origin_x + static_cast<int>(w->e_tab[0].cx / w->metres_per_pixel);
  const int cy = w->origin_y - static_cast<int>(w->e_tab[0].cy / w->metres_per_pixel);
  EXPECT_EQ(c.Pixel(cx + 5, cy) & 0xFFFFFF, e.colour3 & 0xFFFFFF);
  EXPECT_EQ(c.Pixel(cx, cy - 5) & 0xFFFFFF, e.colour3 & 0xFFFFFF) << "positive: the plus";

  // Paused after a few frames the window repaints the present state.
  SpeedButton1Click(*w);
  for (int k = 0; k < 20; ++k) Timing(*w);
  SpeedButton3Click(*w);
  w->ports.renderer->redraw();
  const S_OBJ& o = w->s_obj_tab[0];
  EXPECT_NE(c.Pixel(o.sx, o.sy) & 0xFFFFFF, w->canvas_colour & 0xFFFFFF) << "the object where it now is";

  // For a look at the window under a virtual display: hold it shown.
  if (const char* hold = std::getenv("MECHSIM_HOLD_WINDOW_MS")) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(hold));
    while (std::chrono::steady_clock::now() < end) {
      seam::ProcessEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  SpeedButton2Click(*w);
}

}  // namespace

}  // namespace mechsim
