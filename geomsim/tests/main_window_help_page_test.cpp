// The page 帮助 > 使用帮助 opens, read as a pupil reads it beside the
// window: every command it names in quotes is a menu item, a tool or a
// button of the tool bar; it tells of every menu of the menu bar; and it
// names the folder the open dialog starts in for the examples.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/stringlist.h"
#include "platform/win/shell.h"

namespace geomsim {
namespace {

// The caption as the page writes it: no accelerator, no trailing dots.
std::string plain(std::string s) {
  if (const auto amp = s.find("(&"); amp != std::string::npos) s.erase(amp);
  for (const std::string tail : {std::string("..."), std::string("…")})
    if (s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0)
      s.erase(s.size() - tail.size());
  return s;
}

void collect(TMenuItem* menu, std::set<std::string>& out) {
  for (int i = 0; i < menu->GetCount(); ++i) {
    out.insert(plain(menu->Items(i)->GetCaption().str()));
    collect(menu->Items(i), out);
  }
}

class MainWindowHelpPage : public MainWindowFixture {};

TEST_F(MainWindowHelpPage, NamesEveryMenuAndOnlyCommandsTheWindowHas) {
  seam::ShellOpened().clear();
  seam::MessageBoxResponder boxes;
  open_and_choose(menu_item(f->MainMenu1->Items, "H2"));
  ASSERT_EQ(boxes.Count(), 0) << "the page is missing beside the program";
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  std::string opened = seam::ShellOpened()[0].str();
  if (opened.rfind("file://", 0) == 0) opened.erase(0, 7);
  TStringList lines;
  lines.LoadFromFile(opened.c_str());
  const std::string page = lines.Text().str();

  std::set<std::string> commands;
  collect(f->MainMenu1->Items, commands);
  for (TSpeedButton* tool : f->ToolButtons)
    if (tool) commands.insert(tool->GetCaption().str());
  for (int i = 0; i < f->ToolBar1->ControlCount; ++i) commands.insert(f->ToolBar1->Controls(i)->GetCaption().str());

  const std::string open_quote = "“", close_quote = "”";
  std::set<std::string> quoted;
  for (auto at = page.find(open_quote); at != std::string::npos; at = page.find(open_quote, at + 1)) {
    const auto start = at + open_quote.size(), end = page.find(close_quote, start);
    ASSERT_NE(end, std::string::npos);
    quoted.insert(page.substr(start, end - start));
  }
  // The examples are in the folder the open dialog starts in.
  const std::string folder = ExtractFileName(f->examples_folder()).str();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(quoted.count(folder)) << "the page names no folder " << folder;
  for (const std::string& name : quoted)
    if (name != folder) EXPECT_TRUE(commands.count(name)) << "no command " << name;

  TMenuItem* bar = f->MainMenu1->Items;
  for (int i = 0; i < bar->GetCount(); ++i) {
    if (!bar->Items(i)->Visible || bar->Items(i)->Name == AnsiString("H1")) continue;
    const std::string menu = plain(bar->Items(i)->GetCaption().str());
    EXPECT_TRUE(quoted.count(menu)) << "the page leaves out the menu " << menu;
  }
}

}  // namespace
}  // namespace geomsim
