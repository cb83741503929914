// The canvas saved as a picture, as the user does it from the File menu.
#include <gtest/gtest.h>

#include "circsim/tests/session_fixture.h"

#include "platform/vcl/fileutils.h"

namespace circsim::testing {
namespace {

// The picture of a saved experiment is offered beside it under its name,
// and takes the extension of the type chosen; a new experiment offers no
// name.
TEST_F(Session, ThePictureOfASavedExperimentIsOfferedBesideItUnderItsName) {
  place("电源", "1.5 V 干电池", 300, 200);
  const AnsiString path = dir + "分压 电路.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_TRUE(FileExists(path));

  const struct {
    int filter;
    const char* ext;
  } types[] = {{1, ".bmp"}, {2, ".jpg"}, {3, ".png"}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.ext);
    const std::size_t asked = dialogs.Requests().size();
    // The user keeps the name the dialog offers and picks only the type.
    dialogs.FileName(dir + "分压 电路", t.filter);
    choose({"文件(&F)", "保存为图片"});
    ASSERT_EQ(dialogs.Requests().size(), asked + 1);
    const seam::DialogRequest& shown = dialogs.Requests().back();
    EXPECT_EQ(NativePath(shown.initial_dir), NativePath(ExtractFileDir(path)));
    EXPECT_EQ(shown.file_name, AnsiString("分压 电路"));
    EXPECT_TRUE(FileExists(dir + "分压 电路" + t.ext));
  }
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();

  choose({"文件(&F)", "新建 (&N)"});
  dialogs.Cancel();
  choose({"文件(&F)", "保存为图片"});
  EXPECT_TRUE(dialogs.Requests().back().file_name.IsEmpty());
}

}  // namespace
}  // namespace circsim::testing
