// The other-curve dialog: what each kind's fields may name, the range and
// count it refuses, and the request the openers read back.
#include <gtest/gtest.h>

#include "geomsim/dialogs/curves/other_curve_dialog.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/var.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

// Runs the other-curve dialog from typed fields to an accepted or refused result. The first test
// fills a fresh dialog for each case and presses OK directly, the second checks what switching the
// kind resets, and the last goes through the port, where one request carries the starting values
// in and the edited ones out.
TEST(OtherCurveDialogTest, ValidatesTheChosenKind) {
  struct Case {
    int kind;
    const char *first, *second;  // the kind's first two fields
    const char *from, *to, *count;
    const char* message;  // null: accepted
  };
  // Each refused case has a single bad field, so the message shows which check caught it. 100001
  // is a number outside the limits, while 9999999999 is answered as not being a number at all.
  const Case cases[] = {
      {1, "a", "1", "0", "6.28", "200", nullptr},
      {1, "", "", "0", "6.28", "200", nullptr},  // empty fields pass
      {1, "q", "1", "0", "6.28", "200", "你输入的圆的a值为无效的表达式，请重新输入!"},
      {2, "2", "zz", "0", "6.28", "200", "你输入的椭圆的b值为无效的表达式，请重新输入!"},
      {4, "cos(p)", "sin(Φ)", "0", "6.28", "200", nullptr},
      {5, "2*p", "", "6.28", "0", "200", nullptr},  // a reversed range is taken as typed
      {5, "2*w", "", "0", "6.28", "200", "你输入的极坐标方程的r 表达式为无效的表达式，请重新输入!"},
      {1, "1", "1", "x", "6.28", "200", "你输入数值有误,请检查"},
      {1, "1", "1", "0", "6.28", "2.5", "你输入的点的数目不是数字，请重新输入!"},
      {1, "1", "1", "0", "6.28", "0", "点的数目应在1到100000之间，请重新输入！"},
      {1, "1", "1", "0", "6.28", "100001", "点的数目应在1到100000之间，请重新输入！"},
      {1, "1", "1", "0", "6.28", "9999999999", "你输入的点的数目不是数字，请重新输入!"},
      {1, "1", "1", "0", "6.28", "100000", nullptr},
  };
  World w;
  // Expressions may name variables of the page, so this one makes "a" valid where "q" is refused.
  Var* a = new Var(w, "a", VAR_CALCULATED);
  a->name = "a";
  w.object_list.push_back(a);
  for (const Case& c : cases) {
    // A new responder for each case keeps the message count at one per refusal.
    seam::MessageBoxResponder boxes;
    Tothercurve d(nullptr);
    // The page and the kind are set before FormShow so that the dialog is prepared for them.
    d.world = &w;
    d.curve_kind = c.kind;
    d.FormShow(nullptr);
    TEdit* const firsts[] = {d.Edit6, d.Edit9, d.Edit12, d.Edit11, d.Edit4};
    TEdit* const seconds[] = {d.Edit7, d.Edit10, d.Edit13, d.Edit14, d.Edit4};
    firsts[c.kind - 1]->Text = c.first;
    // Kind 5 has a single field, and both tables point to Edit4 for it; writing the second text
    // would wipe out the "2*p" just entered.
    if (c.kind != 5) seconds[c.kind - 1]->Text = c.second;
    d.Edit2->Text = c.from;
    d.Edit3->Text = c.to;
    d.Edit5->Text = c.count;
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.accepted, c.message ? 0 : 1) << c.first;
    if (c.message) {
      ASSERT_EQ(boxes.Count(), 1) << c.first;
      EXPECT_EQ(boxes.Last().text, AnsiString(c.message));
    } else {
      EXPECT_EQ(d.curve_kind, c.kind);
      EXPECT_DOUBLE_EQ(d.phi_from, std::stod(c.from));
    }
  }
}

TEST(OtherCurveDialogTest, KindChangeResetsTheRangeOnly) {
  Tothercurve d(nullptr);
  // This setting makes the default upper bound appear with a comma, as "6,28".
  d.decimal_kind = 2;
  d.Edit6->Text = "3";
  d.Edit2->Text = "1";
  d.kind_clicked(2);
  EXPECT_EQ(d.Edit2->Text, AnsiString("0"));
  EXPECT_EQ(d.Edit3->Text, AnsiString("6,28"));
  // The field of the kind left behind keeps its "3" and is only disabled, so the value is still
  // there if the user switches back.
  EXPECT_EQ(d.Edit6->Text, AnsiString("3"));
  EXPECT_FALSE(d.Edit6->Enabled);
  EXPECT_TRUE(d.Edit9->Enabled);
}

TEST(OtherCurveDialogTest, PortRequestRoundTrip) {
  World w;
  Var* a = new Var(w, "a", VAR_CALCULATED);
  a->name = "a";
  w.object_list.push_back(a);
  DialogForms forms;
  seam::ModalDriver driver([&](TForm& f) {
    auto& d = static_cast<Tothercurve&>(f);
    // The "2" is the request's first expression, which for kind 5 lands in Edit4.
    EXPECT_EQ(d.Edit4->Text, AnsiString("2"));
    EXPECT_TRUE(d.Edit4->Enabled);
    d.Edit4->Text = "a*p";
    d.BitBtn1Click(nullptr);
  });
  OtherCurveRequest q;
  q.kind = 5;
  q.a = "2";
  q.begin_rad = "0";
  q.end_rad = "3";
  q.samples = 150;
  q.line_type = 0;
  forms.other_curve(w, q);
  EXPECT_TRUE(q.accepted);
  EXPECT_EQ(q.kind, 5);
  EXPECT_EQ(q.a, AnsiString("a*p"));
  EXPECT_EQ(q.end_rad, AnsiString("3"));
  EXPECT_EQ(q.samples, 150);
  EXPECT_EQ(q.line_type, 0);
  // Only "a" is collected from "a*p": p is the curve's own parameter, not a variable of the page.
  EXPECT_EQ(q.variables, (std::vector<AnsiString>{"a"}));
}

}  // namespace
}  // namespace geomsim
