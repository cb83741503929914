// The teacher's demonstration and a pupil's copy of the program holding the
// same document: 保存 over what the other saved since asks first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

class MainWindowTwoCopiesTest : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    folder = TempFolder() + "两个窗口 " + IntToStr(int(getpid())) + "/";
    ASSERT_TRUE(ForceDirectories(folder));
    lesson = folder + "lesson.jvq";
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    std::filesystem::remove_all(NativePath(folder));
  }
  TMenuItem* item(const char* name) { return menu_item(f->MainMenu1->Items, name); }
  void draw_segment(int y) {
    f->ToolButtons[TOOL_SEGMENT]->Click();
    seam::MousePress(f->Image1, 100, y, mbLeft);
    seam::MouseRelease(f->Image1, 220, y, mbLeft);
  }
  int questions(const seam::MessageBoxResponder& boxes) const {
    int n = 0;
    for (const seam::ShownMessage& m : boxes.Shown())
      n += m.text.str().find("已被另一个窗口修改并保存过") != std::string::npos;
    return n;
  }
  AnsiString folder, lesson;
};

// 取消 keeps the other copy's file and this page unsaved; 否 goes to 另存为;
// 是 writes this page; after that this window's own saves ask nothing.
TEST_F(MainWindowTwoCopiesTest, SavingOverWhatTheOtherCopySavedAsksFirst) {
  draw_segment(120);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(lesson);
    open_and_choose(item("A1"));
  }
  ASSERT_EQ(f->world->page_list.current_file_name, lesson);
  const std::string theirs = "Tovalin2\r\nthe other copy's lesson\r\n";
  WriteFileAtomically(lesson, theirs);  // the other copy saves
  draw_segment(200);

  seam::MessageBoxResponder boxes;
  boxes.Answer(IDCANCEL);
  open_and_choose(item("S1"));
  ASSERT_EQ(questions(boxes), 1);
  EXPECT_NE(boxes.Last().text.str().find("lesson.jvq"), std::string::npos);
  EXPECT_EQ(boxes.Last().flags & 0xF, MB_YESNOCANCEL);
  EXPECT_EQ(ReadFileBytes(lesson), theirs);
  EXPECT_TRUE(f->world->document_modified);

  {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder + "mine.jvq");
    boxes.Answer(IDNO);
    open_and_choose(item("S1"));
  }
  EXPECT_EQ(questions(boxes), 2);
  EXPECT_EQ(ReadFileBytes(lesson), theirs);
  EXPECT_TRUE(FileExists(folder + "mine.jvq"));
  EXPECT_EQ(f->world->page_list.current_file_name, folder + "mine.jvq");
  EXPECT_FALSE(f->world->document_modified);

  // Back on the shared lesson, which the other copy saved again since.
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(lesson);
    boxes.Answer(IDYES);  // 另存为 onto an existing file asks first
    open_and_choose(item("A1"));
  }
  WriteFileAtomically(lesson, theirs);
  draw_segment(260);
  boxes.Answer(IDYES);
  open_and_choose(item("S1"));
  EXPECT_EQ(questions(boxes), 3);
  EXPECT_NE(ReadFileBytes(lesson), theirs);
  EXPECT_FALSE(f->world->document_modified);
  draw_segment(300);
  const int shown = boxes.Count();
  open_and_choose(item("S1"));
  EXPECT_EQ(boxes.Count(), shown) << "nobody else saved since";
  EXPECT_FALSE(f->world->document_modified);
}

}  // namespace
}  // namespace geomsim
