// Curve objects: the frame, the sampling pass and the restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "circsim/model/maintenance.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/variables/curves.h"
#include "platform/vcl/canvas_record.h"

namespace circsim::testing {
namespace {

struct Calls : CanvasRecorder {
  std::vector<CanvasCall> calls;
  std::vector<TColor> pens;
  void Record(const TCanvas& c, const CanvasCall& call) override {
    calls.push_back(call);
    pens.push_back(c.Pen->Color);
  }
  std::vector<CanvasCall> of(CanvasCall::Kind k) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : calls)
      if (c.kind == k) out.push_back(c);
    return out;
  }
};

class CurvesTest : public CircuitTest {
protected:
  // A placed curve object in slot k with the defaults of New.
  TBitmap& place(int k, int width = 240, int height = 240) {
    FUN_GRAPH& g = w.fun_graph_tab[k];
    g.in_use = 1;
    g.origin_dx = -60;
    g.origin_dy = 60;
    TBitmap* b = w.fun_graph_bmp[k].make();
    b->SetSize(width, height);
    return *b;
  }
  FUN_GRAPH& graph(int k) { return w.fun_graph_tab[k]; }
  int variable(const char* name, const char* value) {
    const int k = w.bl_tab.count++;
    w.bl_tab.items[k].name = name;
    w.bl_tab.items[k].value = value;
    return k;
  }
  // The segments the sampler draws on slot k.
  std::vector<CanvasCall> sample_lines(int k) {
    Calls rec;
    w.fun_graph_bmp[k]->Canvas->Recorder = &rec;
    sample_fun_graphs(w);
    w.fun_graph_bmp[k]->Canvas->Recorder = nullptr;
    return rec.of(CanvasCall::Line);
  }
};

TEST_F(CurvesTest, TheDefaultFrameHasItsNumbersGridAndButtons) {
  TBitmap& b = place(0);
  Calls rec;
  b.Canvas->Recorder = &rec;
  draw_fun_graph_frame(w, &b, 0);
  b.Canvas->Recorder = nullptr;

  // "-2" would start 3 px left of the picture, where its minus sign is cut
  // and it reads "2": it is left out, as "6" is at the right edge.
  std::vector<std::pair<std::string, TPoint>> texts;
  for (const CanvasCall& c : rec.of(CanvasCall::Text)) texts.push_back({c.text.str(), c.points[0]});
  const std::vector<std::pair<std::string, TPoint>> want{
      {"0", {62, 180}},  {"1", {87, 180}},   {"2", {117, 180}},  {"3", {147, 180}},
      {"4", {177, 180}}, {"5", {207, 180}},  {"-1", {27, 180}},  {"1", {63, 142}},
      {"2", {63, 112}},  {"3", {63, 82}},    {"4", {63, 52}},    {"5", {63, 22}},
      {"-1", {63, 202}}, {"清除", {206, 2}}, {"停止", {174, 2}}, {"记录", {142, 2}}};
  EXPECT_EQ(texts, want);

  // Buttons: the three red rectangles.
  std::vector<TRect> boxes;
  for (const CanvasCall& c : rec.of(CanvasCall::Rectangle)) boxes.push_back(c.box);
  ASSERT_EQ(boxes.size(), 4u);  // the background first
  EXPECT_EQ(boxes[1], (TRect{204, 0, 232, 17}));
  EXPECT_EQ(boxes[2], (TRect{172, 0, 200, 17}));
  EXPECT_EQ(boxes[3], (TRect{140, 0, 168, 17}));

  // Minor ticks every 3 px above the horizontal axis, grid lines every 30,
  // both grey 189; the axes black.
  const TColor grey = 0xBDBDBD;
  EXPECT_EQ(b.Canvas->Pixel(63, 178), grey);  // a minor tick
  EXPECT_EQ(b.Canvas->Pixel(64, 178), clWhite);
  EXPECT_EQ(b.Canvas->Pixel(90, 60), grey);    // a vertical grid line
  EXPECT_EQ(b.Canvas->Pixel(100, 150), grey);  // a horizontal one
  EXPECT_EQ(b.Canvas->Pixel(100, 100), clWhite);
  EXPECT_EQ(b.Canvas->Pixel(100, 180), clBlack);  // the x axis
  EXPECT_EQ(b.Canvas->Pixel(60, 100), clBlack);   // the y axis
  EXPECT_EQ(b.Canvas->Pixel(230, 180), clBlack);  // inside the arrow head
  EXPECT_EQ(b.Canvas->Pixel(230, 177), clBlack);
  EXPECT_EQ(division_color(clWhite, clBlack, false, true), TColor(0xD9D9D9));
  EXPECT_EQ(division_color(clWhite, clBlack, true, true), grey);
  EXPECT_EQ(division_color(clWhite, clBlack, true, false), TColor(0x7E7E7E));
  EXPECT_EQ(division_color(clWhite, clBlack, false, false), grey);
}

TEST_F(CurvesTest, UnusableStepsAndScalesDrawNoDivisionsAndEnd) {
  struct Case {
    float x_step, y_step;
    double x_scale, y_scale;
    bool x_numbers, y_numbers;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {0, 30, 1, 1, false, true},  {-5, -1, 1, 1, false, false},           {30, nan, 1, 1, true, false},
      {30, 30, 0, 1, false, true}, {30, 30, 1, std::nan(""), true, false}, {1e-6f, 30, 1, 1, true, true},
  };
  for (const Case& c : cases) {
    TBitmap& b = place(0);
    FUN_GRAPH& g = graph(0);
    g.x_step = c.x_step;
    g.y_step = c.y_step;
    g.x_scale = c.x_scale;
    g.y_scale = c.y_scale;
    Calls rec;
    b.Canvas->Recorder = &rec;
    draw_fun_graph_frame(w, &b, 0);
    b.Canvas->Recorder = nullptr;
    bool on_x = false, on_y = false;
    for (const CanvasCall& t : rec.of(CanvasCall::Text)) {
      if (t.text == "0" || t.points[0].y == 2) continue;
      (t.points[0].y == 180 ? on_x : on_y) = true;
    }
    EXPECT_EQ(on_x, c.x_numbers) << c.x_step << " " << c.x_scale;
    EXPECT_EQ(on_y, c.y_numbers) << c.y_step << " " << c.y_scale;
    EXPECT_LT(rec.calls.size(), 8u * MAX_SWEEP_LINES);
  }
}

// Steps finer than a number or a division may lie: every so many steps are
// drawn, each number still the value of its division; the rest as always.
TEST_F(CurvesTest, DivisionsAndNumbersCloserThanTheirLeastSpacingAreThinnedOut) {
  struct Case {
    float x_step, y_step;
    // The first two numbers right of the origin and the first two above it.
    std::vector<std::pair<std::string, TPoint>> right, above;
    int grid_every;  // pixels between the vertical grid lines; 0: only bounded
  };
  using Numbers = std::vector<std::pair<std::string, TPoint>>;
  const Case cases[] = {
      // 4 px: numbers every third division (12 px) from 3, the grid every 4 px.
      {4, 4, Numbers{{"3", {69, 180}}, {"6", {81, 180}}}, Numbers{{"3", {63, 160}}, {"6", {63, 148}}}, 4},
      // 1.5 px: numbers every seventh division, the grid every second (3 px);
      // 30 px as always.
      {1.5f, 30, Numbers{{"7", {67, 180}}, {"14", {78, 180}}}, Numbers{{"1", {63, 142}}, {"2", {63, 112}}}, 3},
      // The step of a damaged document: a few lines and numbers, not thousands.
      {1e-30f, 30, {}, Numbers{{"1", {63, 142}}, {"2", {63, 112}}}, 0},
  };
  for (const Case& c : cases) {
    TBitmap& b = place(0);  // the origin at (60, 180)
    FUN_GRAPH& g = graph(0);
    g.x_step = c.x_step;
    g.y_step = c.y_step;
    g.x_scale = g.y_scale = 1;
    g.show_major = g.show_labels = true;
    g.major_style = "网格";
    g.show_minor = false;
    Calls rec;
    b.Canvas->Recorder = &rec;
    draw_fun_graph_frame(w, &b, 0);
    b.Canvas->Recorder = nullptr;

    std::vector<int> on_x, on_y;  // the numbers' positions along their axis
    Numbers right, above;
    for (const CanvasCall& t : rec.of(CanvasCall::Text)) {
      const TPoint at = t.points[0];
      if (t.text == "0" || at.y == 2) continue;  // the origin, the buttons
      const bool x_axis = at.y == 180;
      (x_axis ? on_x : on_y).push_back(x_axis ? at.x : at.y);
      Numbers& side = x_axis ? right : above;
      if ((x_axis ? at.x > 60 : at.y < 180) && side.size() < 2) side.push_back({t.text.str(), at});
    }
    if (!c.right.empty()) { EXPECT_EQ(right, c.right) << c.x_step; }
    EXPECT_EQ(above, c.above) << c.y_step;
    for (std::vector<int>* along : {&on_x, &on_y}) {
      std::sort(along->begin(), along->end());
      for (std::size_t i = 1; i < along->size(); ++i)
        EXPECT_GE((*along)[i] - (*along)[i - 1], MIN_NUMBER_SPACING - 1) << c.x_step;
      EXPECT_LE(along->size(), 2 * 240 / MIN_NUMBER_SPACING + 2) << c.x_step;
    }

    std::vector<int> verticals;
    for (const CanvasCall& l : rec.of(CanvasCall::Line))
      if (l.points[0].x == l.points[1].x && l.points[0].y == 0 && l.points[1].y == 240)
        verticals.push_back(l.points[0].x);
    std::sort(verticals.begin(), verticals.end());
    ASSERT_GT(verticals.size(), 2u) << c.x_step;
    EXPECT_LE(verticals.size(), 240 / MIN_DIVISION_SPACING + 2) << c.x_step;
    for (std::size_t i = 1; i < verticals.size(); ++i) {
      const int gap = verticals[i] - verticals[i - 1];
      if (c.grid_every) EXPECT_EQ(gap, c.grid_every) << c.x_step << " at " << verticals[i];
      else EXPECT_GE(gap, MIN_DIVISION_SPACING - 1) << c.x_step;
    }
  }
}

TEST_F(CurvesTest, SamplingDrawsTheNewestSegmentOfEachRecordingCurve) {
  place(0);
  const int u = variable("R1.u", "2");
  FUN_GRAPH& g = graph(0);
  g.state = 1;
  g.x_name[0] = "t";
  g.y_name[0] = "R1.u";
  g.time = 1;
  g.pair_color[0] = clRed;
  auto lines = sample_lines(0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points[0], (TPoint{60, 180}));
  EXPECT_EQ(lines[0].points[1], (TPoint{90, 120}));  // t 1 s, 2 V at 30 px a unit
  EXPECT_EQ(g.last_x[0], 1);
  EXPECT_EQ(g.last_y[0], 2);

  // A value text that is no number samples as 0; a name the table lacks
  // reads as no variable, both lacking draw nothing.
  w.bl_tab.items[u].value = "abc";
  lines = sample_lines(0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points[1].y, 180);
  g.x_name[0] = "gone";
  g.y_name[0] = "also gone";
  EXPECT_TRUE(sample_lines(0).empty());
  g.x_name[0] = "NULL";
  g.y_name[0] = "无变量";
  EXPECT_TRUE(sample_lines(0).empty());

  // A scale of 0 plots nothing for that coordinate.
  g.x_name[0] = "t";
  g.y_name[0] = "R1.u";
  g.y_scale = 0;
  EXPECT_TRUE(sample_lines(0).empty());
  EXPECT_EQ(g.state, 1);
}

TEST_F(CurvesTest, ValuesThatAreNoNumberDrawNothingOffTheirPlace) {
  const float nanf = std::numeric_limits<float>::quiet_NaN();
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  // An origin offset that is no number counts as 0: the axes cross at the
  // centre.
  TBitmap& b = place(0);
  graph(0).origin_dx = nanf;
  graph(0).origin_dy = std::numeric_limits<float>::infinity();
  graph(0).x_step = graph(0).y_step = 30;
  graph(0).x_scale = graph(0).y_scale = 1;
  graph(0).show_axes = graph(0).show_labels = true;
  graph(0).axis_color = clBlack;
  graph(0).back_color = clWhite;
  graph(0).axis_width = 1;
  Calls rec;
  b.Canvas->Recorder = &rec;
  draw_fun_graph_frame(w, &b, 0);
  b.Canvas->Recorder = nullptr;
  EXPECT_EQ(b.Canvas->Pixel(120, 60), clBlack);  // the y axis at x 120
  EXPECT_EQ(b.Canvas->Pixel(60, 120), clBlack);  // the x axis at y 120
  for (const CanvasCall& t : rec.of(CanvasCall::Text)) {
    EXPECT_GE(t.points[0].x, -30) << t.text.str();
    EXPECT_LE(t.points[0].x, 240) << t.text.str();
  }

  // A clock or a start value that is no number leaves its segment out; the
  // next sample draws from where this one ended.
  struct Case {
    double time, last_x, last_y;
    std::size_t lines;
  } cases[] = {{nan, 0, 0, 0}, {1, nan, 0, 0}, {1, 0, nan, 0}, {1, 0, 0, 1}, {-inf, 0, 0, 0}};
  variable("v", "1");
  for (const Case& c : cases) {
    place(0);
    FUN_GRAPH& g = graph(0);
    g.state = 1;
    g.x_name[0] = "t";
    g.y_name[0] = "v";
    g.x_scale = g.y_scale = 1;
    g.time = c.time;
    g.last_x[0] = c.last_x;
    g.last_y[0] = c.last_y;
    const auto lines = sample_lines(0);
    EXPECT_EQ(lines.size(), c.lines) << c.time << " " << c.last_x << " " << c.last_y;
    for (const CanvasCall& l : lines)
      for (const TPoint& p : l.points) EXPECT_LT(std::abs(p.x), 1000);
    EXPECT_EQ(g.state, 1);
    if (std::isfinite(c.time)) {
      g.time = 2;  // the next pass draws again once both ends are numbers
      EXPECT_EQ(sample_lines(0).size(), 1u);
    }
  }
}

TEST_F(CurvesTest, AHugeValueStopsTheObjectAndEndsThePass) {
  for (int k = 0; k < 3; ++k) {
    place(k);
    graph(k).state = 1;
    graph(k).x_name[0] = "t";
    graph(k).y_name[0] = "v";
    graph(k).time = 1;
  }
  const int v = variable("v", "-1e21");
  sample_fun_graphs(w);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(graph(k).state, 1) << k;  // large negative values go on
  w.bl_tab.items[v].value = "1e21";
  graph(0).state = 2;
  graph(1).last_y[0] = 7;
  graph(2).last_y[0] = 7;
  sample_fun_graphs(w);
  EXPECT_EQ(graph(1).state, 2);
  EXPECT_EQ(graph(2).state, 1);
  EXPECT_EQ(graph(2).last_y[0], 7);  // not sampled in this pass
}

TEST_F(CurvesTest, OnlyRecordingObjectsOfTheFirstEightSlotsAreSampled) {
  for (int k = 0; k < 10; ++k) {
    place(k);
    graph(k).state = k == 3 ? 0 : 1;  // 0: a plotted variable was deleted
    graph(k).x_name[0] = "t";
    graph(k).time = 2;
  }
  sample_fun_graphs(w);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(graph(k).last_x[0], k < 8 && k != 3 ? 2 : 0) << k;
}

TEST_F(CurvesTest, RestartRepairsNamesAndTakesTheTablesValues) {
  place(0);
  variable("k", "3");
  w.bl_tab.items[0].value = "5";
  FUN_GRAPH& g = graph(0);
  g.state = 3;
  g.time = 9;
  g.x_name[0] = "t";
  g.y_name[0] = "k";
  g.x_name[1] = "无变量";
  g.y_name[1] = "missing";
  reset_fun_graph(w, 0);
  EXPECT_EQ(g.time, 0);
  EXPECT_EQ(g.last_x[0], 5);  // the table's time, not the object's clock
  EXPECT_EQ(g.last_y[0], 3);
  EXPECT_EQ(g.x_name[1].str(), "NULL");
  EXPECT_EQ(g.y_name[1].str(), "NULL");
  // A stopped object only has its clock zeroed.
  g.state = 2;
  g.time = 4;
  g.y_name[0] = "missing";
  reset_fun_graph(w, 0);
  EXPECT_EQ(g.time, 0);
  EXPECT_EQ(g.y_name[0].str(), "missing");
  reset_fun_graph(w, -1);
  reset_fun_graph(w, FUN_GRAPH_CAP);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// The sampler resolves its names in one pass; each must find the entry the
// plain lookup (find_bl_index) finds: the first match, "," read as ".",
// nothing past an entry without a name.
TEST_F(CurvesTest, TheSamplersLookupFindsWhatFindBlIndexFinds) {
  place(0);
  variable("a.u", "1");
  variable("b", "2");
  variable("a.u", "3");  // a later duplicate
  const int gap = w.bl_tab.count++;
  (void)gap;  // an entry without a name ends the scan
  variable("c", "4");
  FUN_GRAPH& g = graph(0);
  g.state = 1;
  g.y_scale = g.x_scale = 1;
  const char* names[] = {"a.u", "a,u", "b", "c", "zz"};
  for (const char* n : names) {
    g.x_name[0] = "t";
    g.y_name[0] = n;
    g.time = 0;
    g.last_x[0] = g.last_y[0] = 0;
    sample_fun_graphs(w);
    const int plain = common::find_bl_index(w.bl_tab, n);
    const double want = plain < 0 ? 0 : std::stod(w.bl_tab.items[plain].value.str());
    EXPECT_EQ(g.cur_y[0], want) << n;
  }
}

}  // namespace
}  // namespace circsim::testing
