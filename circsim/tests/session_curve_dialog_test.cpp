// A curve object's 属性 dialog as the user opens it on a curve placed with
// the curve tool: the preview's origin dragged with the mouse, a letter typed
// into a scale box, the settings group shown and hidden, a curve bound on one
// side refused, the background colour and its transparency, and what OK
// leaves in the curve.
#include <gtest/gtest.h>

#include <string>

#include "circsim/dialogs/curve_dialog.h"
#include "circsim/tests/session_fixture.h"
#include "circsim/variables/part_variables.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

TEST_F(Session, TheCurvesDialogDragsTheOriginKeepsItsNumbersAndRefusesAOneSidedCurve) {
  place("电源", "1.5 V 干电池", 200, 500);
  f->SpeedButton_curve->Click();
  click(300, 200);
  click(300, 250);
  ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  const float dx0 = g.origin_dx, dy0 = g.origin_dy;
  struct Seen {
    std::string scale_after_letter;
    int tall = 0, short_ = 0, tall_again = 0;
    std::string refused;
    bool open_after_refusal = false;
  } seen;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    seam::TypeText(d.Edit1, "x");
    seen.scale_after_letter = d.Edit1->GetText().str();
    seen.tall = d.ClientHeight + 27;
    d.BitBtn1->Click();
    seen.short_ = d.ClientHeight + 27;
    d.BitBtn1->Click();
    seen.tall_again = d.ClientHeight + 27;
    seam::MousePress(d.Image1, 100, 100);
    seam::MouseMove(d.Image1, 105, 98, ssLeft);
    seam::MouseMove(d.Image1, 110, 95, ssLeft);
    seam::MouseRelease(d.Image1, 110, 95);
    d.XBox[1]->ItemIndex = 0;  // NULL
    d.YBox[1]->ItemIndex = find_variable(w(), "干电池1.u") + 1;
    d.BitBtn2->Click();
    seen.refused = shown_texts();
    seen.open_after_refusal = d.ModalResult == mrNone;
    d.XBox[1]->ItemIndex = find_variable(w(), "t") + 1;
    d.BitBtn2->Click();
    if (d.ModalResult == mrNone) d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(seen.scale_after_letter, "1");
  EXPECT_EQ(seen.tall, 474);
  EXPECT_EQ(seen.short_, 302);
  EXPECT_EQ(seen.tall_again, 474);
  EXPECT_EQ(seen.refused, "曲线2的横坐标与纵坐标没有都关联变量！\n");
  EXPECT_TRUE(seen.open_after_refusal);
  EXPECT_EQ(g.origin_dx, dx0 + 10);
  EXPECT_EQ(g.origin_dy, dy0 - 5);
  EXPECT_EQ(g.x_scale, 1);
  EXPECT_EQ(g.x_name[1].str(), "t");
  EXPECT_EQ(g.y_name[1].str(), "干电池1.u");
}

// The background colour picked on its swatch fills the preview at once; OK
// keeps it with the first curve's colour, and on the canvas the curve's
// background is left out while 透明 is ticked and painted once it is not.
TEST_F(Session, TheCurvesBackgroundColourShowsInThePreviewAndOnTheCanvasUnlessTransparent) {
  f->SpeedButton_curve->Click();
  click(300, 300);
  click(300, 350);
  ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  const auto yellow_in = [](TBitmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += b.Canvas->Pixel(x, y) == clYellow;
    return n;
  };
  TBitmap& canvas = *f->Image1->Picture->Bitmap;
  ASSERT_EQ(yellow_in(canvas, 180, 180, 420, 420), 0);
  int preview_before = -1, preview_after = -1;
  TColor swatch = clBlack;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    TBitmap& preview = *d.Image1->Picture->Bitmap;
    preview_before = yellow_in(preview, 0, 0, 240, 240);
    dialogs.Color(clYellow);
    seam::MouseClick(d.Shape1, 5, 5);
    preview_after = yellow_in(preview, 0, 0, 240, 240);
    dialogs.Color(clRed);
    seam::MouseClick(d.Curve[0], 5, 5);
    swatch = d.Curve[0]->Colour();
    if (!d.CheckBox5->Checked) seam::MouseClick(d.CheckBox5, d.CheckBox5->Width - 8, 8);  // its box
    d.BitBtn2->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(preview_before, 0);
  EXPECT_GT(preview_after, 20000);  // most of the 240 x 240 preview
  EXPECT_EQ(swatch, clRed);
  EXPECT_EQ(g.back_color, clYellow);
  EXPECT_EQ(g.pair_color[0], clRed);
  EXPECT_EQ(g.transparent, 1);
  EXPECT_EQ(yellow_in(canvas, 180, 180, 420, 420), 0);
  seam::ModalDriver again([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    seam::MouseClick(d.CheckBox5, d.CheckBox5->Width - 8, 8);  // its box
    d.BitBtn2->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(again.Count(), 1);
  EXPECT_EQ(g.transparent, 0);
  EXPECT_GT(yellow_in(canvas, 180, 180, 420, 420), 20000);
}

// 绘制大坐标 unticked takes the grid off the preview at once; ticked again
// with 大坐标绘制样式 turned to 标尺 by the keys it leaves only ticks at the
// axes; OK keeps both and the curve on the canvas shows no grid either.
TEST_F(Session, TheCurvesGridGoesWithItsSwitchAndItsStyle) {
  f->SpeedButton_curve->Click();
  click(300, 300);
  click(300, 350);
  ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  // Ink in the quarter away from the axes and their numbers: only grid lines
  // are drawn there.
  const auto grid_ink = [](TBitmap& b, int left, int top) {
    int n = 0;
    for (int y = top + 20; y < top + 100; ++y)
      for (int x = left + 130; x < left + 230; ++x) n += b.Canvas->Pixel(x, y) != clWhite;
    return n;
  };
  TBitmap& canvas = *f->Image1->Picture->Bitmap;
  ASSERT_GT(grid_ink(canvas, 180, 180), 300);
  int with_grid = -1, switched_off = -1, as_ruler = -1;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    TBitmap& preview = *d.Image1->Picture->Bitmap;
    with_grid = grid_ink(preview, 0, 0);
    seam::MouseClick(d.CheckBox2, d.CheckBox2->Width - 8, 8);  // 绘制大坐标
    switched_off = grid_ink(preview, 0, 0);
    seam::MouseClick(d.CheckBox2, d.CheckBox2->Width - 8, 8);
    seam::PressKey(d.ComboBox1, VK_UP);  // 网格 -> 标尺
    as_ruler = grid_ink(preview, 0, 0);
    d.BitBtn2->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_GT(with_grid, 300);
  EXPECT_EQ(switched_off, 0);
  EXPECT_EQ(as_ruler, 0);
  EXPECT_TRUE(g.show_major);
  EXPECT_EQ(g.major_style.str(), "标尺");
  EXPECT_EQ(grid_ink(canvas, 180, 180), 0);
}

// The axes' and the numbers' colours picked on their swatches recolour the
// preview at once, and OK recolours the curve on the canvas.
TEST_F(Session, TheCurvesAxesAndNumbersTakeTheColoursPickedOnTheirSwatches) {
  f->SpeedButton_curve->Click();
  click(300, 300);
  click(300, 350);
  ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  const auto count = [](TBitmap& b, int left, int top, TColor colour) {
    int n = 0;
    for (int y = top; y < top + 240; ++y)
      for (int x = left; x < left + 240; ++x) n += b.Canvas->Pixel(x, y) == colour;
    return n;
  };
  TBitmap& canvas = *f->Image1->Picture->Bitmap;
  ASSERT_EQ(count(canvas, 180, 180, clBlue) + count(canvas, 180, 180, clLime), 0);
  int blue = -1, lime = -1;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    dialogs.Color(clBlue);
    seam::MouseClick(d.Shape2, 5, 5);  // 坐标轴颜色
    dialogs.Color(clLime);
    seam::MouseClick(d.Shape3, 5, 5);  // 标尺文本颜色
    TBitmap& preview = *d.Image1->Picture->Bitmap;
    blue = count(preview, 0, 0, clBlue);
    lime = count(preview, 0, 0, clLime);
    d.BitBtn2->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_GT(blue, 400);  // two axes across the preview
  EXPECT_GT(lime, 20);
  EXPECT_EQ(g.axis_color, clBlue);
  EXPECT_EQ(g.label_color, clLime);
  EXPECT_GT(count(canvas, 180, 180, clBlue), 400);
  EXPECT_GT(count(canvas, 180, 180, clLime), 20);
}

}  // namespace
}  // namespace circsim::testing
