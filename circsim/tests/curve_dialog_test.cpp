// The curve object's dialog: the curves are checked before anything is
// written, the edits keep their last number, the preview's origin drags.
#include <gtest/gtest.h>

#include "circsim/dialogs/curve_dialog.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/variables/part_variables.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

// Opens the curve dialog modally on one prepared curve object, drives its controls from a callback
// and compares the stored object before and after. Edits go to the dialog's own working copy,
// work; the object in w changes only when BitBtn2Click accepts the curves. Checks inside the
// callback therefore see the dialog's state, while those after run() see what was stored.
class CurveDialogTest : public CircuitTest {
protected:
  void SetUp() override {
    CircuitTest::SetUp();
    const int k = add_part(T_RESISTOR, 5, 0, "R1");
    // Defines the resistor's variables, so that R1.u and R1.i are names the dialog can accept.
    ASSERT_TRUE(dingyibl(w, k, T_RESISTOR));
    FUN_GRAPH& g = w.fun_graph_tab[0];
    g.in_use = 1;
    g.x_scale = 1;
    g.y_scale = 2;
    g.x_step = g.y_step = 30;
    g.back_color = clWhite;
    g.axis_color = clBlack;
    g.show_axes = true;
    g.axis_width = 2;
    g.major_style = "Grid";
    // "NULL" stands for no variable. All pairs start unbound, and pairs 0 and 1 are then
    // overwritten.
    for (int j = 0; j < CURVE_PAIRS; ++j) g.x_name[j] = g.y_name[j] = "NULL";
    g.x_name[0] = "t";
    g.y_name[0] = "R1.u";
    g.x_name[1] = "gone";  // a name the table no longer holds
    g.y_name[1] = "gone";
    // The dialog is given no slot, so the selection has to point at the prepared object.
    w.editor.sel_index = 0;
  }
  void run(const std::function<void(TForm_fungraph&)>& drive) {
    // ShowModal does not return until the form closes, so the driver must exist before it. The
    // reference cast throws if some other form opens.
    seam::ModalDriver driver([&](TForm& f) { drive(dynamic_cast<TForm_fungraph&>(f)); });
    TForm_fungraph form(nullptr, w);
    form.ShowModal();
    // Had the callback not run, its checks would have been skipped without a failure.
    EXPECT_EQ(driver.Count(), 1);
  }
};

TEST_F(CurveDialogTest, ACurveBoundOnOneSideIsRefusedBeforeAnythingIsWritten) {
  run([&](TForm_fungraph& d) {
    EXPECT_EQ(d.XBox[0]->GetText().str(), "t");
    EXPECT_EQ(d.YBox[0]->GetText().str(), "R1.u");
    // The stored name "gone" matches no variable, so the box shows it as unbound.
    EXPECT_EQ(d.XBox[1]->GetText().str(), "NULL");
    EXPECT_EQ(d.ComboBox1->ItemIndex, 1);
    for (const char* y : {"R1.i", "R9.q"}) {  // one side unbound; a typed name no variable bears
      // Index 2 is the third curve, which the message counts from 1. The std::string makes this
      // compare characters rather than pointers.
      d.XBox[2]->Text = y == std::string("R1.i") ? "NULL" : "t";
      d.YBox[2]->Text = y;
      // A valid edit made beside the bad curve shows that the refusal holds back the whole object.
      d.Edit1->Text = "4";
      d.BitBtn2Click(nullptr);
      EXPECT_EQ(messages.back(), "曲线3的横坐标与纵坐标没有都关联变量！") << y;
      // The x box is the one reported even when the unknown name stands on the y side.
      EXPECT_EQ(d.refused_field, d.XBox[2]);
      EXPECT_EQ(d.ModalResult, mrNone);
      EXPECT_EQ(w.fun_graph_tab[0].x_scale, 1);  // nothing written
      EXPECT_EQ(w.fun_graph_tab[0].x_name[1].str(), "gone");
    }
  });
  EXPECT_EQ(w.fun_graph_tab[0].x_scale, 1);  // Cancel
}

TEST_F(CurveDialogTest, ARemarkInFullWidthParenthesesIsCutFromEachSide) {
  struct Case {
    const char *x, *y;
    const char *want_x, *want_y;
  } cases[] = {
      {"t（时间）", "R1.u（电压）", "t", "R1.u"},
      {"t", "R1.u（电压）", "t", "R1.u"},  // only the y side has one
      {"t（时间）", "R1.i", "t", "R1.i"},
  };
  for (const Case& c : cases) {
    run([&](TForm_fungraph& d) {
      d.XBox[0]->Text = c.x;
      d.YBox[0]->Text = c.y;
      d.BitBtn2Click(nullptr);
      EXPECT_EQ(d.ModalResult, mrOk) << c.x << " " << c.y;
    });
    // Only the part before the full-width parenthesis is stored, and a side without one stays
    // whole.
    EXPECT_EQ(w.fun_graph_tab[0].x_name[0].str(), c.want_x);
    EXPECT_EQ(w.fun_graph_tab[0].y_name[0].str(), c.want_y);
  }
}

TEST_F(CurveDialogTest, EditsKeepTheirNumberDragMovesTheOriginOkStores) {
  run([&](TForm_fungraph& d) {
    d.Edit1->Text = "2.5";
    // Setting the text updates the working copy at once, without OK.
    EXPECT_EQ(d.work.x_scale, 2.5);
    d.Edit1->Text = "2.5x";  // not a number: the previous one again
    EXPECT_EQ(d.Edit1->GetText().str(), "2.5");
    d.Edit3->Text = "";
    EXPECT_EQ(d.Edit3->GetText().str(), "2");
    const float dx0 = w.fun_graph_tab[0].origin_dx, dy0 = w.fun_graph_tab[0].origin_dy;
    d.Image1MouseMove(nullptr, ssLeft, 50, 50);  // no press yet
    EXPECT_EQ(d.work.origin_dx, dx0);
    // The press fixes the starting point, and a move shifts the origin by its distance from there:
    // 110 - 100 = 10 and 95 - 100 = -5.
    d.Image1MouseDown(nullptr, mbLeft, ssLeft, 100, 100);
    d.Image1MouseMove(nullptr, ssLeft, 110, 95);
    EXPECT_EQ(d.work.origin_dx, dx0 + 10);
    EXPECT_EQ(d.work.origin_dy, dy0 - 5);
    // The preview follows: the vertical axis moved 10 to the right.
    const int axis_x = 120 + static_cast<int>(dx0) + 10;
    EXPECT_EQ(d.Image1->Canvas->Pixel(axis_x, 100), clBlack);
    // The old column must be free of the axis again, so the preview is redrawn and not painted
    // over.
    EXPECT_NE(d.Image1->Canvas->Pixel(axis_x - 10, 100), clBlack);
    EXPECT_EQ(d.ClientHeight, TForm_fungraph::TALL - 27);
    // The button toggles: one click shortens the form and hides the group, the next brings the
    // group back.
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ClientHeight, TForm_fungraph::SHORT - 27);
    EXPECT_FALSE(d.GroupBox1->Visible);
    d.BitBtn1Click(nullptr);
    EXPECT_TRUE(d.GroupBox1->Visible);
    d.ComboBox2->ItemIndex = 1;
    d.BitBtn2Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  const FUN_GRAPH& g = w.fun_graph_tab[0];
  EXPECT_EQ(g.x_scale, 2.5);
  EXPECT_EQ(g.origin_dx, -60 + 10);  // from the default origin (60, 180)
  // The object began with "Grid", which the dialog recognised as entry 1 and stores under its
  // Chinese name.
  EXPECT_EQ(g.major_style.str(), "网格");
  EXPECT_EQ(g.minor_style.str(), "网格");
  EXPECT_EQ(g.x_name[1].str(), "NULL");  // the lost name stored as none
  EXPECT_EQ(g.y_name[0].str(), "R1.u");
}

}  // namespace
}  // namespace circsim::testing
