// 属性 on a function graph as a teacher edits one: the editor opens with the
// graph's formula, sample count and drawing mode; a new formula over a
// measured distance, another count and 绘点 are taken, the graph following
// the distance; the graph's formula label opens the same editor; one undo
// step brings the old graph back. 扫描交点 on two graphs lists where they
// cross.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "geomsim/dialogs/curves/scan_intersections.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/transforms/transform_dialogs.h"
#include "geomsim/dialogs/variables/variables_dialog.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/tests/graph_drawing.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class MainWindowCurvePropertiesTest : public MainWindowFixture {
protected:
  static AnsiString memo_text(TControl* c) {
    std::string t = c->GetText().str();
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.resize(t.size() - 2);
    return AnsiString(t);
  }
  static void retype(TWinControl* c, const AnsiString& text) { testing_graphs::retype(c, text); }
  // What the editor showed when 属性 opened it.
  struct Shown {
    AnsiString formula, samples;
    int line_type = -1;
    bool sampling_shown = false;
  };
  Shown properties(const std::function<void(Tformularymain&)>& user) {
    Shown s;
    seam::ModalDriver driver([&](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      s = {memo_text(e.Memo1), e.Edit5->Text, e.ComboBox1->ItemIndex, e.Edit5->Visible && e.ComboBox1->Visible};
      user(e);
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));
    EXPECT_EQ(driver.Count(), 1);
    return s;
  }
  void undo() { seam::MouseClick(f->SpeedButton4, 5, 5); }
  void draw_graph(const AnsiString& formula, const std::function<void(Tformularymain&)>& more = {}) {
    testing_graphs::draw_graph(f, formula, more);
  }
  BASE_Transfer_LIST graphs() const { return testing_graphs::graphs(f); }
};

TEST_F(MainWindowCurvePropertiesTest, AGraphTakesANewFormulaOverADistanceAndIsOneUndoStep) {
  // A distance of 2 measured between two points.
  place(0, -3);
  place(2, -3);
  pick({{0, -3}, {2, -3}});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N25"));  // 距离
  Base_Transfer* distance = nullptr;
  for (Base_Transfer* o : f->world->object_list)
    if (o->type_code == TYPE_VAR && o->values.size() == 1 && o->values[0] == 2.0) distance = o;
  ASSERT_NE(distance, nullptr);

  // The graph of y = x*2, drawn with 连线.
  draw_graph("x*2", [](Tformularymain& e) {
    e.ComboBox1->SetFocus();
    seam::PressKey(e.ComboBox1, VK_DOWN);  // 连线
  });
  Standard_Curve* graph = nullptr;
  Base_Transfer* label = nullptr;
  for (Base_Transfer* o : f->world->object_list) {
    if (auto* g = dynamic_cast<Standard_Curve*>(o)) graph = g;
    if (auto* l = dynamic_cast<Labels*>(o); l && l->type == LABEL_FUNCTION_FORMULA) label = l;
  }
  ASSERT_NE(graph, nullptr);
  ASSERT_NE(label, nullptr);
  const int samples = graph->draw_dot_num;
  ASSERT_EQ(graph->line_type, 1);
  reopen(graph, label, distance);

  // Picked on the canvas at (1, 2); its editor shows what it was drawn with.
  seam::MouseClick(f->Image1, 5, 5);
  seam::MouseClick(f->Image1, px(1), py(2));
  ASSERT_EQ(f->world->selected_list, BASE_Transfer_LIST{graph});
  const AnsiString product = distance->name + "*x";
  const Shown first = properties([&](Tformularymain& e) {
    retype(e.Memo1, product);
    retype(e.Edit5, "40");
    e.ComboBox1->SetFocus();
    seam::PressKey(e.ComboBox1, VK_UP);  // 绘点
    seam::MouseClick(e.BitBtn8, 5, 5);   // 确定
  });
  EXPECT_EQ(first.formula, AnsiString("x*2"));
  EXPECT_EQ(first.samples, IntToStr(samples));
  EXPECT_EQ(first.line_type, 1);
  EXPECT_TRUE(first.sampling_shown);
  EXPECT_EQ(graph->text, product);
  EXPECT_EQ(graph->parents, BASE_Transfer_LIST{distance}) << "the distance, not x";
  EXPECT_EQ(graph->draw_dot_num, 40);
  EXPECT_EQ(graph->line_type, 0);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
  // Its samples lie on y = 2x, 40 of them.
  ASSERT_EQ(graph->values.size(), 80u);
  for (std::size_t i = 0; i + 1 < graph->values.size(); i += 2)
    ASSERT_NEAR(graph->values[i + 1], 2 * graph->values[i], 1e-9) << i;

  // The graph follows the distance: the second point dragged to x = 3.
  seam::MouseClick(f->Image1, 5, 5);
  seam::MousePress(f->Image1, px(2), py(-3));
  seam::MouseMove(f->Image1, px(2.5), py(-3), ssLeft);
  seam::MouseMove(f->Image1, px(3), py(-3), ssLeft);
  seam::MouseRelease(f->Image1, px(3), py(-3));
  ASSERT_NEAR(distance->values[0], 3.0, 1e-9);
  ASSERT_FALSE(graph->values.empty());
  for (std::size_t i = 0; i + 1 < graph->values.size(); i += 2)
    ASSERT_NEAR(graph->values[i + 1], 3 * graph->values[i], 1e-9) << i;

  // The formula label opens the graph's editor; 取消 changes nothing.
  reopen(graph, label, distance);
  select_by_presses(f, {label});
  const Shown through_label = properties([](Tformularymain& e) { seam::MouseClick(e.BitBtn4, 5, 5); });
  EXPECT_EQ(through_label.formula, product);
  EXPECT_EQ(through_label.samples, AnsiString("40"));
  EXPECT_EQ(through_label.line_type, 0);
  EXPECT_EQ(graph->text, product);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
}

TEST_F(MainWindowCurvePropertiesTest, UndoBringsTheGraphsOldFormulaBack) {
  draw_graph("x*2");
  save_and_reopen();
  seam::MouseClick(f->Image1, 5, 5);
  seam::MouseClick(f->Image1, px(1), py(2));
  properties([](Tformularymain& e) {
    retype(e.Memo1, "x+1");
    seam::MouseClick(e.BitBtn8, 5, 5);
  });
  auto graph_text = [&] {
    for (Base_Transfer* o : f->world->object_list)
      if (o->type_code == TYPE_STANDARD_CURVE) return o->text;
    return AnsiString("(none)");
  };
  ASSERT_EQ(graph_text(), AnsiString("x+1"));
  undo();
  EXPECT_EQ(graph_text(), AnsiString("x*2"));
  EXPECT_FALSE(f->SpeedButton4->Enabled) << "one step";
}

// 扫描交点 on two graphs drawn with the function tool and picked on the
// canvas: 扫描 lists both crossings of y = x and y = x*x-2; a start that is
// no number is refused with its message and scans nothing.
TEST_F(MainWindowCurvePropertiesTest, TheScanListsTheCrossingsOfTwoPickedGraphs) {
  for (const char* formula : {"x", "x*x-2"}) draw_graph(formula);
  ASSERT_EQ(graphs().size(), 2u);
  select_by_presses(f, graphs());
  seam::MessageBoxResponder boxes;
  std::vector<std::string> found;
  int progress = -1;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm21&>(form);
      retype(d.Edit3, "起点");
      seam::MouseClick(d.BitBtn1, 5, 5);  // refused
      retype(d.Edit3, "-10");
      seam::MouseClick(d.BitBtn1, 5, 5);  // 扫描
      for (int i = 0; i < d.Memo1->Lines->Count(); ++i) found.push_back(d.Memo1->Lines->Strings(i).str());
      progress = d.ProgressBar1->Position;
      seam::MouseClick(d.BitBtn2, 5, 5);  // 关闭
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N179"));
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你输入的起始位置不是数值类型，请重新输入！"));
  EXPECT_EQ(found, (std::vector<std::string>{"(-1.0000,-1.0000)", "(2.0000,2.0000)"}));
  EXPECT_GE(progress, 99);
}

// 属性 on the image of a graph that a transform made tells what it is the
// image of, and the image takes a new number of samples.
TEST_F(MainWindowCurvePropertiesTest, ATransformedGraphTellsWhatItIsTheImageOf) {
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      e.set_input("x/2");
      e.BitBtn8->Click();
    });
    f->SpeedButton18->Click();  // 标准曲线
    ASSERT_EQ(driver.Count(), 1);
  }
  auto* graph = dynamic_cast<Standard_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  ASSERT_NE(graph, nullptr);
  Base_Transfer* centre = place(0, 2);
  Base_Transfer* b = place(3, -3);
  Base_Transfer* c = place(3, 3);
  pick({{3, -3}, {3, 3}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{b, c}));
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N50"));  // 线段
  Base_Transfer* mirror = f->world->object_list.back();
  pick({{0, 2}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{centre}));
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N146"));  // 标记中心
  pick({{3, 0}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{mirror}));
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N154"));  // 标记镜面
  const AnsiString g = graph->name;
  struct Case {
    const char* command;
    int kind;
    std::function<void(TForm&)> answer;  // the transform's own dialog
    AnsiString note;
  };
  const Case cases[] = {
      {"N150", CURVE_ROTATED,
       [](TForm& form) {
         auto& d = dynamic_cast<TForm2&>(form);
         d.Edit1->Text = "90";
         d.BitBtn1->Click();
       },
       "是" + g + "关于中心点" + centre->name + "旋转生成的二次曲线"},
      {"N149", CURVE_SCALED,
       [](TForm& form) {
         auto& d = dynamic_cast<TForm3&>(form);
         d.Edit1->Text = "2";
         d.BitBtn1->Click();
       },
       "是" + g + "关于中心点" + centre->name + "缩放生成的二次曲线"},
      {"N148", CURVE_TRANSLATED,
       [](TForm& form) {
         auto& d = dynamic_cast<TPYForm&>(form);
         d.RadioButton1->Checked = true;
         d.Edit1->Text = "1";
         d.Edit2->Text = "1";
         d.BitBtn1->Click();
       },
       "是一条平移二次曲线"},
      {"N156", CURVE_MIRRORED, nullptr, "是" + g + "关于镜面" + mirror->name + "产生的镜像二次曲线"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.command);
    pick({{-4, -2}});
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{graph}));
    {
      seam::ModalDriver driver([&](TForm& form) { k.answer(form); });
      seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, k.command));
      EXPECT_EQ(driver.Count(), k.answer ? 1 : 0);
    }
    auto* image = dynamic_cast<Standard_Curve*>(f->world->object_list.back());
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->type, k.kind);
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{image}));
    AnsiString note;
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm19&>(form);
      note = memo_text(d.Memo1);
      retype(d.Edit5, "50");
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));  // 属性
    ASSERT_EQ(driver.Count(), 1);
    EXPECT_EQ(note, k.note);
    image = dynamic_cast<Standard_Curve*>(f->world->object_list.back());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->draw_dot_num, 50);
  }
}

// A graph over a variable of the variables editor: the scan takes the
// variable's value. y = a*x with a = 2 meets y = x*x at 0 and at 2; a start
// above the end scans the same range, and a second scan adds its lines.
TEST_F(MainWindowCurvePropertiesTest, TheScanTakesTheValuesOfTheGraphsVariables) {
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      retype(d.Edit3, "a");
      retype(d.Edit4, "2");
      seam::MouseClick(d.BitBtn1, 5, 5);  // 添加
      seam::MouseClick(d.BitBtn5, 5, 5);  // 取消
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N89"));  // 变量编辑器
    ASSERT_EQ(driver.Count(), 1);
  }
  for (const char* formula : {"a*x", "x*x"}) draw_graph(formula);
  ASSERT_EQ(graphs().size(), 2u);
  select_by_presses(f, graphs());
  std::vector<std::string> found;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm21&>(form);
      retype(d.Edit3, "10");
      retype(d.Edit4, "-10");
      seam::MouseClick(d.BitBtn1, 5, 5);  // 扫描
      seam::MouseClick(d.BitBtn1, 5, 5);  // again
      for (int i = 0; i < d.Memo1->Lines->Count(); ++i) found.push_back(d.Memo1->Lines->Strings(i).str());
      seam::MouseClick(d.BitBtn2, 5, 5);  // 关闭
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N179"));
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(found.size(), 4u);
  for (std::size_t i : {0u, 2u}) {
    // Four decimals of a point found just left of 0 may carry its sign.
    std::string origin = found[i];
    std::erase(origin, '-');
    EXPECT_EQ(origin, "(0.0000,0.0000)") << found[i];
    EXPECT_EQ(found[i + 1], "(2.0000,4.0000)");
  }
}

}  // namespace
}  // namespace geomsim
