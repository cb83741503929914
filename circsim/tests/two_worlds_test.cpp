// Two worlds in one program share no installed port, no editor state, no
// solver arrays and no program host.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "circsim/engine/network.h"
#include "circsim/run/solve_step.h"
#include "circsim/run/tick.h"
#include "circsim/scripting/program_host.h"
#include "circsim/tests/circuit_fixture.h"

namespace circsim::testing {
namespace {

// Two World objects run side by side here, and the tests act on one and then look at both. SetUp
// installs a separate message and repaint recorder in each world and gives both the same circuit,
// except that one resistor differs, so their solutions can be told apart. The tests then call the
// solve step, the tick or the refusal on one world and check the flags, recorders and arrays of
// the other.
struct RepaintCounter : RendererPort {
  int repaints = 0;
  bool Draw_obj(World&) override {
    ++repaints;
    return true;
  }
};

// The fixture's world w with its recorders, and a second world with its own,
// holding w's circuit with the resistor changed.
class TwoWorldsTest : public CircuitTest {
protected:
  std::unique_ptr<World> other = std::make_unique<World>();
  // Bound to *other, so it has to be declared after it: members are initialised in declaration
  // order.
  World& b = *other;
  std::vector<std::string> other_messages;
  PromptsRecorder other_prompts;
  RepaintCounter renderer, other_renderer;
  int resistor = -1;

  void SetUp() override {
    CircuitTest::SetUp();
    w.ports.renderer = &renderer;
    other_prompts.on_message = [this](const AnsiString& text) { other_messages.push_back(text.str()); };
    b.ports.prompts = &other_prompts;
    b.ports.renderer = &other_renderer;
    clear_all_obj(b);
    cell_and_resistor(1.5, 0.5, 2.5);
    resistor = 1;
    // Parts, wires and the id counter are copied one by one, which leaves the ports installed in b
    // above untouched.
    b.fact_two_obj_tab = w.fact_two_obj_tab;
    b.dianxian_tab = w.dianxian_tab;
    b.id_counter = w.id_counter;
    // With 0.5 ohm in the cell the loop is 5 ohm here against 3 ohm in w: 0.3 A against 0.5 A.
    b.fact_two_obj_tab[static_cast<std::size_t>(resistor)].r = 4.5;
  }
};

TEST_F(TwoWorldsTest, EachWorldCallsOnlyItsOwnPorts) {
  const Ports defaults = default_ports();
  // Built after both worlds have their recorders, so it would show a port that had leaked into the
  // defaults.
  const World fresh;
  EXPECT_EQ(fresh.ports.prompts, defaults.prompts);
  EXPECT_EQ(fresh.ports.renderer, defaults.renderer);
  EXPECT_NE(w.ports.prompts, b.ports.prompts);

  refuse_circuit(b);
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(other_messages.size(), 1u);
  refuse_circuit(w);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(other_messages.size(), 1u);

  doing(b);
  EXPECT_EQ(other_renderer.repaints, 1);
  EXPECT_EQ(renderer.repaints, 0);
  doing(w);
  EXPECT_EQ(renderer.repaints, 1);
  EXPECT_EQ(other_renderer.repaints, 1);
}

TEST_F(TwoWorldsTest, ADragInOneWorldFreezesOnlyThatWorld) {
  w.editor.mouse_down = true;
  // b is the control: its flag drops to 0 in an ordinary tick, so w's remaining 1 comes from the
  // drag.
  w.need_solve = b.need_solve = 1;
  Timer1Timer(w);
  Timer1Timer(b);
  EXPECT_EQ(w.need_solve, 1);  // frozen by its drag
  EXPECT_EQ(b.need_solve, 0);  // solved
  EXPECT_FALSE(b.editor.mouse_down);
}

TEST_F(TwoWorldsTest, SolvingOneWorldLeavesTheOthersArraysAlone) {
  // Read through the slot, because solver_arrays() creates the arrays on demand and the check
  // would then fail.
  EXPECT_EQ(w.solver_scratch.get(), nullptr);  // made by the first solve
  doing(w);
  SolverArrays& sw = solver_arrays(w);
  ASSERT_EQ(w.solver_scratch.get(), &sw);
  const int count = sw.eq_count;
  // Taken by value: sw refers to the live arrays, and comparing them with themselves would prove
  // nothing.
  const std::array<double, EQ_DIM> solution = sw.eq_solution;
  const std::vector<double> matrix = sw.eq_matrix;

  doing(b);
  SolverArrays& sb = solver_arrays(b);
  EXPECT_NE(&sb, &sw);
  EXPECT_EQ(sw.eq_count, count);
  EXPECT_EQ(sw.eq_solution, solution);
  EXPECT_EQ(sw.eq_matrix, matrix);
  // Shows that b really solved its own circuit, without which the unchanged arrays of w would mean
  // little.
  EXPECT_NE(sb.eq_solution, solution);
  EXPECT_DOUBLE_EQ(part(resistor).i, 0.5);                                          // 1.5 V over 3 ohm
  EXPECT_DOUBLE_EQ(b.fact_two_obj_tab[static_cast<std::size_t>(resistor)].i, 0.3);  // over 5 ohm
}

TEST_F(TwoWorldsTest, ACopyOfAWorldKeepsNoneOfItsArraysOrProgramHost) {
  doing(w);
  ProgramHost& host = program_host(w);
  EXPECT_NE(&program_host(b), &host);

  auto copy = std::make_unique<World>(w);
  // Both slots are checked before the accessors below, which fill them.
  EXPECT_EQ(copy->solver_scratch.get(), nullptr);
  EXPECT_EQ(copy->program_host_slot.get(), nullptr);
  EXPECT_NE(&program_host(*copy), &host);
  EXPECT_NE(&solver_arrays(*copy), &solver_arrays(w));

  // A world copied into keeps its own arrays and host.
  SolverArrays* own = &solver_arrays(b);
  ProgramHost* own_host = &program_host(b);
  b = w;
  EXPECT_EQ(&solver_arrays(b), own);
  EXPECT_EQ(&program_host(b), own_host);
}

}  // namespace
}  // namespace circsim::testing
