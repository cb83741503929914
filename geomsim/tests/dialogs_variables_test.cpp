// The variables dialog: its list of the page's variables, the checks of a
// name and an expression, and what adding, changing and deleting do to the
// page.
#include <gtest/gtest.h>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/variables/variables_dialog.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/window_recorder.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

struct VariablesPage {
  World w;
  testing::WindowRecorder window{w};
  DialogForms forms;
  seam::MessageBoxResponder boxes;
  // A reference into forms, so it must be declared after it. The tests work on the same form that
  // the variables call shows.
  TForm6& f = forms.variables_dialog();
  VariablesPage() {
    reset_to_blank_page(w, 800, 600);
    // The form needs its page before FormShow, which fills the grid from the page's objects.
    f.attach(w);
    // Cleared so that a true value later can only come from what the test itself does.
    f.changed = false;
    f.FormShow(nullptr);
  }
  void type(const char* name, const char* expression) {
    f.Edit3->Text = name;
    f.Edit4->Text = expression;
  }
  Var* find(const char* name) {
    // The first object of that name decides: if it is not a variable the result is null, as it is
    // when nothing has the name.
    for (Base_Transfer* o : w.object_list)
      if (o->name == name) return dynamic_cast<Var*>(o);
    return nullptr;
  }
  int row_of(const char* name) {
    // Row 0 holds the headings, so the search starts at 1 and a found row is never 0.
    for (int r = 1; r < f.StringGrid1->RowCount; ++r)
      if (f.StringGrid1->Cells(0, r) == AnsiString(name)) return r;
    return -1;
  }
  // Without a message box this is an empty text, so a comparison fails instead of reading a box
  // that is not there.
  AnsiString last_message() { return boxes.Count() ? boxes.Last().text : AnsiString(); }
};

TEST(GeomsimVariablesDialog, AFreshPageListsTheBuiltInVariablesLocked) {
  VariablesPage t;
  // One row of headings and the five built-in variables.
  ASSERT_EQ(t.f.StringGrid1->RowCount, 6);
  const char* names[] = {"t", "x", "y", "p", "Φ"};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(t.f.StringGrid1->Cells(0, r), AnsiString(names[r - 1]));
    EXPECT_EQ(t.f.StringGrid1->Cells(1, r), AnsiString("系统变量"));
    EXPECT_EQ(t.f.StringGrid1->Cells(2, r), AnsiString("0"));
  }
  // Row 2 is x. Its name is loaded into the edit, but the buttons for changing and deleting are
  // off for a built-in variable.
  t.f.StringGrid1SelectCell(2);
  EXPECT_EQ(t.f.Edit3->Text(), AnsiString("x"));
  EXPECT_FALSE(t.f.BitBtn2->Enabled);
  EXPECT_FALSE(t.f.BitBtn3->Enabled);
}

TEST(GeomsimVariablesDialog, AddingMakesACalculatedVariableAtTheEnd) {
  VariablesPage t;
  // The space is dropped from the name, so the variable is stored as ab.
  t.type("a b", "x+1");
  t.f.Edit1->Text = "cm";
  t.f.BitBtn1Click(nullptr);
  EXPECT_EQ(t.boxes.Count(), 0);
  Var* ab = dynamic_cast<Var*>(t.w.object_list.back());
  ASSERT_NE(ab, nullptr);
  EXPECT_EQ(ab->name, AnsiString("ab"));
  EXPECT_EQ(ab->type, VAR_CALCULATED);
  EXPECT_EQ(ab->expression, AnsiString("x+1"));
  EXPECT_EQ(ab->v_unit, AnsiString("cm"));
  ASSERT_EQ(ab->parents.size(), 1u);
  // The parent is found from the expression: x is the one name in x+1. It is 0 on a fresh page, so
  // the value is 0+1 = 1.
  EXPECT_EQ(ab->parents[0], t.find("x"));
  EXPECT_DOUBLE_EQ(ab->values[0], 1.0);
  EXPECT_TRUE(t.f.changed);
  EXPECT_EQ(t.f.StringGrid1->Cells(1, 6), AnsiString("自定义变量"));
  EXPECT_EQ(t.f.StringGrid1->Cells(2, 6), AnsiString("x+1"));
  EXPECT_EQ(t.f.Edit3->Text(), AnsiString(""));  // the edits are emptied
}

TEST(GeomsimVariablesDialog, BadNamesAndExpressionsAreRefusedWithTheirMessage) {
  VariablesPage t;
  // A point with a name, to show that the check for a taken name looks at all objects and not just
  // at variables.
  t.w.object_list.push_back(new Dot(t.w, {1, 2}));
  t.w.object_list.back()->name = "点A";
  struct Case {
    const char *name, *expression, *message;
  };
  const Case cases[] = {
      {" ", "1", "变量名不能为空！"},
      {"12", "1", "你输入的变量名不能全是数字符号！"},
      {"a-1", "1", "变量名中不能含有括号运算符或者逗号！"},
      {"f(x)", "1", "变量名中不能含有括号运算符或者逗号！"},
      {"x", "1", "该变量名已经存在，请重新输入变量名称！"},
      {"点A", "1", "该变量名已经存在，请重新输入变量名称！"},  // a point's name too
      {"b", "q+1", "你输入的变量表达式中含有未知的变量，请检查后再添加！"},
  };
  // Taken after the point was added, so the size must stay the same over all the refusals.
  const std::size_t before = t.w.object_list.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.boxes.Clear();
    t.type(c.name, c.expression);
    t.f.BitBtn1Click(nullptr);
    ASSERT_EQ(t.boxes.Count(), 1);
    EXPECT_EQ(t.last_message(), AnsiString(c.message));
    EXPECT_EQ(t.w.object_list.size(), before);
  }
  EXPECT_FALSE(t.f.changed);
}

TEST(GeomsimVariablesDialog, ChangingRefusesLaterVariablesAndItself) {
  VariablesPage t;
  t.type("a", "1");
  t.f.BitBtn1Click(nullptr);
  t.type("b", "2");
  t.f.BitBtn1Click(nullptr);
  // b was defined after a, and a+1 would make a depend on itself. Both get the same message,
  // because a variable may use only those that stand before it in the list.
  for (const char* expression : {"b+1", "a+1"}) {
    SCOPED_TRACE(expression);
    t.boxes.Clear();
    // Selecting the row again reloads the name and the expression, so the bad text of the round
    // before is gone.
    t.f.StringGrid1SelectCell(t.row_of("a"));
    EXPECT_TRUE(t.f.BitBtn2->Enabled);
    t.f.Edit4->Text = expression;
    t.f.BitBtn2Click(nullptr);
    ASSERT_EQ(t.boxes.Count(), 1);
    EXPECT_EQ(t.last_message(), AnsiString("变量的计算表达式中不能含有了定义该变量后定义的变量，请重新输入！"));
    EXPECT_EQ(t.find("a")->expression, AnsiString("1"));
  }
  // An earlier one is fine: b = a*3 with a = 1.
  t.boxes.Clear();
  t.f.StringGrid1SelectCell(t.row_of("b"));
  t.f.Edit4->Text = "a*3";
  t.f.BitBtn2Click(nullptr);
  EXPECT_EQ(t.boxes.Count(), 0);
  EXPECT_DOUBLE_EQ(t.find("b")->values[0], 3.0);
  // 0 is the row of headings, which stands for no selection.
  EXPECT_EQ(t.f.selected_row, 0);  // refilled: nothing selected
}

TEST(GeomsimVariablesDialog, ARenameIsWrittenIntoTheExpressionsThatUseIt) {
  VariablesPage t;
  t.type("a", "2");
  t.f.BitBtn1Click(nullptr);
  // The names a and sin are fine, but the one unknown aa is enough to refuse the whole expression,
  // so c does not exist yet.
  t.type("c", "a*a+sin(a)+aa");  // aa is another, unknown name
  t.f.BitBtn1Click(nullptr);
  EXPECT_EQ(t.last_message(), AnsiString("你输入的变量表达式中含有未知的变量，请检查后再添加！"));
  t.boxes.Clear();
  t.type("c", "a*a+1");
  t.f.BitBtn1Click(nullptr);
  ASSERT_NE(t.find("c"), nullptr);
  t.f.StringGrid1SelectCell(t.row_of("a"));
  t.f.Edit3->Text = "边长";
  // Name and value change in one click, so c must get both the new name in its text and the new
  // value: 3*3+1 = 10.
  t.f.Edit4->Text = "3";
  t.f.BitBtn2Click(nullptr);
  ASSERT_NE(t.find("边长"), nullptr);
  EXPECT_EQ(t.find("c")->expression, AnsiString("边长*边长+1"));
  EXPECT_DOUBLE_EQ(t.find("c")->values[0], 10.0);  // recomputed by the pass
  EXPECT_GE(t.window.recalcs, 1);

  // Whole names alone are replaced: ab stays, as do the a before a bracket, which is a call, and
  // the a inside quotes.
  EXPECT_EQ(rename_in_expression("a+ab+a(1)+\"a\"+b*a", "a", "k"), AnsiString("k+ab+a(1)+\"a\"+b*k"));
  // 点A is one name, so the A at its end does not count as a use of A.
  EXPECT_EQ(rename_in_expression("点A*2+A", "A", "B"), AnsiString("点A*2+B"));
}

TEST(GeomsimVariablesDialog, AMeasurementKeepsItsValueAndDeletingTakesDependants) {
  VariablesPage t;
  auto* m = new Var(t.w, "AB", VAR_DISTANCE);
  m->values = {2.5};
  t.w.object_list.push_back(m);
  // The measurement was put straight into the list, past the dialog, so the grid has to be filled
  // again to show it.
  t.f.FormShow(nullptr);
  t.type("m", "m*2");
  // A new variable cannot use its own name: m does not exist while its expression is checked.
  t.f.BitBtn1Click(nullptr);  // unknown m
  t.boxes.Clear();
  t.type("m", "AB*2");
  t.f.BitBtn1Click(nullptr);
  t.type("n", "m+1");
  t.f.BitBtn1Click(nullptr);
  ASSERT_NE(t.find("n"), nullptr);
  // Follows the chain from the measurement: 2.5*2 = 5 for m, then 5+1 = 6 for n.
  EXPECT_DOUBLE_EQ(t.find("n")->values[0], 6.0);

  const int row = t.row_of("AB");
  EXPECT_EQ(t.f.StringGrid1->Cells(1, row), AnsiString("度量变量"));
  EXPECT_EQ(t.f.StringGrid1->Cells(2, row), AnsiString("2.5"));
  t.f.StringGrid1SelectCell(row);
  t.f.Edit3->Text = "距离";
  t.f.Edit4->Text = "99";  // ignored for a measurement
  t.f.Edit1->Text = "cm";
  t.f.BitBtn2Click(nullptr);
  EXPECT_EQ(m->name, AnsiString("距离"));
  EXPECT_EQ(m->v_unit, AnsiString("cm"));
  EXPECT_EQ(t.f.StringGrid1->Cells(2, t.row_of("距离")), AnsiString("2.5"));
  // Renaming a measurement also rewrites the expressions that use it, though its own value cannot
  // be edited.
  EXPECT_EQ(t.find("m")->expression, AnsiString("距离*2"));

  // Deleting m takes n, built on it, and leaves the rest.
  const std::size_t before = t.w.object_list.size();
  t.f.StringGrid1SelectCell(t.row_of("m"));
  t.f.BitBtn3Click(nullptr);
  EXPECT_EQ(t.w.object_list.size(), before - 2);
  EXPECT_EQ(t.find("m"), nullptr);
  EXPECT_EQ(t.find("n"), nullptr);
  EXPECT_NE(t.find("距离"), nullptr);
  EXPECT_EQ(t.boxes.Count(), 0);
}

TEST(GeomsimVariablesDialog, TheOpenerSeesChangesEvenAfterCancel) {
  VariablesPage t;
  {
    seam::ModalDriver driver([&](TForm&) {
      t.type("v", "5");
      t.f.BitBtn1Click(nullptr);
      // Cancel does not take back the variable already added, so the call has to return true for
      // the opener to notice it.
      t.f.BitBtn5->Click();
    });
    EXPECT_TRUE(t.forms.variables(t.w));
  }
  EXPECT_NE(t.find("v"), nullptr);
  seam::ModalDriver idle([&](TForm& f) { f.ModalResult = mrCancel; });
  // Nothing was changed this time, so opening must have cleared the flag that the first call left
  // set.
  EXPECT_FALSE(t.forms.variables(t.w));
}

}  // namespace
}  // namespace geomsim
