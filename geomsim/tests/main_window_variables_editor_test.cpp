// 程序 > 变量编辑器 as a teacher uses it: the list of the page's variables,
// a variable typed in and added, names and expressions refused with their
// messages, a row clicked and its variable changed or deleted with what is
// built on it; what the editor changed is one undo step after it closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/variables/variables_dialog.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class MainWindowVariablesEditorTest : public MainWindowFixture {
protected:
  static void retype(TEdit* e, const char* text) {
    e->SetFocus();
    e->SelectAll();
    if (*text) seam::TypeText(e, text);
    else seam::PressKey(e, VK_DELETE);
  }
  static std::vector<std::string> rows(TStringGrid* g) {
    std::vector<std::string> out;
    for (int r = 1; r < g->RowCount; ++r) {
      std::string row;
      for (int c = 0; c < 4; ++c) row += (c ? "|" : "") + g->Cells(c, r).get().str();
      out.push_back(row);
    }
    return out;
  }
  static void click_row(TForm6& d, int row) {
    const TRect cell = d.StringGrid1->CellRect(0, row);
    seam::MouseClick(d.StringGrid1, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  }
  static void type_in(TForm6& d, const char* name, const char* expression, const char* unit = "") {
    retype(d.Edit3, name);
    retype(d.Edit4, expression);
    retype(d.Edit1, unit);
  }
  void editor(const std::function<void(TForm6&)>& user) {
    seam::ModalDriver driver([&](TForm& form) {
      user(dynamic_cast<TForm6&>(form));
      seam::MouseClick(dynamic_cast<TForm6&>(form).BitBtn5, 5, 5);  // 取消
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N89"));
    ASSERT_EQ(driver.Count(), 1);
  }
  Var* variable(const char* name) const {
    for (Base_Transfer* o : f->world->object_list)
      if (o->name == AnsiString(name)) return dynamic_cast<Var*>(o);
    return nullptr;
  }
};

TEST_F(MainWindowVariablesEditorTest, AddedVariablesAreCheckedAndListedAndTheEditorIsOneUndoStep) {
  seam::MessageBoxResponder boxes;
  std::vector<std::string> fresh, after;
  bool system_changeable = true;
  std::vector<AnsiString> refusals;
  editor([&](TForm6& d) {
    fresh = rows(d.StringGrid1);
    click_row(d, 2);  // x
    system_changeable = d.BitBtn2->Enabled || d.BitBtn3->Enabled;
    const struct {
      const char* name;
      const char* expression;
    } refused[] = {{"", "1"}, {"12", "1"}, {"a-1", "1"}, {"f(x)", "1"}, {"x", "1"}, {"q", "zz+1"}};
    for (const auto& r : refused) {
      type_in(d, r.name, r.expression);
      seam::MouseClick(d.BitBtn1, 5, 5);  // 添加
    }
    for (int i = 0; i < boxes.Count(); ++i) refusals.push_back(boxes.Shown()[std::size_t(i)].text);
    type_in(d, "a b", "x+1", "米");
    seam::MouseClick(d.BitBtn1, 5, 5);
    type_in(d, "c", "ab*3");
    seam::MouseClick(d.BitBtn1, 5, 5);
    after = rows(d.StringGrid1);
  });
  EXPECT_EQ(fresh, (std::vector<std::string>{"t|系统变量|0|", "x|系统变量|0|", "y|系统变量|0|", "p|系统变量|0|",
                                             "Φ|系统变量|0|"}));
  EXPECT_FALSE(system_changeable);
  EXPECT_EQ(refusals, (std::vector<AnsiString>{
                          "变量名不能为空！",
                          "你输入的变量名不能全是数字符号！",
                          "变量名中不能含有括号运算符或者逗号！",
                          "变量名中不能含有括号运算符或者逗号！",
                          "该变量名已经存在，请重新输入变量名称！",
                          "你输入的变量表达式中含有未知的变量，请检查后再添加！",
                      }));
  ASSERT_GE(after.size(), 7u);
  EXPECT_EQ(after[5], "ab|自定义变量|x+1|米");
  EXPECT_EQ(after[6], "c|自定义变量|ab*3|");
  Var* ab = variable("ab");
  Var* c = variable("c");
  ASSERT_TRUE(ab && c);
  EXPECT_EQ(ab->parents, BASE_Transfer_LIST{variable("x")});
  ASSERT_FALSE(ab->values.empty());
  EXPECT_DOUBLE_EQ(ab->values[0], 1);
  ASSERT_FALSE(c->values.empty());
  EXPECT_DOUBLE_EQ(c->values[0], 3);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
  seam::MouseClick(f->SpeedButton4, 5, 5);  // 撤消: both gone at once
  EXPECT_EQ(variable("ab"), nullptr);
  EXPECT_EQ(variable("c"), nullptr);
}

TEST_F(MainWindowVariablesEditorTest, AChangeMayNotNameALaterVariableAndADeletionTakesItsDependants) {
  seam::MessageBoxResponder boxes;
  editor([&](TForm6& d) {
    type_in(d, "a", "2");
    seam::MouseClick(d.BitBtn1, 5, 5);
    type_in(d, "b", "a+1");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  ASSERT_TRUE(variable("a") && variable("b"));
  save_and_reopen();
  std::vector<AnsiString> refusals;
  std::vector<std::string> listed;
  editor([&](TForm6& d) {
    click_row(d, 6);  // a
    for (const char* expression : {"b*2", "a+1"}) {
      retype(d.Edit4, expression);
      seam::MouseClick(d.BitBtn2, 5, 5);  // 修改
    }
    for (int i = 0; i < boxes.Count(); ++i) refusals.push_back(boxes.Shown()[std::size_t(i)].text);
    retype(d.Edit4, "5");
    seam::MouseClick(d.BitBtn2, 5, 5);
    // The list is filled again; the same row clicked again is chosen again.
    click_row(d, 6);
    retype(d.Edit1, "米");
    seam::MouseClick(d.BitBtn2, 5, 5);
    listed = rows(d.StringGrid1);
  });
  const AnsiString later = "变量的计算表达式中不能含有了定义该变量后定义的变量，请重新输入！";
  EXPECT_EQ(refusals, (std::vector<AnsiString>{later, later}));
  ASSERT_GE(listed.size(), 7u);
  EXPECT_EQ(listed[5], "a|自定义变量|5|米");
  ASSERT_FALSE(variable("b")->values.empty());
  EXPECT_DOUBLE_EQ(variable("b")->values[0], 6) << "b follows the changed a";
  EXPECT_TRUE(f->SpeedButton4->Enabled);

  // Opened again, 删除 on a takes b, which is built on it, with it.
  save_and_reopen();
  editor([&](TForm6& d) {
    click_row(d, 6);
    seam::MouseClick(d.BitBtn3, 5, 5);  // 删除
    listed = rows(d.StringGrid1);
  });
  EXPECT_EQ(listed.size(), 5u);
  EXPECT_EQ(variable("a"), nullptr);
  EXPECT_EQ(variable("b"), nullptr);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
}

// The formula editor answered with a graph built on the variable a.
struct GraphOnA : DialogsPort {
  void formula_editor(World&, FormulaRequest& q) override {
    q.accepted = true;
    q.text = "a*x";
    q.variables = {"a"};
    q.samples = 50;
    q.line_type = 1;
  }
};

// A variable renamed in the editor keeps the graph built on it: the graph's
// formula reads the new name and follows the variable's next value.
TEST_F(MainWindowVariablesEditorTest, ARenamedVariableKeepsTheGraphBuiltOnIt) {
  editor([&](TForm6& d) {
    type_in(d, "a", "2");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  GraphOnA answers;
  f->world->ports.dialogs = &answers;
  seam::MouseClick(f->SpeedButton18, 5, 5);  // 标准曲线
  f->world->ports.dialogs = f->dialog_forms.get();
  Standard_Curve* graph = nullptr;
  for (Base_Transfer* o : f->world->object_list)
    if (auto* c = dynamic_cast<Standard_Curve*>(o)) graph = c;
  ASSERT_NE(graph, nullptr);
  editor([&](TForm6& d) {
    click_row(d, 6);  // a
    retype(d.Edit3, "k");
    seam::MouseClick(d.BitBtn2, 5, 5);  // 修改
    click_row(d, 6);
    retype(d.Edit4, "3");
    seam::MouseClick(d.BitBtn2, 5, 5);
  });
  EXPECT_EQ(graph->text, AnsiString("k*x"));
  ASSERT_GE(graph->values.size(), 2u);
  EXPECT_NEAR(graph->values[1], 3 * graph->values[0], 1e-9);
}

}  // namespace
}  // namespace geomsim
