// The main window's drawing plug-ins: the two 文件 items and the tool box's
// 插件, a plug-in saved from the page and built again on two other points
// through the chooser, and the messages on the way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/plugins/plugin_chooser.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/line.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/input_box.h"

namespace geomsim {
namespace {

using MainWindowPlugins = MainWindowFixture;

Dot* free_point(World& w, const char* name, double x, double y) {
  auto* d = new Dot(w, {x, y});
  d->name = name;
  d->text = name;
  w.object_list.push_back(d);
  return d;
}

void select(World& w, std::initializer_list<Base_Transfer*> objects) {
  clear_selection(w);
  for (Base_Transfer* o : objects) {
    o->selected = true;
    w.selected_list.push_back(o);
  }
}

TEST_F(MainWindowPlugins, CommandsStandInTheFileMenuAndTheToolBox) {
  TMenuItem* file = f->MainMenu1->Items->Items(0);
  ASSERT_EQ(menu_item(file, "N129"), f->N129);
  ASSERT_EQ(menu_item(file, "N130"), f->N130);
  EXPECT_EQ(f->N129->Caption, AnsiString("定义为作图插件的起始器件"));
  EXPECT_EQ(f->N130->MenuIndex, f->N129->MenuIndex + 1);
  EXPECT_EQ(file->Items(f->N130->MenuIndex + 1)->Name, AnsiString("N6"));
  ASSERT_NE(f->SpeedButton23, nullptr);
  EXPECT_EQ(f->SpeedButton23->Parent, f->Panel3);
  EXPECT_EQ(f->SpeedButton23->Caption, AnsiString("插件"));
  // Between 公式 and 按钮.
  EXPECT_GT(f->SpeedButton23->Top, f->ToolButtons[kFormulaTool]->Top);
  EXPECT_LT(f->SpeedButton23->Top, f->ToolButtons[kButtonTool]->Top);
}

TEST_F(MainWindowPlugins, SavedPluginIsBuiltAgainOnOtherPoints) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_main_window_plugins_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  World& w = *f->world;
  Dot* a = free_point(w, "A", 0, 0);
  Dot* b = free_point(w, "B", 2, 0);
  auto* ab = new Line(w, {}, TYPE_SEGMENT);
  ab->name = "AB";
  ab->parents = {a, b};
  w.object_list.push_back(ab);
  ab->recompute();
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;

  // Saving before any definition does nothing.
  f->N130Click(nullptr);
  EXPECT_TRUE(dialogs.Requests().empty());

  // A free point and a segment: message 22, no definition.
  select(w, {a, ab});
  f->N129Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你选择的作图插件的起始器件中有不是点的对象，请重新选择"));
  EXPECT_EQ(f->plugin_start_names, AnsiString());

  select(w, {a, b});
  f->N129Click(nullptr);
  EXPECT_EQ(f->plugin_start_names, AnsiString("A;B;"));
  dialogs.FileName(AnsiString((dir / "segment").string()));
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& box = dynamic_cast<TInputBoxForm&>(form);
      box.Edit1->Text = "线段<HC>两点之间";
      box.OKButton->Click();
    });
    f->N130Click(nullptr);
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

  Dot* c = free_point(w, "C", 0, 3);
  Dot* d = free_point(w, "D", 4, 3);
  // A copy whose record count is off by one.
  lines.SetStrings(4, "4");
  lines.SaveToFile((dir / "damaged.slg").string().c_str());
  const char* chosen = "segment.slg";
  auto choose_saved = [&](TForm& form) {
    auto& chooser = dynamic_cast<TZtcjForm&>(form);
    EXPECT_EQ(chooser.DirectoryListBox1->GetDirectory(), TForm1::plugin_folder());
    chooser.DirectoryListBox1->Directory = AnsiString(dir.string());
    chooser.FileListBox1->ItemIndex = chooser.FileListBox1->Items->IndexOf(chosen);
    chooser.FileListBox1Click(nullptr);
    chooser.BitBtn1Click(nullptr);
  };
  // One point picked for a plug-in of two: message 39, nothing added.
  const std::size_t before = w.object_list.size();
  boxes.Clear();
  select(w, {c});
  {
    seam::ModalDriver driver(choose_saved);
    f->SpeedButton23Click(nullptr);
  }
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("您选择的点的数目和插件的起始器件的数目不相等！"));
  EXPECT_EQ(w.object_list.size(), before);

  // A damaged plug-in is said and adds nothing.
  boxes.Clear();
  select(w, {c, d});
  chosen = "damaged.slg";
  {
    seam::ModalDriver driver(choose_saved);
    f->SpeedButton23Click(nullptr);
  }
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("这个作图插件已损坏，不能使用！"));
  EXPECT_EQ(w.object_list.size(), before);
  EXPECT_EQ(w.selected_list, (BASE_Transfer_LIST{c, d}));

  chosen = "segment.slg";
  {
    seam::ModalDriver driver(choose_saved);
    f->SpeedButton23Click(nullptr);
  }
  ASSERT_EQ(w.object_list.size(), before + 1);
  Base_Transfer* made = w.object_list.back();
  EXPECT_EQ(made->type_code, TYPE_SEGMENT);
  EXPECT_EQ(made->parents, (BASE_Transfer_LIST{c, d}));
  EXPECT_EQ(w.selected_list, (BASE_Transfer_LIST{made}));
  EXPECT_FALSE(c->moving);  // the recompute pass has run
  EXPECT_TRUE(made->defined);

  // New forgets the definition.
  boxes.Answer(IDNO);
  open_and_choose(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_EQ(f->plugin_start_names, AnsiString());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace geomsim
