#pragma once
// A clean world for every test, with the model's message boxes and track
// question recorded instead of shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/display_list.h"
#include "mechsim/ports/user_prompts.h"
#include "mechsim/model/world.h"

// "prefix" followed by n in decimal.
inline AnsiString numbered(const char* prefix, int n) { return AnsiString(prefix) + AnsiString(n); }

struct RecordedMessage {
  std::string text;
  std::string caption;
  MsgButtons buttons;
};

class WorldTest : public ::testing::Test {
protected:
  std::vector<RecordedMessage> messages;
  int message_answer = MSG_OK;
  std::vector<int> track_questions;  // left coordinate of each question
  int track_answer = 1;

  void SetUp() override {
    clear_all_obj();
    run_state = 0;
    snapshot_taken = 0;
    model_ui = ModelUi{};
    model_ui.message_box = [this](const AnsiString& text, const AnsiString& caption, MsgButtons b) {
      messages.push_back({text.str(), caption.str(), b});
      return message_answer;
    };
    model_ui.ask_track_position = [this](int left, int) {
      track_questions.push_back(left);
      return track_answer;
    };
  }
  void TearDown() override {
    model_ui = ModelUi{};
    clear_all_obj();
  }

public:
  // A display entry for an object of a small kind, nail or pulley.
  static void add_entry(int kind, const char* name, int enable = 1) {
    SUB_STRUCT e;
    e.kind = kind;
    e.enable = enable;
    e.visible = 1;
    e.name = name;
    ASSERT_GE(append_sub_struct(e), 0);
  }

  static S_OBJ& add_body(int slot, double x, double y, double r = 0.1, double m = 1.0) {
    S_OBJ& o = s_obj_tab[slot];
    o = S_OBJ{};  // creation sets every field
    o.sub_kind = SK_BODY;
    o.name = numbered("ball", slot + 1).c_str();
    o.x = o.x0 = o.x_prev = x;
    o.y = o.y0 = o.y_prev = y;
    o.vx = o.vy = o.vx_prev = o.vy_prev = 0;
    o.r = r;
    o.m = o.m0 = m;
    o.enable = 1;
    o.visible = 1;
    return o;
  }

  static S_OBJ& add_box(int slot, int sub_kind, double x, double y, double length, double height) {
    S_OBJ& o = add_body(slot, x, y, 0.1, 1.0);
    o.sub_kind = sub_kind;
    o.length = length;
    o.height = height;
    return o;
  }

  // A straight track from (x1, y1) to (x2, y2) with its display entry.
  static void add_track(int k, double x1, double y1, double x2, double y2, double mu = 0, double mu_static = 0) {
    TB_OBJ& t = tb_tab[k];
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.mu = mu;
    t.mu_static = mu_static;
    set_TB_line(k);
    tb_names[k] = numbered("track", k + 1).c_str();
    add_entry(14, tb_names[k].c_str());
  }

  static void add_arc(int k, double cx, double cy, double radius, double start, double end, double mu = 0,
                      double mu_static = 0) {
    ct_tab[k] = CT_OBJ{cx, cy, start, end, radius, mu, mu_static};
    ct_names[k] = numbered("arc", k + 1).c_str();
    add_entry(15, ct_names[k].c_str());
  }
};
