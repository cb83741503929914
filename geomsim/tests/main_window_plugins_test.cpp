// The main window's drawing plug-ins: the two 文件 items and the tool box's
// 插件, a plug-in saved from the page and built again on two other points
// through the chooser, and the messages on the way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/plugins/plugin_chooser.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/line.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/input_box.h"
#include "platform/vcl/list_box_follow.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

using MainWindowPlugins = MainWindowFixture;

// A point made with the point tool at (x, y) of the page.
Dot* point_at(TForm1* f, double x, double y) {
  const World& w = *f->world;
  seam::MouseClick(f->ToolButtons[TOOL_POINT], 5, 5);
  seam::MouseClick(f->Image1, int(std::lround(w.origin_x + x * w.scale_x)),
                   int(std::lround(w.origin_y - y * w.scale_y)));
  seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
  Base_Transfer* made = w.object_list.back();
  EXPECT_EQ(made->type_code, TYPE_DOT);
  return static_cast<Dot*>(made);
}

TEST_F(MainWindowPlugins, CommandsStandInTheFileMenuAndTheToolBox) {
  TMenuItem* file = f->MainMenu1->Items->Items(0);
  ASSERT_EQ(menu_item(file, "N129"), f->N129);
  ASSERT_EQ(menu_item(file, "N130"), f->N130);
  EXPECT_EQ(f->N129->Caption, AnsiString("定义为作图插件的起始器件"));
  EXPECT_EQ(f->N130->MenuIndex, f->N129->MenuIndex + 1);
  EXPECT_EQ(file->Items(f->N130->MenuIndex + 1)->Caption, AnsiString("-"));
  ASSERT_NE(f->SpeedButton23, nullptr);
  EXPECT_EQ(f->SpeedButton23->Parent, f->Panel3);
  EXPECT_EQ(f->SpeedButton23->Caption, AnsiString("插件"));
  // Between 公式 and 按钮.
  EXPECT_GT(f->SpeedButton23->Top, f->ToolButtons[kFormulaTool]->Top);
  EXPECT_LT(f->SpeedButton23->Top, f->ToolButtons[kButtonTool]->Top);
}

// The chooser is made when the tool box's 插件 first opens it.
TEST_F(MainWindowPlugins, TheChooserIsMadeWhenTheToolBoxFirstOpensIt) {
  auto* forms = dynamic_cast<DialogForms*>(f->world->ports.dialogs);
  ASSERT_NE(forms, nullptr);
  EXPECT_EQ(forms->plugins_if_made(), nullptr);
  int shown = 0;
  {
    seam::ModalDriver driver([&](TForm& form) {
      shown += dynamic_cast<TZtcjForm*>(&form) != nullptr;
      form.ModalResult = mrCancel;
    });
    seam::MouseClick(f->SpeedButton23, 5, 5);
  }
  EXPECT_EQ(shown, 1);
  EXPECT_NE(forms->plugins_if_made(), nullptr);
}

TEST_F(MainWindowPlugins, SavedPluginIsBuiltAgainOnOtherPoints) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_main_window_plugins_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  World& w = *f->world;
  // A and B made with the point tool, the segment AB by pressing both with
  // the segment tool.
  Dot* a = point_at(f, 0, 1);
  Dot* b = point_at(f, 2, 1);
  seam::MouseClick(f->ToolButtons[TOOL_SEGMENT], 5, 5);
  seam::MouseClick(f->Image1, int(std::lround(w.origin_x)), int(std::lround(w.origin_y - w.scale_y)));
  seam::MouseClick(f->Image1, int(std::lround(w.origin_x + 2 * w.scale_x)), int(std::lround(w.origin_y - w.scale_y)));
  seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
  Base_Transfer* ab = w.object_list.back();
  ASSERT_EQ(ab->type_code, TYPE_SEGMENT);
  ASSERT_EQ(ab->parents, (BASE_Transfer_LIST{a, b}));
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;

  // Saving before any definition does nothing.
  seam::ChooseMenuItem(f->N130);
  EXPECT_TRUE(dialogs.Requests().empty());

  // A free point and a segment: message 22, no definition.
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {a, ab}));
  seam::ChooseMenuItem(f->N129);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你选择的作图插件的起始器件中有不是点的对象，请重新选择"));
  EXPECT_EQ(f->plugin_start_names, AnsiString());

  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {a, b}));
  seam::ChooseMenuItem(f->N129);
  EXPECT_EQ(f->plugin_start_names, a->name + AnsiString(";") + b->name + AnsiString(";"));
  dialogs.FileName(AnsiString((dir / "segment").string()));
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& box = dynamic_cast<TInputBoxForm&>(form);
      EXPECT_EQ(box.Caption(), AnsiString("插件说明"));
      EXPECT_EQ(box.Prompt->Caption(), AnsiString("请输入插件说明"));
      box.Edit1->Text = "线段<HC>两点之间";
      box.OKButton->Click();
    });
    seam::ChooseMenuItem(f->N130);
    EXPECT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].filter, AnsiString("*.slg|*.slg"));
  EXPECT_EQ(dialogs.Requests()[0].initial_dir, TForm1::plugin_folder());
  const std::filesystem::path saved = dir / "segment.slg";
  ASSERT_TRUE(std::filesystem::exists(saved));
  TStringList lines;
  lines.LoadFromFile(saved.string().c_str());
  EXPECT_EQ(lines.Strings(2), AnsiString("线段<HC>两点之间"));
  EXPECT_EQ(lines.Strings(3), AnsiString("2"));
  EXPECT_EQ(lines.Strings(4), AnsiString("3"));

  Dot* c = point_at(f, 0, 3);
  Dot* d = point_at(f, 4, 3);
  // A copy whose record count is off by one.
  lines.SetStrings(4, "4");
  lines.SaveToFile((dir / "damaged.slg").string().c_str());
  const char* chosen = "segment.slg";
  auto choose_saved = [&](TForm& form) {
    auto& chooser = dynamic_cast<TZtcjForm&>(form);
    EXPECT_EQ(chooser.DirectoryListBox1->GetDirectory(), TForm1::plugin_folder());
    chooser.DirectoryListBox1->Directory = AnsiString(dir.string());
    const int at = chooser.FileListBox1->Items->IndexOf(chosen);
    ASSERT_GE(at, 0) << chosen;
    const TRect row = ListBoxItemRect(*chooser.FileListBox1, at);
    seam::MouseClick(chooser.FileListBox1, row.Left + 5, (row.Top + row.Bottom) / 2);
    ASSERT_EQ(chooser.FileListBox1->ItemIndex, at);
    seam::MouseClick(chooser.BitBtn1, 5, 5);
  };
  // One point picked for a plug-in of two: message 39, nothing added.
  const std::size_t before = w.object_list.size();
  boxes.Clear();
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {c}));
  {
    seam::ModalDriver driver(choose_saved);
    seam::MouseClick(f->SpeedButton23, 5, 5);
  }
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("您选择的点的数目和插件的起始器件的数目不相等！"));
  EXPECT_EQ(w.object_list.size(), before);

  // A damaged plug-in is said and adds nothing.
  boxes.Clear();
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {c, d}));
  chosen = "damaged.slg";
  {
    seam::ModalDriver driver(choose_saved);
    seam::MouseClick(f->SpeedButton23, 5, 5);
  }
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("这个作图插件已损坏，不能使用！"));
  EXPECT_EQ(w.object_list.size(), before);
  EXPECT_EQ(w.selected_list, (BASE_Transfer_LIST{c, d}));

  chosen = "segment.slg";
  {
    seam::ModalDriver driver(choose_saved);
    seam::MouseClick(f->SpeedButton23, 5, 5);
  }
  ASSERT_EQ(w.object_list.size(), before + 1);
  Base_Transfer* made = w.object_list.back();
  EXPECT_EQ(made->type_code, TYPE_SEGMENT);
  EXPECT_EQ(made->parents, (BASE_Transfer_LIST{c, d}));
  EXPECT_EQ(w.selected_list, (BASE_Transfer_LIST{made}));
  EXPECT_FALSE(c->moving);  // the recompute pass has run
  EXPECT_TRUE(made->defined);
  // 撤销 takes back the construction alone; 重做 gives it again.
  const AnsiString made_name = made->name, d_name = d->name;
  seam::ChooseMenuItem(f->Undo1);
  ASSERT_EQ(f->world->object_list.size(), before);
  EXPECT_EQ(f->world->object_list.back()->name, d_name);
  seam::ChooseMenuItem(f->Redo1);
  ASSERT_EQ(f->world->object_list.size(), before + 1);
  EXPECT_EQ(f->world->object_list.back()->name, made_name);

  // New forgets the definition.
  boxes.Answer(IDNO);
  open_and_choose(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_EQ(f->plugin_start_names, AnsiString());
  std::filesystem::remove_all(dir);
}

// A start point deleted after the definition: saving says so and asks for
// no file.
TEST_F(MainWindowPlugins, SavingAfterAStartPointWasDeletedSaysSo) {
  Dot* a = point_at(f, 0, 1);
  Dot* b = point_at(f, 2, 1);
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {a, b}));
  seam::ChooseMenuItem(f->N129);
  ASSERT_EQ(f->plugin_start_names, a->name + AnsiString(";") + b->name + AnsiString(";"));
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {b}));
  seam::PressKey(f->Image1, VK_DELETE);
  ASSERT_EQ(f->world->object_list.back(), a);
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  seam::ChooseMenuItem(f->N130);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("定义的作图插件的起始器件有不存在的点，请重新确认起始器件后再保存插件！"));
  EXPECT_TRUE(dialogs.Requests().empty());
}

// In the chooser the folder entry is no plug-in: 确定 after choosing it asks
// for a plug-in and the chooser stays; a double click on the plug-in file
// then builds it on the points picked. 删除 answered No keeps the file, Yes
// deletes it.
TEST_F(MainWindowPlugins, AFolderEntryIsNoPluginAndADoubleClickOnAFileBuildsIt) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_main_window_chooser_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The plug-in shipped in the program's plug-in folder.
  std::filesystem::path shipped;
  for (const auto& e : std::filesystem::directory_iterator(TForm1::plugin_folder().str()))
    if (e.path().extension() == ".slg") shipped = e.path();
  ASSERT_FALSE(shipped.empty());
  const std::filesystem::path plugin = dir / "bisector.slg";
  std::filesystem::copy_file(shipped, plugin);
  Dot* a = point_at(f, -2, 0);
  Dot* b = point_at(f, 2, 1);
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {a, b}));
  const std::size_t before = f->world->object_list.size();
  seam::MessageBoxResponder boxes;
  auto row_of = [](TZtcjForm& chooser, const char* entry) {
    const int at = chooser.FileListBox1->Items->IndexOf(entry);
    EXPECT_GE(at, 0) << entry;
    const TRect row = ListBoxItemRect(*chooser.FileListBox1, at);
    return std::pair{row.Left + 5, (row.Top + row.Bottom) / 2};
  };
  std::vector<AnsiString> said_in_chooser;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& chooser = dynamic_cast<TZtcjForm&>(form);
      chooser.DirectoryListBox1->Directory = AnsiString(dir.string());
      auto [ux, uy] = row_of(chooser, "[..]");
      seam::MouseClick(chooser.FileListBox1, ux, uy);
      seam::MouseClick(chooser.BitBtn1, 5, 5);  // 确定: refused, the chooser stays
      for (int i = 0; i < boxes.Count(); ++i) said_in_chooser.push_back(boxes.Shown()[i].text);
      auto [fx, fy] = row_of(chooser, "bisector.slg");
      seam::MouseDoubleClick(chooser.FileListBox1, fx, fy);
    });
    seam::MouseClick(f->SpeedButton23, 5, 5);  // 插件
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(said_in_chooser.size(), 2u);
  EXPECT_EQ(said_in_chooser[1], AnsiString("请选择插件"));
  EXPECT_EQ(boxes.Count(), 2) << boxes.Last().text.str();
  EXPECT_GT(f->world->object_list.size(), before) << "the plug-in is built on A and B";

  boxes.Clear();
  bool kept_after_no = false;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& chooser = dynamic_cast<TZtcjForm&>(form);
      chooser.DirectoryListBox1->Directory = AnsiString(dir.string());
      auto [fx, fy] = row_of(chooser, "bisector.slg");
      seam::MouseClick(chooser.FileListBox1, fx, fy);
      boxes.Answer(IDNO);
      seam::MouseClick(chooser.BitBtn3, 5, 5);  // 删除, No
      kept_after_no = std::filesystem::exists(plugin);
      chooser.DirectoryListBox1->Directory = AnsiString(dir.string());
      std::tie(fx, fy) = row_of(chooser, "bisector.slg");
      seam::MouseClick(chooser.FileListBox1, fx, fy);
      boxes.Answer(IDYES);
      seam::MouseClick(chooser.BitBtn3, 5, 5);  // 删除, Yes
      seam::MouseClick(chooser.BitBtn2, 5, 5);  // 取消
    });
    seam::MouseClick(f->SpeedButton23, 5, 5);
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_TRUE(kept_after_no);
  EXPECT_FALSE(std::filesystem::exists(plugin));
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Last().text, AnsiString("是否要删除选中的课件？"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace geomsim
