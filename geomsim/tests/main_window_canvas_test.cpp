// The canvas tools as a teacher uses them: points on graphs, curves and
// other points, what the two-click tools make and select, a construction
// finished with another tool, the middle button, a release on a line, and
// building while the page runs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "geomsim/dialogs/curves/other_curve_dialog.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/dot.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {
namespace {

class MainWindowCanvasTest : public MainWindowFixture {
protected:
  // A point clicked where the graph of `formula` is nearly flat at height 1
  // lies on it: the graph is drawn there, its vanishing term taken as 0.
  void expect_point_on_graph_where_it_vanishes(const char* formula) {
    Base_Transfer* g = graph(formula);
    ASSERT_EQ(g->type_code, TYPE_STANDARD_CURVE);
    tool(TOOL_POINT);
    click(3, 1);
    auto* on_graph = dynamic_cast<Dot*>(last());
    ASSERT_NE(on_graph, nullptr);
    EXPECT_EQ(on_graph->type, DOT_ON_OBJECT);
    EXPECT_EQ(on_graph->parents, (BASE_Transfer_LIST{g}));
    EXPECT_NEAR(on_graph->values[1], 1, 1e-9);
  }

  // Canvas pixels of a world point.
  void click(double x, double y, TMouseButton b = mbLeft) { seam::MouseClick(f->Image1, px(x), py(y), b); }
  void tool(int t) { f->ToolButtons[t]->Click(); }
  Base_Transfer* last() const { return f->world->object_list.back(); }
  int objects() const { return int(f->world->object_list.size()); }
  const BASE_Transfer_LIST& selection() const { return f->world->selected_list; }
  TMenuItem* item(const char* name) { return menu_item(f->MainMenu1->Items, name); }

  // y = formula through 标准曲线 and the formula editor.
  Base_Transfer* graph(const char* formula) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& e = static_cast<Tformularymain&>(form);
      e.set_input(formula);
      e.BitBtn8Click(nullptr);
    });
    const int before = objects();
    f->SpeedButton18->Click();
    EXPECT_EQ(objects(), before + 2) << "the graph and its label";
    return f->world->object_list[std::size_t(before)];
  }
  // A circle through 其他曲线: centre (a, b), radius r.
  Base_Transfer* other_circle(const char* a, const char* b, const char* r) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = static_cast<Tothercurve&>(form);
      d.Edit6->Text = a;
      d.Edit7->Text = b;
      d.Edit8->Text = r;
      d.BitBtn1Click(nullptr);
    });
    const int before = objects();
    f->SpeedButton19->Click();
    EXPECT_GT(objects(), before);
    return f->world->object_list[std::size_t(before)];
  }
};

// Far from its peak e^(-1000x²) + 1 is 1 to the last digit: the graph runs
// on there, and a point put on it there rides it.
TEST_F(MainWindowCanvasTest, AGraphWhoseExponentialVanishesIsDrawnWhereItIsNearlyFlat) {
  expect_point_on_graph_where_it_vanishes("exp(0-1000*x*x)+1");
}

TEST_F(MainWindowCanvasTest, AGraphWhosePowerVanishesIsDrawnWhereItIsNearlyFlat) {
  expect_point_on_graph_where_it_vanishes("ind(0.5;1000*x*x)+1");
}

TEST_F(MainWindowCanvasTest, ThePointToolPutsPointsOnGraphsCurvesAndOverPoints) {
  Base_Transfer* g = graph("x*x");
  ASSERT_EQ(g->type_code, TYPE_STANDARD_CURVE);
  tool(TOOL_POINT);
  click(1.5, 2.25);
  auto* on_graph = dynamic_cast<Dot*>(last());
  ASSERT_NE(on_graph, nullptr);
  EXPECT_EQ(on_graph->type, DOT_ON_OBJECT);
  EXPECT_EQ(on_graph->parents, (BASE_Transfer_LIST{g}));
  EXPECT_NEAR(on_graph->values[0], 1.5, 1e-9);
  EXPECT_NEAR(on_graph->values[1], 2.25, 1e-9);
  EXPECT_EQ(selection(), (BASE_Transfer_LIST{on_graph}));

  // Dragged with the select tool it rides the graph.
  tool(TOOL_SELECT);
  seam::MousePress(f->Image1, px(1.5), py(2.25));
  seam::MouseMove(f->Image1, px(1.75), py(2.25), ssLeft);
  seam::MouseMove(f->Image1, px(2), py(2.25), ssLeft);
  seam::MouseRelease(f->Image1, px(2), py(2.25));
  EXPECT_NEAR(on_graph->values[0], 2.0, 1e-9);
  EXPECT_NEAR(on_graph->values[1], 4.0, 1e-9);

  // On another curve the point takes the nearest sample.
  Base_Transfer* c = other_circle("0", "0", "2");
  ASSERT_EQ(c->type_code, TYPE_OTHER_CURVE);
  tool(TOOL_POINT);
  click(2.04, 0.02);
  auto* on_curve = dynamic_cast<Dot*>(last());
  ASSERT_NE(on_curve, nullptr);
  EXPECT_EQ(on_curve->parents, (BASE_Transfer_LIST{c}));
  EXPECT_NEAR(on_curve->values[0], 2.0, 1e-9);
  EXPECT_NEAR(on_curve->values[1], 0.0, 1e-9);

  // Over a free point the tool makes a second one there, selected alone.
  click(-1, 3);
  Base_Transfer* first = last();
  click(-1, 3);
  ASSERT_NE(last(), first);
  EXPECT_EQ(last()->type_code, TYPE_DOT);
  EXPECT_EQ(static_cast<Dot*>(last())->type, DOT_FREE);
  EXPECT_EQ(last()->values, first->values);
  EXPECT_EQ(selection(), (BASE_Transfer_LIST{last()}));
  EXPECT_FALSE(first->selected);
}

TEST_F(MainWindowCanvasTest, TwoClickToolsSelectWhatTheyMakeAndFinishWhatWasBegun) {
  tool(TOOL_SEGMENT);
  click(1, 1);
  click(3, 1);
  ASSERT_EQ(last()->type_code, TYPE_SEGMENT);
  EXPECT_EQ(last()->name, AnsiString("线A"));
  EXPECT_EQ(selection(), (BASE_Transfer_LIST{last()}));

  // 选择 chosen next keeps it selected: 度量 > 长度 measures it at once.
  Base_Transfer* segment = last();
  tool(TOOL_SELECT);
  EXPECT_EQ(selection(), (BASE_Transfer_LIST{segment}));
  const int measured = objects();
  open_and_choose(item("N22"));
  ASSERT_EQ(objects(), measured + 2) << "the measured value and its label";
  Base_Transfer* value = f->world->object_list[std::size_t(measured)];
  EXPECT_EQ(value->type_code, TYPE_VAR);
  EXPECT_EQ(value->parents, (BASE_Transfer_LIST{segment}));
  EXPECT_EQ(last()->type_code, TYPE_LABELS);
  tool(TOOL_SEGMENT);

  // Begun as a segment, the circle tool chosen, the second click: a segment.
  const int before = objects();
  click(-3, -1);
  tool(TOOL_CIRCLE);
  click(-1, -1);
  EXPECT_EQ(objects(), before + 3);
  EXPECT_EQ(last()->type_code, TYPE_SEGMENT);

  // 选择 takes a begun construction back.
  tool(TOOL_RAY);
  click(-3, 2);
  tool(TOOL_SELECT);
  EXPECT_EQ(objects(), before + 3);
  EXPECT_FALSE(f->editing.construction_pending);

  // The middle button is a left one for the tools.
  tool(TOOL_POINT);
  seam::MouseClick(f->Image1, px(-2), py(-3), mbMiddle);
  EXPECT_EQ(objects(), before + 4);
  EXPECT_EQ(last()->type_code, TYPE_DOT);

  // New points take the text font, new lines the label font of the page.
  EXPECT_EQ(last()->font->Name, f->world->text_font.Name);
  EXPECT_EQ(f->world->object_list[std::size_t(before + 2)]->font->Name, f->world->label_font.Name);
}

TEST_F(MainWindowCanvasTest, TheChosenToolStillDrawsAfterUndoRedoAndStop) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"撤消", [&] { seam::PressKey(f, 'Z', ssCtrl); }},
      {"撤消, 重做",
       [&] {
         f->SpeedButton4->Click();
         f->SpeedButton24->Click();
       }},
      {"运行, 停止",
       [&] {
         f->run_panel->SpeedButton21->Click();
         f->run_panel->SpeedButton20->Click();
       }},
  };
  tool(TOOL_SEGMENT);
  click(-3, 2);
  click(-1, 2);
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    ASSERT_TRUE(f->ToolButtons[TOOL_SEGMENT]->Down);
    const int before = objects();
    click(1, y);
    click(3, y);
    EXPECT_EQ(objects(), before + 3) << "two points and the segment between them";
    EXPECT_EQ(last()->type_code, TYPE_SEGMENT);
    y -= 1;
  }
}

TEST_F(MainWindowCanvasTest, AReleaseOnALineEndsTheSegmentOnIt) {
  tool(TOOL_LINE);
  click(-2, 2);
  click(4, 2);
  Base_Transfer* line = last();
  tool(TOOL_SEGMENT);
  seam::MousePress(f->Image1, px(0), py(0));
  seam::MouseMove(f->Image1, px(1.5), py(1), ssLeft);
  seam::MouseMove(f->Image1, px(3), py(2.04), ssLeft);
  seam::MouseRelease(f->Image1, px(3), py(2.04));
  ASSERT_EQ(last()->type_code, TYPE_SEGMENT);
  auto* end = dynamic_cast<Dot*>(last()->parents.at(1));
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->type, DOT_ON_OBJECT);
  EXPECT_EQ(end->parents, (BASE_Transfer_LIST{line}));
  EXPECT_NEAR(end->values[0], 3.0, 1e-6);
  EXPECT_NEAR(end->values[1], 2.0, 1e-6);
}

TEST_F(MainWindowCanvasTest, WhatIsBuiltDuringARunGoesAtStopWithoutAnUndoStep) {
  tool(TOOL_POINT);
  click(1, 1);
  click(3, 1);
  TStringList before;
  assemble_document(*f->world, &before);
  RunPanel& run = *f->run_panel;
  run.SpeedButton21->Click();  // 运行
  ASSERT_EQ(f->world->run_mode, 1);

  // A segment by the tool, the midpoint by Ctrl+M, its length measured.
  tool(TOOL_SEGMENT);
  click(1, -1);
  click(3, -1);
  Base_Transfer* segment = last();
  ASSERT_EQ(segment->type_code, TYPE_SEGMENT);
  tool(TOOL_SELECT);
  click(0, 3);  // empty canvas: the segment, selected as made, is let go
  click(1, 1);
  seam::MouseClick(f->Image1, px(3), py(1), mbLeft, ssShift);
  ASSERT_EQ(selection().size(), 2u);
  const int with_segment = objects();
  seam::PressKey(f->Image1, 'M', ssCtrl);  // 中点: a hidden segment AB, its midpoint
  EXPECT_EQ(objects(), with_segment + 2);
  EXPECT_EQ(static_cast<Dot*>(last())->type, DOT_MIDPOINT);
  seam::MouseClick(f->Image1, 5, 5);  // the empty canvas clears the selection
  click(2, -1);                       // the segment
  ASSERT_EQ(selection(), (BASE_Transfer_LIST{segment}));
  open_and_choose(item("N22"));  // 度量 > 长度
  EXPECT_EQ(last()->type_code, TYPE_LABELS);

  run.SpeedButton20->Click();  // 停止
  TStringList after;
  assemble_document(*f->world, &after);
  EXPECT_EQ(after.Text(), before.Text());
  // No step was taken while running: one undo takes back the second point.
  f->SpeedButton4->Click();
  EXPECT_EQ(objects(), 6);
}

}  // namespace
}  // namespace geomsim
