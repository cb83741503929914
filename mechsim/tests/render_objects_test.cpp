// Moving objects in the editing view and in frames, and their snapshots.
#include <gtest/gtest.h>

#include <cmath>

#include "mechsim/testing/demo_scene.h"
#include "mechsim/tests/render_support.h"
#include "platform/gif/gif_image.h"

namespace mechsim {

namespace {

constexpr TColor BG = RGB(0, 0, 0);

class Objects : public ::testing::Test {
protected:
  void SetUp() override {
    w.metres_per_pixel = 0.01;
    s.r.clear_canvas(BG);
  }
  // A solid square picture of the given size in slot i.
  void square_picture(int i, int side, TColor colour) {
    TBitmap& b = *w.obj_bitmaps[i];
    b.SetSize(side, side);
    b.Canvas->Brush->Color = colour;
    b.Canvas->FillRect(TRect{0, 0, side, side});
    S_OBJ& o = w.s_obj_tab[i];
    o.pic_left = o.pic_top = -side / 2;
    o.pic_right = o.pic_bottom = side / 2;
  }
  RenderWorld s;
  World& w = *s.w;
};

TEST_F(Objects, SlotPicturesStretchOnlyFromATenthOfZoom) {
  const int b = demo::add_body(w, 0, 0, 0, 0, 1, 0.1);
  square_picture(b, 20, clRed);
  struct Case {
    double zoom;
    int side;
  };
  for (const Case& k : {Case{1.0, 20}, Case{1.05, 20}, Case{2.0, 10}, Case{0.5, 40}}) {
    SCOPED_TRACE(k.zoom);
    w.view_zoom = k.zoom;
    s.r.clear_canvas(BG);
    s.r.Draw_obj();
    EXPECT_EQ(s.count(clRed), k.side * k.side);
    s.r.clear_canvas(BG);
    s.r.draw_moving_objects();
    EXPECT_EQ(s.count(clRed), k.side * k.side);
  }
  w.s_obj_tab[b].visible = 0;
  s.r.clear_canvas(BG);
  s.r.Draw_obj();
  EXPECT_EQ(s.count(clRed), 0);
}

TEST_F(Objects, SlidersAreSeatedOnTheirPlateAndFollowItWhenSelected) {
  const int p = demo::add_plate(w, 0, 0, 1, 0.1, 1, 0, 0);
  const int k = demo::add_slider(w, p, 0.7, 3, 0.2, 0.1, 1);
  S_OBJ& o = w.s_obj_tab[k];
  s.r.Draw_obj();
  EXPECT_DOUBLE_EQ(o.y0, 0.1);  // stands on the plate
  EXPECT_DOUBLE_EQ(o.x0, 0.5 - 0.02 * 0.2) << "put back 2 % of its width inside the end";
  EXPECT_DOUBLE_EQ(o.x, o.x0);
  // The plate dragged while selected carries the slider by its offset.
  o.x0 = 0.2;
  s.r.Draw_obj();
  w.sel_kind = 1;
  w.cur_index = p;
  w.s_obj_tab[p].x0 = 0.1;
  s.r.Draw_obj();
  EXPECT_DOUBLE_EQ(o.x0, 0.3);
  // A base index from a damaged document leaves the slider as it was.
  o.support = 123;
  o.x0 = 9;
  s.r.Draw_obj();
  EXPECT_EQ(o.x0, 9);
}

TEST_F(Objects, SlopeSitsOnTheCentroidOfItsTriangle) {
  const int sl = demo::add_slope(w, 0, 0, 0.9, 0.3, 1, 0, 0);
  square_picture(sl, 90, clRed);
  for (int side : {0, 1}) {
    w.s_obj_tab[sl].slope_side = side;
    s.r.Draw_obj();
    const S_OBJ& o = w.s_obj_tab[sl];
    EXPECT_EQ(o.pic_left, side == 0 ? -60 : -30);
    EXPECT_EQ(o.pic_top, -60);
  }
}

TEST_F(Objects, SnapshotsFollowTheirScheduleAndWriteTheMemo) {
  const int b = demo::add_body(w, 0.5, 0.25, 1, 0, 1, 0.05);
  S_OBJ& o = w.s_obj_tab[b];
  o.flash = 1;
  o.flash_period = 0.1;
  o.flash_next = 0.1;
  w.time_step = 0.0005;
  w.run_state = 1;
  int taken = 0;
  for (double t : {0.05, 0.1, 0.15, 0.2, 0.25}) {
    w.sim_time = t;
    const std::size_t before = s.memo.lines.size();
    s.r.draw_flash();
    if (s.memo.lines.size() > before) ++taken;
  }
  EXPECT_EQ(taken, 2);
  EXPECT_NEAR(o.flash_next, 0.3, 1e-12);
  ASSERT_EQ(s.memo.lines.size(), 12u);
  EXPECT_EQ(s.memo.lines[0], " ");
  EXPECT_EQ(s.memo.lines[1], std::string(o.name.c_str()));
  EXPECT_EQ(s.memo.lines[2], "T = 0.1");
  EXPECT_EQ(s.memo.lines[3], "x = 0.5   y = 0.25");
  EXPECT_EQ(s.memo.lines[4], "vx = 1   vy = 0");
  // At t = 0 every switched-on object is taken and its schedule stays.
  w.sim_time = 0;
  s.r.draw_flash();
  EXPECT_EQ(s.memo.lines.size(), 18u);
  EXPECT_NEAR(o.flash_next, 0.3, 1e-12);
  // A program snapshot ignores the switch and moves the schedule on.
  o.flash = 0;
  w.sim_time = 0.3;
  s.r.program_flash(o.name);
  EXPECT_EQ(s.memo.lines.size(), 24u);
  EXPECT_NEAR(o.flash_next, 0.4, 1e-12);
  s.r.program_flash("nobody");
  EXPECT_EQ(s.memo.lines.size(), 24u);
}

TEST_F(Objects, SnapshotBlendsThePictureIntoTheTrail) {
  const int b = demo::add_body(w, 0, 0, 0, 0, 1, 0.05);
  square_picture(b, 10, RGB(200, 100, 0));
  TBitmap& p = *w.obj_bitmaps[b];
  p.Canvas->Pixels[0][0] = RGB(0, 0, 255);  // the see-through colour
  p.SetTransparent(true);
  p.SetTransparentColor(RGB(0, 0, 255));
  w.origin_x = 200;
  w.origin_y = 150;
  s.r.clear_canvas(RGB(100, 100, 100));
  s.r.copy_canvas_to_trail();
  w.s_obj_tab[b].flash = 1;
  w.run_state = 1;
  w.sim_time = 0;
  s.r.draw_flash();
  TCanvas& t = *s.r.trail_bitmap()->Canvas;
  // 0.45 of the grey under it, 0.55 of the picture, fractions dropped
  // ((1 - 0.55) x 100 is a hair below 45).
  EXPECT_EQ(t.Pixel(200, 150) & 0xFFFFFF, RGB(155, 100, 44));
  EXPECT_EQ(t.Pixel(195, 145) & 0xFFFFFF, RGB(100, 100, 100)) << "the see-through pixel stays";
  EXPECT_EQ(s.px(200, 150), RGB(100, 100, 100)) << "the picture goes into the trail only";
}

// Snapshots close together: the value rows of each stand right of its
// object, or left of it where an earlier one's rows are, and are left out
// where both sides are taken; they never cover one another. A new run
// starts with free room.
TEST_F(Objects, SnapshotValueRowsDoNotCoverOneAnother) {
  const int b = demo::add_body(w, 0, 0, 0, 0, 1, 0.05);
  S_OBJ& o = w.s_obj_tab[b];
  o.flash = 1;
  o.flash_show[FS_TIME] = o.flash_show[FS_X] = o.flash_show[FS_Y] = 1;
  o.color = clWhite;
  w.origin_x = 200;
  w.origin_y = 150;
  w.run_state = 1;
  s.r.copy_canvas_to_trail();
  TCanvas& t = *s.r.trail_bitmap()->Canvas;
  // White text pixels in a column band of the trail, rows 120 to 170.
  auto text_in = [&](int x0, int x1) {
    int n = 0;
    for (int y = 120; y < 170; ++y)
      for (int x = x0; x < x1; ++x) n += (t.Pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    return n;
  };
  auto take = [&](int k) {
    o.x = 0.05 * k;  // 5 pixels apart: far less than a row of values is wide
    w.sim_time = 0.5 * k;
    o.flash_next = w.sim_time;
    s.r.draw_flash();
  };
  take(0);
  EXPECT_GT(text_in(215, 300), 0) << "the first on the right";
  EXPECT_EQ(text_in(100, 195), 0);
  take(1);
  EXPECT_GT(text_in(100, 195), 0) << "the second on the left";
  // The third would cover both: its rows are left out, the trail stays.
  TBitmap before;
  before.Assign(s.r.trail_bitmap());
  take(2);
  EXPECT_TRUE(CompareBitmaps(before, *s.r.trail_bitmap()).match);
  EXPECT_EQ(s.memo.lines.size(), 18u) << "every snapshot is in the memo";
  // A new run (the time starts again) has the room again.
  s.r.copy_canvas_to_trail();
  s.r.clear_canvas(BG);
  s.r.copy_canvas_to_trail();
  o.x = 0;
  w.sim_time = 0;
  o.flash_next = 0;
  s.r.draw_flash();
  EXPECT_GT(text_in(215, 300), 0);
}

TEST_F(Objects, ProgramSnapshotOfAStringWithoutLineDrawsItsMark) {
  const int b = demo::add_body(w, 0.5, -0.5, 0, 0, 1, 0.05);
  demo::add_hanging_string(w, 0, 0, b);
  SUB_STRUCT& e = *sub_struct_of(w, w.sh_names[0]);
  e.style1 = 3;
  e.style2 = 0;
  e.colour1 = clLime;
  w.origin_x = 200;
  w.origin_y = 150;
  s.r.clear_canvas(BG);
  s.r.copy_canvas_to_trail();
  s.r.program_flash(w.sh_names[0]);
  TCanvas& t = *s.r.trail_bitmap()->Canvas;
  EXPECT_EQ(t.Pixel(200, 150) & 0xFFFFFF, clLime);
  EXPECT_EQ(t.Pixel(205, 155) & 0xFFFFFF, clLime);  // a 12-pixel square
  EXPECT_EQ(t.Pixel(225, 175) & 0xFFFFFF, BG) << "no line towards the object";
}

// A 2 x 2 GIF, one frame per colour, each of one palette index, with the
// given delay (hundredths). Codes are 3-bit literals, a clear before each.
std::vector<std::uint8_t> solid_gif(const std::vector<int>& frames, int delay) {
  std::vector<std::uint8_t> b{'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0xF1, 0, 0};
  for (TColor c : {clWhite, clRed, clBlue, clLime})
    b.insert(b.end(), {std::uint8_t(GetRValue(c)), std::uint8_t(GetGValue(c)), std::uint8_t(GetBValue(c))});
  for (int index : frames) {
    b.insert(b.end(), {0x21, 0xF9, 4, 0x04, std::uint8_t(delay), 0, 0, 0, 0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0, 2});
    std::vector<std::uint8_t> data;
    std::uint32_t acc = 0;
    int nbits = 0;
    auto code = [&](int c) {
      acc |= std::uint32_t(c) << nbits;
      nbits += 3;
      while (nbits >= 8) {
        data.push_back(std::uint8_t(acc));
        acc >>= 8;
        nbits -= 8;
      }
    };
    for (int i = 0; i < 4; ++i) {
      if (i % 2 == 0) code(4);
      code(index);
    }
    code(5);
    if (nbits > 0) data.push_back(std::uint8_t(acc));
    b.push_back(std::uint8_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    b.push_back(0);
  }
  b.push_back(0x3B);
  return b;
}

int fake_now = 0;
int fake_clock() { return fake_now; }

TEST_F(Objects, AnimatedPicturesAdvanceByTheirSpeed) {
  const int b = demo::add_body(w, 0, 0, 0, 0, 1, 0.1);
  S_OBJ& o = w.s_obj_tab[b];
  o.pic_name = "walker.gif";
  o.gif_mode = 1;
  square_picture(b, 2, clLime);
  const std::vector<std::uint8_t> bytes = solid_gif({1, 2}, 10);  // red, blue; 100 ms
  w.obj_gifs[b]->LoadFromBytes(bytes.data(), bytes.size());
  ASSERT_EQ(w.obj_gifs[b]->FrameCount(), 2);
  s.r.set_clock(fake_clock);
  o.sx = o.sy = 100;  // placed by the frame paint before the objects
  struct Step {
    int now;
    double speed;
    TColor shown;
  };
  // At speed 10 a frame lasts its delay; at 5 twice as long; at 0 for ever.
  const Step steps[] = {{150, 10, clRed}, {200, 10, clRed}, {300, 10, clBlue}, {350, 10, clBlue},
                        {420, 5, clBlue}, {520, 5, clRed},  {5000, 0, clRed}};
  for (const Step& k : steps) {
    SCOPED_TRACE(k.now);
    fake_now = k.now;
    o.anim_speed = k.speed;
    s.r.clear_canvas(BG);
    s.r.draw_moving_objects();
    EXPECT_EQ(s.px(100, 100), k.shown);
  }
  // Still pictures and single-frame GIFs keep the prepared bitmap.
  square_picture(b, 2, clLime);
  o.anim_speed = 10;
  o.gif_mode = 0;
  fake_now = 100000;
  s.r.draw_moving_objects();
  EXPECT_EQ(s.px(100, 100), clLime);
  const std::vector<std::uint8_t> one = solid_gif({1}, 10);
  w.obj_gifs[b]->LoadFromBytes(one.data(), one.size());
  o.gif_mode = 2;
  fake_now = 200000;
  s.r.draw_moving_objects();
  EXPECT_EQ(s.px(100, 100), clLime);
}

TEST_F(Objects, RedrawHandsOverToThePreparationUnlessPaused) {
  int prepared = 0;
  s.r.set_preparation([&] { ++prepared; });
  s.r.redraw();
  EXPECT_EQ(prepared, 1) << "never run";
  w.sim_time = 1;
  w.run_state = 1;
  s.r.redraw();
  EXPECT_EQ(prepared, 2) << "running";
  w.run_state = 0;
  const int b = demo::add_body(w, 0, 0, 0, 0, 1, 0.1);
  square_picture(b, 10, clRed);
  w.s_obj_tab[b].x = 0.5;  // paused away from its start
  w.origin_x = 100;
  w.origin_y = 100;
  s.r.redraw();
  EXPECT_EQ(prepared, 2);
  EXPECT_EQ(s.px(150, 100), clRed);
  EXPECT_EQ(s.px(100, 100), w.canvas_colour);
}

}  // namespace

}  // namespace mechsim

namespace mechsim {
namespace {

// Plates and slopes are tiled with the wood pictures: each one's grain runs on
// across its edges, so that no seam shows where two tiles meet (the step
// across an edge is no larger than the steps within the picture).
TEST(WoodTiles, TheGrainRunsOnAcrossTheTilesEdges) {
  for (const char* name : {"muwen1.bmp", "muwen2.bmp"}) {
    TBitmap tile;
    tile.LoadFromFile(AnsiString((std::string(LAB_RES_DIR) + "/" + name).c_str()));
    const int W = tile.Width(), H = tile.Height();
    ASSERT_GT(W, 8) << name;
    auto red = [&](int x, int y) { return int(tile.Canvas->Pixels[x][y] & 0xFF); };
    auto step = [&](int x0, int y0, int x1, int y1, int n, bool across) {
      double sum = 0;
      for (int i = 0; i < n; ++i) sum += std::abs(across ? red(x0, i) - red(x1, i) : red(i, y0) - red(i, y1));
      return sum / n;
    };
    double within_x = 0, within_y = 0;
    for (int x = 0; x + 1 < W; ++x) within_x += step(x, 0, x + 1, 0, H, true) / (W - 1);
    for (int y = 0; y + 1 < H; ++y) within_y += step(0, y, 0, y + 1, W, false) / (H - 1);
    EXPECT_LE(step(W - 1, 0, 0, 0, H, true), 1.5 * within_x + 1) << name << ": right edge to left edge";
    EXPECT_LE(step(0, H - 1, 0, 0, W, false), 1.5 * within_y + 1) << name << ": bottom edge to top edge";
  }
}

}  // namespace
}  // namespace mechsim
