#pragma once
// A clean world for every test, with the model's message boxes and track
// question recorded instead of shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechsim/editing/editing_state.h"
#include "mechsim/engine/contact_queries.h"
#include "mechsim/engine/engine_scratch.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/user_prompts.h"
#include "mechsim/testing/scene_builders.h"
#include "mechsim/tests/scratch_now.h"

namespace mechsim {

// "prefix" followed by n in decimal.
inline AnsiString numbered(const char* prefix, int n) { return AnsiString(prefix) + AnsiString(n); }

struct RecordedMessage {
  std::string text;
  std::string caption;
  MsgButtons buttons;
};

class WorldTest : public ::testing::Test {
protected:
  // A fresh world for every test, on the heap: it is large.
  const std::unique_ptr<World> world = std::make_unique<World>();
  World& w = *world;
  // The scratch of a sub-step, for the engine queries a test calls directly.
  EngineScratch sc{w};
  EditingState ed;

  std::vector<RecordedMessage> messages;
  int message_answer = MSG_OK;
  std::vector<int> track_questions;  // left coordinate of each question
  int track_answer = 1;

  struct RecordingPrompts : UserPrompts {
    WorldTest* t = nullptr;
    int message_box(const AnsiString& text, const AnsiString& caption, MsgButtons b) override {
      t->messages.push_back({text.str(), caption.str(), b});
      return t->message_answer;
    }
    int ask_track_position(int left, int) override {
      t->track_questions.push_back(left);
      return t->track_answer;
    }
  } prompts;

  void SetUp() override {
    clear_all_obj(w);
    w.run_state = 0;
    w.snapshot_taken = 0;
    prompts.t = this;
    w.ports.prompts = &prompts;
  }
  void TearDown() override {
    w.ports = default_ports();
    clear_all_obj(w);
  }

public:
  // A display entry for an object of a small kind, nail or pulley.
  static void add_entry(World& w, int kind, const char* name, int enable = 1) {
    ASSERT_GE(add_display_entry(w, kind, name, enable), 0);
  }

  static S_OBJ& add_body(World& w, int slot, double x, double y, double r = 0.1, double m = 1.0) {
    return place_object(w, slot, SK_BODY, x, y, 0, 0, m, r, numbered("ball", slot + 1));
  }

  S_OBJ& add_box(int slot, int sub_kind, double x, double y, double length, double height) {
    S_OBJ& o = add_body(w, slot, x, y, 0.1, 1.0);
    o.sub_kind = sub_kind;
    o.length = length;
    o.height = height;
    return o;
  }

  // A straight track from (x1, y1) to (x2, y2) with its display entry.
  void add_track(int k, double x1, double y1, double x2, double y2, double mu = 0, double mu_static = 0) {
    place_straight_track(w, k, x1, y1, x2, y2, mu, mu_static, numbered("track", k + 1));
  }

  void add_arc(int k, double cx, double cy, double radius, double start, double end, double mu = 0,
               double mu_static = 0) {
    w.ct_tab[k] = CT_OBJ{cx, cy, start, end, radius, mu, mu_static};
    w.ct_names[k] = numbered("arc", k + 1).c_str();
    add_entry(w, DK_ARC_TRACK, w.ct_names[k].c_str());
  }
};

}  // namespace mechsim
