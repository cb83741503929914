/*
 * Checks that HostedPrograms passes program runs and editor requests on to the ProgramHost it was
 * built with.
 */
#include <gtest/gtest.h>

#include "mechsim/scripting/hosted_programs.h"
#include "mechsim/scripting/program_host.h"

namespace mechsim {

TEST(HostedPrograms, RunsTheHostsProgramsAndItsEditor) {
  allbl bl(20);
  allcx cx(3);
  cx_error_record error;
  zx_record zx;
  reset_bl_tab(bl);
  reset_cx_tab(cx);
  ProgramHost host(bl, cx, error, zx);
  HostedPrograms programs(host);
  EXPECT_TRUE(programs.run_cx(0));  // an empty clock program succeeds

  EXPECT_FALSE(programs.show_error_editor(0, 3, "(程序中第4行有误)"));  // no editor: go on
  int shown_line = -1;
  // Set after programs was built, so the wrapper has to reach this callback through host at the
  // time of the call.
  host.show_editor_fn = [&](int, int line, const AnsiString&) {
    shown_line = line;
    return true;
  };
  EXPECT_TRUE(programs.show_error_editor(0, 3, "(程序中第4行有误)"));
  EXPECT_EQ(shown_line, 3);
}

}  // namespace mechsim
