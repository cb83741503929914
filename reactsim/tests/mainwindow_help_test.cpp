// The title box as the start-up splash, and the help command with the
// laboratory's own page, and the calculator of the tools menu.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "platform/win/exec.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/dialogs/title_box.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

TEST(MainWindowSplash, TheTitleBoxGreetsBorderlessAtTheFirstShowOnly) {
  struct Seen {
    bool title_box = false;
    TFormBorderStyle border = bsSizeable;
    int splash_mode = 0, width = 0, height = 0;
    bool main_window_visible = true;
  } seen;
  seam::ModalDriver driver([&](TForm& form) {
    auto* box = dynamic_cast<TForm9*>(&form);
    seen.title_box = box != nullptr;
    if (!box) return;
    seen.border = box->BorderStyle;
    seen.main_window_visible = seam::IsOnScreen(Form1);
    seen.splash_mode = box->splash_mode;
    seen.width = box->ClientWidth;
    seen.height = box->ClientHeight;
  });
  command_line_path = "";
  splash_at_first_show = true;
  Application->Initialize();
  Application->CreateForm(Form1);
  Form1->Show();
  // The box waits for the window's first paint.
  for (int i = 0; i < 50 && driver.Count() == 0; ++i) seam::ProcessEvents();
  EXPECT_EQ(driver.Count(), 1);
  EXPECT_TRUE(seen.title_box);
  EXPECT_EQ(seen.border, bsNone);
  EXPECT_EQ(seen.splash_mode, 1);
  EXPECT_EQ(seen.width, common::TITLE_PICTURE_WIDTH);
  EXPECT_EQ(seen.height, common::TITLE_PICTURE_HEIGHT);
  // Over the shown window, not before it.
  EXPECT_TRUE(seen.main_window_visible);
  // Shown again (restored from the task bar): no second splash.
  Form1->Hide();
  Form1->Show();
  seam::ProcessEvents();
  EXPECT_EQ(driver.Count(), 1);
  // The about box is the same title box, with its border.
  seam::ChooseMenuItem(Form1->menu_named("Menu_about"));
  EXPECT_EQ(driver.Count(), 2);
  EXPECT_NE(seen.border, bsNone);
  EXPECT_EQ(seen.splash_mode, 0);
  splash_at_first_show = false;
  Form1->Hide();
  Application->DestroyForms();
  Form1 = nullptr;
}

class MainWindowHelp : public MainWindowTest {
protected:
  void TearDown() override {
    MainWindowTest::TearDown();
    SetProgramFolder("");
    if (!copy.empty()) fs::remove_all(copy);
  }
  fs::path copy;
};

TEST_F(MainWindowHelp, HelpOpensTheLaboratorysOwnChinesePage) {
  const AnsiString page = w->program_folder + "/help/index.htm";
  ASSERT_TRUE(FileExists(page));
  const std::string html = ReadFileBytes(page);
  // A page in Chinese about the commands as they are (撤销 takes back the last
  // fifteen edits, as the edit menu does).
  for (const char8_t* text :
       {u8"化学实验室 帮助", u8"添加药品", u8"画板", u8"编译成可执行文件", u8"药品编辑器", u8"最多可以撤销 15 步"})
    EXPECT_NE(html.find(reinterpret_cast<const char*>(text)), std::string::npos);
  seam::ShellOpened().clear();
  seam::MessageBoxResponder boxes;
  seam::ChooseMenuItem(f->menu_named("Menu_show_help"));
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_NE(seam::ShellOpened()[0].Pos("help/index.htm"), 0) << seam::ShellOpened()[0].c_str();
  // F1 and the tool button open it too.
  seam::PressKey(f, VK_F1);
  seam::MouseClick(f->SpeedButton56, 5, 5);
  EXPECT_EQ(seam::ShellOpened().size(), 3u);
  EXPECT_EQ(boxes.Count(), 0);
}

// Every command the user can reach, in the menu bar, the bench's context menu
// and the tool bar, is named on the page by its caption.
TEST_F(MainWindowHelp, ThePageNamesEveryCommandOfTheMenusAndTheToolBar) {
  const std::string html = ReadFileBytes(w->program_folder + "/help/index.htm");
  auto named = [&html](const AnsiString& caption) {
    std::string text = GbkToUtf8(caption);
    if (const auto key = text.find("(&"); key != std::string::npos) text.erase(key);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text.empty() || html.find(text) != std::string::npos;
  };
  auto check_menu = [&](TMenuItem* menu) {
    for (int i = 0; i < menu->Count; ++i) {
      TMenuItem* item = (*menu)[i];
      if (!item->Visible || item->IsLine()) continue;
      EXPECT_TRUE(named(item->Caption)) << GbkToUtf8(item->Caption);
      if (item->Count > 0 && menu == f->MainMenu1->Items) {
        for (int k = 0; k < item->Count; ++k) {
          TMenuItem* sub = (*item)[k];
          if (sub->Visible && !sub->IsLine()) EXPECT_TRUE(named(sub->Caption)) << GbkToUtf8(sub->Caption);
        }
      }
    }
  };
  check_menu(f->MainMenu1->Items);
  check_menu(f->PopupMenu1->Items);
  for (int i = 0; i < f->Tool->ControlCount; ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(f->Tool->Controls(i)))
      EXPECT_TRUE(named(b->Caption)) << GbkToUtf8(b->Caption);
}

// A tube is laid as the page tells: its shape from the strip beside 导管, a
// click where it starts and one where it ends; a right click before the end
// gives it up.
TEST_F(MainWindowHelp, ATubeIsLaidAsThePageTells) {
  const std::string html = ReadFileBytes(w->program_folder + "/help/index.htm");
  EXPECT_NE(html.find(reinterpret_cast<const char*>(u8"再点击终点")), std::string::npos);
  EXPECT_NE(html.find(reinterpret_cast<const char*>(u8"右击取消")), std::string::npos);
  click(700, 500);  // the start picture gives way to the empty bench
  auto choose_tube = [this] {
    seam::MouseClick(part_button("导管"), 5, 5);
    TSub_Vessel_Form* strip = dynamic_cast<DialogForms*>(w->ports.forms)->size_strip();
    ASSERT_NE(strip, nullptr);
    seam::MouseClick(strip->buttons.at(static_cast<std::size_t>(strip->family_shown())).at(0), 5, 5);
  };
  choose_tube();
  click(200, 150);
  move(260, 220);
  click(260, 220);
  ASSERT_EQ(w->dg_count, 1);
  EXPECT_EQ(w->dg[0].x1, 200);
  EXPECT_EQ(w->dg[0].x2, 260);
  EXPECT_EQ(w->dg[0].y2, 220);
  choose_tube();
  click(300, 150);
  click(340, 190, mbRight);
  EXPECT_EQ(w->dg_count, 1);
}

TEST_F(MainWindowHelp, AMissingPageIsNamedInAMessage) {
  // A program folder without its help folder.
  copy = own_temp_path("reactsim_help_missing");
  fs::remove_all(copy);
  fs::create_directories(copy / "res");
  for (const char* name : {"allyp.txt", "allfcs.txt"})
    fs::copy_file(fs::path(REACTSIM_PROGRAM_DIR) / "res" / name, copy / "res" / name);
  SetProgramFolder(copy.string());
  f->Hide();
  Application->DestroyForms();
  Application->CreateForm(Form1);
  f = Form1;
  f->Show();
  seam::ProcessEvents();
  w = f->world.get();
  seam::ShellOpened().clear();
  seam::MessageBoxResponder boxes;
  seam::ChooseMenuItem(f->menu_named("Menu_show_help"));
  EXPECT_TRUE(seam::ShellOpened().empty());
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.Pos("找不到帮助文件"), 0);
  EXPECT_EQ(boxes.Last().caption, AnsiString("提示"));
  EXPECT_NE(boxes.Last().text.Pos("index.htm"), 0);
}

// 计算器 of the 工具 menu starts the calculator the setting names; one that
// cannot be found is named in a message.
TEST_F(MainWindowHelp, TheCalculatorItemStartsTheCalculatorOrSaysWhichIsMissing) {
  struct Case {
    const char* setting;
    bool started;
  } cases[] = {{"/bin/true", true}, {"/nowhere/calculator", false}};
  for (const Case& c : cases) {
    setenv("REACTSIM_CALCULATOR", c.setting, 1);
    seam::ProgramsStarted().clear();
    seam::MessageBoxResponder boxes;
    seam::ChooseMenuItem(f->menu_named("Menu_calculator"));
    unsetenv("REACTSIM_CALCULATOR");
    if (c.started) {
      ASSERT_EQ(seam::ProgramsStarted().size(), 1u) << c.setting;
      EXPECT_EQ(seam::ProgramsStarted()[0].program, AnsiString(c.setting));
      EXPECT_EQ(boxes.Count(), 0);
    } else {
      EXPECT_TRUE(seam::ProgramsStarted().empty()) << c.setting;
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_NE(boxes.Last().text.Pos("没有找到计算器程序"), 0);
      EXPECT_NE(boxes.Last().text.Pos(c.setting), 0);
    }
  }
}

}  // namespace
}  // namespace reactsim::test
