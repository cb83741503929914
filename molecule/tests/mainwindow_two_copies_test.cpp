// The teacher's demonstration and a pupil's try on one machine: two windows
// of the program holding the same document.
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

bool asks_about_other_save(const seam::ShownMessage& m) {
  return m.text.str().find("已被另一个窗口修改并保存过") != std::string::npos;
}

// 打开, its dialog answered with `path`.
void open_document(TForm1& w, const AnsiString& path) {
  seam::DialogResponder dialogs;
  dialogs.FileName(path);
  seam::ChooseMenuItem(menu(w, "N3"));
}

std::string shown_document(TForm1& w) { return document_text(*w.world, w.settings, w.scene, w.structures); }

// Both open the example; the teacher adds a methane and saves; then the
// pupil saves (保存, or 是 to the question of 新建). The pupil is asked
// before the teacher's molecule goes; 取消, or 否 and a 另存为 given up,
// keep the file and the pupil's work; 是 writes the pupil's document whole.
TEST(MainWindowTwoCopies, SavingOverWhatTheOtherWindowSavedAsksFirst) {
  ProgramCopy folder("two-copies");
  const fs::path shared = folder.on_disk("课堂.mzd");
  fs::copy_file(folder.on_disk("res/3d example/ethane.mzd"), shared);
  struct Case {
    const char* how;
    bool through_new;  // 新建, 是 to 是否保存
    int answer;
  } cases[] = {
      {"保存, 取消", false, IDCANCEL}, {"保存, 是", false, IDYES}, {"新建, 是, 否 (另存为 cancelled)", true, IDNO}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    fs::copy_file(folder.on_disk("res/3d example/ethane.mzd"), shared, fs::copy_options::overwrite_existing);
    auto teacher = main_window();
    auto pupil = main_window();
    open_document(*teacher, folder.at("课堂.mzd"));
    open_document(*pupil, folder.at("课堂.mzd"));
    ASSERT_EQ(molecules(*teacher), 1);
    ASSERT_EQ(molecules(*pupil), 1);

    seam::MouseClick(teacher->SpeedButton2, 5, 5);  // CH4
    seam::MouseClick(teacher->View, 60, 60);
    ASSERT_EQ(molecules(*teacher), 2);
    {
      seam::MessageBoxResponder boxes;
      seam::PressKey(teacher.get(), 'S', ssCtrl);
      EXPECT_EQ(boxes.Count(), 0);
    }
    const std::string teachers = bytes_of(shared);
    ASSERT_EQ(teachers, shown_document(*teacher));

    place_methane(*pupil);
    ASSERT_EQ(molecules(*pupil), 2);
    seam::MessageBoxResponder boxes;
    if (c.through_new) {
      boxes.Answer(IDYES).Answer(c.answer);  // 是否保存: 是; then the question
      seam::ChooseMenuItem(menu(*pupil, "N2"));
      ASSERT_EQ(boxes.Count(), 2);
      EXPECT_TRUE(asks_about_other_save(boxes.Shown()[1]));
    } else {
      boxes.Answer(c.answer);
      seam::PressKey(pupil.get(), 'S', ssCtrl);
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_TRUE(asks_about_other_save(boxes.Last()));
    }
    EXPECT_NE(boxes.Last().text.str().find("课堂.mzd"), std::string::npos);
    if (c.answer != IDYES) {
      EXPECT_EQ(bytes_of(shared), teachers);
      EXPECT_EQ(molecules(*pupil), 2);  // 新建 gave up: the pupil's work stays
      EXPECT_GT(pupil->ChangeCount, 0);
    } else {
      EXPECT_EQ(bytes_of(shared), shown_document(*pupil));
      EXPECT_EQ(pupil->ChangeCount, 0);
    }
  }
}

// A window's own saves, one after the other, and a save after undo ask
// nothing; once the other window has saved, undo does not hide it.
TEST(MainWindowTwoCopies, OnlyAnotherWindowsSaveIsAskedAbout) {
  ProgramCopy folder("own-saves");
  auto w = main_window();
  build_ethane(*w);
  save_as(*w, folder.at("乙烷.mzd"));
  seam::MessageBoxResponder boxes;
  place_methane(*w);
  seam::PressKey(w.get(), 'S', ssCtrl);
  seam::MouseClick(w->SpeedButton2, 5, 5);
  seam::MouseClick(w->View, 60, 60);
  seam::PressKey(w.get(), VK_F3);  // 撤消
  seam::PressKey(w.get(), 'S', ssCtrl);
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(bytes_of(folder.on_disk("乙烷.mzd")), shown_document(*w));

  // The other window saves its methane under the same name.
  const std::string others = bytes_of(folder.on_disk("res/3d example/methane.mzd"));
  put(folder.on_disk("乙烷.mzd"), others);
  seam::MouseClick(w->SpeedButton2, 5, 5);
  seam::MouseClick(w->View, 60, 60);
  seam::PressKey(w.get(), VK_F3);  // 撤消
  boxes.Answer(IDCANCEL);
  seam::PressKey(w.get(), 'S', ssCtrl);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(asks_about_other_save(boxes.Last()));
  EXPECT_EQ(bytes_of(folder.on_disk("乙烷.mzd")), others);
}

}  // namespace
}  // namespace molecule::test
