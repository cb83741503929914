// The laboratory's event-program language: no keyword pass, four statements,
// and no message about an unsaved experiment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circsim/scripting/script_profile.h"
#include "common/interp/keywords.h"
#include "common/tests/interp_fixture.h"

namespace {

using interp_test::InterpBench;

TEST(CircsimScript, KeywordsStayAsWritten) {
  EXPECT_EQ(common::translate_cx_line("判断1:如果(a>1)", circsim::script_profile(), 1), "判断1:如果(a>1)");
}

TEST(CircsimScript, OpenWithoutDocumentSaysNothing) {
  InterpBench c(circsim::script_profile());
  c.host.doc = "";
  EXPECT_EQ(c.run({"open(notes.htm)"}), 1);
  EXPECT_TRUE(c.host.calls.empty());
}

TEST(CircsimScript, StatementSet) {
  // A word the laboratory lacks is read as an assignment and fails.
  struct Case {
    const char* line;
    int result;
  } cases[] = {{"stop", 0}, {"beep", 1}};
  for (const Case& c : cases) {
    InterpBench b(circsim::script_profile());
    EXPECT_EQ(b.run({c.line}), c.result) << c.line;
  }
}

}  // namespace
