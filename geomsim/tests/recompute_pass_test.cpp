// The recompute pass and the move programs it runs: only while the page
// runs, once per movement, and never a program inside itself.
#include <gtest/gtest.h>

#include "geomsim/documents/page_format.h"
#include "geomsim/objects/var.h"
#include "geomsim/run/recompute_pass.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;

// The main window's side as the program has it: its passes are these.
struct PassWindow : MainWindowPort {
  explicit PassWindow(World& world) : w(&world) { world.ports.main_window = this; }
  World* w;
  int failures = 0;
  void recalc_all(bool run_events) override { geomsim::recalc_all(*w, run_events); }
  void recalc_after_script() override { geomsim::recalc_after_script(*w); }
  bool show_failing_program(int, const AnsiString&) override {
    ++failures;
    return false;
  }
};

struct ProgramPage {
  Page p;
  PassWindow window{*p.w};
  Dot *a, *b;
  Var *n, *ax, *bx;
  ProgramPage() {
    reset_to_blank_page(*p.w, 800, 600);
    a = p.point("点A", 1, 0);
    b = p.point("点B", 5, 0);
    n = p.add(new Var(*p.w, "n", VAR_CALCULATED), "n");
    n->expression = "0";
    n->evaluate();
    ax = p.add(new Var(*p.w, "ax", VAR_X), "ax", {a});
    bx = p.add(new Var(*p.w, "bx", VAR_X), "bx", {b});
    update_pass(*p.w);
    for (Base_Transfer* o : p.w->object_list) o->moved = false;
  }
  World& w() { return *p.w; }
  void move_program(int k, const char* object, std::vector<const char*> lines) {
    common::cx_record& r = w().cx_tab.items[std::size_t(k)];
    r.event_kind = 1;
    r.obj_name = object;
    r.line_count = int(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) r.lines[i] = AnsiString(lines[i]);
    if (w().cx_tab.count <= k) w().cx_tab.count = k + 1;
  }
  void drag_a() {
    a->drag_by({1, 0}, false);
    recalc_all(w(), true);
  }
};

TEST(RecomputePass, MoveProgramsRunOnlyWhileThePageRuns) {
  ProgramPage g;
  g.move_program(1, "点A", {"n=n+1"});
  g.drag_a();
  EXPECT_EQ(g.n->values[0], 0);  // editing: no program
  EXPECT_FALSE(g.a->moved || g.a->moving);
  g.w().run_mode = 1;
  g.drag_a();
  EXPECT_EQ(g.n->values[0], 1);
  g.drag_a();
  EXPECT_EQ(g.n->values[0], 2);
  // A pass with no movement runs nothing.
  recalc_all(g.w(), true);
  EXPECT_EQ(g.n->values[0], 2);
  for (Base_Transfer* o : g.w().object_list) EXPECT_FALSE(o->moved || o->moving) << o->name.str();
}

TEST(RecomputePass, ProgramsThatMoveEachOtherEnd) {
  ProgramPage g;
  g.w().run_mode = 1;
  // A's program moves B, B's moves A back again, and its own point too.
  g.move_program(1, "点A", {"bx=bx+1"});
  g.move_program(2, "点B", {"ax=ax+1", "bx=bx+1"});
  g.drag_a();
  // A: dragged +1, moved +1 by B's program; B: +1 by A's, +1 by its own.
  EXPECT_DOUBLE_EQ(g.a->values[0], 3);
  EXPECT_DOUBLE_EQ(g.b->values[0], 7);
  EXPECT_EQ(g.window.failures, 0);
}

TEST(RecomputePass, AFailingProgramIsShownAndTheRunGoesOn) {
  ProgramPage g;
  g.w().run_mode = 1;
  g.move_program(1, "点A", {"n=1", "n=(", "n=3"});
  g.drag_a();
  EXPECT_EQ(g.window.failures, 1);
  EXPECT_EQ(g.n->values[0], 1);  // what ran before the faulty line is written back
  EXPECT_EQ(g.w().run_mode, 1);
}

}  // namespace
}  // namespace geomsim
