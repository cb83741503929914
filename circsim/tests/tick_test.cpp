// The solve step and the tick: when they solve, what they run and what they show.
#include <gtest/gtest.h>

#include "circsim/dialogs/warning_form.h"
#include "circsim/engine/network.h"
#include "circsim/model/placement.h"
#include "circsim/run/solve_step.h"
#include "circsim/run/tick.h"
#include "circsim/scripting/program_host.h"
#include "circsim/tests/circuit_fixture.h"
#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/testing/sound.h"
#include "platform/win/clock.h"

namespace circsim::testing {
namespace {

struct RendererRecorder : RendererPort {
  int repaints = 0;
  bool Draw_obj(World&) override {
    ++repaints;
    return true;
  }
};
struct CurvesRecorder : CurvesPort {
  int samples = 0;
  void sample_fun_graphs(World&) override { ++samples; }
};
struct WarningRecorder : WarningPort {
  std::vector<std::string> texts;
  int shown = 0;
  bool is_visible = false;
  bool visible() override { return is_visible; }
  void set_text(const AnsiString& t) override { texts.push_back(t.str()); }
  void show_modal() override { ++shown; }
};

class TickTest : public CircuitTest {
protected:
  seam::ManualClock clock{5000};
  RendererRecorder renderer;
  CurvesRecorder curves;
  WarningRecorder warning;

  void SetUp() override {
    CircuitTest::SetUp();
    w.ports.renderer = &renderer;
    w.ports.curves = &curves;
    w.ports.warning = &warning;
    w.last_clock = 5.0;
  }
  // Program 0 as one line.
  void program0(const char* line) {
    w.cx_tab.items[0].lines[0] = line;
    w.cx_tab.items[0].line_count = 1;
  }
};

TEST_F(TickTest, AnOrdinaryDragFreezesTheCircuit) {
  cell_and_resistor(1.5, 0.5, 2.5);
  w.need_solve = 1;
  w.editor.mouse_down = true;
  Timer1Timer(w);
  EXPECT_EQ(w.need_solve, 1);
  EXPECT_EQ(renderer.repaints, 0);
  EXPECT_EQ(part(1).i, 0);
  EXPECT_EQ(clock_ms(), 5000);  // no sleep either

  w.editor.slider_drag = true;  // a slider drag keeps it live
  Timer1Timer(w);
  EXPECT_EQ(w.need_solve, 0);
  EXPECT_DOUBLE_EQ(part(1).i, 0.5);
  EXPECT_EQ(clock_ms(), 5010);
}

TEST_F(TickTest, SolvesOnlyWhenAskedOrWhenSomethingMovesEveryTick) {
  cell_and_resistor(1.5, 0.5, 2.5);
  Timer1Timer(w);
  EXPECT_EQ(part(1).i, 0);  // nobody asked
  EXPECT_EQ(renderer.repaints, 1);

  // A machine anywhere: every tick solves.
  ASSERT_GE(place_machine(w, T_DC_MOTOR, 0, 0), 0);
  Timer1Timer(w);
  EXPECT_EQ(w.need_solve, 0);
  EXPECT_DOUBLE_EQ(part(1).i, 0.5);
  part(1).i = 0;
  Timer1Timer(w);
  EXPECT_DOUBLE_EQ(part(1).i, 0.5);
  EXPECT_EQ(renderer.repaints, 3);
}

TEST_F(TickTest, RecordingCurvesAndLiveAnnotationsSolveEveryTick) {
  w.fun_graph_tab[0].in_use = 1;
  w.fun_graph_tab[0].state = 1;
  w.need_solve = 0;
  Timer1Timer(w);
  EXPECT_EQ(curves.samples, 1);
  EXPECT_EQ(w.need_solve, 0);  // solved in the same tick
  w.fun_graph_tab[0].state = 2;
  w.zhu_shi_s_tab[0].in_use = 1;
  w.zhu_shi_s_tab[0].live = true;
  const int before = renderer.repaints;
  Timer1Timer(w);
  EXPECT_EQ(curves.samples, 1);
  EXPECT_EQ(renderer.repaints, before + 1);
}

TEST_F(TickTest, AShortedCellIsWarnedAboutOnce) {
  cell_and_resistor(1.5, 0, 2.5);
  add_wire(part(0).term_a, part(0).term_b);  // the short
  w.need_solve = 1;
  Timer1Timer(w);  // solves
  Timer1Timer(w);  // checks
  ASSERT_EQ(warning.shown, 1);
  EXPECT_EQ(warning.texts.back(), "您使干电池短路了！");
  EXPECT_EQ(w.need_solve, -1);
  Timer1Timer(w);
  EXPECT_EQ(warning.shown, 1);

  // With 0.5 ohm inside the cell: 3 A, no warning.
  part(0).r = 0.5;
  w.need_solve = 1;
  Timer1Timer(w);
  Timer1Timer(w);
  EXPECT_EQ(warning.shown, 1);
}

// The warning window itself, hidden as the program leaves it until the
// first warning: it reads invisible, so the first short circuit shows it.
TEST_F(TickTest, TheWarningWindowShowsTheFirstWarning) {
  TForm4 form(nullptr);
  WarningWindow window(form);
  w.ports.warning = &window;
  int shows = 0;
  seam::ModalDriver driver([&](TForm& f) {
    ++shows;
    EXPECT_EQ(static_cast<TForm4&>(f).Label1->Caption, "您使干电池短路了！");
    EXPECT_TRUE(window.visible());  // up while shown
    f.ModalResult = mrOk;
  });
  cell_and_resistor(1.5, 0, 2.5);
  add_wire(part(0).term_a, part(0).term_b);
  w.need_solve = 1;
  Timer1Timer(w);
  Timer1Timer(w);
  EXPECT_EQ(shows, 1);
  EXPECT_FALSE(window.visible());
  w.ports.warning = &warning;
}

TEST_F(TickTest, NoWarningWhileACurveRecords) {
  cell_and_resistor(1.5, 0, 2.5);
  add_wire(part(0).term_a, part(0).term_b);
  w.fun_graph_tab[0].in_use = 1;
  w.fun_graph_tab[0].state = 1;
  for (int k = 0; k < 3; ++k) Timer1Timer(w);
  EXPECT_EQ(warning.shown, 0);
}

TEST_F(TickTest, BellsRingFromTheirStartCurrentOnly) {
  seam::SoundRecorder sounds;
  w.editor.exe_dir = "/opt/lab";
  const int c = add_part(T_DRY_CELL, 0, 3);
  const int bell = add_part(T_BELL, 6);
  chain(c, bell);
  chain(bell, c);
  ASSERT_TRUE(solve());
  part(bell).p2 = 0;  // start current 0: never rings
  Timer1Timer(w);
  for (const auto& r : sounds.Requests()) EXPECT_EQ(r.file.Pos("Bells.wav"), 0);
  part(bell).p2 = 0.5;
  Timer1Timer(w);
  bool rang = false;
  for (const auto& r : sounds.Requests())
    if (r.file.Pos("Bells.wav") > 0) rang = true;
  EXPECT_TRUE(rang);
  EXPECT_EQ(w.need_solve, 1);
}

TEST_F(TickTest, TheCoilPulseActsForOneFurtherSolve) {
  const int coil = add_part(T_COIL_MAGNET, 5);
  part(coil).emf = 0.3;
  Timer1Timer(w);
  EXPECT_EQ(part(coil).emf, 0);
  EXPECT_EQ(w.need_solve, 1);
}

TEST_F(TickTest, TimeGainsAQuarterSecondIn250ms) {
  w.fun_graph_tab[0].in_use = 1;
  w.fun_graph_tab[0].state = 2;
  for (int k = 0; k < 25; ++k) Timer1Timer(w);    // 10 ms sleep per tick
  EXPECT_NEAR(std::stod(value(0)), 0.24, 1e-12);  // the 25th sleep follows its update
  EXPECT_NEAR(w.fun_graph_tab[0].time, 0.24, 1e-12);
}

TEST_F(TickTest, WithoutPartsTheStepStillRepaintsAndRunsProgramZero) {
  w.activation_done = true;
  w.bl_tab.items[1].name = "n";
  w.bl_tab.count = 2;
  program0("n=n+1");
  doing(w);
  EXPECT_EQ(renderer.repaints, 1);
  EXPECT_EQ(value(1), "1");
  Timer1Timer(w);  // nothing to solve: the tick runs it itself
  EXPECT_EQ(value(1), "2");
  w.activation_done = false;
  doing(w);
  EXPECT_EQ(value(1), "2");
}

TEST_F(TickTest, CodeHundredShowsMessage15EveryStepButNeverNested) {
  int nested = 0;
  prompts.on_message = [&](const AnsiString& text) {
    messages.push_back(text.str());
    // A step inside the box's message loop meets the same failure.
    if (nested++ < 2) program_host(w).report_error(cx_error_record{100, 0, 3});
  };
  for (int k = 0; k < 2; ++k) program_host(w).report_error(cx_error_record{100, 0, 3});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "请先保存,当前的实验。");
}

TEST_F(TickTest, AFailingProgramOpensTheEditorOnceWhileNestedTicksSkipIt) {
  w.activation_done = true;
  w.bl_tab.items[1].name = "x";
  w.bl_tab.count = 2;
  w.cx_tab.items[0].lines[0] = "x=1";
  w.cx_tab.items[0].lines[1] = "判断1:如果(a>1)";  // no keyword pass here: fails
  w.cx_tab.items[0].line_count = 2;
  std::vector<std::string> captions;
  int nested_runs = 0;
  seam::ModalDriver driver([&](TForm& form) {
    auto& gc = static_cast<TGcForm&>(form);
    captions.push_back(gc.GetCaption().str());
    EXPECT_TRUE(gc.busy_flag);
    EXPECT_EQ(gc.failing_line, 1);
    // Ticks keep firing inside the modal loop: none reopens the editor.
    for (int k = 0; k < 3; ++k) {
      Timer1Timer(w);
      doing(w);
      ++nested_runs;
    }
  });
  doing(w);
  EXPECT_EQ(driver.Count(), 1);
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_NE(captions[0].find("(程序中第2行有误)"), std::string::npos);
  EXPECT_EQ(nested_runs, 3);
  EXPECT_FALSE(program_host(w).editor_busy());
  Timer1Timer(w);  // closed: the next failure opens it again
  EXPECT_EQ(driver.Count(), 2);
}

TEST_F(TickTest, NestedStepsShowNoSecondTooComplexBox) {
  for (int k = 0; k < 130; ++k) add_part(T_RESISTOR, 1);
  for (int k = 0; k < 130; ++k) chain(k, (k + 1) % 130);
  int nested = 0;
  prompts.on_message = [&](const AnsiString& text) {
    messages.push_back(text.str());
    if (nested++ < 3) doing(w);  // a tick inside the box's message loop
  };
  doing(w);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(nested, 1);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// A lamp's resistance follows its current from tick to tick until it
// settles: "3.8V 0.3A" lamps (r = 28.148 I + 4.222 ohm) on 4.5 V read, by
// hand, 0.2175 A in series and 0.3318 A each in parallel.
TEST_F(TickTest, LampsSettleOnTheirCurveWithinASecondOfTicks) {
  const struct {
    bool series;
    double amps;
  } cases[] = {{true, 0.2175}, {false, 0.3318}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.series ? "series" : "parallel");
    clear_all_obj(w);
    const int cell = add_part(T_DRY_CELL, 0, 4.5);
    const int l1 = add_part(T_LAMP, 3.8 / 0.3), l2 = add_part(T_LAMP, 3.8 / 0.3);
    for (int l : {l1, l2}) {
      part(l).p2 = 3.8 * 0.3;
      part(l).p4 = 3.8 / 0.3;
    }
    if (c.series) {
      chain(cell, l1);
      chain(l1, l2);
      chain(l2, cell);
    } else {
      for (int l : {l1, l2}) {
        chain(cell, l);
        chain(l, cell);
      }
    }
    doing(w);
    for (int k = 0; k < 64; ++k) Timer1Timer(w);  // 64 ticks: well within a second
    EXPECT_NEAR(part(l1).i, c.amps, 2e-4);
    EXPECT_NEAR(part(l2).i, c.amps, 2e-4);
  }
}

}  // namespace
}  // namespace circsim::testing
