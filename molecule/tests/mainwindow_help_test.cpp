// The help page that ships beside the program, as 帮助 opens it: it
// describes the commands the menus and the tool bar offer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "molecule/mainwindow/main_form.h"
#include "molecule/tests/window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/win/shell.h"

namespace molecule::test {
namespace {

// A caption as the page names it: without its key letter "(&N)" and the
// dots of a command that asks first.
std::string command_of(const AnsiString& caption) {
  std::string c = caption.str();
  if (const std::size_t amp = c.find("(&"); amp != std::string::npos) c.erase(amp);
  if (const std::size_t dots = c.find("..."); dots != std::string::npos) c.erase(dots);
  return c;
}

// The commands of the main menu's menus (their items and sub-menus, not
// the choices inside those) and of the tool bar's buttons, as shown.
std::vector<std::string> shown_commands(TForm1& w) {
  std::vector<std::string> out;
  TMenuItem* bar = w.MainMenu1->Items;
  for (int i = 0; i < bar->Count; ++i) {
    TMenuItem* menu = bar->Items(i);
    if (!menu->Visible) continue;
    for (int k = 0; k < menu->Count; ++k) {
      TMenuItem* it = menu->Items(k);
      if (it->Visible && it->Caption != "-") out.push_back(command_of(it->Caption));
    }
  }
  for (int i = 0; i < w.ToolBar5->ControlCount; ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(w.ToolBar5->Controls(i)); b && b->Visible)
      out.push_back(command_of(b->Caption));
  return out;
}

TEST(MainWindowHelp, TheShippedPageDescribesEveryCommandOfTheMenusAndTheToolBar) {
  ProgramCopy folder("help");
  fs::copy(fs::path(LAB_RES_DIR) / "3d help", folder.native / "res" / "3d help", fs::copy_options::recursive);
  auto w = main_window();
  // On a display with a desktop the page would really open.
  if (!seam::Headless()) GTEST_SKIP() << "opens only on the headless display";
  seam::MessageBoxResponder boxes;
  const std::size_t opened = seam::ShellOpened().size();
  seam::ChooseMenuItem(menu(*w, "N42"));  // 帮助
  ASSERT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();
  ASSERT_EQ(seam::ShellOpened().size(), opened + 1);
  ASSERT_NE(seam::ShellOpened().back().Pos("index.htm"), 0);
  const std::string page = bytes_of(folder.on_disk("res/3d help/index.htm"));
  ASSERT_FALSE(page.empty());
  const std::vector<std::string> commands = shown_commands(*w);
  ASSERT_GT(commands.size(), 40u);
  for (const std::string& c : commands)
    EXPECT_NE(page.find(c), std::string::npos) << "not on the page: " << GbkToUtf8(c.c_str());
}

}  // namespace
}  // namespace molecule::test
