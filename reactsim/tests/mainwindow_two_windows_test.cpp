// Two windows of the program with the same experiment open, as the teacher's
// demonstration and a pupil's try on one machine: the one that saves second
// is asked before it writes over what the other saved, and the file is always
// one window's experiment whole.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/vcl/fileutils.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

class TwoWindows : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    dir = own_temp_path("reactsim_two_windows_" +
                        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = AnsiString((dir / "实验.cem").string());
    // The experiment both open: one flask, saved by a first window.
    place_flask(300, 300);
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
    ASSERT_EQ(w->file_name, path);
    restart(path);
    ASSERT_EQ(w->rq_count, 1);
    command_line_path = path;
    other = std::make_unique<TForm1>(nullptr);
    other->Show();
    seam::ProcessEvents();
    command_line_path = "";
    ASSERT_EQ(other->world->rq_count, 1);
  }
  void TearDown() override {
    other.reset();
    MainWindowTest::TearDown();
    fs::remove_all(dir);
  }
  // A second flask placed in `window`.
  static void add_flask(TForm1& window, int x, int y) {
    for (TSpeedButton* b : window.part_buttons())
      if (b->Hint == "圆底烧瓶 100ml") seam::MouseClick(b, 5, 5);
    seam::MousePress(window.Image1, x, y, mbLeft);
    seam::MouseRelease(window.Image1, x, y, mbLeft);
  }
  static void drag_in(TForm1& window, int x0, int y0, int x1, int y1) {
    seam::MousePress(window.Image1, x0, y0, mbLeft);
    seam::MouseMove(window.Image1, (x0 + x1) / 2, (y0 + y1) / 2);
    seam::MouseMove(window.Image1, x1, y1);
    seam::MouseRelease(window.Image1, x1, y1, mbLeft);
  }
  // The number of apparatus the file holds, read as a third window would.
  int flasks_in_file() {
    auto reader = std::make_unique<TForm1>(nullptr);
    command_line_path = path;
    reader->Show();
    seam::ProcessEvents();
    command_line_path = "";
    return reader->world->rq_count;
  }

  fs::path dir;
  AnsiString path;
  std::unique_ptr<TForm1> other;
};

TEST_F(TwoWindows, SavingOverWhatTheOtherWindowSavedAsksFirstAndNoKeepsTheirs) {
  // The teacher's window adds a flask and saves.
  add_flask(*f, 150, 300);
  ASSERT_EQ(w->rq_count, 2);
  {
    seam::MessageBoxResponder boxes;
    seam::MouseClick(f->SpeedButton_save, 5, 5);
    EXPECT_EQ(boxes.Count(), 0);  // its own file, unchanged since it opened it
  }
  const std::string teachers = ReadFileBytes(path);
  ASSERT_EQ(flasks_in_file(), 2);

  // The pupil's window, opened before that save, moves its flask and saves:
  // by the button (取消) and by 保存 of the menu (否, and the save dialog
  // given up); then by Yes at closing.
  drag_in(*other, 300, 300, 400, 350);
  ASSERT_EQ(other->world->document_modified, 1);
  struct Case {
    const char* how;
    int answer;
  } cases[] = {{"SpeedButton_save", IDCANCEL}, {"Menu_save", IDNO}};  // 否: 另存为, given up
  for (const Case& c : cases) {
    seam::MessageBoxResponder boxes;
    boxes.Answer(c.answer);
    if (std::string(c.how) == "SpeedButton_save") seam::MouseClick(other->SpeedButton_save, 5, 5);
    else seam::ChooseMenuItem(other->menu_named(c.how));
    ASSERT_EQ(boxes.Count(), 1) << c.how;
    EXPECT_NE(boxes.Last().text.Pos("已被另一个窗口修改并保存过"), 0) << c.how;
    EXPECT_EQ(boxes.Last().flags & 0xF, MB_YESNOCANCEL) << c.how;
    EXPECT_EQ(ReadFileBytes(path), teachers) << c.how;
    EXPECT_EQ(other->world->document_modified, 1) << c.how;
  }
  {
    // Closing: Yes to saving, then 取消 to writing over: the window stays
    // open with its experiment and the teacher's file stays.
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDYES);
    boxes.Answer(IDCANCEL);
    bool can_close = true;
    other->FormCloseQuery(nullptr, can_close);
    EXPECT_FALSE(can_close);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_NE(boxes.Last().text.Pos("已被另一个窗口修改并保存过"), 0);
    EXPECT_EQ(ReadFileBytes(path), teachers);
    EXPECT_EQ(other->world->rq_count, 1);
  }
  {
    // Yes writes the pupil's experiment whole; its next save is not asked.
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDYES);
    seam::MouseClick(other->SpeedButton_save, 5, 5);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(other->world->document_modified, 0);
    EXPECT_EQ(flasks_in_file(), 1);
    seam::MouseClick(other->SpeedButton_save, 5, 5);
    EXPECT_EQ(boxes.Count(), 1);
  }
}

}  // namespace
}  // namespace reactsim::test
