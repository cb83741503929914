// The bench at its limits, reached as a teacher reaches them: filled to the
// last place its tables have from the parts box, where one more is refused
// with a message and the bench stays as usable as before; and an annotation
// as long as the text the user pastes into it, which reads back and copies
// whole.
#include <filesystem>

#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/clipboard.h"
#include "reactsim/dialogs/annotation_dialog.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class MainWindowFullBench : public MainWindowTest {
protected:
  // The flask of place n of a grid of rows of 14 from (100, 80).
  static int grid_x(int n) { return 100 + (n % 14) * 75; }
  static int grid_y(int n) { return 80 + (n / 14) * 100; }
  void fill_with_flasks() {
    click(700, 500);  // the start picture gives way to the empty bench
    for (int n = 0; n < MAX_RQ; ++n) place_flask(grid_x(n), grid_y(n));
    ASSERT_EQ(w->rq_count, MAX_RQ);
  }
  seam::MessageBoxResponder boxes;
};

// The 101st flask is refused with one message; the part is given up, so the
// next press picks and drags a flask on the bench, and 撤销 takes back the
// last flask placed, not a refusal that changed nothing.
TEST_F(MainWindowFullBench, OneApparatusMoreIsRefusedAndTheBenchStaysEditable) {
  fill_with_flasks();
  ASSERT_EQ(boxes.Count(), 0);
  place_flask(grid_x(MAX_RQ), grid_y(MAX_RQ));
  EXPECT_EQ(w->rq_count, MAX_RQ);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("实验室中的器件已达到100个，不能再添加。"));

  // A drag of the first flask moves it and says nothing more.
  const int x0 = w->rq[0].x, y0 = w->rq[0].y;
  drag(x0, y0, x0 + 30, y0 + 40);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(w->sel_index, 0);
  EXPECT_EQ(w->rq[0].x, x0 + 30);
  EXPECT_EQ(w->rq[0].y, y0 + 40);

  // 撤销 twice: the drag, then the hundredth flask.
  seam::MouseClick(f->SpeedButton34, 5, 5);
  EXPECT_EQ(w->rq_count, MAX_RQ);
  EXPECT_EQ(w->rq[0].x, x0);
  seam::MouseClick(f->SpeedButton34, 5, 5);
  EXPECT_EQ(w->rq_count, MAX_RQ - 1);
}

// An annotation of more than a hundred thousand lines, pasted into its
// editor, is saved and opened again with every line.
TEST_F(MainWindowTest, AnAnnotationOfVeryManyLinesOpensAgainWhole) {
  const auto dir = std::filesystem::temp_directory_path() / "reactsim_long_note";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const AnsiString file = (dir / "note.cem").string();
  constexpr int kLines = 100002;
  std::string text;
  for (int k = 0; k < kLines; ++k) text += "第" + std::to_string(k) + "行\n";
  text.pop_back();
  Clipboard()->AsText = AnsiString(text);
  click(700, 500);  // the start picture gives way to the empty bench
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm7&>(form);
    seam::PressKey(d.RichEdit1, 'V', ssCtrl);
    seam::MouseClick(d.BitBtn2, 5, 5);  // 确定
  });
  seam::MouseClick(part_button("注释对象"), 5, 5);
  click(300, 300);
  ASSERT_EQ(user.Count(), 1);
  ASSERT_EQ(w->zhu_shi_s_tab[0].lines.size(), std::size_t(kLines));

  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.FileName(file);
  seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
  boxes.Answer(IDNO);
  seam::ChooseMenuItem(f->menu_named("Menu_new"));
  ASSERT_FALSE(w->zhu_shi_s_tab[0].in_use);
  dialogs.FileName(file);
  seam::ChooseMenuItem(f->menu_named("Menu_open"));
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.str();
  ASSERT_TRUE(w->zhu_shi_s_tab[0].in_use);
  const auto& lines = w->zhu_shi_s_tab[0].lines;
  ASSERT_EQ(lines.size(), std::size_t(kLines));
  EXPECT_EQ(lines.back(), AnsiString("第" + std::to_string(kLines - 1) + "行"));
  std::filesystem::remove_all(dir);
}

// An annotation of one line of ten thousand characters without a space, copied
// and pasted, is on the bench twice with every character.
TEST_F(MainWindowTest, AnAnnotationOfAVeryLongLineIsCopiedAndPasted) {
  std::string line;
  for (int k = 0; k < 10000; ++k) line += k % 2 ? "氯" : "W";
  Clipboard()->AsText = AnsiString(line);
  click(700, 500);  // the start picture gives way to the empty bench
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm7&>(form);
    seam::PressKey(d.RichEdit1, 'V', ssCtrl);
    seam::MouseClick(d.BitBtn2, 5, 5);  // 确定
  });
  seam::MouseClick(part_button("注释对象"), 5, 5);
  click(300, 300);
  ASSERT_EQ(user.Count(), 1);
  ASSERT_EQ(w->zhu_shi_s_tab[0].lines, std::vector<AnsiString>{AnsiString(line)});
  click(305, 305);
  ASSERT_EQ(w->sel_type, 1000);
  seam::PressKey(f, 'C', ssCtrl);
  move(300, 600);
  seam::PressKey(f, 'V', ssCtrl);
  ASSERT_TRUE(w->zhu_shi_s_tab[1].in_use);
  EXPECT_EQ(w->zhu_shi_s_tab[1].lines, std::vector<AnsiString>{AnsiString(line)});
  EXPECT_EQ(w->zhu_shi_s_tab[1].y, 600);
}

}  // namespace
}  // namespace reactsim::test
