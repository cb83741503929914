// Side by side with a general rigid-body library: 49 balls under gravity
// bouncing off each other inside a closed box, 100 steps of 0.5 ms each, in
// our engine and in Box2D. Both start every iteration from the same scene;
// the ratio of the two processor times is printed at the end (below 1 means
// our engine is the faster). Ours runs in the main window, so its time holds
// the repaint of the balls as well.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "bench/mechsim_window.h"
#include "bench/tick_share.h"
#include "mechsim/model/world.h"
#include "mechsim/testing/demo_scene.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/timer.h"

namespace {

constexpr int GRID = 7;  // GRID x GRID balls
constexpr int STEPS = 100;
constexpr double STEP_SECONDS = 0.0005;
constexpr double RADIUS = 0.1, MASS = 0.1, SPACING = 0.26;
constexpr double HALF_BOX = 1.2;  // the box spans [-HALF_BOX, HALF_BOX] both ways
constexpr double GRAVITY = 9.8;

struct Ball {
  double x, y, vx, vy;
};

// The same balls for both engines: a grid with random velocities of up to
// 2 m/s, so that neighbours meet within the 50 ms.
std::vector<Ball> balls() {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> v(-2.0, 2.0);
  std::vector<Ball> out;
  for (int r = 0; r < GRID; ++r)
    for (int c = 0; c < GRID; ++c)
      out.push_back({(c - (GRID - 1) / 2.0) * SPACING, (r - (GRID - 1) / 2.0) * SPACING, v(rng), v(rng)});
  return out;
}

// Ours in the main window as the program makes it: the balls and the box's
// four straight tracks written as a document and opened with 文件 → 打开,
// the run started with the 运行 button; each iteration is one tick of the
// window's frame timer (its STEPS sub-steps and the repaint of the balls),
// the tool bar's 停止 and 运行 putting the balls back at the start between.
void BM_OurEngine(benchmark::State& state) {
  using namespace mechsim;
  AnsiString path;
  {
    const auto scene = std::make_unique<World>();
    World& w = *scene;
    clear_all_obj(w);
    w.metres_per_pixel = 0.005;  // the box fills 480 pixels of the canvas
    w.origin_x = 400;
    w.origin_y = 280;
    w.use_gravity = 1;
    w.use_collision = 1;
    w.const_g = GRAVITY;
    for (const Ball& b : balls()) demo::add_body(w, b.x, b.y, b.vx, b.vy, MASS, RADIUS);
    const double h = HALF_BOX;
    demo::add_straight_track(w, -h, -h, h, -h, 0, 0);
    demo::add_straight_track(w, h, -h, h, h, 0, 0);
    demo::add_straight_track(w, h, h, -h, h, 0, 0);
    demo::add_straight_track(w, -h, h, -h, -h, 0, 0);
    w.frame_steps = STEPS;
    w.time_step = STEP_SECONDS;
    path = bench::write_scene(w, "box2d");
  }
  {
    bench::MainWindow win;
    TForm1& f = *win.f;
    win.open(path);
    World& w = win.world();
    if (used_s_obj_count(w) != GRID * GRID || w.frame_steps != STEPS) {
      state.SkipWithError("the balls did not open");
      return;
    }
    f.SpeedButton1->Click();
    for (auto _ : state) {
      state.PauseTiming();
      f.SpeedButton2->Click();
      f.SpeedButton1->Click();  // back to the start
      state.ResumeTiming();
      f.Timer1->OnTimer(f.Timer1);  // one frame: STEPS sub-steps
      if (w.run_state != 1) {
        state.SkipWithError("the run stopped: a ball left the box");
        break;
      }
      benchmark::DoNotOptimize(w.s_obj_tab[0].x);
    }
  }
  DeleteFile(path);
}

void BM_Box2D(benchmark::State& state) {
  const std::vector<Ball> start = balls();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, static_cast<float>(-GRAVITY)));
    b2BodyDef wall_def;
    b2Body* walls = world->CreateBody(&wall_def);
    const float h = static_cast<float>(HALF_BOX);
    const b2Vec2 corner[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int k = 0; k < 4; ++k) {
      b2EdgeShape edge;
      edge.SetTwoSided(corner[k], corner[(k + 1) % 4]);
      b2FixtureDef fd;
      fd.shape = &edge;
      fd.friction = 0;
      fd.restitution = 1;
      walls->CreateFixture(&fd);
    }
    std::vector<b2Body*> bodies;
    for (const Ball& b : start) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position.Set(static_cast<float>(b.x), static_cast<float>(b.y));
      bd.linearVelocity.Set(static_cast<float>(b.vx), static_cast<float>(b.vy));
      b2Body* body = world->CreateBody(&bd);
      b2CircleShape circle;
      circle.m_radius = static_cast<float>(RADIUS);
      b2FixtureDef fd;
      fd.shape = &circle;
      fd.density = static_cast<float>(MASS / (std::numbers::pi * RADIUS * RADIUS));
      fd.friction = 0;
      fd.restitution = 1;
      body->CreateFixture(&fd);
      bodies.push_back(body);
    }
    state.ResumeTiming();
    for (int s = 0; s < STEPS; ++s) world->Step(static_cast<float>(STEP_SECONDS), 8, 3);
    benchmark::DoNotOptimize(bodies[0]->GetPosition().x);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_OurEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2D)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  const int rc = run_benchmarks_with_tick_share(argc, argv, reporter);
  const auto ours = reporter.best.find("BM_OurEngine"), theirs = reporter.best.find("BM_Box2D");
  if (ours != reporter.best.end() && theirs != reporter.best.end() && theirs->second > 0)
    std::printf("our engine / Box2D processor time: %.3f (%s)\n", ours->second / theirs->second,
                ours->second < theirs->second ? "ours is faster" : "Box2D is faster");
  return rc;
}
