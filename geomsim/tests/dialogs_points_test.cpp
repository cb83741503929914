// The trace point and plot points dialogs: what they add to the page, what
// they refuse, and how they reach the page through the dialogs port.
#include <gtest/gtest.h>

#include <cmath>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/points/plot_points.h"
#include "geomsim/dialogs/points/trace_point.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

using testing::Page;

// Every test gets its own page, recorder and message box responder, so counts start from nothing.
// Members are built in the order of declaration and window takes *p.w, so p has to stay above it.
struct PointPage : ::testing::Test {
  Page p;
  testing::WindowRecorder window{*p.w};
  seam::MessageBoxResponder boxes;
  World& w() { return *p.w; }
};

TEST_F(PointPage, TraceAndItsLabelAreAddedAndTheTraceSelected) {
  Dot* q = p.point("点Q", 1, 2);
  w().selected_list = {q};
  TForm18 f(nullptr);
  ASSERT_TRUE(f.prepare_create(w(), 600));
  // The two list indexes are stored differently: this one goes into line_type as it is (1 stays
  // 1), while the one below becomes draw_style plus one (index 4 gives 5).
  f.ComboBox1->ItemIndex = 1;
  f.ComboBox2->ItemIndex = 4;
  f.Edit1->Text = "300";
  f.Edit4->Text = "-5";
  f.Shape1->SetColour(clRed);
  f.BitBtn1Click(nullptr);
  ASSERT_TRUE(f.accepted);
  // The point stays first, then come the trace and its label. The label names the trace as its
  // parent, so the trace has to be in the list before it.
  ASSERT_EQ(w().object_list.size(), 3u);
  auto* t = dynamic_cast<Other_Curve*>(w().object_list[1]);
  auto* label = dynamic_cast<Labels*>(w().object_list[2]);
  ASSERT_TRUE(t && label);
  EXPECT_EQ(t->type, OTHER_POINT_TRACE);
  EXPECT_EQ(t->name, AnsiString("其他函数1"));
  EXPECT_EQ(t->text, AnsiString("点Q跟踪点"));
  EXPECT_EQ(t->parents, BASE_Transfer_LIST{q});
  EXPECT_EQ(t->draw_dot_num, 300);
  EXPECT_EQ(t->line_type, 1);
  EXPECT_EQ(t->draw_style, 5);
  EXPECT_EQ(t->color, clRed);
  // Only the third of the four limits was typed. The -5 lands in begin_y, and the other three keep
  // the -15 and 15 that prepare_create put into the fields.
  EXPECT_DOUBLE_EQ(t->begin_rad, -15);
  EXPECT_DOUBLE_EQ(t->end_rad, 15);
  EXPECT_DOUBLE_EQ(t->begin_y, -5);
  EXPECT_DOUBLE_EQ(t->end_y, 15);
  EXPECT_EQ(label->name, AnsiString("标签1"));
  EXPECT_EQ(label->text, t->text);
  EXPECT_EQ(label->type, LABEL_TEXT);
  EXPECT_EQ(label->parents, BASE_Transfer_LIST{t});
  EXPECT_EQ(w().selected_list, BASE_Transfer_LIST{t});
  EXPECT_TRUE(t->selected);
  EXPECT_FALSE(q->selected);
  // Trace and label are added as one step: two new objects, but a single recalculation and a
  // single snapshot.
  EXPECT_EQ(window.recalcs, 1);
  EXPECT_EQ(window.snapshots, 1);
  // Only a point is traced.
  w().selected_list = {label};
  // The refusal shows in the return value, before any dialog would open. The list now holds a
  // label, which is not a point, even though its parent is a trace.
  EXPECT_FALSE(f.prepare_create(w(), 600));
}

TEST_F(PointPage, EditingATraceKeepsItsPositions) {
  Dot* q = p.point("Q", 0, 0);
  auto* t = p.add(new Other_Curve(w(), OTHER_POINT_TRACE, "", "", 100, -15, 15, 0, 1), "tr", {q});
  t->begin_y = -15;
  t->end_y = 15;
  // These four numbers play the positions already traced. The edit below halves the point count
  // and moves a limit, and they must come through unchanged.
  t->values = {1, 1, 2, 2};
  auto* label = p.add(new Labels(w(), {10, 10}, "Q跟踪点", LABEL_TEXT), "标签1", {t});
  // The label is selected, not the trace, yet the edits below land on the trace, the label's
  // parent.
  w().selected_list = {label};
  TForm18 f(nullptr);
  ASSERT_TRUE(f.prepare_edit(w()));
  EXPECT_EQ(f.Caption(), AnsiString("跟踪点属性"));
  EXPECT_EQ(f.Edit1->Text(), AnsiString("100"));
  EXPECT_EQ(f.Edit2->Text(), AnsiString("-15"));
  EXPECT_EQ(f.ComboBox1->ItemIndex, 0);
  f.Edit1->Text = "50";
  f.Edit3->Text = "4.5";
  f.ComboBox2->ItemIndex = 1;
  f.Shape1->SetColour(clBlue);
  f.BitBtn1Click(nullptr);
  EXPECT_TRUE(f.accepted);
  EXPECT_EQ(w().object_list.size(), 3u);  // nothing new
  EXPECT_EQ(t->draw_dot_num, 50);
  EXPECT_DOUBLE_EQ(t->end_rad, 4.5);
  EXPECT_EQ(t->draw_style, 2);
  EXPECT_EQ(t->color, clBlue);
  EXPECT_EQ(t->values, (Values{1, 1, 2, 2}));
  // The port restores the creation caption after an edit.
  DialogForms forms;
  // The driver presses BitBtn2 as soon as the dialog is shown, so the port has to return false.
  // The form belongs to forms and serves creation as well, which is why its caption and edit_mode
  // must be reset even after a cancel.
  seam::ModalDriver driver([](TForm& form) { dynamic_cast<TForm18&>(form).BitBtn2Click(nullptr); });
  EXPECT_FALSE(forms.edit_trace_point(w()));
  EXPECT_EQ(forms.trace().Caption(), AnsiString("跟踪点"));
  EXPECT_FALSE(forms.trace().edit_mode);
}

TEST_F(PointPage, TraceFieldsThatAreNoNumbersAreRefused) {
  // One field is spoiled at a time. The point count refuses a word, a fraction, zero and 100001;
  // the four limits refuse an empty text, letters and a doubled comma.
  const struct {
    // Counted from 1 like the Edit boxes, so the lookup in fields subtracts one.
    int field;  // 1..5
    const char* text;
  } cases[] = {{1, "abc"}, {1, "2.5"}, {1, "0"}, {1, "100001"}, {2, ""}, {3, "x"}, {4, "1,,2"}, {5, "y"}};
  Dot* q = p.point("Q", 0, 0);
  for (const auto& c : cases) {
    w().selected_list = {q};
    // A new form for each case keeps one case's bad text out of the next.
    TForm18 f(nullptr);
    ASSERT_TRUE(f.prepare_create(w(), 600));
    TEdit* fields[] = {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5};
    fields[c.field - 1]->Text = c.text;
    boxes.Clear();
    f.BitBtn1Click(nullptr);
    EXPECT_FALSE(f.accepted) << c.text;
    ASSERT_EQ(boxes.Count(), 1) << c.text;
    EXPECT_EQ(boxes.Last().text, AnsiString("你输入的数据有误,请检查"));
    // Just the point is left: a refusal adds neither a trace nor a label without one.
    EXPECT_EQ(w().object_list.size(), 1u);
  }
  // The recorder lives through the whole loop, so this covers all eight refusals.
  EXPECT_EQ(window.snapshots, 0);
}

TEST_F(PointPage, PlotsOnePointRectangularOrPolar) {
  struct Case {
    bool polar, degrees;
    const char* a;
    const char* b;
    double x, y;
  };
  // In polar cases a is the radius and b the angle: radius 2 at 90 degrees gives (0, 2), at 180
  // degrees (-2, 0). The last case writes its radians as an expression, 3.1415926/2.
  const Case cases[] = {
      {false, false, "1.5", "-2", 1.5, -2}, {true, true, "2", "90", 0, 2},           {true, true, "2", "180", -2, 0},
      {true, false, "1", "0", 1, 0},        {true, false, "2", "3.1415926/2", 0, 2},
  };
  TMdForm f(nullptr);
  f.prepare_open(w());
  for (const Case& c : cases) {
    (c.polar ? f.RadioButton4 : f.RadioButton3)->Checked = true;
    (c.degrees ? f.RadioButton5 : f.RadioButton6)->Checked = true;
    f.FormShow(nullptr);
    f.Edit1->Text = c.a;
    f.Edit2->Text = c.b;
    f.Button1Click(nullptr);
    ASSERT_EQ(f.accepted, 1) << c.a << "," << c.b;
    auto* d = dynamic_cast<Dot*>(w().object_list.back());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->type, DOT_EXPRESSION);
    EXPECT_FALSE(d->draggable);
    // The tolerance is needed because the degree formula uses 3.1415926 for pi. At radius 2 and
    // 180 degrees y comes out near 1e-7 instead of 0.
    EXPECT_NEAR(d->values[0], c.x, 1e-6) << c.a << "," << c.b;
    EXPECT_NEAR(d->values[1], c.y, 1e-6) << c.a << "," << c.b;
    EXPECT_EQ(w().selected_list, BASE_Transfer_LIST{d});
    // The point keeps its position through a recompute of its texts.
    d->moving = true;
    d->recompute();
    EXPECT_NEAR(d->values[0], c.x, 1e-6);
    EXPECT_NEAR(d->values[1], c.y, 1e-6);
  }
  // The dialog names the points itself, taking the next letter for each new one.
  EXPECT_EQ(w().object_list[0]->name, AnsiString("点A"));
  EXPECT_EQ(w().object_list[1]->name, AnsiString("点B"));
  EXPECT_EQ(boxes.Count(), 0);
  // One snapshot for each of the five plotted points; the recomputes in the loop add none.
  EXPECT_EQ(window.snapshots, 5);
}

TEST_F(PointPage, PlottedCoordinatesMayNameVariables) {
  auto* a = p.add(new Var(w(), "a", VAR_CALCULATED), "a");
  a->values = {3};
  TMdForm f(nullptr);
  f.prepare_open(w());
  f.RadioButton3->Checked = true;
  f.RadioButton1->Checked = true;
  f.FormShow(nullptr);
  f.Edit1->Text = "a+1";
  f.Edit2->Text = "2*a";
  f.Button1Click(nullptr);
  ASSERT_EQ(f.accepted, 1);
  auto* d = dynamic_cast<Dot*>(w().object_list.back());
  ASSERT_TRUE(d);
  // Both texts use a, but it is listed as a parent only once.
  EXPECT_EQ(d->parents, BASE_Transfer_LIST{a});
  // With a at 3, a+1 is 4 and 2*a is 6. After a drops to 1 both texts give 2.
  EXPECT_DOUBLE_EQ(d->values[0], 4);
  EXPECT_DOUBLE_EQ(d->values[1], 6);
  // The point follows its variable.
  a->values = {1};
  a->moving = true;
  d->recompute();
  EXPECT_DOUBLE_EQ(d->values[0], 2);
  EXPECT_DOUBLE_EQ(d->values[1], 2);
}

TEST_F(PointPage, PlotsManyPointsFromTheListAndRefusesBadLines) {
  TMdForm f(nullptr);
  f.prepare_open(w());
  f.RadioButton3->Checked = true;
  f.RadioButton2->Checked = true;
  f.FormShow(nullptr);
  ASSERT_EQ(f.Memo1->Lines->Count(), 6);
  EXPECT_EQ(f.Memo1->Lines->Strings(0), AnsiString("点1X坐标"));
  // The untouched hints fail on line 1.
  f.Button1Click(nullptr);
  EXPECT_EQ(f.accepted, 0);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你输入的点的坐标中第1行中含有未知变量，请重新输入"));
  // A click empties the hints; five lines make two points.
  f.Memo1Click(nullptr);
  EXPECT_EQ(f.Memo1->Lines->Count(), 0);
  // Lines are read in pairs, x then y: (1, 2) and (3, 4). The fifth line has no partner and is
  // dropped without a message.
  f.Memo1->Lines->SetText("1\r\n2\r\n3\r\n4\r\n5");
  f.Button1Click(nullptr);
  // accepted is a yes or no, not a count: it is 1 although two points were made.
  ASSERT_EQ(f.accepted, 1);
  ASSERT_EQ(w().object_list.size(), 2u);
  EXPECT_DOUBLE_EQ(w().object_list[1]->values[0], 3);
  EXPECT_EQ(w().selected_list.size(), 2u);
  // An empty line is refused on its line number, the caret on that line.
  boxes.Clear();
  f.FormShow(nullptr);
  f.Memo1->Lines->SetText("1\r\n2\r\n\r\n4");
  f.Button1Click(nullptr);
  EXPECT_EQ(f.accepted, 0);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你输入的点的坐标中第3行中含有未知变量，请重新输入"));
  // The caret position counts a line break as one character: "1", break, "2", break makes 4, the
  // start of the empty third line.
  EXPECT_EQ(f.Memo1->SelStart, 4);
  // The first two lines would make a valid point, but one bad line refuses the whole list, so
  // nothing is added.
  EXPECT_EQ(w().object_list.size(), 2u);
  // An empty list makes nothing and still clears the selection.
  f.Memo1->Lines->Clear();
  f.Button1Click(nullptr);
  EXPECT_EQ(f.accepted, 1);
  EXPECT_TRUE(w().selected_list.empty());
  EXPECT_EQ(w().object_list.size(), 2u);
}

TEST_F(PointPage, PolarModeTextsAndAnUnknownSinglePoint) {
  TMdForm f(nullptr);
  f.prepare_open(w());
  f.RadioButton4->Checked = true;
  f.RadioButton4Click(nullptr);
  EXPECT_EQ(f.Label1->Caption(), AnsiString("r 坐标:"));
  EXPECT_EQ(f.Memo1->Lines->Strings(1), AnsiString("点1p 坐标"));
  EXPECT_TRUE(f.GroupBox2->Visible);
  f.RadioButton6->Checked = true;
  f.RadioButton6Click(nullptr);
  // Label4 belongs to degrees and is hidden once radians are chosen.
  EXPECT_FALSE(f.Label4->Visible);
  f.RadioButton3->Checked = true;
  f.RadioButton3Click(nullptr);
  EXPECT_FALSE(f.GroupBox2->Visible);
  f.RadioButton1->Checked = true;
  f.Edit1->Text = "1";
  // The page has no variable b, so the text cannot be worked out. The single-point message carries
  // no line number, unlike the one for the list.
  f.Edit2->Text = "b";
  f.Button1Click(nullptr);
  EXPECT_EQ(f.accepted, 0);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你输入的点的坐标中含有未知变量，请重新输入！"));
  EXPECT_TRUE(w().object_list.empty());
  // The port shows the dialog and says whether points were placed.
  DialogForms forms;
  seam::ModalDriver driver([](TForm& form) {
    auto& m = dynamic_cast<TMdForm&>(form);
    m.RadioButton1->Checked = true;
    m.Edit1->Text = "1";
    m.Edit2->Text = "1";
    m.Button1Click(nullptr);
  });
  // The port uses its own form, not f. True means points were placed, and the page that was empty
  // now holds one object.
  EXPECT_TRUE(forms.plot_points(w()));
  EXPECT_EQ(w().object_list.size(), 1u);
}

TEST_F(PointPage, PolarTextsNameTheirVariablesAsParents) {
  auto* r = p.add(new Var(w(), "r1", VAR_CALCULATED), "r1");
  auto* q = p.add(new Var(w(), "q", VAR_CALCULATED), "q");
  r->values = {2};
  q->values = {90};
  TMdForm f(nullptr);
  f.prepare_open(w());
  f.RadioButton4->Checked = true;
  f.RadioButton5->Checked = true;  // degrees
  f.RadioButton1->Checked = true;
  f.FormShow(nullptr);
  f.Edit1->Text = "r1";
  f.Edit2->Text = "q";
  f.Button1Click(nullptr);
  ASSERT_EQ(f.accepted, 1);
  auto* d = dynamic_cast<Dot*>(w().object_list.back());
  ASSERT_TRUE(d);
  // The typed texts are put in brackets, so that a sum such as a+1 would be multiplied as a whole.
  EXPECT_EQ(d->bhs1, AnsiString("(r1)*cos(3.1415926*(q)/180)"));
  EXPECT_EQ(d->bhs2, AnsiString("(r1)*sin(3.1415926*(q)/180)"));
  // Parents come in the order the texts name them, radius first, and both must be there for the
  // point to follow either variable.
  EXPECT_EQ(d->parents, (BASE_Transfer_LIST{r, q}));
  EXPECT_NEAR(d->values[0], 0, 1e-6);
  EXPECT_NEAR(d->values[1], 2, 1e-6);
  // Both variables move the point: r 3 at 180 degrees is (-3, 0).
  r->values = {3};
  q->values = {180};
  r->moving = true;
  q->moving = true;
  d->recompute();
  EXPECT_NEAR(d->values[0], -3, 1e-6);
  EXPECT_NEAR(d->values[1], 0, 1e-6);
}

}  // namespace
}  // namespace geomsim
