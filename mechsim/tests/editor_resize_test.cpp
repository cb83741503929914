// Resizing plates by a corner and slopes by a vertex with the mouse.
#include <cmath>
#include <filesystem>

#include "mechsim/editing/object_creation.h"
#include "mechsim/editing/selection.h"
#include "mechsim/run/preparation.h"
#include "mechsim/tests/mainwindow_fixture.h"

namespace mechsim {

namespace {

class ResizeTest : public MainWindowTest {
protected:
  int place(int body_kind, int x, int y) {
    tool(1, body_kind);
    click(x, y);
    return used_s_obj_count(*w) - 1;
  }
  void move(int x, int y) { seam::MouseMove(f->Image1, x, y); }
  double mpp() const { return w->metres_per_pixel; }
};

TEST_F(ResizeTest, APlateCornerStepBelowTheLimitIsLostNotDeferred) {
  const int i = place(3, 300, 200);
  S_OBJ& o = w->s_obj_tab[i];
  o.length = 21 * mpp();
  make_default_obj_picture(*w, i);
  prepar_obj(*w);
  const int cx = o.sx + o.pic_left, cy = o.sy + o.pic_top;
  press(cx, cy);
  ASSERT_EQ(w->sel_kind, 1);
  ASSERT_EQ(f->editing.drag_handle, 1);
  move(cx + 2, cy);  // 19 pixels long: refused
  EXPECT_NEAR(o.length, 21 * mpp(), 1e-12);
  move(cx, cy);  // back again: grows from 21
  EXPECT_NEAR(o.length, 23 * mpp(), 1e-12);
  release(cx, cy);
  EXPECT_FALSE(f->editing.wood_bitmap1);  // the texture lives only while the button is down
}

TEST_F(ResizeTest, APlateCornerKeepsTheOppositeCornerInPlace) {
  const int i = place(3, 300, 200);
  S_OBJ& o = w->s_obj_tab[i];
  const double left = o.x0 - o.length / 2, bottom = o.y0 - o.height / 2;
  const double length = o.length, height = o.height;
  const int cx = o.sx + o.pic_right, cy = o.sy + o.pic_top;  // top-right
  press(cx, cy);
  ASSERT_EQ(f->editing.drag_handle, 2);
  move(cx + 10, cy - 4);
  release(cx + 10, cy - 4);
  EXPECT_NEAR(o.length, length + 10 * mpp(), 1e-12);
  EXPECT_NEAR(o.height, height + 4 * mpp(), 1e-12);
  EXPECT_NEAR(o.x0 - o.length / 2, left, 1e-12);
  EXPECT_NEAR(o.y0 - o.height / 2, bottom, 1e-12);
  // The picture has the new size in pixels, centred on the reference point.
  const int W = static_cast<int>(o.length / mpp()), H = static_cast<int>(o.height / mpp());
  EXPECT_EQ(o.pic_right - o.pic_left, W);
  EXPECT_EQ(o.pic_bottom - o.pic_top, H);
  EXPECT_EQ(o.pic_left, -(W / 2));
  ASSERT_NE(w->obj_bitmaps[i], nullptr);
  EXPECT_EQ(w->obj_bitmaps[i]->Width(), W);
}

TEST_F(ResizeTest, APlateReachesItsUpperLimitAtTheCurrentScale) {
  const int i = place(3, 300, 200);
  S_OBJ& o = w->s_obj_tab[i];
  o.length = 799 * mpp();
  make_default_obj_picture(*w, i);
  prepar_obj(*w);
  const EditingState& ed = f->editing;
  const double before = o.length;
  auto press_corner = [&] {
    // The picture is drawn at the view's zoom.
    const int cx = int(o.sx + o.pic_right / w->view_zoom), cy = int(o.sy + o.pic_bottom / w->view_zoom);
    press(cx, cy);
    EXPECT_EQ(w->sel_kind, 1);
    EXPECT_EQ(w->cur_index, i);
    EXPECT_EQ(ed.drag_handle, 4);
    return TPoint{cx, cy};
  };
  TPoint c = press_corner();
  move(c.x + 2, c.y);  // 801 pixels: refused
  EXPECT_NEAR(o.length, before, 1e-12);
  EXPECT_EQ(ed.anchor_x, c.x + 2);
  release(c.x + 2, c.y);
  // 缩小 four times: the same plate is about 390 pixels at the coarser scale.
  for (int k = 0; k < 4; ++k) f->SpeedButton5->Click();
  ASSERT_LT(o.length / w->metres_per_pixel, 400);
  c = press_corner();
  move(c.x + 2, c.y);
  EXPECT_NEAR(o.length, before + 2 * w->metres_per_pixel, 1e-12);
  release(c.x + 2, c.y);
}

TEST_F(ResizeTest, RaisingASlopeApexKeepsTheFeetAndTiltsItsSlider) {
  const int s = place(4, 300, 250);
  S_OBJ& o = w->s_obj_tab[s];
  ASSERT_EQ(o.slope_side, 0);
  const int slider = place(2, o.sx + o.pic_right - 25, o.sy + o.pic_bottom - 8);
  ASSERT_EQ(w->s_obj_tab[slider].sub_kind, SK_SLIDER);
  ASSERT_EQ(w->s_obj_tab[slider].support, s);
  const double length = o.length, height = o.height, x0 = o.x0, y0 = o.y0;
  const int ax = o.sx + o.pic_right, ay = o.sy + o.pic_top;
  press(ax, ay);
  ASSERT_EQ(f->editing.drag_handle, 3);
  move(ax, ay - 30);
  release(ax, ay - 30);
  EXPECT_NEAR(o.height, height + 30 * mpp(), 1e-12);
  EXPECT_NEAR(o.length, length, 1e-12);
  EXPECT_NEAR(o.y0, y0 + 10 * mpp(), 1e-12);
  EXPECT_NEAR(o.x0, x0, 1e-12);
  const double angle = std::atan2(o.height, o.length) * 180.0 / 3.14159265358979323846;
  EXPECT_NEAR(o.slope_angle_left, angle, 1e-9);
  const S_OBJ& sl = w->s_obj_tab[slider];
  EXPECT_NEAR(sl.slope_angle_left, angle, 1e-9);
  EXPECT_EQ(sl.pic_mode, 1);
  const double a = angle * 3.14159265358979323846 / 180.0;
  const double wl = sl.length / mpp(), hl = sl.height / mpp();
  ASSERT_NE(w->obj_bitmaps[slider], nullptr);
  EXPECT_EQ(w->obj_bitmaps[slider]->Width(), static_cast<int>(std::cos(a) * wl + std::sin(a) * hl));
}

// Wood covers every pixel of a plate and of a slope's wedge, however much
// larger than the shipped texture the shape is, also after a zoom; a slider
// resting on the slope stays tilted to it.
TEST_F(ResizeTest, PlatesAndSlopesAreWoodOverTheirWholeShapeAtEveryZoom) {
  w->exe_dir = AnsiString(std::filesystem::path(LAB_RES_DIR).parent_path().string());
  const int p = place(3, 300, 330);
  const int s = place(4, 300, 150);
  const S_OBJ& so = w->s_obj_tab[s];
  const int slider = place(2, so.sx + so.pic_right - 25, so.sy + so.pic_bottom - 8);
  ASSERT_EQ(w->s_obj_tab[slider].support, s);
  const TColor plain = TColor(0x3A78B0);
  auto bare_pixels = [&](int i, bool wedge_only) {
    const TBitmap* b = w->obj_bitmaps[i];
    if (!b || b->Width() < 100) return -1;  // the shape must be larger than the texture
    int bare = 0;
    for (int y = 2; y < b->Height() - 2; ++y)
      for (int x = 2; x < b->Width() - 2; ++x) {
        // The wedge of a slope rising to the right lies below its diagonal.
        if (wedge_only && double(y) / b->Height() < 1.0 - double(x) / b->Width() + 0.05) continue;
        const TColor c = b->Canvas->Pixels[x][y];
        if (c == clWhite || c == plain) ++bare;
      }
    return bare;
  };
  for (int zoom = 0; zoom < 2; ++zoom) {
    SCOPED_TRACE(zoom);
    EXPECT_EQ(bare_pixels(p, false), 0);
    EXPECT_EQ(bare_pixels(s, true), 0);
    const S_OBJ& sl = w->s_obj_tab[slider];
    const TBitmap* b = w->obj_bitmaps[slider];
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(sl.slope_angle_left, so.slope_angle_left, 1e-12);
    ASSERT_GT(sl.slope_angle_left, 10.0);
    const double a = sl.slope_angle_left * 3.14159265358979323846 / 180.0;
    const double wl = sl.length / mpp() * w->view_zoom, hl = sl.height / mpp() * w->view_zoom;
    EXPECT_EQ(b->Width(), static_cast<int>(std::cos(a) * wl + std::sin(a) * hl));
    EXPECT_EQ(sl.pic_right - sl.pic_left, b->Width());
    f->SpeedButton5Click(nullptr);
  }
}

}  // namespace

}  // namespace mechsim
