// An annotation written as the user writes it: placed from the parts box,
// text typed, the time chosen from the variable list and an arrow from the
// symbol bar; during a run the bench shows the time going on in it.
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

}  // namespace
}  // namespace reactsim::test
