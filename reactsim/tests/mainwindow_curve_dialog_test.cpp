// The curve object's dialog reached as the user reaches it: the curve placed
// from the parts box, 属性 of its context menu, the origin dragged in the
// preview and the background colour picked from the colour dialog. Cancel
// puts everything back; OK keeps it and the curve's picture is the preview.
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/curve_dialog.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

// The column of the picture's vertical axis: the axis colour on row 5.
int axis_column(const TBitmap& b, TColor axis) {
  for (int x = 0; x < b.Width(); ++x)
    if (b.Canvas->Pixel(x, 5) == axis) return x;
  return -1;
}

TEST_F(MainWindowTest, TheCurvesDialogMovesTheOriginByADragAndCancelPutsItBack) {
  click(700, 500);  // the start picture gives way to the empty bench
  seam::MouseClick(part_button("曲线对象"), 5, 5);
  click(400, 300);
  ASSERT_TRUE(w->fun_graph_tab[0].in_use);
  const FUN_GRAPH before = w->fun_graph_tab[0];
  const TColor axis = static_cast<TColor>(before.grid_colour);
  const int column = axis_column(*w->bitmap[0], axis);
  ASSERT_GE(column, 0);
  for (const bool ok : {false, true}) {
    seam::DialogResponder colours;
    colours.Color(static_cast<TColor>(0x00ffff));
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TF_fun_graph&>(form);
      seam::MousePress(d.Image1, 100, 100);
      seam::MouseMove(d.Image1, 115, 85);
      seam::MouseMove(d.Image1, 130, 70);  // 30 right, 30 up
      seam::MouseRelease(d.Image1, 130, 70);
      seam::MouseMove(d.Image1, 200, 200);  // no longer dragging
      EXPECT_EQ(axis_column(*d.Image1->Picture->Bitmap, axis), column + 30);
      seam::MouseClick(d.Shape6, 3, 3);  // 坐标底色
      EXPECT_EQ(w->fun_graph_tab[0].back_colour, 0x00ffffu);
      seam::MouseClick(ok ? d.BitBtn1 : d.BitBtn2, 5, 5);
    });
    click(400, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    ASSERT_EQ(user.Count(), 1) << ok;
    const FUN_GRAPH& g = w->fun_graph_tab[0];
    EXPECT_DOUBLE_EQ(g.x_origin, before.x_origin + (ok ? 30 : 0)) << ok;
    EXPECT_DOUBLE_EQ(g.y_origin, before.y_origin + (ok ? 30 : 0)) << ok;
    EXPECT_EQ(g.back_colour, ok ? 0x00ffffu : before.back_colour) << ok;
    EXPECT_EQ(axis_column(*w->bitmap[0], axis), column + (ok ? 30 : 0)) << ok;
  }
}

}  // namespace
}  // namespace reactsim::test
