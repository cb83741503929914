// A name typed without its extension in a save dialog: the command adds the
// extension (a picture of the page or of a formula, a plug-in, a recording),
// and a file of the completed name that exists already is asked
// about before it is replaced, as the dialog asks of a name it sees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_box.h"

namespace geomsim {
namespace {

class CompletedNamesTest : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    dir = std::filesystem::temp_directory_path() / ("geomsim_completed_names_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    MainWindowFixture::TearDown();
  }
  std::string contents(const std::filesystem::path& p) const {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir;
};

TEST_F(CompletedNamesTest, AnExistingFileOfTheCompletedNameIsAskedAboutBeforeItIsReplaced) {
  // Two points picked as the start of a plug-in with a segment built on them.
  Base_Transfer* a = place(-2, 0);
  Base_Transfer* b = place(2, 1);
  select_by_presses(f, {a, b});
  open_and_choose(menu_item(f->MainMenu1->Items, "N50"));  // 线段
  select_by_presses(f, {a, b});
  open_and_choose(f->N129);
  const struct {
    const char *what, *typed, *written;
    std::function<void()> command;
  } cases[] = {
      {"保存为图片", "picture", "picture.jpg", [&] { open_and_choose(menu_item(f->MainMenu1->Items, "N5")); }},
      {"保存为作图插件", "plugin", "plugin.slg",
       [&] {
         seam::ModalDriver description(
             [](TForm& form) { seam::MouseClick(dynamic_cast<TInputBoxForm&>(form).OKButton, 5, 5); });
         open_and_choose(f->N130);
       }},
      {"公式编辑器的保存图片", "formula", "formula.bmp",
       [&] {
         seam::ModalDriver editor([](TForm& form) {
           auto& e = dynamic_cast<Tformularymain&>(form);
           e.set_input("x*2");
           seam::MouseClick(e.BitBtn3, 5, 5);
           seam::MouseClick(e.BitBtn4, 5, 5);
         });
         seam::MouseClick(f->SpeedButton18, 5, 5);  // 标准曲线
       }},
      {"结束录制", "lesson", "lesson.mdem",
       [&] {
         {
           // 开始录制 starts from a new page: the page drawn is not kept.
           seam::MessageBoxResponder keep_question;
           keep_question.Answer(IDNO);
           open_and_choose(f->N263);
         }
         open_and_choose(f->N264);  // 结束录制
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path target = dir / c.written;
    std::ofstream(target, std::ios::binary) << "kept";
    for (const int answer : {IDNO, IDYES}) {
      seam::MessageBoxResponder boxes;
      boxes.Answer(answer);
      seam::DialogResponder dialogs;
      dialogs.FileName((dir / c.typed).string().c_str());
      // A recording refused its place is offered the dialog again: given up.
      dialogs.Cancel();
      c.command();
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text, AnsiString(c.written) + AnsiString(" 已存在。\n要替换它吗？"));
      EXPECT_EQ(boxes.Last().flags & MB_YESNO, MB_YESNO);
      if (answer == IDNO) EXPECT_EQ(contents(target), "kept");
      else EXPECT_NE(contents(target), "kept");
    }
  }
}

}  // namespace
}  // namespace geomsim
