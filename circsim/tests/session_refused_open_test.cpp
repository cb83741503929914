// A document chosen in 打开 that cannot be opened changes nothing: the
// experiment, its name and what was drawn on the board stay as they were.
#include <gtest/gtest.h>

#include "circsim/tests/session_fixture.h"
#include "common/dialogs/drawing_board.h"
#include "platform/vcl/fileutils.h"

namespace circsim::testing {
namespace {

TEST_F(Session, ADocumentThatCannotBeOpenedLeavesTheBoardsInk) {
  place("电源", "1.5 V 干电池", 300, 200);
  dialogs.FileName(dir + "电池.ele");
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_EQ(w().ele_file_name, dir + "电池.ele");
  choose({"编辑(&E)", "画板"});
  const TColor ink = f->Form43->pen_colour;
  seam::MousePress(f->Image1, 300, 400);
  for (int x = 320; x <= 500; x += 20) seam::MouseMove(f->Image1, x, 400, ssLeft);
  seam::MouseRelease(f->Image1, 500, 400);
  ASSERT_EQ(pixel(400, 400), ink);

  WriteFileAtomically(dir + "空.ele", "");
  WriteFileAtomically(dir + "半个.ele", ReadFileBytes(dir + "电池.ele").substr(0, 200));
  for (const char* name : {"空.ele", "半个.ele"}) {
    SCOPED_TRACE(name);
    const int shown = boxes.Count();
    dialogs.FileName(dir + name);
    choose({"文件(&F)", "打开 (&O)"});
    EXPECT_EQ(boxes.Count(), shown + 1);
    EXPECT_EQ(two_obj_count(w()), 1);
    EXPECT_EQ(w().ele_file_name, dir + "电池.ele");
    EXPECT_EQ(pixel(400, 400), ink);
  }

  // A document that opens wipes the board, as before.
  dialogs.FileName(dir + "电池.ele");
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_NE(pixel(400, 400), ink);
}

}  // namespace
}  // namespace circsim::testing
