// Curve objects read their variables by name and trace into their bitmaps.
#include <gtest/gtest.h>

#include <memory>

#include "mechsim/drawing/ball_bitmap.h"
#include "mechsim/drawing/fun_graph.h"
#include "mechsim/drawing/fun_graph_canvas.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

class CurveObjects : public ::testing::Test {
protected:
  // A fresh world for every test, on the heap: it is large.
  const std::unique_ptr<World> world = std::make_unique<World>();
  World& w = *world;
  void SetUp() override {
    clear_all_obj(w);
    create_object_pictures(w);
    add_variable("a.x", "1.5");
    add_variable("a.y", "abc");  // a value text that is not a number
    FUN_GRAPH& g = w.fun_graph_tab[0];
    g.in_use = 1;
    g.plot_origin_x = 30;
    g.plot_origin_y = 30;
    g.x_per_grid = 1;
    g.y_per_grid = 1;
    g.back_colour = clWhite;
    g.axis_colour = clBlack;
    for (int j = 0; j < 5; ++j) g.x_var[j] = g.y_var[j] = "NULL";
    w.fun_graph_bitmaps[0]->SetSize(240, 240);
  }
  void TearDown() override {
    free_object_pictures(w);
    clear_all_obj(w);
  }
  void add_variable(const char* name, const char* value) {
    bl_record& r = w.bl_tab.items[static_cast<std::size_t>(w.bl_tab.count++)];
    r.name = name;
    r.value = value;
  }
};

TEST_F(CurveObjects, CoordinateValues) {
  struct Case {
    const char* name;
    double want;
  } cases[] = {{"a.x", 1.5}, {"a,x", 1.5}, {"a.y", 0}, {"missing.x", 0}, {"数值0", 0}, {"NULL", 0}, {"t", 0}};
  for (const Case& c : cases) EXPECT_EQ(curve_coordinate_value(w, c.name), c.want) << c.name;
}

TEST_F(CurveObjects, RestartAndTrace) {
  FUN_GRAPH& g = w.fun_graph_tab[0];
  g.x_var[0] = "t";
  g.y_var[0] = "a.x";
  g.x_var[1] = "数值0";  // traces along the vertical line through the origin
  g.y_var[1] = "a.x";
  g.prev_x[2] = 7;  // an empty curve keeps its point
  g.curve_colour[0] = clRed;
  g.curve_colour[1] = clBlue;
  reset_fun_graph(w);
  EXPECT_EQ(g.prev_x[0], 0);
  EXPECT_EQ(g.prev_y[0], 1.5);
  EXPECT_EQ(g.prev_x[2], 7);

  w.bl_tab.items[0].value = "2";
  plot_fun_graph(w);
  EXPECT_EQ(g.cur_x[0], 2);
  EXPECT_EQ(g.cur_y[0], 1.5);
  EXPECT_EQ(g.prev_x[0], 2);
  w.bl_tab.items[1].value = "3";
  plot_fun_graph(w);
  EXPECT_EQ(g.prev_y[1], 3);
  EXPECT_EQ(g.prev_x[2], 7);
  // Pixels of the plot: (origin_x + X * 30, H - origin_y - Y * 30).
  const TBitmap& b = *w.fun_graph_bitmaps[0];
  EXPECT_EQ(PixelToColor(b.Row(240 - 30 - 45)[30 + 30]) & 0xFFFFFF, clRed);  // (1, 1.5) on the first segment
  EXPECT_EQ(PixelToColor(b.Row(240 - 30 - 60)[30]) & 0xFFFFFF, clBlue);      // (0, 2) on the way up
}

TEST_F(CurveObjects, OnlyTheFirstEightSlotsAreTraced) {
  for (int i = 0; i < FUN_GRAPH_CAP; ++i) {
    w.fun_graph_tab[i] = w.fun_graph_tab[0];
    w.fun_graph_tab[i].x_var[0] = "a.x";
  }
  plot_fun_graph(w);
  EXPECT_EQ(w.fun_graph_tab[7].cur_x[0], 1.5);
  EXPECT_EQ(w.fun_graph_tab[8].cur_x[0], 0);
  w.fun_graph_tab[3].in_use = 0;  // a free slot ends the table
  w.fun_graph_tab[5].cur_x[0] = 0;
  plot_fun_graph(w);
  EXPECT_EQ(w.fun_graph_tab[5].cur_x[0], 0);
}

TEST_F(CurveObjects, BallGoesIntoTheSlotBitmap) {
  w.s_obj_tab[0].sub_kind = SK_BODY;
  w.s_obj_tab[0].r = 0.9;
  w.s_obj_tab[0].red = 255;
  make_ball_bitmap(w, 0);
  EXPECT_EQ(w.obj_bitmaps[0]->Width(), 20);
  make_ball_bitmap(w, -1);  // no slot: nothing happens
  make_ball_bitmap(w, S_OBJ_CAP);
}

}  // namespace

}  // namespace mechsim
