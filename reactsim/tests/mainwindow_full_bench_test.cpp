// The bench filled to the last place its tables have, from the parts box as a
// teacher fills it: one more is refused with a message, and the bench stays
// as usable as before.
#include "platform/testing/responders.h"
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

}  // namespace
}  // namespace reactsim::test
