// The variable curve dialog: lists of variables, live scale and origin edits,
// OK's refusals and writes, and Cancel for a new and an existing object.
#include <gtest/gtest.h>

#include "mechsim/dialogs/data/fun_graph_dialog.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/tests/dialogs_data_fixture.h"

namespace mechsim {
namespace {

class FunGraphDialog : public DialogsTest {
protected:
  FUN_GRAPH& g = w.fun_graph_tab[0];
  // The base SetUp clears the tables, so pictures, slot and variables must follow it. The slot is
  // already in use when the dialog opens, unlike a new auxiliary point.
  void SetUp() override {
    DialogsTest::SetUp();
    create_object_pictures(w);
    g.in_use = 1;
    w.cur_index = 0;
    add_var("x1");
    add_var("v1");
  }
  void TearDown() override { free_object_pictures(w); }
  // Opened as the opener does: shown, then activated.
  void open(TF_fun_graph& d) {
    d.FormShow(nullptr);
    d.FormActivate(nullptr);
  }
};

TEST_F(FunGraphDialog, ListsTheVariablesAndSelectsTheStoredNames) {
  g.x_var[0] = "t";
  g.y_var[0] = "x1";
  // No variable has this name, so the list falls back to entry 0, "NULL".
  g.x_var[1] = "deleted";
  g.y_var[1] = "NULL";
  TF_fun_graph d(nullptr, w);
  open(d);
  // "NULL", then t, x1 and v1: a variable's list index is its table index plus one.
  ASSERT_EQ(d.XList[0]->Items->Count(), 4);
  EXPECT_EQ(d.XList[0]->Items->Strings(0), "NULL");
  EXPECT_EQ(d.XList[0]->ItemIndex, 1);
  EXPECT_EQ(d.YList[0]->ItemIndex, 2);
  EXPECT_EQ(d.XList[1]->ItemIndex, 0);
  EXPECT_EQ(d.Edit3->Text, "1");
  // OK stores what the lists show: the deleted variable's curve becomes "NULL".
  w.cur_tool = 0;
  d.BitBtn1Click(nullptr);
  EXPECT_EQ(g.x_var[0], "t");
  EXPECT_EQ(g.y_var[0], "x1");
  EXPECT_EQ(g.x_var[1], "NULL");
  EXPECT_EQ(g.y_var[4], "NULL");
}

TEST_F(FunGraphDialog, WithOnlyTheTimeVariable) {
  // Cuts off x1 and v1, leaving "NULL" and t in each list.
  w.bl_tab.count = 1;
  TF_fun_graph d(nullptr, w);
  open(d);
  EXPECT_EQ(d.YList[3]->Items->Count(), 2);
}

TEST_F(FunGraphDialog, ScalesTakeEffectWhileTyping) {
  TF_fun_graph d(nullptr, w);
  open(d);
  // An unfinished number is passed over without a message and the scale stays 1, then "1e3" takes
  // effect at once. Only OK complains about text that is not a number.
  d.Edit3->Text = "1e";
  EXPECT_EQ(g.x_per_grid, 1);
  EXPECT_EQ(boxes.Count(), 0);
  d.Edit3->Text = "1e3";
  EXPECT_EQ(g.x_per_grid, 1000);
  d.Edit4->Text = "";
  EXPECT_EQ(g.y_per_grid, 1);
  d.Edit4->Text = "abc";
  w.cur_tool = 0;
  d.BitBtn1Click(nullptr);
  EXPECT_EQ(last_box(), "纵坐标的比例必须是个实数，请输入一个实数。");
  d.Edit4->Text = "-0.5";
  d.BitBtn1Click(nullptr);
  EXPECT_EQ(g.y_per_grid, -0.5);  // zero and negative scales are taken
}

TEST_F(FunGraphDialog, DraggingMovesTheOriginAndCancelPutsItBack) {
  g.plot_origin_x = 120;
  g.plot_origin_y = 120;
  g.back_colour = clWhite;
  w.cur_tool = 0;
  TF_fun_graph d(nullptr, w);
  open(d);
  d.Image1MouseDown(nullptr, mbLeft, 0, 100, 100);
  // Thirty small steps must add up without loss: 30 to the right gives 120 + 30 = 150, and 60
  // upwards gives 120 + 60 = 180, as the vertical origin grows when the mouse goes up.
  for (int i = 1; i <= 30; ++i) d.Image1MouseMove(nullptr, 0, 100 + i, 100 - 2 * i);
  d.Image1MouseUp(nullptr, mbLeft, 0, 130, 40);
  d.Image1MouseMove(nullptr, 0, 200, 200);  // not dragging any more
  EXPECT_EQ(g.plot_origin_x, 150);
  EXPECT_EQ(g.plot_origin_y, 180);
  dialogs.Color(clYellow);
  // The background is written to the object and the preview at once, unlike the curve swatches, so
  // Cancel has to restore it along with the origin.
  d.Shape6MouseDown(nullptr);
  EXPECT_EQ(g.back_colour, clYellow);
  EXPECT_EQ(d.Image1->Canvas->Pixel(5, 5), clYellow);
  d.BitBtn2Click(nullptr);
  EXPECT_EQ(g.plot_origin_x, 120);
  EXPECT_EQ(g.plot_origin_y, 120);
  EXPECT_EQ(g.back_colour, clWhite);
  EXPECT_EQ(g.in_use, 1);
  // Cancel must redraw the object's own bitmap too, or it would keep the yellow background.
  EXPECT_EQ(w.fun_graph_bitmaps[0]->Canvas->Pixel(5, 5), clWhite);
}

TEST_F(FunGraphDialog, NewObjectCancelledFreesItsSlotConfirmedTakesThePreview) {
  w.cur_tool = CURVE_TOOL;
  {
    TF_fun_graph d(nullptr, w);
    open(d);
    d.BitBtn2Click(nullptr);
  }
  EXPECT_EQ(g.in_use, 0);
  // Cancelling the new object freed the slot, so it is taken again by hand for the confirmed case.
  g.in_use = 1;
  TF_fun_graph d(nullptr, w);
  open(d);
  // Answers are used in order: red for curve 2, aqua for the axes.
  dialogs.Color(clRed).Color(clAqua);
  d.ShapeMouseUp(2);
  EXPECT_EQ(g.curve_colour[2], 0x800000);  // swatches wait for OK
  d.Shape7MouseDown(nullptr);
  d.CheckBox1->Checked = true;
  d.XList[2]->ItemIndex = 3;
  d.BitBtn1Click(nullptr);
  EXPECT_EQ(g.curve_colour[2], clRed);
  EXPECT_EQ(g.axis_colour, clAqua);
  EXPECT_EQ(g.back_transparent, 1);
  EXPECT_EQ(g.x_var[2], "v1");
  TBitmap* pic = w.fun_graph_bitmaps[0];
  // OK gives the object's bitmap the size of the preview and its content; every seventh pixel in
  // both directions is compared to keep the loop short.
  ASSERT_EQ(pic->Width(), FUN_GRAPH_PREVIEW);
  for (int y = 0; y < FUN_GRAPH_PREVIEW; y += 7)
    for (int x = 0; x < FUN_GRAPH_PREVIEW; x += 7)
      ASSERT_EQ(pic->Canvas->Pixel(x, y), d.Image1->Canvas->Pixel(x, y)) << x << "," << y;
  // Unticking the transparency stores 0.
  w.cur_tool = 0;
  // Opened as an existing object this time, so the tick has to come from the stored
  // back_transparent.
  TF_fun_graph e(nullptr, w);
  open(e);
  EXPECT_TRUE(e.CheckBox1->Checked);
  e.CheckBox1->Checked = false;
  e.BitBtn1Click(nullptr);
  EXPECT_EQ(g.back_transparent, 0);
}

}  // namespace
}  // namespace mechsim
