// Every command a user can reach on the main window, its component box and
// the other windows of the laboratory does something: no visible menu item,
// pop-up item or button is left without a handler.
#include <string>
#include <vector>

#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/mainwindow/document_services.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/commands.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/controls_extra.h"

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

}  // namespace
}  // namespace mechsim
