// The bench at its limits, reached as a teacher reaches them: filled to the
// last place its tables have from the parts box, where one more is refused
// with a message and the bench stays as usable as before; and an annotation
// as long as the text the user pastes into it, which reads back and copies
// whole.
#include <filesystem>
#include <string>

#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/clipboard.h"
#include "reactsim/dialogs/annotation_dialog.h"
#include "reactsim/dialogs/button_dialog.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

// What a table of the bench holds, placed one by one from the parts box.
struct Kind {
  const char* what;
  void (*place)(class MainWindowFullBench&, int x, int y);
  int (*count)(const World&);
  // Where the first one placed stands, and where it is picked to drag it.
  int (*left)(const World&);
  int (*pick_x)(const World&);
  int (*pick_y)(const World&);
  const char* refusal;
};

class MainWindowFullBench : public MainWindowTest {
public:
  // A flask, or a straight tube 40 long, at place n of rows of 14.
  static int grid_x(int n) { return 100 + (n % 14) * 75; }
  static int grid_y(int n) { return 80 + (n / 14) * 100; }
  void flask(int x, int y) { place_flask(x, y); }
  void tube(int x, int y) {
    auto* forms = dynamic_cast<DialogForms*>(w->ports.forms);
    ASSERT_TRUE(forms);
    const auto& families = size_families();
    std::size_t family = 0;
    while (family < families.size() && std::string(families[family]->hint) != AnsiString("导管").str()) ++family;
    seam::MouseClick(part_button("导管"), 5, 5);
    ASSERT_TRUE(forms->size_strip());
    ASSERT_LT(family, forms->size_strip()->buttons.size());
    seam::MouseClick(forms->size_strip()->buttons[family].at(0), 5, 5);
    click(x, y);
    click(x + 40, y);
  }
  seam::MessageBoxResponder boxes;
};

const Kind kKinds[] = {
    {"flask", [](MainWindowFullBench& t, int x, int y) { t.flask(x, y); }, [](const World& w) { return w.rq_count; },
     [](const World& w) { return int(w.rq[0].x); }, [](const World& w) { return int(w.rq[0].x); },
     [](const World& w) { return int(w.rq[0].y); }, "实验室中的器件已达到100个，不能再添加。"},
    {"tube", [](MainWindowFullBench& t, int x, int y) { t.tube(x, y); }, [](const World& w) { return w.dg_count; },
     [](const World& w) { return int(w.dg[0].x1); }, [](const World& w) { return int(w.dg[0].x1) + 20; },
     [](const World& w) { return int(w.dg[0].y1); }, "实验室中的导管已达到100根，不能再添加。"},
};

// One flask or tube past the table's 100 is refused with one message; the
// part is given up, so the next press picks and drags the first one on the
// bench, and 撤销 takes back the drag and then the last one placed, not a
// refusal that changed nothing.
TEST_F(MainWindowFullBench, OneMoreThanTheTableHoldsIsRefusedAndTheBenchStaysEditable) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.what);
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    click(700, 500);  // the start picture gives way to the empty bench
    for (int n = 0; n < 100; ++n) k.place(*this, grid_x(n), grid_y(n));
    ASSERT_EQ(k.count(*w), 100);
    const int said = boxes.Count();
    k.place(*this, grid_x(100), grid_y(100));
    EXPECT_EQ(k.count(*w), 100);
    ASSERT_EQ(boxes.Count(), said + 1);
    EXPECT_EQ(boxes.Last().text, AnsiString(k.refusal));

    const int x0 = k.left(*w), px = k.pick_x(*w), py = k.pick_y(*w);
    drag(px, py, px + 30, py + 40);
    EXPECT_EQ(boxes.Count(), said + 1);
    EXPECT_EQ(k.left(*w), x0 + 30);

    seam::MouseClick(f->SpeedButton34, 5, 5);  // 撤销
    EXPECT_EQ(k.count(*w), 100);
    EXPECT_EQ(k.left(*w), x0);
    seam::MouseClick(f->SpeedButton34, 5, 5);
    EXPECT_EQ(k.count(*w), 99);
  }
}

// With one place left, a balance, which comes with its weight box, is
// refused with a message that says it needs two.
TEST_F(MainWindowFullBench, ABalanceDoesNotFitTheLastPlaceAndTheMessageSaysWhy) {
  click(700, 500);  // the start picture gives way to the empty bench
  for (int n = 0; n < 99; ++n) flask(grid_x(n), grid_y(n));
  ASSERT_EQ(w->rq_count, 99);
  seam::MouseClick(part_button("天平"), 5, 5);
  click(600, 850);
  EXPECT_EQ(w->rq_count, 99);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("天平和砝码盒要占两个器件的位置，实验室中的器件最多100个，不能再添加。"));
}

// The curves, notes and buttons a bench holds, each placed from the parts box
// and its dialog (if any) answered with 确定.
TEST_F(MainWindowFullBench, OneMoreCurveNoteOrButtonIsRefusedOnceAndTheToolIsGivenUp) {
  const struct {
    const char *part, *refusal;
    int fits, type;
  } cases[] = {{"曲线对象", "您已经用完了实验室中的函数对象。", 8, 3000},
               {"注释对象", "您已经使用完了100个注释。", 100, 1000},
               {"按钮对象", "您已经使用完了100个按钮对象。", 100, 2000}};
  seam::ModalDriver user([&](TForm& form) {
    if (auto* note = dynamic_cast<TForm7*>(&form)) {
      seam::TypeText(note->RichEdit1, "注");
      seam::MouseClick(note->BitBtn2, 5, 5);  // 确定
    } else if (auto* button = dynamic_cast<TForm_button*>(&form)) {
      seam::TypeText(button->Edit1, "开始");
      seam::MouseClick(button->BitBtn2, 5, 5);  // 确定
    }
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    click(700, 500);  // the start picture gives way to the empty bench
    for (int n = 0; n < c.fits; ++n) {
      seam::MouseClick(part_button(c.part), 5, 5);
      click(grid_x(n), grid_y(n));
    }
    const int said = boxes.Count();
    seam::MouseClick(part_button(c.part), 5, 5);
    click(grid_x(c.fits), grid_y(c.fits));
    ASSERT_EQ(boxes.Count(), said + 1);
    EXPECT_EQ(boxes.Last().text, AnsiString(c.refusal));

    // The next press picks what stands there instead of meeting the message.
    click(grid_x(0) + 3, grid_y(0) + 3);
    EXPECT_EQ(boxes.Count(), said + 1);
    EXPECT_EQ(w->sel_type, c.type);
  }
}

class MainWindowLongNotes : public MainWindowTest {
protected:
  // An annotation placed from the parts box at (x, y) on the empty bench,
  // its text pasted into its editor with Ctrl+V and taken with 确定.
  bool note_pasted_at(const std::string& text, int x, int y) {
    Clipboard()->AsText = AnsiString(text);
    click(700, 500);  // the start picture gives way to the empty bench
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm7&>(form);
      seam::PressKey(d.RichEdit1, 'V', ssCtrl);
      seam::MouseClick(d.BitBtn2, 5, 5);  // 确定
    });
    seam::MouseClick(part_button("注释对象"), 5, 5);
    click(x, y);
    return user.Count() == 1;
  }
};

// An annotation of more than a hundred thousand lines, pasted into its
// editor, is saved and opened again with every line.
TEST_F(MainWindowLongNotes, AnAnnotationOfVeryManyLinesOpensAgainWhole) {
  const auto dir = own_temp_path("reactsim_long_note");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const AnsiString file = (dir / "note.cem").string();
  constexpr int kLines = 100002;
  std::string text;
  for (int k = 0; k < kLines; ++k) text += "第" + std::to_string(k) + "行\n";
  text.pop_back();
  ASSERT_TRUE(note_pasted_at(text, 300, 300));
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
TEST_F(MainWindowLongNotes, AnAnnotationOfAVeryLongLineIsCopiedAndPasted) {
  std::string line;
  for (int k = 0; k < 10000; ++k) line += k % 2 ? "氯" : "W";
  ASSERT_TRUE(note_pasted_at(line, 300, 300));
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
