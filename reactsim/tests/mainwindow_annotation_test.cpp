// An annotation written as the user writes it: placed from the parts box,
// text typed, the time chosen from the variable list and an arrow from the
// symbol bar; during a run the bench shows the time going on in it.
#include <algorithm>

#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/annotation_dialog.h"
#include "reactsim/dialogs/binding_dialog.h"
#include "reactsim/dialogs/vessel_dialog.h"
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

// 0.05 mol of dissolved salt weighs 0.05 mol x 58.5 g/mol = 2.925 g; its
// mass bound to a variable through 属性 and 定义变量 and shown in an
// annotation with three significant digits reads 2.93 (rounded half up, as
// pupils round), drawn as the annotation typed "2.93" is, not as "2.92".
TEST_F(MainWindowTest, AnAnnotationShowsABoundMassRoundedHalfUpInItsLastDigit) {
  seam::MessageBoxResponder boxes;
  click(700, 500);  // the start picture gives way to the empty bench
  pick_part(102, 200);
  click(700, 300);
  ASSERT_EQ(w->rq_count, 1);
  seam::ModalDriver adder([&](TForm& form) {
    auto& a = dynamic_cast<TForm5&>(form);
    a.PageControl1->SetActivePageIndex(TForm5::SOLUTE);
    a.name_field(TForm5::SOLUTE)->Text = "NaCl(溶解)";
    seam::MouseClick(a.RadioButton[8], 3, 3);  // 物质的量
    a.Edit[8]->Text = "0.05";
    seam::MouseClick(a.BitBtn1, 5, 5);  // 添加
    seam::MouseClick(a.BitBtn2, 5, 5);  // 关闭
  });
  click(700, 300, mbRight);
  seam::ChooseMenuItem(f->menu_named("N16"));  // 添加药品
  ASSERT_EQ(adder.Count(), 1);
  seam::ModalDriver binder([&](TForm& form) {
    if (auto* b = dynamic_cast<TForm4_sub_bl*>(&form)) {
      b->Edit2->Text = "m";
      seam::MouseClick(b->BitBtn1, 5, 5);
      return;
    }
    auto& d = dynamic_cast<TForm4&>(form);
    ASSERT_EQ(d.StringGrid1->Cells(1, 1), AnsiString("NaCl(溶解)"));
    d.StringGrid1->SetRow(1);
    seam::MouseClick(d.BitBtn8, 5, 5);  // 定义变量
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  click(700, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_property"));
  ASSERT_EQ(binder.Count(), 2);
  const int m = find_variable(w->bl_tab, "m");
  ASSERT_GE(m, 0);
  ASSERT_EQ(w->bl_tab.items[static_cast<std::size_t>(m)].value, AnsiString("2.925"));
  const struct {
    const char* typed;
    int y;
  } notes[] = {{"{m}", 150}, {"2.93", 300}, {"2.92", 450}};
  for (const auto& n : notes) {
    seam::ModalDriver writer([&](TForm& form) {
      auto& d = dynamic_cast<TForm7&>(form);
      seam::TypeText(d.RichEdit1, n.typed);
      seam::MouseClick(d.BitBtn2, 5, 5);
    });
    seam::MouseClick(part_button("注释对象"), 5, 5);
    click(200, n.y);
    ASSERT_EQ(writer.Count(), 1) << n.typed;
  }
  click(900, 700);  // a repaint, nothing selected
  auto shown = [&](int k) {
    const ZHU_SHI_S& note = w->zhu_shi_s_tab[static_cast<std::size_t>(k)];
    std::vector<TColor> px;
    TBitmap* b = f->Image1->Picture->Bitmap;
    for (int y = note.y; y < note.y + 30; ++y)
      for (int x = note.x; x < note.x + 80; ++x) px.push_back(b->Canvas->Pixel(x, y));
    return px;
  };
  ASSERT_NE(shown(1), shown(2)) << "the two typed readings look different";
  EXPECT_EQ(shown(0), shown(1)) << "the bound mass reads 2.93";
  EXPECT_NE(shown(0), shown(2));
  EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
}  // namespace reactsim::test
