// The window in a computer room: the program's folder installed read-only
// and shared by every pupil's account.
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// A program folder nobody may write in: a file stands where a folder of
// its own would be made (the tests may run with every right).
TEST(MainWindowComputerRoom, UndoWorksWhereTheProgramsFolderCannotBeWritten) {
  ProgramCopy folder("read-only");
  put(folder.native / "temp", "not a folder");
  const fs::file_time_type before = fs::last_write_time(folder.native);
  seam::MessageBoxResponder boxes;
  auto w = main_window();
  place_methane(*w);
  idle(*w);
  place_methane(*w);
  idle(*w);
  ASSERT_EQ(molecules(*w), 2);
  EXPECT_EQ(boxes.Count(), 0);
  ASSERT_TRUE(w->N109->Enabled);
  seam::ChooseMenuItem(menu(*w, "N109"));  // 撤消
  EXPECT_EQ(molecules(*w), 1);
  idle(*w);
  seam::ChooseMenuItem(menu(*w, "N63"));  // 重做
  EXPECT_EQ(molecules(*w), 2);
  // Nothing was made beside the program.
  EXPECT_EQ(bytes_of(folder.native / "temp"), "not a folder");
  EXPECT_EQ(fs::last_write_time(folder.native), before);
}

// Where the folder for new documents cannot be made beside the program,
// 另存为 starts in the user's own folder, where the pupil may save.
TEST(MainWindowComputerRoom, SaveAsStartsInTheUsersFolderWhenNoneCanBeMadeBesideTheProgram) {
  ProgramCopy folder("no-documents-folder");
  put(folder.native / "3dmode", "not a folder");
  auto w = main_window();
  place_methane(*w);
  seam::DialogResponder dialogs;
  dialogs.Cancel();
  seam::ChooseMenuItem(menu(*w, "N5"));  // 另存为
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].initial_dir.str(), HomeFolder().str());
  EXPECT_EQ(bytes_of(folder.native / "3dmode"), "not a folder");
}

}  // namespace
}  // namespace molecule::test
