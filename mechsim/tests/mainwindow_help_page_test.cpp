// The help page that 帮助 opens describes the menus as the window has them:
// every "menu → command" it names is there, and every command of the menus
// is named on it.
#include <string>
#include <vector>

#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "platform/win/shell.h"

namespace mechsim {
namespace {

// The page's text, in the program's own encoding as its captions are.
std::string help_page_text(TForm1& f) {
  seam::ShellOpened().clear();
  seam::ChooseMenuItem(f.N54);
  if (seam::ShellOpened().size() != 1) return {};
  std::string opened = seam::ShellOpened().back().str();
  if (opened.starts_with("file://")) opened.erase(0, 7);  // handed over as an address
  return Utf8ToGbk(ReadFileBytes(AnsiString(opened))).str();
}

TMenuItem* child_named(TMenuItem* menu, const std::string& caption) {
  for (int i = 0; i < menu->Count; ++i)
    if (menu->Items(i)->Visible && menu->Items(i)->GetCaption().str() == caption) return menu->Items(i);
  return nullptr;
}

// The "A → B" paths between the page's quotation marks.
std::vector<std::vector<std::string>> menu_paths(const std::string& page) {
  const std::string open = "“", close = "”", arrow = " → ";
  std::vector<std::vector<std::string>> paths;
  for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
    const std::size_t end = page.find(close, at);
    if (end == std::string::npos) break;
    const std::string quoted = page.substr(at + open.size(), end - at - open.size());
    if (quoted.find(arrow) == std::string::npos) continue;
    std::vector<std::string> path;
    for (std::size_t from = 0;;) {
      const std::size_t next = quoted.find(arrow, from);
      path.push_back(quoted.substr(from, next - from));
      if (next == std::string::npos) break;
      from = next + arrow.size();
    }
    paths.push_back(path);
  }
  return paths;
}

TEST_F(MainWindowTest, TheHelpPageNamesTheMenusCommandsAsTheWindowHasThem) {
  const std::string page = help_page_text(*f);
  ASSERT_FALSE(page.empty());
  TMenuItem* bar = f->MainMenu1->Items;
  const auto paths = menu_paths(page);
  EXPECT_GE(paths.size(), 20u);
  for (const auto& path : paths) {
    TMenuItem* item = bar;
    std::string shown;
    for (const std::string& caption : path) {
      shown += (shown.empty() ? "" : " > ") + caption;
      item = item ? child_named(item, caption) : nullptr;
    }
    EXPECT_NE(item, nullptr) << "the page names a command the menus do not have: " << GbkToUtf8(shown);
  }
  // Every command of the menus but 帮助's own is on the page.
  for (int m = 0; m < bar->Count; ++m) {
    TMenuItem* menu = bar->Items(m);
    if (!menu->Visible || menu == f->N52) continue;
    for (int i = 0; i < menu->Count; ++i) {
      TMenuItem* item = menu->Items(i);
      if (!item->Visible || item->Caption == "-") continue;
      const std::string named = "“" + menu->GetCaption().str() + " → " + item->GetCaption().str() + "”";
      EXPECT_NE(page.find(named), std::string::npos) << "the page leaves out " << GbkToUtf8(named);
    }
  }
}

}  // namespace
}  // namespace mechsim
