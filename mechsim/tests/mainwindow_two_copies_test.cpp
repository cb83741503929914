// Two copies of the laboratory with the same lesson open (the teacher's
// demonstration and a pupil's try): what one saved is not written over by
// the other's 保存 without a question, and the file is always one whole
// document, either copy's.
#include <fstream>
#include <iterator>
#include <string>

#include "mechsim/mainwindow/document_services.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

class MainWindowTwoCopies : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    tool(2);
    click(300, 200);
    seam::DialogResponder files;
    files.FileName(path);
    f->SpeedButton6->Click();  // no path yet: saves as
    ASSERT_EQ(w->file_name, path);
  }
  std::string bytes_of() const {
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The other copy opens the lesson, moves its charge and saves it.
  void other_copy_saves() {
    auto other = new_document_world();
    ASSERT_EQ(read_bytes(*other, bytes_of(), path).outcome, OpenOutcome::opened);
    other->e_tab[0].cx += 2;
    ASSERT_TRUE(Save_Write(*other, path));
    theirs = bytes_of();
  }
  // What the file holds, read as a copy opening it reads it.
  std::unique_ptr<World> on_disk() {
    auto read = new_document_world();
    EXPECT_EQ(read_bytes(*read, bytes_of(), path).outcome, OpenOutcome::opened);
    return read;
  }
  int overwrite_questions() const {
    int n = 0;
    for (const seam::ShownMessage& m : boxes.Shown())
      if (m.text.str().find("已被另一个窗口修改并保存过") != std::string::npos) ++n;
    return n;
  }

  TempFolder folder;
  const AnsiString path = folder.file("lesson.exp");
  std::string theirs;
};

// 保存 after the other copy saved asks; 取消 keeps the other copy's document
// byte for byte and this experiment unsaved; Yes writes this one whole. Once
// this copy's save is the last, 保存 asks nothing again.
TEST_F(MainWindowTwoCopies, SavingOverWhatTheOtherCopySavedAsksFirst) {
  other_copy_saves();
  tool(2);
  click(420, 260);  // this copy's own change: a second charge

  boxes.Answer(IDCANCEL);
  f->SpeedButton6->Click();
  ASSERT_EQ(overwrite_questions(), 1);
  EXPECT_NE(boxes.Last().text.str().find("lesson.exp"), std::string::npos);
  EXPECT_EQ(boxes.Last().caption, "提示");
  EXPECT_EQ(boxes.Last().flags & 0xF, MB_YESNOCANCEL);
  EXPECT_EQ(bytes_of(), theirs);
  EXPECT_TRUE(f->documents().commands.modified());

  boxes.Answer(IDYES);
  seam::ChooseMenuItem(f->N4);  // 保存 of the File menu
  EXPECT_EQ(overwrite_questions(), 2);
  EXPECT_FALSE(f->documents().commands.modified());
  auto read = on_disk();
  EXPECT_EQ(read->e_names[1], "点电荷2");
  EXPECT_EQ(read->e_tab[0].cx, w->e_tab[0].cx);

  tool(2);
  click(200, 300);
  f->SpeedButton6->Click();
  EXPECT_EQ(overwrite_questions(), 2);  // nobody else saved since
  EXPECT_EQ(on_disk()->e_names[2], "点电荷3");
}

// Closing with unsaved changes and choosing to save, after the other copy
// saved: 取消 to writing over it keeps the window open and the other copy's
// document; a save with nothing of the other copy's in between asks nothing.
TEST_F(MainWindowTwoCopies, ClosingAndSavingAfterTheOtherCopySavedAsksFirst) {
  tool(2);
  click(420, 260);
  f->SpeedButton6->Click();  // this copy saves first: nothing to ask
  EXPECT_EQ(overwrite_questions(), 0);

  other_copy_saves();
  tool(2);
  click(200, 300);
  boxes.Answer(IDYES).Answer(IDCANCEL);  // save the changes? yes; write over? cancel
  EXPECT_FALSE(f->CloseQuery());
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Shown()[0].text, "当前的实验已经修改,是否保存?");
  EXPECT_EQ(overwrite_questions(), 1);
  EXPECT_EQ(bytes_of(), theirs);
  EXPECT_EQ(w->e_names[2], "点电荷3");  // the experiment is still here
}

}  // namespace
}  // namespace mechsim
