// Every command a user can reach on the main window, its component box and
// the other windows of the laboratory does something: no visible menu item,
// pop-up item or button is left without a handler.
#include <string>
#include <vector>

#include "mechsim/dialogs/data/about_box.h"
#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/mainwindow/document_services.h"
#include "mechsim/model/world.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/commands.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/timer.h"

namespace mechsim {
namespace {

using MainWindowCommands = MainWindowTest;

std::vector<std::string> names(const std::vector<AnsiString>& list) {
  std::vector<std::string> out;
  for (const AnsiString& a : list) out.push_back(a.str());
  return out;
}

TEST_F(MainWindowCommands, NoCommandIsLeftWithoutAHandler) {
  // 我要交流 of the 帮助 menu is hidden and has no command of its own: it
  // stands for the maker's web site, which the laboratory does not carry.
  ASSERT_FALSE(f->N_talk->Visible);
  EXPECT_EQ(names(seam::CommandsWithoutHandler(f)), std::vector<std::string>{"N_talk"});
  EXPECT_EQ(names(seam::CommandsWithoutHandler(f->ComponentBox)), std::vector<std::string>{});
  // Nor on any other window of the laboratory that lives for the run once
  // made (the data windows, the drawing board, the variable editor, the
  // courseware settings, the program editor), each made here as its first
  // opener makes it.
  DataWindows& data = f->data_windows();
  data.realtime_settings();
  data.snapshot_log();
  data.compile_settings();
  data.background_settings();
  data.drawing_board();
  f->documents().variable_editor();
  f->documents().courseware_settings();
  f->program_editor();
  int others = 0;
  for (int i = 0; i < Screen->FormCount; ++i) {
    TForm* form = Screen->Forms(i);
    if (form == f || form == f->ComponentBox) continue;
    ++others;
    EXPECT_EQ(names(seam::CommandsWithoutHandler(form)), std::vector<std::string>{}) << form->Name().str();
  }
  EXPECT_GE(others, 8);
  // The settings dialog and the vector dialog it opens, as the user opens them.
  std::vector<std::string> settings, vectors;
  seam::ModalDriver user([&](TForm& form) {
    if (dynamic_cast<TForm6_sl_set*>(&form)) {
      vectors = names(seam::CommandsWithoutHandler(&form));
      return;
    }
    auto& d = dynamic_cast<TForm6&>(form);
    settings = names(seam::CommandsWithoutHandler(&form));
    seam::MouseClick(d.BitBtn3, 5, 5);  // 矢量显示设置
  });
  seam::ChooseMenuItem(f->N8);
  ASSERT_EQ(user.Count(), 2);
  EXPECT_EQ(settings, std::vector<std::string>{});
  EXPECT_EQ(vectors, std::vector<std::string>{});
}

// The tool bar as the teacher first sees it: flat 38 × 38 buttons, each its
// glyph above a short caption and a hint naming the command, left to right.
TEST_F(MainWindowCommands, TheToolBarShowsEachButtonsCaptionUnderItsGlyph) {
  const struct {
    const char* caption;
    const char* hint;
  } expected[] = {
      {"新建", "新建实验"}, {"打开", "打开实验"},  {"保存", "保存实验"}, {"打印", "打印"}, {"复制", "复制"},
      {"粘贴", "粘贴"},     {"删除", "删除"},      {"属性", "属性"},     {"设置", "设置"}, {"运行", "运行实验"},
      {"停止", "停止实验"}, {"暂停", "暂停/继续"}, {"放大", "放大"},     {"缩小", "缩小"}, {"帮助", "帮助"},
  };
  std::vector<TSpeedButton*> buttons;
  for (int i = 0; i < f->ToolBar->GetControlCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(f->ToolBar->Controls(i))) buttons.push_back(b);
  ASSERT_EQ(buttons.size(), std::size(expected));
  int left = -1;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const TSpeedButton& b = *buttons[i];
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(b.Caption, expected[i].caption);
    EXPECT_EQ(b.Hint, expected[i].hint);
    EXPECT_FALSE(b.Glyph->Empty());
    EXPECT_EQ(b.Layout, blGlyphTop);
    EXPECT_TRUE(b.Flat);
    EXPECT_EQ(b.Width, 38);
    EXPECT_EQ(b.Height, 38);
    EXPECT_GT(b.Left, left);  // in the order given
    left = b.Left;
  }
  // The caption is the command: 新建 begins a new experiment with its scale.
  seam::ModalDriver scale([](TForm& form) { form.ModalResult = mrOk; });
  seam::MouseClick(buttons[0], 5, 5);
  EXPECT_EQ(scale.Count(), 1);
}

// Each item of 编辑 → 创建 does what its button in the component box does: the
// box shows that button down, the status bar gives the button's prompt, and
// the next press on the canvas places that kind.
TEST_F(MainWindowCommands, EachCreateItemPressesItsComponentBoxButton) {
  const struct {
    const char* group;  // the submenu of 创建 it sits in, or none
    const char* caption;
    int tool, kind;
  } items[] = {
      {nullptr, "运动对象", 1, 1},   {nullptr, "滑块", 1, 2},        {nullptr, "平板", 1, 3},
      {nullptr, "斜面", 1, 4},       {"电场", "点电荷电场", 2, 1},   {"电场", "匀强电场", 3, 1},
      {nullptr, "匀强磁场", 5, 1},   {nullptr, "万有引力场", 6, 1},  {nullptr, "阻尼介质", 7, 1},
      {"轻质细绳", "悬挂型", 16, 1}, {"轻质细绳", "连接型", 17, 1},  {"刚体连杆", "悬挂型", 18, 1},
      {"刚体连杆", "连接型", 19, 1}, {"弹簧", "悬挂型", 12, 1},      {"弹簧", "连接型", 13, 1},
      {"轨道", "直线型", 14, 1},     {"轨道", "圆弧型", 15, 1},      {nullptr, "辅助点", 51, 1},
      {nullptr, "行注释", 62, 1},    {nullptr, "段落注解", 1000, 1},
  };
  auto child = [](TMenuItem* parent, const char* caption) -> TMenuItem* {
    for (int i = 0; i < parent->Count; ++i)
      if (parent->Items(i)->Caption == caption) return parent->Items(i);
    return nullptr;
  };
  TForm31& box = *f->ComponentBox;
  TSpeedButton* arrow = box.button_of(0, 1);
  auto status = [&]() -> AnsiString { return f->StatusBar1->Panels->Items[1]->Text; };
  int bodies = 0;
  for (const auto& it : items) {
    SCOPED_TRACE(it.caption);
    TSpeedButton* button = box.button_of(it.tool, it.kind);
    ASSERT_NE(button, nullptr);
    button->Click();
    const AnsiString prompt = status();
    arrow->Click();
    TMenuItem* group = it.group ? child(f->N9, it.group) : f->N9;
    ASSERT_NE(group, nullptr);
    TMenuItem* item = child(group, it.caption);
    ASSERT_NE(item, nullptr);
    seam::ChooseMenuItem(item);
    EXPECT_EQ(w->cur_tool, it.tool);
    EXPECT_TRUE(button->Down);
    EXPECT_FALSE(arrow->Down);
    EXPECT_EQ(status(), prompt);
    if (it.tool == 1 && it.kind != 2) {
      // A body of the chosen kind, one under the other (a slider waits for
      // a plate or slope to rest on).
      click(200, 80 + 120 * bodies);
      ASSERT_EQ(used_s_obj_count(*w), bodies + 1);
      EXPECT_EQ(w->s_obj_tab[bodies].sub_kind, it.kind);
      ++bodies;
    }
    arrow->Click();
  }
}

// The 运行 menu runs, pauses, continues and stops an opened experiment as
// the tool bar's buttons do: the slider moves only while the run advances,
// the 暂停 button shows the pause, and Stop puts the slider back.
TEST_F(MainWindowCommands, TheRunMenuRunsPausesContinuesAndStops) {
  {
    seam::DialogResponder files;
    files.FileName(ProgramFolder() + "主模块例子/斜面上的滑块.exp");
    seam::ChooseMenuItem(f->N3);
  }
  ASSERT_EQ(used_s_obj_count(*w), 2);
  int slider = w->s_obj_tab[0].sub_kind == SK_SLIDER ? 0 : 1;
  const double x0 = w->s_obj_tab[slider].x;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) f->Timer1->OnTimer(f->Timer1);
  };
  seam::ChooseMenuItem(f->N45);
  EXPECT_EQ(w->run_state, 1);
  EXPECT_TRUE(f->Label4->Visible);
  EXPECT_TRUE(f->N43->Enabled);
  EXPECT_TRUE(f->N44->Enabled);
  frames(20);
  const double t1 = w->sim_time;
  EXPECT_GT(t1, 0);
  EXPECT_NE(w->s_obj_tab[slider].x, x0);

  seam::ChooseMenuItem(f->N44);  // pause
  EXPECT_TRUE(f->SpeedButton3->Down);
  const double x1 = w->s_obj_tab[slider].x;
  frames(20);
  EXPECT_EQ(w->sim_time, t1);
  EXPECT_EQ(w->s_obj_tab[slider].x, x1);

  seam::ChooseMenuItem(f->N44);  // continue
  EXPECT_FALSE(f->SpeedButton3->Down);
  frames(20);
  EXPECT_GT(w->sim_time, t1);

  seam::ChooseMenuItem(f->N43);
  EXPECT_EQ(w->run_state, 0);
  EXPECT_EQ(w->sim_time, 0);
  EXPECT_EQ(w->s_obj_tab[slider].x, x0);
  EXPECT_FALSE(f->Label4->Visible);  // the time is shown only during a run
  EXPECT_FALSE(f->N43->Enabled);
  EXPECT_TRUE(f->N7->Enabled);
}

// 视图 → 工具栏 and 状态栏 hide their bar and give its room to the canvas;
// chosen again they bring it back.
TEST_F(MainWindowCommands, TheViewItemsHideAndShowTheToolBarAndTheStatusBar) {
  const struct {
    TMenuItem* item;
    TControl* bar;
  } views[] = {{f->N93, f->ToolBar}, {f->N49, f->StatusBar1}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.item->Name().str());
    const int height = f->Image1->Height;
    ASSERT_TRUE(v.item->Checked);
    seam::ChooseMenuItem(v.item);
    seam::ProcessEvents();
    EXPECT_FALSE(v.item->Checked);
    EXPECT_FALSE(v.bar->Visible);
    EXPECT_GT(f->Image1->Height, height);
    seam::ChooseMenuItem(v.item);
    seam::ProcessEvents();
    EXPECT_TRUE(v.item->Checked);
    EXPECT_TRUE(v.bar->Visible);
    EXPECT_EQ(f->Image1->Height, height);
  }
}

// 帮助 → 关于Kestavon shows the about box; a click on its picture closes it.
TEST_F(MainWindowCommands, TheAboutItemShowsTheAboutBoxUntilItIsClicked) {
  AnsiString caption;
  bool closed_by_click = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& box = dynamic_cast<TForm28&>(form);
    caption = box.Caption;
    seam::MouseClick(box.Image1, 100, 100);
    closed_by_click = box.ModalResult == mrOk;
  });
  seam::ChooseMenuItem(f->N52);
  seam::ChooseMenuItem(f->N56);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(caption, "关于Kestavon");
  EXPECT_TRUE(closed_by_click);
}

}  // namespace
}  // namespace mechsim
