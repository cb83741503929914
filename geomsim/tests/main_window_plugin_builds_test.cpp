// Drawing plug-ins as the teacher makes and uses them from the main window:
// a construction of two points saved (measurements with it, their labels
// never), built again on other points in the order they were pressed, the
// refusals on the way, the example shipped beside the program, and the
// chooser's description, choice, deletion and cancel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "geomsim/commands/plugins.h"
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

namespace geomsim {
namespace {

class PluginBuildsTest : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    dir = std::filesystem::temp_directory_path() / ("geomsim_plugin_builds_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    MainWindowFixture::TearDown();
  }
  World& w() { return *f->world; }
  int px(double x) { return int(std::lround(w().origin_x + x * w().scale_x)); }
  int py(double y) { return int(std::lround(w().origin_y - y * w().scale_y)); }
  void tool(int t) { seam::MouseClick(f->ToolButtons[t], 5, 5); }
  void press(double x, double y) { seam::MouseClick(f->Image1, px(x), py(y)); }
  Base_Transfer* point(double x, double y) {
    tool(TOOL_POINT);
    press(x, y);
    tool(TOOL_SELECT);
    return w().object_list.back();
  }
  // The chooser opened by the tool box's 插件, driven by `in` while shown.
  void with_chooser(const std::function<void(TZtcjForm&)>& in) {
    seam::ModalDriver driver([&](TForm& form) { in(dynamic_cast<TZtcjForm&>(form)); });
    seam::MouseClick(f->SpeedButton23, 5, 5);
    EXPECT_EQ(driver.Count(), 1);
  }
  static void click_row(TZtcjForm& c, const char* text) {
    const int at = c.FileListBox1->Items->IndexOf(text);
    ASSERT_GE(at, 0) << text;
    const TRect row = ListBoxItemRect(*c.FileListBox1, at);
    seam::MouseClick(c.FileListBox1, row.Left + 5, (row.Top + row.Bottom) / 2);
    ASSERT_EQ(c.FileListBox1->ItemIndex, at);
  }
  // The plug-in file `name` of this test's folder chosen and confirmed.
  void apply(const char* name) {
    with_chooser([&](TZtcjForm& c) {
      c.DirectoryListBox1->Directory = AnsiString(dir.string());
      click_row(c, name);
      seam::MouseClick(c.BitBtn1, 5, 5);
    });
  }
  std::filesystem::path dir;
};

TEST_F(PluginBuildsTest, AConstructionSavedFromThePageIsBuiltOnThePointsInTheOrderPressed) {
  // A, B; the segment AB; its midpoint M (作图 > 中点); the circle about A
  // through M; the distance AB (度量 > 距离), shown by a label.
  Base_Transfer* a = point(-3, -1);
  Base_Transfer* b = point(-1, -1);
  tool(TOOL_SEGMENT);
  press(-3, -1);
  press(-1, -1);
  Base_Transfer* ab = w().object_list.back();
  ASSERT_EQ(ab->type_code, TYPE_SEGMENT);
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {ab}));
  open_and_choose(menu_item(f->MainMenu1->Items, "N44"));
  Base_Transfer* m = w().object_list.back();
  ASSERT_EQ(m->type_code, TYPE_DOT);
  tool(TOOL_CIRCLE);
  press(-3, -1);
  press(-2, -1);
  ASSERT_EQ(w().object_list.back()->type_code, TYPE_CIRCLE);
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {a, b}));
  open_and_choose(menu_item(f->MainMenu1->Items, "N25"));
  ASSERT_EQ(w().object_list.back()->type_code, TYPE_LABELS);
  Base_Transfer* distance = w().object_list[w().object_list.size() - 2];
  ASSERT_EQ(distance->type_code, TYPE_VAR);

  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  // A constructed point is no start: message 23, no definition.
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {m, a}));
  open_and_choose(f->N129);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你选择的作图插件的起始器件只能是自由点！"));
  EXPECT_EQ(f->plugin_start_names, AnsiString());

  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {a, b}));
  open_and_choose(f->N129);
  dialogs.FileName(AnsiString((dir / "built").string()));
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& box = dynamic_cast<TInputBoxForm&>(form);
      seam::TypeText(box.Edit1, "中点和圆");
      seam::MouseClick(box.OKButton, 5, 5);
    });
    open_and_choose(f->N130);
    ASSERT_EQ(driver.Count(), 1);
  }
  // The starts, the segment, the midpoint, the circle and the distance;
  // the distance's label is not saved.
  TStringList lines;
  lines.LoadFromFile((dir / "built.slg").string().c_str());
  EXPECT_EQ(lines.Strings(0), AnsiString("Tovalin绘图插件"));
  EXPECT_EQ(lines.Strings(1), AnsiString("3.0"));
  EXPECT_EQ(lines.Strings(2), AnsiString("中点和圆"));
  EXPECT_EQ(lines.Strings(3), AnsiString("2"));
  EXPECT_EQ(lines.Strings(4), AnsiString("6"));

  // C (2, 1), D (2, 3): built on C then D, and on D then C.
  Base_Transfer* c = point(2, 1);
  Base_Transfer* d = point(2, 3);
  for (bool c_first : {true, false}) {
    SCOPED_TRACE(c_first ? "C, D" : "D, C");
    Base_Transfer* first = c_first ? c : d;
    Base_Transfer* second = c_first ? d : c;
    ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {first, second}));
    const std::size_t before = w().object_list.size();
    const NameCounters counters = w().name_counters;
    apply("built.slg");
    ASSERT_EQ(w().object_list.size(), before + 4);
    Base_Transfer* seg = w().object_list[before];
    Base_Transfer* mid = w().object_list[before + 1];
    Base_Transfer* circle = w().object_list[before + 2];
    Base_Transfer* length = w().object_list[before + 3];
    EXPECT_EQ(seg->parents, (BASE_Transfer_LIST{first, second}));
    EXPECT_EQ(mid->parents, (BASE_Transfer_LIST{seg}));
    EXPECT_EQ(circle->parents, (BASE_Transfer_LIST{first, mid}));
    EXPECT_NEAR(mid->values[0], 2, 1e-9);
    EXPECT_NEAR(mid->values[1], 2, 1e-9);
    // About the first pressed point, through the midpoint.
    EXPECT_NEAR(circle->values[0], 1, 1e-9);
    EXPECT_NEAR(circle->values[1], first->values[0], 1e-9);
    EXPECT_NEAR(circle->values[2], first->values[1], 1e-9);
    // Named as the tools name them, the midpoint's label its name.
    EXPECT_EQ(seg->name, AnsiString("线") + letter_name(counters.line_counter + 1));
    EXPECT_EQ(mid->name, AnsiString("点") + letter_name(counters.point_counter + 1));
    EXPECT_EQ(mid->text, mid->name);
    EXPECT_EQ(circle->name, AnsiString("圆") + letter_name(counters.circle_counter + 1));
    // The measurement comes back under a new lower-case name: |CD|.
    ASSERT_EQ(length->type_code, TYPE_VAR);
    EXPECT_NE(length->name, distance->name);
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(length->name.str()[0])));
    EXPECT_NEAR(length->values[0], 2, 1e-9);
    // What was built is selected, newest first; the pressed points are not.
    EXPECT_EQ(w().selected_list, (BASE_Transfer_LIST{length, circle, mid, seg}));
    EXPECT_FALSE(first->selected);
    EXPECT_TRUE(f->SpeedButton4->Enabled || w().document_modified);
  }

  // Three points pressed for a plug-in of two: message 39, nothing added,
  // no name used up.
  boxes.Clear();
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {a, c, d}));
  const std::size_t before = w().object_list.size();
  const int counter = w().name_counters.point_counter;
  apply("built.slg");
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("您选择的点的数目和插件的起始器件的数目不相等！"));
  EXPECT_EQ(w().object_list.size(), before);
  EXPECT_EQ(w().name_counters.point_counter, counter);

  // A start deleted since the definition: nothing to save, said so.
  boxes.Clear();
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {b}));
  open_and_choose(menu_item(f->MainMenu1->Items, "D1"));
  const std::size_t asked = dialogs.Requests().size();
  open_and_choose(f->N130);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString(plugin_message_text(26)));
  EXPECT_EQ(dialogs.Requests().size(), asked);
}

TEST_F(PluginBuildsTest, TheShippedExampleIsThePerpendicularBisectorOfThePressedPoints) {
  Base_Transfer* c = point(0, -1);
  Base_Transfer* d = point(0, 3);
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {c, d}));
  const std::size_t before = w().object_list.size();
  with_chooser([](TZtcjForm& chooser) {
    EXPECT_EQ(chooser.DirectoryListBox1->GetDirectory(), TForm1::plugin_folder());
    click_row(chooser, "线段的中垂线.slg");
    EXPECT_NE(chooser.Memo1->Lines->Strings(0).str().find("线段的中垂线"), std::string::npos);
    seam::MouseClick(chooser.BitBtn1, 5, 5);
  });
  ASSERT_EQ(w().object_list.size(), before + 3);
  // The bisector of (0, −1) and (0, 3) is the line y = 1 through (0, 1).
  Base_Transfer* mid = w().object_list[before + 1];
  Base_Transfer* bisector = w().object_list[before + 2];
  ASSERT_EQ(mid->type_code, TYPE_DOT);
  EXPECT_NEAR(mid->values[0], 0, 1e-9);
  EXPECT_NEAR(mid->values[1], 1, 1e-9);
  ASSERT_EQ(bisector->type_code, TYPE_LINE);
  EXPECT_EQ(bisector->parents[0], mid);
}

TEST_F(PluginBuildsTest, TheChooserShowsDescriptionsNeedsAChoiceAndDeletesOnlyWhenAgreed) {
  auto write = [&](const char* name, bool described) {
    TStringList l;
    l.Add("Tovalin绘图插件");
    l.Add("3.0");
    if (described) {
      l.Add("三角形<HC>内心");
      l.Add("0");
      l.Add("0");
    }
    l.SaveToFile((dir / name).string().c_str());
  };
  write("a.slg", true);
  write("b.slg", true);
  write("short.slg", false);
  const std::size_t before = w().object_list.size();
  seam::MessageBoxResponder boxes;
  with_chooser([&](TZtcjForm& c) {
    EXPECT_EQ(c.ClientWidth, 451);
    EXPECT_EQ(c.ClientHeight, 366);
    EXPECT_FALSE(c.BitBtn3->Enabled);  // 删除 waits for a choice
    c.DirectoryListBox1->Directory = AnsiString(dir.string());
    EXPECT_GE(c.FileListBox1->Items->IndexOf("[sub]"), 0);
    EXPECT_LT(c.FileListBox1->Items->IndexOf("a.slg"), c.FileListBox1->Items->IndexOf("b.slg"));
    // 确定 with nothing chosen: said, and the chooser stays.
    seam::MouseClick(c.BitBtn1, 5, 5);
    EXPECT_EQ(c.ModalResult, mrNone);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, AnsiString("请选择插件"));
    // The description with its line breaks.
    click_row(c, "a.slg");
    ASSERT_EQ(c.Memo1->Lines->Count(), 2);
    EXPECT_EQ(c.Memo1->Lines->Strings(0), AnsiString("三角形"));
    EXPECT_EQ(c.Memo1->Lines->Strings(1), AnsiString("内心"));
    EXPECT_TRUE(c.BitBtn3->Enabled);
    // A folder entry and a file without a description are said; the
    // description shown stays.
    for (const char* bad : {"[sub]", "short.slg"}) {
      click_row(c, bad);
      EXPECT_EQ(c.Memo1->Lines->Strings(0), AnsiString("三角形")) << bad;
    }
    EXPECT_EQ(boxes.Count(), 3);
    // 删除 of b.slg: not agreed, then agreed.
    boxes.Answer(IDNO).Answer(IDYES);
    click_row(c, "b.slg");
    seam::MouseClick(c.BitBtn3, 5, 5);
    EXPECT_TRUE(std::filesystem::exists(dir / "b.slg"));
    ASSERT_EQ(boxes.Count(), 4);
    EXPECT_EQ(boxes.Last().text, AnsiString("是否要删除选中的课件？"));
    EXPECT_EQ(boxes.Last().caption, AnsiString("警告"));
    EXPECT_EQ(boxes.Last().flags, MB_YESNO | MB_ICONWARNING);
    seam::MouseClick(c.BitBtn3, 5, 5);
    EXPECT_FALSE(std::filesystem::exists(dir / "b.slg"));
    // The chooser is set up again as it opened: the plug-in folder.
    EXPECT_EQ(c.DirectoryListBox1->GetDirectory(), TForm1::plugin_folder());
    c.DirectoryListBox1->Directory = AnsiString(dir.string());
    EXPECT_LT(c.FileListBox1->Items->IndexOf("b.slg"), 0);
    // 取消 after a choice applies nothing.
    click_row(c, "a.slg");
    seam::MouseClick(c.BitBtn2, 5, 5);
  });
  EXPECT_EQ(w().object_list.size(), before);
  EXPECT_EQ(boxes.Count(), 5);
}

// The folder entries of the chooser's list, its parent's among them, are no
// plug-ins: said in Chinese, naming the folder, and nothing is applied.
TEST_F(PluginBuildsTest, AFolderEntryOfTheChooserIsSaidInChinese) {
  const std::size_t before = w().object_list.size();
  seam::MessageBoxResponder boxes;
  with_chooser([&](TZtcjForm& c) {
    c.DirectoryListBox1->Directory = AnsiString(dir.string());
    for (const char* row : {"[sub]", "[..]"}) {
      boxes.Clear();
      click_row(c, row);
      ASSERT_EQ(boxes.Count(), 1) << row;
      EXPECT_EQ(boxes.Last().text, AnsiString("这不是作图插件文件：") + c.FileListBox1->GetFileName()) << row;
      EXPECT_EQ(c.Memo1->Lines->Count(), 0) << row;
      EXPECT_FALSE(c.BitBtn3->Enabled) << row;
    }
    seam::MouseClick(c.BitBtn2, 5, 5);
  });
  EXPECT_EQ(w().object_list.size(), before);
}

}  // namespace
}  // namespace geomsim
