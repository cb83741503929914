#pragma once
// A small world for engine tests: an emptied world with helpers that place
// objects and advance it the way the frame loop does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mechsim/engine/engine_scratch.h"
#include "mechsim/engine/kernel.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/testing/scene_builders.h"
#include "mechsim/tests/scratch_now.h"

namespace mechsim {

class EngineWorld : public ::testing::Test {
protected:
  // A fresh world for every test, on the heap: it is large.
  const std::unique_ptr<World> world = std::make_unique<World>();
  World& w = *world;
  // The scratch of a sub-step, for the routines a test calls directly.
  EngineScratch sc{w};

  void SetUp() override {
    clear_all_obj(w);
    w.time_step = w.step_dt = 0.001;
    w.run_state = 1;
  }
  void TearDown() override {
    w.run_state = 0;
    clear_all_obj(w);
  }

  // Places a moving object in the first free slot, in its initial state.
  int object(int sub_kind, double x, double y, double vx = 0, double vy = 0, double m = 1, double r = 0.1) {
    const int i = used_s_obj_count(w);
    // clear_all_obj keeps some fields of a record; a test starts from zero.
    w.obj_force_tab[i] = OBJ_FORCE{};
    place_object(w, i, sub_kind, x, y, vx, vy, m, r, AnsiString(("obj" + std::to_string(i)).c_str()));
    return i;
  }
  int body(double x, double y, double vx = 0, double vy = 0, double m = 1, double r = 0.1) {
    return object(SK_BODY, x, y, vx, vy, m, r);
  }

  // A display-list entry: small-kind objects take part only while theirs is enabled.
  void entry(const AnsiString& name, int kind, int enable = 1) {
    ASSERT_GE(add_display_entry(w, kind, name, enable), 0);
  }

  // n sub-steps with the bookkeeping the frame loop does after each of them.
  void step(int n = 1) {
    for (int s = 0; s < n; ++s) {
      w.sim_time += w.time_step;
      kernel(w);
      for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) end_sub_step(w, w.s_obj_tab[i]);
    }
  }

  // Clears the force accumulator, as the sub-step does before the fields act.
  S_OBJ& zero_force(int i) {
    S_OBJ& o = w.s_obj_tab[i];
    o.fx = o.fy = 0;
    return o;
  }
};

}  // namespace mechsim
