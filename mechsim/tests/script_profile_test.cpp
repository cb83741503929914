// The laboratory's event-program language under the shared interpreter: the
// statements it lacks, and the size of its tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tests/interp_fixture.h"
#include "mechsim/model/program_tables.h"
#include "mechsim/scripting/script_profile.h"

namespace {

using interp_test::add_variable;
using interp_test::InterpBench;
using interp_test::set_program;

TEST(MechsimScript, WordsOfOtherLaboratoriesAreAssignments) {
  struct Case {
    const char* line;
    int line_index;
  } cases[] = {{"run", 0}, {"hide(A)", 0}};
  for (const Case& c : cases) {
    InterpBench b(mechsim::script_profile());
    add_variable(b.bl, "a", "0");
    set_program(b.cx, 2, {c.line});
    EXPECT_EQ(b.it.run_cx(2, b.host), 0) << c.line;
    EXPECT_EQ(b.err.code, common::cx_err_assignment) << c.line;
    EXPECT_EQ(b.err.line, c.line_index) << c.line;
  }
}

TEST(MechsimScript, FlashTakesTheObjectName) {
  InterpBench b(mechsim::script_profile());
  // The blank inside the name is dropped on the way: "Ball 1" reaches the host as "Ball1".
  EXPECT_EQ(b.run({"闪照(Ball 1)"}), 1);
  EXPECT_EQ(b.host.calls, std::vector<std::string>{"flash Ball1"});
}

TEST(MechsimScript, Capacity) {
  // The size comes from the profile and has to match the variable table of a World, which also
  // holds 10001.
  common::allbl b(mechsim::SCRIPT_CAPACITY.variables);
  EXPECT_EQ(b.capacity(), 10001);
}

}  // namespace
