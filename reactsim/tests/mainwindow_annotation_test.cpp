// An annotation written as the user writes it: placed from the parts box,
// text typed, the time chosen from the variable list and an arrow from the
// symbol bar; during a run the bench shows the time going on in it.
#include <algorithm>

#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/annotation_dialog.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

TEST_F(MainWindowTest, AnAnnotationWithTheTimeChosenFromItsListShowsTheTimeGoingOn) {
  seam::ManualClock clock(1000);
  click(700, 500);  // the start picture gives way to the empty bench
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm7&>(form);
    seam::TypeText(d.RichEdit1, "t = ");
    ASSERT_GE(d.ComboBox1->Items->Count(), 2);
    EXPECT_EQ(d.ComboBox1->Items->Strings(1), AnsiString("t"));
    d.ComboBox1->ItemIndex = 1;  // the time, chosen from the list
    d.ComboBox1Click(nullptr);
    seam::MouseClick(d.SpeedButton[9], 3, 3);  // →
    seam::MouseClick(d.BitBtn2, 5, 5);
  });
  seam::MouseClick(part_button("注释对象"), 5, 5);
  click(300, 300);
  ASSERT_EQ(user.Count(), 1);
  const ZHU_SHI_S& note = w->zhu_shi_s_tab[0];
  ASSERT_EQ(note.lines.size(), 1u);
  EXPECT_EQ(note.lines[0].Pos("t = {t}"), 1) << note.lines[0].str();
  EXPECT_NE(note.lines[0].Pos("→"), 0) << note.lines[0].str();

  // What the bench shows where the annotation stands.
  auto shown = [&] {
    std::vector<TColor> px;
    TBitmap* b = f->Image1->Picture->Bitmap;
    for (int y = note.y; y < note.y + 30; ++y)
      for (int x = note.x; x < note.x + 150; ++x) px.push_back(b->Canvas->Pixel(x, y));
    return px;
  };
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  clock.Advance(16);
  f->Timer1->OnTimer(f->Timer1);
  const auto early = shown();
  for (int k = 0; k < 40; ++k) {
    clock.Advance(50);
    f->Timer1->OnTimer(f->Timer1);
  }
  EXPECT_GT(w->sim_total, 1.0);
  EXPECT_NE(shown(), early) << "the time shown goes on";
}

// A thermometer's reading is drawn in the bench's plain label font, however
// the annotations on the bench are styled: the same before and after an
// underlined, italic and struck-out annotation is placed elsewhere.
TEST_F(MainWindowTest, AThermometersReadingKeepsItsPlainFontBesideAStyledAnnotation) {
  click(700, 500);  // the start picture gives way to the empty bench
  seam::MouseClick(part_button("温度计"), 5, 5);
  click(600, 400);
  ASSERT_EQ(w->rq_count, 1);
  const RONGQI& t = w->rq[0];
  auto reading = [&] {
    click(900, 700);  // a repaint, nothing selected
    std::vector<TColor> px;
    TBitmap* b = f->Image1->Picture->Bitmap;
    const int top = t.y - w->bitmap[static_cast<std::size_t>(BMP_RQ_WORK)]->Height() / 2;
    for (int y = top; y < top + 20; ++y)
      for (int x = t.x + 5; x < t.x + 40; ++x) px.push_back(b->Canvas->Pixel(x, y));
    return px;
  };
  const auto plain = reading();
  ASSERT_NE(std::count(plain.begin(), plain.end(), plain.front()), static_cast<long>(plain.size())) << "the reading";
  seam::DialogResponder dialogs;
  TFont styled;
  styled.Name = "Serif";
  styled.SetSize(16);
  styled.Style = TFontStyles() << fsItalic << fsUnderline << fsStrikeOut;
  dialogs.Font(styled);
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm7&>(form);
    seam::TypeText(d.RichEdit1, "注释");
    seam::MouseClick(d.BitBtn1, 5, 5);  // 选择字体
    seam::MouseClick(d.BitBtn2, 5, 5);
  });
  seam::MouseClick(part_button("注释对象"), 5, 5);
  click(200, 150);
  ASSERT_EQ(user.Count(), 1);
  ASSERT_EQ(w->zhu_shi_s_tab[0].style, 2 | 4 | 8);
  reading();
  EXPECT_EQ(reading(), plain);
}

}  // namespace
}  // namespace reactsim::test
