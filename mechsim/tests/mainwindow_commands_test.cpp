// Every command a user can reach on the main window and its component box
// does something: no visible menu item, pop-up item or button is left without
// a handler.
#include <string>
#include <vector>

#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/commands.h"

namespace mechsim {
namespace {

using MainWindowCommands = MainWindowTest;

std::vector<std::string> names(const std::vector<AnsiString>& list) {
  std::vector<std::string> out;
  for (const AnsiString& a : list) out.push_back(a.str());
  return out;
}

TEST_F(MainWindowCommands, NoCommandIsLeftWithoutAHandler) {
  // The two web items of the 帮助 menu are hidden: they open a maker's web
  // page the laboratory has no address of, and no user can reach them.
  ASSERT_FALSE(f->N35->Visible);
  ASSERT_FALSE(f->N_talk->Visible);
  EXPECT_EQ(names(seam::CommandsWithoutHandler(f)), (std::vector<std::string>{"N35", "N_talk"}));
  EXPECT_EQ(names(seam::CommandsWithoutHandler(f->ComponentBox)), std::vector<std::string>{});
}

}  // namespace
}  // namespace mechsim
