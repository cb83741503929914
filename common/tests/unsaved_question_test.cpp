// The save, discard or cancel question and the command-line buffer.
#include <gtest/gtest.h>

#include <string>

#include "common/dialogs/unsaved_question.h"
#include "common/io/command_line_copy.h"
#include "platform/testing/responders.h"
#include "platform/vcl/dialogs.h"

namespace {

TEST(UnsavedQuestion, AnswersDecideWhetherTheDocumentMayGo) {
  const struct {
    bool modified;
    int answer;
    bool saved;
    bool may_go;
    int asked, saves;
  } cases[] = {
      {false, IDCANCEL, false, true, 0, 0},  // nothing to lose: no question
      {true, IDNO, false, true, 1, 0},      {true, IDCANCEL, true, false, 1, 0},
      {true, IDYES, true, true, 1, 1},      {true, IDYES, false, false, 1, 1},  // the save failed or was cancelled
  };
  for (const auto& c : cases) {
    // Made anew for each case, so Count is compared with that case's questions alone.
    seam::MessageBoxResponder boxes;
    boxes.Answer(c.answer);
    int saves = 0;
    const bool go = common::may_discard(c.modified, "是否保存？", "提示", [&] {
      ++saves;
      return c.saved;
    });
    EXPECT_EQ(go, c.may_go) << c.modified << ' ' << c.answer << ' ' << c.saved;
    EXPECT_EQ(boxes.Count(), c.asked);
    EXPECT_EQ(saves, c.saves);
    // MB_YESNOCANCEL is 3, two bits, so the masked value is compared whole: MB_OKCANCEL, which is
    // 1, would pass a plain nonzero test.
    if (c.asked) { EXPECT_EQ(boxes.Last().flags & MB_YESNOCANCEL, MB_YESNOCANCEL); }
  }
}

TEST(CommandLineCopy, KeepsWhatFitsAndRefusesTheRest) {
  char buffer[8] = "old";
  EXPECT_TRUE(common::copy_command_line(buffer, sizeof buffer, "a b.mzd"));  // 7 bytes and the terminator
  EXPECT_EQ(std::string(buffer), "a b.mzd");
  // Eight characters and the terminator need nine bytes, one more than the buffer has. A refused
  // copy leaves an empty string, neither the old text nor a cut one.
  EXPECT_FALSE(common::copy_command_line(buffer, sizeof buffer, "abcdefgh"));
  EXPECT_EQ(std::string(buffer), "");
  // The buffer starts non-empty to show that a null text clears it and still counts as success.
  buffer[0] = 'x';
  EXPECT_TRUE(common::copy_command_line(buffer, sizeof buffer, nullptr));
  EXPECT_EQ(std::string(buffer), "");
  EXPECT_FALSE(common::copy_command_line(nullptr, 4, "a"));
}

}  // namespace
