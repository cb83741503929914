// A lesson taken to its limits as a keen teacher prepares a big
// demonstration: many parts pasted again and again, names at their longest.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/engine/tracer.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/canvas_record.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

class SceneLimits : public LensWindowTest {
protected:
  // Everything on the canvas selected with the arrow, copied, and pasted
  // on top of itself.
  void double_the_scene() {
    f->ArrowBtnClick(nullptr);
    drag(5, 5, 1000, 700);
    seam::PressKeyWhereFocused(f, 'C', ssCtrl);
    seam::MouseClick(image(), 5, 5);
    seam::PressKeyWhereFocused(f, 'V', ssCtrl);
  }
  // The ray strokes a trace of the window's scene draws.
  long ray_segments() {
    SurfaceList surfaces;
    RayList rays;
    CollectSurfaces(*f->world, surfaces);
    CollectRays(*f->world, rays);
    TraceRecorder sink;
    TraceRays(*f->world, rays, surfaces, TRACE_DEPTH, sink);
    long n = 0;
    for (const TraceLine& l : sink.lines) n += l.kind == TraceMark::RaySegment;
    return n;
  }
};

// A beam caught between two facing mirrors is followed through every
// generation of the trace; pasted on itself again and again, the trace of
// every frame stays within its work instead of taking seconds, and still
// shows every ray leaving its beam and meeting its mirror.
TEST_F(SceneLimits, ABeamTrappedBetweenMirrorsPastedManyTimesKeepsTheRunResponsive) {
  tool("平行光源")->Click();
  drag(150, 300, 250, 300);
  place_mirror(700, 100, 700, 500);
  place_mirror(100, 500, 100, 100);
  SurfaceList surfaces;
  RayList rays;
  CollectRays(*f->world, rays);
  const long beam_rays = long(rays.size());
  ASSERT_GT(beam_rays, 0);
  EXPECT_EQ(ray_segments(), beam_rays * TRACE_DEPTH);

  for (int i = 0; i < 6; ++i) double_the_scene();
  ASSERT_EQ(scene_count(), 1 + 3 * 64);
  seam::ChooseMenuItem(f->RunItem);
  CollectSurfaces(*f->world, surfaces);
  CollectRays(*f->world, rays);
  const long segments = ray_segments();
  EXPECT_GE(segments, long(rays.size()));
  // Each generation costs every ray a test of every surface and its drawing.
  const double per_generation = double(rays.size()) * (double(surfaces.size()) + TRACE_DRAW_COST);
  const long generations = segments / long(rays.size());
  EXPECT_LT(generations, TRACE_DEPTH);
  EXPECT_LE(double(generations) * per_generation, TRACE_WORK_LIMIT);
  seam::ChooseMenuItem(f->StopItem);
}

// A name or a caption is taken up to the longest a document keeps, Chinese
// or not, and every character is there when the lesson is opened again; one
// byte more is refused with a message and the text shown stays as it was.
TEST_F(SceneLimits, TheLongestTextsAreKeptAndLongerOnesRefused) {
  std::string gbk;
  for (int i = 0; i < 2048; ++i) gbk += "\xB9\xE2";  // 光
  const struct {
    const char* tool;
    const char* key;
    std::string longest;
    const char* refused;
  } cases[] = {
      {"点光源", "物体名称", gbk, "物体名称太长"},
      {"点光源", "物体名称", std::string(4096, 'S'), "物体名称太长"},
      // Stored with CR LF at the end of its line.
      {"注释", "编辑字符串", std::string((1 << 20) - 2, 'w'), "注释的文字太长"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + std::to_string(c.longest.size()));
    new_page();
    boxes.Clear();
    tool(c.tool)->Click();
    drag(300, 300, 400, 360);
    const auto type = [&](const std::string& text) {
      seam::ModalDriver driver([&](TForm&) {
        TValueListEditor* g = f->properties().Grid();
        EXPECT_TRUE(g->TypeValue(g->FindRow(c.key), AnsiString(text)));
        f->properties().OkButton()->Click();
        if (!messages().empty()) f->properties().CancelButton()->Click();
      });
      seam::ChooseMenuItem(f->EditProperties);
    };
    const auto shown = [&] {
      AnsiString v;
      seam::ModalDriver driver([&](TForm&) {
        v = f->properties().Grid()->Values(c.key);
        f->properties().CancelButton()->Click();
      });
      seam::ChooseMenuItem(f->EditProperties);
      return v.str();
    };
    type(c.longest);
    EXPECT_EQ(messages(), std::vector<AnsiString>{});
    save_as_and_open_again(TempFolder() + "lenssim_longest_text.exo");
    EXPECT_EQ(messages(), std::vector<AnsiString>{});
    ASSERT_EQ(scene_count(), 2);
    f->ArrowBtnClick(nullptr);
    drag(5, 5, 1000, 700);
    EXPECT_EQ(shown(), c.longest);

    type(c.longest + "x");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].Pos(c.refused) > 0) << messages()[0].c_str();
    EXPECT_EQ(shown(), c.longest);
  }
}

// A number at the edge of what a row takes is shown as that number: a ruler
// typed from one end of the axes to the other shows its whole length, and a
// tiny index factor shows as a tiny number, not as its first six characters.
TEST_F(SceneLimits, ExtremeValuesShowAsTheValuesTheyAre) {
  const struct {
    const char* tool;
    std::vector<std::pair<AnsiString, AnsiString>> typed;
    const char* shown_key;
    double value;
  } cases[] = {
      {"直尺", {{"X1", "-999999"}, {"Y1", "0"}, {"X2", "999999"}, {"Y2", "0"}}, "长度", 1999998},
      {"点光源", {{"折射率倍", "0.0000123"}}, "折射率倍", 0.0000123},
      {"理想凸透镜", {{"焦距", "999999"}}, "焦距", 999999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    new_page();
    tool(c.tool)->Click();
    drag(300, 300, 400, 360);
    seam::ModalDriver typing([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      for (const auto& [key, value] : c.typed) EXPECT_TRUE(g->TypeValue(g->FindRow(key), value)) << key.c_str();
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_EQ(messages(), std::vector<AnsiString>{});
    AnsiString shown;
    seam::ModalDriver looking([&](TForm&) {
      shown = f->properties().Grid()->Values(c.shown_key);
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    double v = 0;
    ASSERT_TRUE(TryStrToFloat(shown, v)) << shown.c_str();
    EXPECT_NEAR(v, c.value, c.value * 0.05) << shown.c_str();
    EXPECT_LE(shown.Length(), 7) << shown.c_str();
  }
}

// The numbers written on the scene's canvas, passed on as before.
struct WrittenNumbers : CanvasRecorder {
  explicit WrittenNumbers(TCanvas* c) : canvas(c), next(c->Recorder) { c->Recorder = this; }
  ~WrittenNumbers() override { canvas->Recorder = next; }
  void Record(const TCanvas& c, const CanvasCall& call) override {
    if (call.kind == CanvasCall::Text && !call.points.empty()) at.push_back(call.points[0]);
    if (next) next->Record(c, call);
  }
  TCanvas* canvas;
  CanvasRecorder* next;
  std::vector<TPoint> at;
};

// A ruler typed from one end of the axes to the other shows the ticks and
// numbers that fall in the window, and draws none of the tens of thousands
// beyond it, so the window stays quick to redraw.
TEST_F(SceneLimits, ARulerFarLongerThanTheWindowDrawsOnlyTheTicksInIt) {
  tool("直尺")->Click();
  drag(300, 300, 400, 300);
  seam::ModalDriver typing([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    for (const auto& [key, value] :
         std::vector<std::pair<AnsiString, AnsiString>>{{"X1", "-999999"}, {"Y1", "0"}, {"X2", "999999"}, {"Y2", "0"}})
      EXPECT_TRUE(g->TypeValue(g->FindRow(key), value)) << key.c_str();
    f->properties().OkButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  ASSERT_EQ(messages(), std::vector<AnsiString>{});
  WrittenNumbers written(f->SceneCanvas());
  seam::MouseClick(image(), 600, 600);  // a click beside it draws the scene again
  const int width = image()->Width;
  int in_window = 0;
  std::set<std::pair<int, int>> places;
  for (const TPoint& p : written.at) {
    in_window += p.x >= 0 && p.x < width;
    places.insert({p.x, p.y});
  }
  // A tick every 50 pixels across the window, each with its number, and
  // only a few just beyond its edges.
  EXPECT_GE(in_window, width / 50 - 2);
  EXPECT_LE(places.size(), size_t(width / 50 + 20));
}

}  // namespace
}  // namespace lenssim
