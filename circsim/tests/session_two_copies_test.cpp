// The teacher's demonstration and a pupil's copy of the program holding the
// same experiment: 保存 over what the other saved since asks first.
#include <gtest/gtest.h>

#include <string>

#include "circsim/tests/session_fixture.h"
#include "platform/vcl/fileutils.h"

namespace circsim::testing {
namespace {

int overwrite_questions(const seam::MessageBoxResponder& boxes) {
  int n = 0;
  for (const seam::ShownMessage& m : boxes.Shown())
    n += m.text.str().find("已被另一个窗口修改并保存过") != std::string::npos;
  return n;
}

// 取消 keeps the other copy's file and this experiment unsaved, also when 保存
// came from the question of 新建; 否 goes to 另存为; 是 writes this
// experiment, after which this window's own saves ask nothing.
TEST_F(Session, SavingOverWhatTheOtherCopySavedAsksFirst) {
  place("电源", "1.5 V 干电池", 300, 200);
  const AnsiString lesson = dir + "课堂.ele";
  dialogs.FileName(lesson);
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_EQ(w().ele_file_name, lesson);
  const std::string theirs = "Kestavon 电路部分 v5.0 Quenvar\r\nthe other copy's lesson\r\n";
  WriteFileAtomically(lesson, theirs);  // the other copy saves
  place("电源", "1.5 V 干电池", 300, 320);

  boxes.Answer(IDCANCEL);
  choose({"文件(&F)", "保存 (&S)"});
  ASSERT_EQ(overwrite_questions(boxes), 1);
  EXPECT_NE(boxes.Last().text.str().find("课堂.ele"), std::string::npos);
  EXPECT_EQ(boxes.Last().flags & 0xF, MB_YESNOCANCEL);
  EXPECT_EQ(ReadFileBytes(lesson), theirs);

  boxes.Answer(IDYES).Answer(IDCANCEL);  // save the changes? 是; write over? 取消
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(overwrite_questions(boxes), 2);
  EXPECT_EQ(ReadFileBytes(lesson), theirs);
  EXPECT_EQ(two_obj_count(w()), 2) << "新建 gave up: the experiment stays";

  dialogs.FileName(dir + "我的.ele");
  boxes.Answer(IDNO);
  choose({"文件(&F)", "保存 (&S)"});
  EXPECT_EQ(overwrite_questions(boxes), 3);
  EXPECT_EQ(ReadFileBytes(lesson), theirs);
  EXPECT_EQ(w().ele_file_name, dir + "我的.ele");
  EXPECT_TRUE(FileExists(dir + "我的.ele"));

  dialogs.FileName(lesson);
  boxes.Answer(IDYES);  // 另存为 onto the lesson: replace it
  choose({"文件(&F)", "另存为 ...(&A)"});
  EXPECT_NE(ReadFileBytes(lesson), theirs);
  WriteFileAtomically(lesson, theirs);  // the other copy saves again
  boxes.Answer(IDYES);
  choose({"文件(&F)", "保存 (&S)"});
  EXPECT_EQ(overwrite_questions(boxes), 4);
  EXPECT_NE(ReadFileBytes(lesson), theirs);
  const int shown = boxes.Count();
  place("电源", "1.5 V 干电池", 420, 320);
  choose({"文件(&F)", "保存 (&S)"});
  EXPECT_EQ(boxes.Count(), shown) << shown_texts();
}

}  // namespace
}  // namespace circsim::testing
