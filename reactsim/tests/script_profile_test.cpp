// The bench's event-program language (open recognised, doing nothing), and
// the chemistry player's expression dialect and table sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/interp/expression.h"
#include "common/tests/interp_fixture.h"
#include "reactsim/model/script_tables.h"
#include "reactsim/scripting/script_profile.h"

namespace {

using interp_test::add_variable;
using interp_test::InterpBench;

TEST(ReactsimScript, OpenDoesNothing) {
  InterpBench r(reactsim::script_profile());
  EXPECT_EQ(r.run({"open(notes.htm)", "pause"}), 1);
  EXPECT_EQ(r.host.calls, std::vector<std::string>{"pause"});
}

TEST(ReactsimScript, StatementSet) {
  // A word the laboratory lacks is read as an assignment and fails.
  struct Case {
    const char* line;
    int result;
  } cases[] = {{"rerun", 1}, {"闪照(A)", 0}};
  for (const Case& c : cases) {
    InterpBench b(reactsim::script_profile());
    EXPECT_EQ(b.run({c.line}), c.result) << c.line;
  }
}

TEST(ReactsimScript, PlayerDialect) {
  common::allbl bl(4);
  common::reset_bl_tab(bl);
  add_variable(bl, "A,b", "2");
  common::Expression e(reactsim::player_dialect());
  double v = 0;
  ASSERT_TRUE(e.eval_bl_expression(bl, "pow(A,b,3)", v) == false);  // "," splits the power first
  ASSERT_TRUE(e.eval_bl_expression(bl, "pow(2,3)", v));
  EXPECT_EQ(v, 8);
  EXPECT_FALSE(e.eval_bl_expression(bl, "\"q\"+1", v));
  EXPECT_FALSE(e.eval_bl_expression(bl, "clock(1)", v));
  ASSERT_TRUE(e.eval_bl_expression(bl, "A,b*2", v));  // the comma stays part of the name
  EXPECT_EQ(v, 4);
}

TEST(ReactsimScript, PlayerCapacity) {
  common::allcx c(reactsim::PLAYER_SCRIPT_CAPACITY.programs);
  EXPECT_EQ(c.capacity(), 110);
  EXPECT_EQ(static_cast<int>(c.items[109].lines.size()), common::cx_max_lines);
}

}  // namespace
