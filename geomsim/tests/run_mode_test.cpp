// Run and Stop, the clock with its pause, single step and failing program,
// and the exchange of the page's variables with programs.
#include <gtest/gtest.h>

#include <cmath>

#include "geomsim/documents/page_format.h"
#include "geomsim/documents/undo_ring.h"
#include "geomsim/objects/var.h"
#include "geomsim/run/run_mode.h"
#include "geomsim/run/variable_exchange.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"
#include "platform/lang/translate.h"
#include "platform/testing/clock.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::WindowRecorder;

// window is built from *p.w, so it must stay declared after p. The constructor then resets the
// world to a blank 800 by 600 page, and each test starts from that.
struct RunPage {
  Page p;
  WindowRecorder window{*p.w};
  RunPage() { reset_to_blank_page(*p.w, 800, 600); }
  World& w() { return *p.w; }
  // Reads the built-in t, which stands first in the object list. It looks the object up on each
  // call, so a test holds no pointer to it.
  double t() { return w().object_list[0]->values[0]; }
  // Writes straight into program record 0, the one the clock's tick runs, without going through
  // the editor.
  void set_clock_program(std::vector<const char*> lines) {
    common::cx_record& r = w().cx_tab.items[0];
    r.line_count = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) r.lines[i] = AnsiString(lines[i]);
    // The count is only raised from below 1, so programs already counted in the table stay
    // counted.
    if (w().cx_tab.count < 1) w().cx_tab.count = 1;
  }
  // The expression is set after the variable joins the page, and evaluate() must follow or
  // values[0] would not hold its result. Any variable the expression names is passed as a parent,
  // as c is for "c*2".
  Var* calculated(const char* name, const char* expression, std::vector<Base_Transfer*> parents = {}) {
    Var* v = p.add(new Var(w(), name, VAR_CALCULATED), name, std::move(parents));
    v->expression = expression;
    v->evaluate();
    return v;
  }
};

// The whole document as lines of text, so one comparison before and after a run covers objects,
// pages and programs together.
std::vector<std::string> document_text(World& w) {
  TStringList l;
  assemble_document(w, &l);
  return testing::lines_of(l);
}

TEST(GeomsimRun, StopRestoresTheDocumentOfRunAndOnlyRunStaysEnabled) {
  RunPage r;
  World& w = r.w();
  Dot* a = r.p.point("点A", 1, 1);
  Dot* b = r.p.point("点B", 3, 1);
  r.p.circle("圆A", a, b);
  // A second page, with the first one current at Run.
  store_current_page(w);
  // The copy takes its lines from pages[0], which is why the drawn page is stored first; otherwise
  // the second page would lack these objects.
  w.page_list.pages.push_back(std::make_unique<TStringList>());
  w.page_list.pages.back()->AddStrings(*w.page_list.pages[0]);
  UndoRing ring;
  ring.push(w);
  const int undo_slot = ring.current();
  const std::vector<std::string> before = document_text(w);

  AnsiString message;
  ASSERT_TRUE(run_start(w, message));
  EXPECT_EQ(w.run_mode, 1);
  EXPECT_FALSE(w.run_controls.run_enabled);
  EXPECT_TRUE(w.run_controls.stop_enabled && w.run_controls.start_clock_enabled);
  r.p.drag(a, 2, 0);
  r.p.line("线A", TYPE_SEGMENT, a, b);
  delete_with_dependants(w, {find_by_name(w.object_list, "圆A")});
  // Guards the comparison after Stop: if the drag, the new segment and the deletion left the text
  // alike, a Stop that restored nothing would pass too.
  ASSERT_NE(document_text(w), before);

  ASSERT_TRUE(run_stop(w, message));
  EXPECT_EQ(document_text(w), before);
  EXPECT_EQ(w.page_list.current_page, 1);
  EXPECT_EQ(w.run_mode, 0);
  const RunMenuItems m = run_menu_items(w);
  EXPECT_TRUE(m.start);
  EXPECT_FALSE(m.stop || m.start_clock || m.pause_clock || m.stop_clock);
  EXPECT_EQ(ring.current(), undo_slot);
  // One state was pushed before the run, so there is nothing to go back to; the run must not have
  // added a step.
  EXPECT_TRUE(ring.can_undo() == false);
}

TEST(GeomsimRun, StopWithoutARunOrWithADamagedSnapshotKeepsTheRunningDocument) {
  RunPage r;
  World& w = r.w();
  r.p.point("点A", 1, 1);
  AnsiString message;
  EXPECT_FALSE(run_stop(w, message));
  EXPECT_FALSE(message.IsEmpty());
  ASSERT_TRUE(run_start(w, message));
  // Puts a word into the second line of the snapshot so that restoring from it fails. Stop must
  // then leave run mode, objects and the Stop button as they were, not half restored.
  w.run_snapshot->SetStrings(1, "many");
  const std::size_t objects = w.object_list.size();
  // Cleared because the first refused Stop filled it; a text found below can then only come from
  // the second one.
  message = AnsiString();
  EXPECT_FALSE(run_stop(w, message));
  EXPECT_FALSE(message.IsEmpty());
  EXPECT_EQ(w.run_mode, 1);
  EXPECT_EQ(w.object_list.size(), objects);
  EXPECT_TRUE(w.run_controls.stop_enabled);
}

// The clock starts at 1000 ms to show that time counts from start_clock and not from zero: the
// first label is 0. The 2000 ms before the pause count, the 1000 ms during it do not, and 500 ms
// more give t = 2.5.
TEST(GeomsimClock, PauseContinueAndRestartFollowTheStopwatch) {
  seam::ManualClock clock(1000);
  RunPage r;
  World& w = r.w();
  AnsiString message;
  ASSERT_TRUE(run_start(w, message));
  set_pause_caption(w, "暂停时钟");
  start_clock(w);
  EXPECT_EQ(w.run_mode, 2);
  EXPECT_EQ(w.run_controls.clock_label, AnsiString("0      "));
  EXPECT_TRUE(w.run_controls.clock_timer_enabled);
  clock.Advance(2000);
  pause_clock(w);
  EXPECT_EQ(w.run_controls.clock_label, AnsiString("2.000      "));
  EXPECT_EQ(pause_caption(w), AnsiString("继续时钟"));
  EXPECT_FALSE(w.run_controls.clock_timer_enabled);
  clock.Advance(1000);
  pause_clock(w);
  EXPECT_EQ(pause_caption(w), AnsiString("暂停时钟"));
  clock.Advance(500);
  ASSERT_TRUE(clock_tick(w));
  EXPECT_NEAR(r.t(), 2.5, 1e-9);
  EXPECT_EQ(w.run_controls.clock_label, AnsiString("t:2.500"));
  stop_clock(w);
  EXPECT_EQ(w.run_mode, 1);
  EXPECT_FALSE(w.run_controls.clock_label_visible);
  // Starting after a stop counts from zero again: 300 ms give 0.3, where a mere continuation would
  // give 2.8.
  start_clock(w);
  clock.Advance(300);
  ASSERT_TRUE(clock_tick(w));
  EXPECT_NEAR(r.t(), 0.3, 1e-9);
}

TEST(GeomsimClock, SingleStepAdvancesOneTickAndStops) {
  seam::ManualClock clock(0);
  RunPage r;
  World& w = r.w();
  AnsiString message;
  ASSERT_TRUE(run_start(w, message));
  start_clock(w);
  clock.Advance(1000);
  pause_clock(w);
  toggle_single_step(w);
  EXPECT_EQ(w.clock_single_step, 1);
  EXPECT_TRUE(w.run_controls.single_step_item_enabled);
  clock_single_step_once(w);
  EXPECT_TRUE(w.run_controls.clock_timer_enabled);
  clock.Advance(20);
  ASSERT_TRUE(clock_tick(w));
  // The pause came at 1 s, and the 20 ms of the step bring elapsed_time to 1.02. In this mode t
  // reads 1.04, so the two values are not interchangeable and each has its own check.
  EXPECT_NEAR(w.elapsed_time, 1.02, 1e-9);
  EXPECT_NEAR(r.t(), 1.04, 1e-9);
  EXPECT_FALSE(w.run_controls.clock_timer_enabled);
  // Not paused: F7 does nothing.
  pause_clock(w);
  // The clock was just continued, which leaves the timer on. It is switched off by hand so that a
  // step wrongly taken would show as the timer coming back on.
  w.run_controls.clock_timer_enabled = false;
  clock_single_step_once(w);
  EXPECT_FALSE(w.run_controls.clock_timer_enabled);
}

// Only the leading word is exchanged, between the dictionary's texts 10 and 469; the rest, "
// clock", must survive both changes.
TEST(GeomsimClock, PauseCaptionKeepsItsTailInAnotherLanguage) {
  lang::SetActive(lang::Dictionary::FromBytes("[Texts]\n10=Pause\n469=Continue\n"));
  RunPage r;
  World& w = r.w();
  set_pause_caption(w, "Pause clock");
  AnsiString message;
  ASSERT_TRUE(run_start(w, message));
  start_clock(w);
  pause_clock(w);
  EXPECT_EQ(pause_caption(w), AnsiString("Continue clock"));
  pause_clock(w);
  EXPECT_EQ(pause_caption(w), AnsiString("Pause clock"));
  // The active dictionary outlives the test, and other tests compare the Chinese captions, so it
  // has to be put back.
  lang::ResetActive();
}

// The recorder stands in for the editor and answers Stop on the first pass and carry on in the
// second. The tick returns false only when the answer ended the run.
TEST(GeomsimClock, AFailingClockProgramShowsTheEditorAndItsStopEndsTheRun) {
  for (const bool stop : {true, false}) {
    seam::ManualClock clock(0);
    RunPage r;
    World& w = r.w();
    Var* c = r.calculated("c", "3");
    r.set_clock_program({"c=c+1", "c=nosuch+"});
    r.window.answer_stop = stop;
    const std::vector<std::string> before = document_text(w);
    AnsiString message;
    ASSERT_TRUE(run_start(w, message));
    start_clock(w);
    clock.Advance(100);
    EXPECT_EQ(clock_tick(w), !stop);
    EXPECT_EQ(r.window.failures_shown, 1);
    EXPECT_EQ(r.window.failed_program, 0);
    EXPECT_EQ(r.window.failure_message, "(程序中第2行有误)");
    EXPECT_TRUE(r.window.stop_was_enabled);
    EXPECT_FALSE(w.run_controls.editor_stop_enabled);
    if (stop) {
      EXPECT_EQ(w.run_mode, 0);
      EXPECT_EQ(document_text(w), before);
    } else {
      EXPECT_TRUE(w.run_controls.clock_timer_enabled);
      // The line before the failing one keeps its effect: c goes from 3 to 4 and is not rolled
      // back.
      EXPECT_EQ(c->values[0], 4);
    }
  }
}

// The five built-ins come first, so the page's own variables start at index 5. A plain number such
// as c can be written by a program; a2, computed from c, is published read-only.
TEST(GeomsimVariables, PublishedClassesAndWriteBack) {
  RunPage r;
  World& w = r.w();
  export_script_variables(w);
  ASSERT_EQ(w.bl_tab.count, 5);
  const char* builtins[] = {"t", "x", "y", "p", "Φ"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.bl_tab.items[i].name, AnsiString(builtins[i]));
    EXPECT_EQ(w.bl_tab.items[i].kind, VARIABLE_READ_ONLY);
  }
  Var* c = r.calculated("c", "3");
  Var* a = r.calculated("a2", "c*2", {c});
  export_script_variables(w);
  ASSERT_EQ(w.bl_tab.count, 7);
  EXPECT_EQ(w.bl_tab.items[5].kind, VARIABLE_NUMBER);
  EXPECT_EQ(w.bl_tab.items[6].kind, VARIABLE_READ_ONLY);
  w.bl_tab.items[5].value = "4";
  w.bl_tab.items[6].value = "99";
  import_script_variables(w);
  EXPECT_EQ(c->values[0], 4);
  EXPECT_EQ(c->expression, AnsiString("4"));
  // The 99 written to the read-only entry is ignored. The value also stays at 3*2 = 6 although c
  // is now 4, because the import does not recompute dependants.
  EXPECT_EQ(a->values[0], 6);
  EXPECT_EQ(a->expression, AnsiString("c*2"));
  // A value that is no finite number leaves the variable as it was.
  export_script_variables(w);
  w.bl_tab.items[5].value = "inf";
  import_script_variables(w);
  EXPECT_EQ(c->values[0], 4);
}

TEST(GeomsimVariables, CoordinateAndVisibilityVariablesMoveAndShow) {
  RunPage r;
  World& w = r.w();
  Dot* a = r.p.point("点A", 1, 2);
  Var* x = r.p.add(new Var(w, "xa", VAR_X), "xa", {a});
  Var* vis = r.p.add(new Var(w, "va", VAR_VISIBILITY), "va", {a});
  // The values are given by hand since neither variable is evaluated here; they match the point's
  // x of 1 and its being visible.
  x->values = {1};
  vis->values = {1};
  export_script_variables(w);
  ASSERT_EQ(w.bl_tab.items[5].kind, VARIABLE_X);
  ASSERT_EQ(w.bl_tab.items[6].kind, VARIABLE_VISIBILITY);
  w.bl_tab.items[5].value = "2";
  // Visibility is a number turned into yes or no: 0.4 hides the point and 0.6 below shows it, so
  // the change lies between them.
  w.bl_tab.items[6].value = "0.4";
  import_script_variables(w);
  EXPECT_DOUBLE_EQ(a->values[0], 2);
  EXPECT_DOUBLE_EQ(a->values[1], 2);
  EXPECT_FALSE(a->visible);
  w.bl_tab.items[6].value = "0.6";
  import_script_variables(w);
  EXPECT_TRUE(a->visible);
}

TEST(GeomsimVariables, APageWithMoreVariablesThanTheTablePublishesTheFirstAndSaysSoOnce) {
  RunPage r;
  World& w = r.w();
  // With the five built-ins this offers 505 variables, more than the table takes.
  for (int i = 0; i < 500; ++i) {
    const std::string n = "v" + std::to_string(i);
    r.calculated(n.c_str(), "1");
  }
  export_script_variables(w);
  // The second export overflows just as the first did, yet must add no second message.
  export_script_variables(w);
  EXPECT_EQ(w.bl_tab.count, w.bl_tab.capacity());
  EXPECT_EQ(r.window.messages.size(), 1u);
}

}  // namespace
}  // namespace geomsim
