// 求导, 积分 and a rotated graph as a teacher takes them: the graph drawn through 标准曲线 and
// the formula editor, picked on the canvas, the command chosen from 作图 or
// from the canvas's pop-up menu. The new curve stands on the graph over its
// range, is the numeric derivative or integral of it, is drawn in the line
// style chosen, is labelled, selected and undoable.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/transforms/transform_dialogs.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class MainWindowDerivedCurvesTest : public MainWindowFixture {
protected:
  // The graph of `formula` drawn through 标准曲线 and the formula editor
  // (the graph, then its label, are the newest objects).
  Base_Transfer* draw_graph(const char* formula) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& e = static_cast<Tformularymain&>(form);
      e.set_input(formula);
      e.BitBtn8Click(nullptr);
    });
    f->SpeedButton18->Click();  // 标准曲线
    const BASE_Transfer_LIST& list = f->world->object_list;
    return list.size() < 2 ? nullptr : list[list.size() - 2];
  }
};

TEST_F(MainWindowDerivedCurvesTest, TheDerivativeAndIntegralOfAPickedGraph) {
  auto* graph = dynamic_cast<Standard_Curve*>(draw_graph("x*x"));
  ASSERT_NE(graph, nullptr);
  seam::MouseClick(f->SpeedButton26, 5, 5);                                 // the line-style button
  seam::ChooseMenuItem(menu_item(f->LineStylePopupMenu1->Items, "N3211"));  // 粗线3
  const struct {
    const char *main, *popup;
    int kind;
  } cases[] = {{"N90", "N199", CURVE_DERIVATIVE}, {"N91", "N200", CURVE_INTEGRAL}};
  for (const auto& k : cases)
    for (const bool from_popup : {false, true}) {
      SCOPED_TRACE(from_popup ? k.popup : k.main);
      reopen(graph);
      seam::MouseClick(f->Image1, 5, 5);          // empty canvas
      seam::MouseClick(f->Image1, px(1), py(1));  // on the graph at (1, 1)
      ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{graph}));
      const std::size_t before = f->world->object_list.size();
      if (from_popup) {
        seam::MouseClick(f->Image1, 5, 5, mbRight);
        seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, k.popup));
      } else {
        seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, k.main));
      }
      ASSERT_EQ(f->world->object_list.size(), before + 2);
      auto* curve = dynamic_cast<Standard_Curve*>(f->world->object_list[before]);
      auto* label = dynamic_cast<Labels*>(f->world->object_list[before + 1]);
      ASSERT_NE(curve, nullptr);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(curve->type, k.kind);
      EXPECT_EQ(curve->parents, (BASE_Transfer_LIST{graph}));
      EXPECT_EQ(label->parents, (BASE_Transfer_LIST{curve}));
      EXPECT_EQ(curve->begin_x, graph->begin_x);
      EXPECT_EQ(curve->draw_dot_num, graph->draw_dot_num);
      EXPECT_EQ(curve->property_real("draw_style"), 3);
      EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{curve}));
      EXPECT_TRUE(f->Undo1->Enabled);
      // Samples (x, y) in pairs: the slope 2x (to the next sample, so within
      // a sample's step), or the area from the range's left end, x³/3 less
      // its value there.
      ASSERT_GE(curve->values.size(), 20u);
      const double x0 = graph->values[0], step = graph->values[2] - graph->values[0];
      for (std::size_t i = 2; i + 1 < curve->values.size(); i += 2) {
        const double x = curve->values[i], y = curve->values[i + 1];
        if (std::fabs(y + 9999) < 1e-5) continue;
        const double want = k.kind == CURVE_DERIVATIVE ? 2 * x : (x * x * x - x0 * x0 * x0) / 3;
        EXPECT_NEAR(y, want, 1.01 * step + 0.01 * std::fabs(want)) << "x = " << x;
      }
      if (k.kind == CURVE_INTEGRAL) EXPECT_EQ(curve->values[1], 0);
    }
}

// 属性 on a graph rotated about a marked point: the copy follows its source
// and has no formula of its own, so the sampling dialog comes up, naming
// the source and the centre, and 确定 keeps the copy on the canvas.
TEST_F(MainWindowDerivedCurvesTest, ThePropertiesOfARotatedGraphKeepItFollowingItsSource) {
  Base_Transfer* graph = draw_graph("x/2");
  const BASE_Transfer_LIST& list = f->world->object_list;
  Base_Transfer* centre = place(1, -3);
  pick({{1, -3}});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N146"));  // 标记中心
  pick({{2, 1}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{graph}));
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& r = dynamic_cast<TForm2&>(form);
      seam::TypeText(r.Edit1, "90");
      seam::MouseClick(r.BitBtn1, 5, 5);
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N150"));  // 旋转
    ASSERT_EQ(driver.Count(), 1);
  }
  Base_Transfer* copy = list.back();
  ASSERT_EQ(copy->type_code, TYPE_STANDARD_CURVE);
  ASSERT_EQ(copy->parents.size(), 2u);
  ASSERT_FALSE(copy->values.empty());
  const Values samples = copy->values;
  pick({{copy->values[0], copy->values[1]}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{copy}));
  std::string shown;
  AnsiString memo;
  bool samples_have_keys = false;
  {
    seam::ModalDriver driver([&](TForm& form) {
      if (auto* e = dynamic_cast<Tformularymain*>(&form)) {
        // What a user makes of an empty formula: a line, then 确定.
        shown = "formula editor";
        e->set_input("x");
        e->BitBtn8Click(nullptr);
      } else if (auto* d = dynamic_cast<TForm19*>(&form)) {
        shown = "sampling";
        memo = d->Memo1->Lines->Text();
        // The caret is in the number of samples, and Enter confirms it as 确定 does.
        seam::ActivateWindow(d);
        samples_have_keys = d->Edit5->Focused();
        seam::PressKeyWhereFocused(d, VK_RETURN);
      }
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));  // 属性
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_EQ(shown, "sampling");
  EXPECT_TRUE(samples_have_keys);
  EXPECT_NE(memo.Pos(graph->name), 0) << memo.str();
  EXPECT_NE(memo.Pos(centre->name), 0) << memo.str();
  EXPECT_EQ(copy->parents, (BASE_Transfer_LIST{graph, centre}));
  ASSERT_EQ(copy->values.size(), samples.size());
  EXPECT_NEAR(copy->values[0], samples[0], 1e-9);
}

// 属性 from the pop-up menu of a derivative or an integral: the curve is
// worked out from its graph and its text is no formula the editor takes, so
// the sampling dialog comes up naming the graph; 确定 with 绘点 chosen draws
// the curve as points, still on its graph, and is one undo step.
TEST_F(MainWindowDerivedCurvesTest, ThePropertiesOfADerivativeOrIntegralKeepItOnItsGraph) {
  Base_Transfer* graph = draw_graph("x*x");
  const struct {
    const char* command;
    int kind;
    const char* memo;
  } cases[] = {{"N199", CURVE_DERIVATIVE, "的求导曲线"}, {"N200", CURVE_INTEGRAL, "的积分曲线"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.command);
    pick({{1, 1}});
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{graph}));
    seam::MouseClick(f->Image1, px(1), py(1), mbRight);
    seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, k.command));
    auto* curve = dynamic_cast<Standard_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->type, k.kind);
    const std::size_t objects = f->world->object_list.size();
    const std::size_t graph_at = places_of({graph})[0];
    const int drawn_with = curve->line_type;
    ASSERT_NE(drawn_with, 0);
    const Values samples = curve->values;
    // A press on the empty canvas, then the right button on the new curve
    // at one of its samples.
    ASSERT_GE(samples.size(), 60u);
    seam::MouseClick(f->Image1, 5, 5);
    seam::MouseClick(f->Image1, px(samples[40]), py(samples[41]), mbRight);
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{curve}));
    std::string shown;
    AnsiString memo;
    seam::MessageBoxResponder boxes;
    {
      seam::ModalDriver driver([&](TForm& form) {
        if (auto* e = dynamic_cast<Tformularymain*>(&form)) {
          shown = "formula editor";
          e->BitBtn8Click(nullptr);
        } else if (auto* d = dynamic_cast<TForm19*>(&form)) {
          shown = "sampling";
          memo = d->Memo1->Lines->Text();
          d->ComboBox1->ItemIndex = 0;  // 绘点
          seam::MouseClick(d->BitBtn1, 5, 5);
        }
      });
      seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, "N58"));  // 属性
      ASSERT_EQ(driver.Count(), 1);
    }
    EXPECT_EQ(shown, "sampling");
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_NE(memo.Pos(graph->name + k.memo), 0) << memo.str();
    EXPECT_EQ(curve->type, k.kind);
    EXPECT_EQ(curve->parents, (BASE_Transfer_LIST{graph}));
    EXPECT_EQ(curve->line_type, 0);
    EXPECT_EQ(curve->values, samples);
    EXPECT_TRUE(f->Undo1->Enabled);
    // One step: 撤消 gives the curve back as it was drawn, on its graph.
    seam::MouseClick(f->SpeedButton4, 5, 5);
    ASSERT_EQ(f->world->object_list.size(), objects);
    graph = f->world->object_list[graph_at];
    auto* back = dynamic_cast<Standard_Curve*>(f->world->object_list[objects - 2]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type, k.kind);
    EXPECT_EQ(back->line_type, drawn_with);
    EXPECT_EQ(back->parents, (BASE_Transfer_LIST{graph}));
  }
}

// A point put with the point tool on the derivative or the integral of
// y = x² and dragged along it to x = 2 stays on the drawn curve, and its
// Y坐标 reads the curve's height there: the forward difference
// ((x + h)² − x²) / h = 2x + h of samples h apart, or the area under x² from
// the range's left end b, (x³ − b³) / 3, within the trapezoids' error
// (h²/6 for each unit of x summed, and up to h²/2 more between two samples,
// where x² grows by 2x = 4 per unit), and the label's last digit.
TEST_F(MainWindowDerivedCurvesTest, APointOnADerivativeOrIntegralReadsTheCurvesHeight) {
  auto* graph = dynamic_cast<Standard_Curve*>(draw_graph("x*x"));
  ASSERT_NE(graph, nullptr);
  const double b = graph->begin_x, h = (graph->end_x - graph->begin_x) / (graph->draw_dot_num - 1);
  const struct {
    const char* command;
    double at_1, at_2;  // the height at x = 1 and at x = 2
    double within;
  } cases[] = {{"N90", 2 + h, 4 + h, 0.006},
               {"N91", (1 - b * b * b) / 3, (8 - b * b * b) / 3, h * h * (2 - b) / 6 + h * h / 2 + 0.006}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.command);
    pick({{1, 1}});
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{graph}));
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, k.command));
    // The point tool pressed on the new curve above x = 1.
    seam::MouseClick(f->ToolButtons[TOOL_POINT], 5, 5);
    seam::MouseClick(f->Image1, px(1), py(k.at_1));
    Base_Transfer* p = f->world->object_list.back();
    ASSERT_EQ(p->type_code, TYPE_DOT);
    ASSERT_EQ(p->parents.size(), 1u);
    ASSERT_EQ(p->parents[0]->type_code, TYPE_STANDARD_CURVE);
    EXPECT_NEAR(p->values[1], k.at_1, k.within);
    // Dragged with the select tool to x = 2; the height follows the curve.
    seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
    seam::MouseClick(f->Image1, 5, 5);
    seam::MousePress(f->Image1, px(1), py(k.at_1));
    seam::MouseMove(f->Image1, px(1.5), py(k.at_1), ssLeft);
    seam::MouseMove(f->Image1, px(2), py(k.at_1), ssLeft);
    seam::MouseRelease(f->Image1, px(2), py(k.at_1));
    ASSERT_TRUE(p->defined);
    EXPECT_NEAR(p->values[0], 2, 1e-9);
    EXPECT_NEAR(p->values[1], k.at_2, k.within);
    pick({{2, k.at_2}});
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{p}));
    const std::size_t before = f->world->object_list.size();
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "Y1"));  // Y坐标
    ASSERT_EQ(f->world->object_list.size(), before + 2);
    const std::string text = f->world->object_list[before + 1]->text.str();
    EXPECT_NEAR(std::stod(text.substr(text.rfind('=') + 1)), k.at_2, k.within) << text;
  }
}

// A point put with the point tool on a rotated, scaled, translated or
// mirrored copy of y = x² keeps to the drawn copy: put on the image of
// (1, 1) and dragged along the copy to the image of (2, 4), it stands there;
// when the copy moves with its centre, vector or mirror, the point moves
// with it to the new image of (2, 4); and the page saved and opened again
// shows each point there (the rotated copy's centre is the scaled one's). The images are worked out from each
// transform: rotation by 90° about c, (x, y) -> (cx - (y - cy), cy + (x - cx)); dilation by 0.5 about c, c + (p - c) /
// 2; translation by the vector a->b, p + (b - a); reflection in the line through m and n, m + 2 ((p - m)·d) d
// - (p - m) with d the unit vector from m to n. The drawn copy lies within
// the chord's sag h²/4 of the image (y = x² sampled h apart) and the
// pointer within a pixel of it.
TEST_F(MainWindowDerivedCurvesTest, APointOnATransformedCopyOfAGraphKeepsToTheCopy) {
  auto* graph = dynamic_cast<Standard_Curve*>(draw_graph("x*x"));
  ASSERT_NE(graph, nullptr);
  const double h = (graph->end_x - graph->begin_x) / (graph->draw_dot_num - 1);
  const double within = h * h / 4 + 1.5 / f->world->scale_x;
  using P = std::pair<double, double>;
  const P a{3, -2}, m{3, -5};
  place(1, -3);  // the centre
  place(a.first, a.second);
  place(4, -3);  // the vector's end
  place(m.first, m.second);
  place(3, 5);  // the mirror's other end
  pick({m, {3, 5}});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N50"));  // 线段
  pick({{3, 0}});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N154"));  // 标记镜面
  pick({a, {4, -3}});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N151"));  // 标记向量
  pick({{1, -3}});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N146"));  // 标记中心
  const struct {
    const char* command;
    std::function<void(TForm&)> answer;
    P handle, moved_to;            // the point the copy stands on, dragged
    std::function<P(P, P)> image;  // of a place, with the handle at h
  } cases[] = {
      {"N150",  // 旋转 by 90°
       [](TForm& form) {
         auto& d = dynamic_cast<TForm2&>(form);
         seam::TypeText(d.Edit1, "90");
         seam::MouseClick(d.BitBtn1, 5, 5);
       },
       {1, -3},
       {2, -3},
       [](P p, P c) {
         return P{c.first - (p.second - c.second), c.second + (p.first - c.first)};
       }},
      {"N149",  // 缩放 by 0.5
       [](TForm& form) {
         auto& d = dynamic_cast<TForm3&>(form);
         seam::TypeText(d.Edit1, "0.5");
         seam::MouseClick(d.BitBtn1, 5, 5);
       },
       {2, -3},
       {1, -3},
       [](P p, P c) {
         return P{c.first + (p.first - c.first) / 2, c.second + (p.second - c.second) / 2};
       }},
      {"N148",  // 平移 by the marked vector
       [](TForm& form) {
         auto& d = dynamic_cast<TPYForm&>(form);
         seam::MouseClick(d.RadioButton3, 5, 5);
         seam::MouseClick(d.BitBtn1, 5, 5);
       },
       {4, -3},
       {4, -2},
       [a](P p, P b) {
         return P{p.first + b.first - a.first, p.second + b.second - a.second};
       }},
      {"N156",
       nullptr,  // 镜像
       {3, 5},
       {1, 5},
       [m](P p, P n) {
         const double dx = n.first - m.first, dy = n.second - m.second, len = std::hypot(dx, dy);
         const double ux = dx / len, uy = dy / len;
         const double qx = p.first - m.first, qy = p.second - m.second, along = qx * ux + qy * uy;
         return P{m.first + 2 * along * ux - qx, m.second + 2 * along * uy - qy};
       }},
  };
  std::vector<Base_Transfer*> points;
  std::vector<P> handles;  // where each copy's handle stands
  for (const auto& k : cases) {
    SCOPED_TRACE(k.command);
    pick({{2, 4}});
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{graph}));
    {
      seam::ModalDriver driver([&](TForm& form) { k.answer(form); });
      seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, k.command));
      ASSERT_EQ(driver.Count(), k.answer ? 1 : 0);
    }
    Base_Transfer* copy = f->world->object_list.back();
    ASSERT_EQ(copy->type_code, TYPE_STANDARD_CURVE);
    const P start = k.image({1, 1}, k.handle), half = k.image({1.5, 2.25}, k.handle), end = k.image({2, 4}, k.handle);
    choose_tool(TOOL_POINT);
    seam::MouseClick(f->Image1, px(start.first), py(start.second));
    choose_tool(TOOL_SELECT);
    Base_Transfer* p = f->world->object_list.back();
    ASSERT_EQ(p->type_code, TYPE_DOT);
    ASSERT_EQ(p->parents, (BASE_Transfer_LIST{copy}));
    EXPECT_NEAR(p->values[0], start.first, within);
    EXPECT_NEAR(p->values[1], start.second, within);
    // Dragged along the copy with the select tool.
    seam::MouseClick(f->Image1, 5, 5);
    seam::MousePress(f->Image1, px(start.first), py(start.second));
    seam::MouseMove(f->Image1, px(half.first), py(half.second), ssLeft);
    seam::MouseMove(f->Image1, px(end.first), py(end.second), ssLeft);
    seam::MouseRelease(f->Image1, px(end.first), py(end.second));
    ASSERT_TRUE(p->defined);
    EXPECT_NEAR(p->values[0], end.first, within);
    EXPECT_NEAR(p->values[1], end.second, within);
    // The copy's centre, vector or mirror dragged: the point goes with it.
    seam::MouseClick(f->Image1, 5, 5);
    seam::MousePress(f->Image1, px(k.handle.first), py(k.handle.second));
    seam::MouseMove(f->Image1, px(k.moved_to.first), py(k.moved_to.second), ssLeft);
    seam::MouseRelease(f->Image1, px(k.moved_to.first), py(k.moved_to.second));
    const P moved = k.image({2, 4}, k.moved_to);
    ASSERT_TRUE(p->defined);
    EXPECT_NEAR(p->values[0], moved.first, within);
    EXPECT_NEAR(p->values[1], moved.second, within);
    // A point the copies share (the centre) moves the earlier copies too.
    for (P& held : handles)
      if (held == k.handle) held = k.moved_to;
    points.push_back(p);
    handles.push_back(k.moved_to);
  }
  const std::vector<std::size_t> at = places_of(BASE_Transfer_LIST(points.begin(), points.end()));
  save_and_reopen();
  const BASE_Transfer_LIST again = at_places(at);
  for (std::size_t i = 0; i < again.size(); ++i) {
    SCOPED_TRACE(cases[i].command);
    ASSERT_NE(again[i], nullptr);
    ASSERT_EQ(again[i]->type_code, TYPE_DOT);
    const P want = cases[i].image({2, 4}, handles[i]);
    EXPECT_NEAR(again[i]->values[0], want.first, within);
    EXPECT_NEAR(again[i]->values[1], want.second, within);
  }
}

}  // namespace
}  // namespace geomsim
