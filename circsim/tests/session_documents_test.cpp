// Saving and opening documents as the user does, from the main window.
#include <gtest/gtest.h>

#include "circsim/tests/session_fixture.h"
#include "platform/vcl/fileutils.h"

namespace circsim::testing {
namespace {

// Every save dialog asks before it replaces a file; 否 leaves that file and
// the open experiment as they were, 是 writes.
TEST_F(Session, SavingOverAnExistingFileAsksFirst) {
  place("电源", "1.5 V 干电池", 300, 200);
  ASSERT_EQ(two_obj_count(w()), 1);
  const struct {
    const char* item;
    const char* file;
  } commands[] = {{"另存为 ...(&A)", "旧实验.ele"}, {"保存为图片", "旧图片.bmp"}};
  for (const auto& c : commands) {
    for (const int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(c.item) + (answer == IDYES ? " 是" : " 否"));
      const AnsiString path = dir + c.file;
      const std::string original = "原来的内容\r\n";
      WriteFileAtomically(path, original);
      const AnsiString caption = f->Caption, document = w().ele_file_name;
      const int shown = boxes.Count();
      dialogs.FileName(path);
      boxes.Answer(answer);
      choose({"文件(&F)", c.item});
      ASSERT_EQ(boxes.Count(), shown + 1);
      EXPECT_EQ(boxes.Last().text.str(), std::string(c.file) + " 已存在。\n要替换它吗？");
      EXPECT_EQ(boxes.Last().flags & 0xF, MB_YESNO);
      if (answer == IDNO) {
        EXPECT_EQ(ReadFileBytes(path), original);
        EXPECT_EQ(w().ele_file_name, document);
        EXPECT_EQ(AnsiString(f->Caption), caption);
      } else {
        EXPECT_NE(ReadFileBytes(path), original);
      }
      EXPECT_EQ(two_obj_count(w()), 1);
    }
  }
  EXPECT_EQ(w().ele_file_name, dir + "旧实验.ele");
  // A name that is free is written without a question.
  const int shown = boxes.Count();
  dialogs.FileName(dir + "新实验.ele");
  choose({"文件(&F)", "另存为 ...(&A)"});
  EXPECT_EQ(boxes.Count(), shown);
  EXPECT_TRUE(FileExists(dir + "新实验.ele"));
}

}  // namespace
}  // namespace circsim::testing
