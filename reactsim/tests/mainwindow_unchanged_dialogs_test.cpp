// Every object's property dialog confirmed as it was shown changes nothing:
// the saved experiment asks nothing at New, takes no undo step and saves
// byte for byte as it was. An edit confirmed there still counts.
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/dialogs/annotation_dialog.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/dialogs/button_dialog.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class UnchangedDialogs : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("reactsim_unchanged_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    MainWindowTest::TearDown();
  }
  void make(int type, int variant, int x, int y) {
    pick_part(type, variant);
    click(x, y);
  }
  // The object's dialog through the context menu (or the item named),
  // answered by `answer`.
  void open(int x, int y, const char* command, const std::function<void(TForm&)>& answer) {
    seam::ModalDriver user(answer);
    click(x, y, mbRight);
    seam::ChooseMenuItem(f->menu_named(command));
    ASSERT_EQ(user.Count(), 1) << command;
  }
  std::filesystem::path dir;
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
};

TEST_F(UnchangedDialogs, ConfirmingEveryDialogAsShownLeavesTheSavedExperimentAsItWas) {
  click(700, 500);           // the start picture gives way to the empty bench
  make(102, 200, 300, 300);  // an empty beaker, its label never set
  make(102, 200, 450, 300);  // a beaker of water with a label
  make(203, 10, 650, 300);   // condenser
  make(289, 2, 850, 300);    // Kipp valve
  {
    seam::ModalDriver note([](TForm& form) {
      auto& d = dynamic_cast<TForm7&>(form);
      seam::TypeText(d.RichEdit1, "甲");
      seam::MouseClick(d.BitBtn2, 5, 5);
    });
    make(1000, 1, 300, 600);
  }
  {
    seam::ModalDriver button([](TForm& form) {
      auto& d = dynamic_cast<TForm_button&>(form);
      d.Edit1->Text = "开始";
      seam::MouseClick(d.BitBtn2, 5, 5);
    });
    make(2000, 0, 600, 600);
  }
  ASSERT_EQ(w->rq_count, 4);
  boxes.Answer(IDOK);  // 修改成功。
  open(w->rq[1].x, w->rq[1].y, "PopupMenu_property", [](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    d.Edit1->Text = "H2O(液体)";
    d.Edit2->Text = "0.3";
    seam::MouseClick(d.BitBtn4, 5, 5);
    seam::TypeText(d.Memo1, "水");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  ASSERT_EQ(w->rq[1].yp_count, 1);
  ASSERT_EQ(w->rq[1].caption.lines.size(), 1u);
  const AnsiString saved = (dir / "lesson.cem").string();
  dialogs.FileName(saved);
  f->Menu_save_asClick(nullptr);
  ASSERT_EQ(w->document_modified, 0);
  const std::string bytes = ReadFileBytes(saved);
  ASSERT_FALSE(bytes.empty());

  struct Case {
    const char* what;
    int x, y;
    const char* command;
    std::function<void(TForm&)> confirm;  // 确定 without a change
  };
  const Case cases[] = {
      {"empty beaker", w->rq[0].x, w->rq[0].y, "PopupMenu_property",
       [](TForm& form) { seam::MouseClick(dynamic_cast<TForm4&>(form).BitBtn1, 5, 5); }},
      {"beaker of water", w->rq[1].x, w->rq[1].y, "Menu_property",
       [](TForm& form) { seam::MouseClick(dynamic_cast<TForm4&>(form).BitBtn1, 5, 5); }},
      {"condenser", w->rq[2].x, w->rq[2].y, "N46",
       [](TForm& form) { seam::MouseClick(dynamic_cast<TForm13&>(form).BitBtn1, 5, 5); }},
      {"valve", w->rq[3].x, w->rq[3].y, "PopupMenu_property",
       [](TForm& form) { seam::MouseClick(dynamic_cast<TForm14&>(form).BitBtn1, 5, 5); }},
      {"annotation", 305, 605, "PopupMenu_property",
       [](TForm& form) { seam::MouseClick(dynamic_cast<TForm7&>(form).BitBtn2, 5, 5); }},
      {"button", 605, 605, "PopupMenu_property",
       [](TForm& form) { seam::MouseClick(dynamic_cast<TForm_button&>(form).BitBtn2, 5, 5); }},
  };
  for (const Case& c : cases) {
    const int steps = f->undo_list.count();
    open(c.x, c.y, c.command, c.confirm);
    EXPECT_EQ(w->document_modified, 0) << c.what;
    EXPECT_EQ(f->undo_list.count(), steps) << c.what;
    EXPECT_EQ(f->doc_list.bench_text(*w), bytes) << c.what;
  }
  EXPECT_EQ(boxes.Count(), 1) << "no message but the one 修改成功";
  f->SpeedButton_saveClick(nullptr);
  EXPECT_EQ(ReadFileBytes(saved), bytes);
  f->SpeedButton_newClick(nullptr);  // nothing to ask
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(w->rq_count, 0);

  // An edit confirmed in the dialog is still a change: New asks.
  dialogs.FileName(saved);
  f->SpeedButton_openClick(nullptr);
  ASSERT_EQ(w->rq_count, 4);
  const int steps = f->undo_list.count();
  open(w->rq[2].x, w->rq[2].y, "N46", [](TForm& form) {
    auto& d = dynamic_cast<TForm13&>(form);
    d.Edit1->Text = "5";
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  EXPECT_EQ(w->document_modified, 1);
  EXPECT_EQ(f->undo_list.count(), steps + 1);
  boxes.Answer(IDCANCEL);
  f->SpeedButton_newClick(nullptr);
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Last().text, AnsiString("您是否保存当前的实验？"));
}

}  // namespace
}  // namespace reactsim::test
