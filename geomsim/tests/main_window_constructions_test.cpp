// The construction commands as a teacher gives them: points placed with the
// point tool, picked with the select tool, then the command chosen from
// 作图 or from the canvas's pop-up menu. What each builds must stand where
// the geometry says, on the parents picked, selected alone and undoable.
// And the segment tool's two clicks with another tool or 选择 chosen between
// them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geomsim/dialogs/points/plot_points.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/line.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

class MainWindowConstructionsTest : public MainWindowFixture {
protected:
  // A point of the point tool at a canvas pixel.
  Base_Transfer* place(int x, int y) {
    choose_tool(TOOL_POINT);
    seam::MouseClick(f->Image1, x, y);
    choose_tool(TOOL_SELECT);
    return f->world->object_list.back();
  }
  // The command chosen from the main menu, or from the canvas's pop-up
  // menu opened by a right click on empty canvas (off every figure below).
  void choose(const char* main_name, const char* popup_name, bool from_popup) {
    if (!from_popup) {
      TMenuItem* it = menu_item(f->MainMenu1->Items, main_name);
      ASSERT_NE(it, nullptr) << main_name;
      seam::ChooseMenuItem(it);
      return;
    }
    seam::MouseClick(f->Image1, 40, 460, mbRight);
    ASSERT_NE(f->PopupMenu1.get(), nullptr);
    TMenuItem* it = menu_item(f->PopupMenu1->Items, popup_name);
    ASSERT_NE(it, nullptr) << popup_name;
    seam::ChooseMenuItem(it);
  }
  Base_Transfer* last() const { return f->world->object_list.back(); }
  int objects() const { return int(f->world->object_list.size()); }
};

// The distance of a point from a line given as (direction angle, intercept),
// the intercept being x for a vertical line.
double off_line(const Values& line, const Values& p) {
  const double a = line[0];
  if (std::fabs(std::cos(a)) < 1e-9) return std::fabs(p[0] - line[1]);
  return std::fabs(std::cos(a) * p[1] - std::sin(a) * p[0] - line[1] * std::cos(a));
}

double distance(const Values& p, const Values& q) { return std::hypot(p[0] - q[0], p[1] - q[1]); }

TEST_F(MainWindowConstructionsTest, TwoPickedPointsGiveTheSegmentRayLineAndCircle) {
  const struct {
    const char *main, *popup;
    int type_code;
  } cases[] = {
      {"N50", "N61", TYPE_SEGMENT}, {"N52", "N62", TYPE_RAY}, {"N51", "N63", TYPE_LINE}, {"N79", "N188", TYPE_CIRCLE}};
  Base_Transfer* a = place(200, 300);
  Base_Transfer* b = place(320, 220);
  for (const auto& c : cases)
    for (const bool from_popup : {false, true}) {
      SCOPED_TRACE(std::string(from_popup ? c.popup : c.main));
      reopen(a, b);
      select_by_presses(f, {b, a});
      const int before = objects();
      choose(c.main, c.popup, from_popup);
      ASSERT_EQ(objects(), before + 1);
      Base_Transfer* o = last();
      EXPECT_EQ(o->type_code, c.type_code);
      EXPECT_EQ(o->parents, (BASE_Transfer_LIST{b, a}));
      EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{o}));
      EXPECT_TRUE(f->Undo1->Enabled);
      ASSERT_GE(o->values.size(), 2u);
      if (c.type_code == TYPE_CIRCLE) {
        ASSERT_EQ(o->values.size(), 3u);
        EXPECT_NEAR(o->values[0], distance(a->values, b->values), 1e-6);
        EXPECT_NEAR(o->values[1], b->values[0], 1e-9);  // the first picked is the centre
        EXPECT_NEAR(o->values[2], b->values[1], 1e-9);
        EXPECT_EQ(dynamic_cast<Cir*>(o)->type, CIR_CENTRE_POINT);
      } else {
        EXPECT_NEAR(off_line(o->values, a->values), 0, 1e-6);
        EXPECT_NEAR(off_line(o->values, b->values), 0, 1e-6);
        EXPECT_EQ(dynamic_cast<Line*>(o)->type, LINE_THROUGH_POINTS);
      }
    }
}

TEST_F(MainWindowConstructionsTest, APointAndALineGiveThePerpendicularParallelAndCircleOfTheSegment) {
  Base_Transfer* a = place(200, 300);
  Base_Transfer* b = place(360, 220);
  Base_Transfer* c = place(260, 120);
  select_by_presses(f, {a, b});
  choose("N50", "N61", false);
  Base_Transfer* ab = last();
  const struct {
    const char *main, *popup;
    int kind;  // the line's kind; 0 for the circle
  } cases[] = {{"N45", "N67", LINE_PERPENDICULAR}, {"N47", "N68", LINE_PARALLEL}, {"N79", "N188", 0}};
  for (const auto& k : cases)
    for (const bool from_popup : {false, true}) {
      SCOPED_TRACE(std::string(from_popup ? k.popup : k.main));
      // The segment picked first: the point still leads the parents.
      select_by_presses(f, {ab, c});
      const int before = objects();
      choose(k.main, k.popup, from_popup);
      ASSERT_EQ(objects(), before + 1);
      Base_Transfer* o = last();
      EXPECT_EQ(o->parents, (BASE_Transfer_LIST{c, ab}));
      EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{o}));
      if (k.kind == 0) {
        EXPECT_EQ(o->type_code, TYPE_CIRCLE);
        EXPECT_EQ(dynamic_cast<Cir*>(o)->type, CIR_CENTRE_SEGMENT);
        ASSERT_EQ(o->values.size(), 3u);
        EXPECT_NEAR(o->values[0], distance(a->values, b->values), 1e-6);
        EXPECT_NEAR(o->values[1], c->values[0], 1e-9);
        continue;
      }
      EXPECT_EQ(o->type_code, TYPE_LINE);  // unbounded whatever was picked
      EXPECT_EQ(dynamic_cast<Line*>(o)->type, k.kind);
      EXPECT_NEAR(off_line(o->values, c->values), 0, 1e-6);
      const double turn = std::fmod(std::fabs(o->values[0] - ab->values[0]), M_PI);
      EXPECT_NEAR(turn, k.kind == LINE_PERPENDICULAR ? M_PI / 2 : 0, 1e-6);
    }
}

TEST_F(MainWindowConstructionsTest, ThreePointsGiveTheBisectorAndACircleWithTwoPointsItsArc) {
  Base_Transfer* a = place(200, 300);
  Base_Transfer* b = place(300, 300);
  Base_Transfer* c = place(300, 200);
  for (const bool from_popup : {false, true}) {
    SCOPED_TRACE(from_popup);
    select_by_presses(f, {a, b, c});
    choose("N46", "N69", from_popup);
    Base_Transfer* ray = last();
    EXPECT_EQ(ray->type_code, TYPE_RAY);
    EXPECT_EQ(dynamic_cast<Line*>(ray)->type, LINE_BISECTOR);
    EXPECT_EQ(ray->parents, (BASE_Transfer_LIST{b, a, c}));  // the vertex first
    EXPECT_NEAR(off_line(ray->values, b->values), 0, 1e-6);
    // The right angle at B halved: the ray leans 45 degrees up to the left.
    EXPECT_NEAR(ray->values[0], 3 * M_PI / 4, 1e-6);
  }
  select_by_presses(f, {b, a});
  choose("N79", "N188", false);  // about B through A
  Base_Transfer* circle = last();
  for (const bool from_popup : {false, true}) {
    SCOPED_TRACE(from_popup);
    select_by_presses(f, {a, circle, c});
    const int before = objects();
    choose("N17", "N190", from_popup);
    ASSERT_EQ(objects(), before + 1);
    auto* arc = dynamic_cast<Cir*>(last());
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->type_code, TYPE_ARC);
    EXPECT_EQ(arc->type, CIR_ARC_ON_CIRCLE);
    EXPECT_EQ(arc->parents, (BASE_Transfer_LIST{circle, a, c}));
    ASSERT_EQ(arc->values.size(), 3u);
    EXPECT_NEAR(arc->values[0], circle->values[0], 1e-6);  // on the circle itself
    EXPECT_NEAR(arc->values[1], circle->values[1], 1e-9);
    EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{arc}));
  }
}

TEST_F(MainWindowConstructionsTest, ASegmentAndACircleMeetInTwoPointsAndTwoLinesInOne) {
  Base_Transfer* a = place(200, 300);
  Base_Transfer* b = place(400, 300);
  Base_Transfer* c = place(300, 300);
  Base_Transfer* d = place(300, 250);
  select_by_presses(f, {a, b});
  choose("N50", "N61", false);
  Base_Transfer* ab = last();
  select_by_presses(f, {c, d});
  choose("N79", "N188", false);
  Base_Transfer* circle = last();
  for (const bool from_popup : {false, true}) {
    SCOPED_TRACE(from_popup);
    select_by_presses(f, {circle, ab});
    const int before = objects();
    choose("N49", "N66", from_popup);
    ASSERT_EQ(objects(), before + 2);
    EXPECT_EQ(f->world->selected_list.size(), 2u);
    for (int i : {0, 1}) {
      auto* p = dynamic_cast<Dot*>(f->world->object_list[std::size_t(before + i)]);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->type, i == 0 ? DOT_FIRST_INTERSECTION : DOT_SECOND_INTERSECTION);
      EXPECT_EQ(p->parents, (BASE_Transfer_LIST{ab, circle}));  // the lower type code first
      EXPECT_NEAR(off_line(ab->values, p->values), 0, 1e-6);
      EXPECT_NEAR(distance(p->values, c->values), circle->values[0], 1e-6);
    }
  }
  // Two lines: one point, where they cross.
  select_by_presses(f, {c, d});
  choose("N51", "N63", false);  // the vertical line x = C's x
  Base_Transfer* cd = last();
  select_by_presses(f, {ab, cd});
  const int before = objects();
  choose("N49", "N66", true);
  ASSERT_EQ(objects(), before + 1);
  EXPECT_NEAR(last()->values[0], c->values[0], 1e-6);
  EXPECT_NEAR(last()->values[1], a->values[1], 1e-6);
}

// The label font and text font chosen in 显示, the line style chosen on the
// tool bar: what the menus build takes them, as what the tools draw does. A
// point plotted by coordinates cannot be dragged, and neither can what is
// built on it.
TEST_F(MainWindowConstructionsTest, WhatIsBuiltTakesTheChosenFontsAndStyleAndThePlottedPointsStillness) {
  TFont label_font, text_font;
  label_font.Name = text_font.Name = "宋体";
  label_font.Height = -20;
  text_font.Height = -16;
  {
    seam::DialogResponder dialogs;
    dialogs.Font(label_font).Font(text_font);
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N163"));  // 标签字体设置
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N112"));  // 字体
  }
  seam::MouseClick(f->SpeedButton26, 5, 5);                                     // the line-style button
  seam::ChooseMenuItem(menu_item(f->LineStylePopupMenu1->Items, "MenuItem3"));  // 虚线(划)
  ASSERT_EQ(f->world->current_line_style, 6);
  Base_Transfer* a = place(200, 300);
  Base_Transfer* b = place(320, 300);
  Base_Transfer* c = place(260, 200);
  struct Built {
    const char* command;
    BASE_Transfer_LIST picks;
    bool line_style;
  };
  for (const Built& k : {Built{"N50", {a, b}, true}, Built{"N79", {a, c}, true}, Built{"N80", {a, c, b}, true},
                         Built{"N46", {a, c, b}, true}}) {
    SCOPED_TRACE(k.command);
    select_by_presses(f, k.picks);
    choose(k.command, "", false);
    Base_Transfer* o = last();
    EXPECT_EQ(o->font->Height, -20);
    EXPECT_EQ(o->property_real("draw_style"), 6);
  }
  select_by_presses(f, {a, c});
  choose("N44", "", false);
  EXPECT_EQ(last()->type_code, TYPE_DOT);
  EXPECT_EQ(last()->font->Height, -16);  // a midpoint labels with the text font

  // A point plotted at (1, 1) and a free point: the segment, its midpoint
  // and the circle built on them stay where they are put.
  {
    seam::ModalDriver plot([](TForm& form) {
      auto& d = dynamic_cast<TMdForm&>(form);
      d.Edit1->Text = "1";
      d.Edit2->Text = "1";
      d.Button1->Click();
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N127"));  // 描点
    ASSERT_EQ(plot.Count(), 1);
  }
  Base_Transfer* plotted = last();
  ASSERT_FALSE(plotted->draggable);
  for (const char* command : {"N50", "N79", "N44"}) {
    SCOPED_TRACE(command);
    select_by_presses(f, {plotted, b});
    choose(command, "", false);
    EXPECT_FALSE(last()->draggable);
  }
  select_by_presses(f, {a, b});
  choose("N50", "", false);
  EXPECT_TRUE(last()->draggable);
}

// The segment tool: a second click on a point takes that point; a pending
// segment is still completed by its second click after another drawing
// tool was chosen, and is taken back by 选择.
TEST_F(MainWindowConstructionsTest, TheSegmentToolsSecondClickAfterAnotherToolOrTheSelectButton) {
  Base_Transfer* p = place(300, 100);
  const int points_before = f->world->name_counters.point_counter;
  choose_tool(TOOL_SEGMENT);
  seam::MouseClick(f->Image1, 100, 100);
  seam::MouseClick(f->Image1, 301, 101);
  Base_Transfer* s = last();
  ASSERT_EQ(s->type_code, TYPE_SEGMENT);
  EXPECT_EQ(s->parents.at(1), p);
  EXPECT_EQ(f->world->name_counters.point_counter, points_before + 1);  // the first point only
  int dots = 0;
  for (Base_Transfer* o : f->world->object_list) dots += o->type_code == TYPE_DOT;
  EXPECT_EQ(dots, 2);

  // The circle tool chosen between the clicks: the segment is made.
  seam::MouseClick(f->Image1, 100, 300);
  ASSERT_TRUE(f->editing.construction_pending);
  seam::MouseClick(f->ToolButtons[TOOL_CIRCLE], 5, 5);
  seam::MouseClick(f->Image1, 250, 300);
  EXPECT_FALSE(f->editing.construction_pending);
  EXPECT_EQ(last()->type_code, TYPE_SEGMENT);
  EXPECT_NEAR(last()->property_real("len"), 150 / f->world->scale_x, 1e-6);

  // 选择 between the clicks: the first point and the preview go.
  seam::MouseClick(f->ToolButtons[TOOL_SEGMENT], 5, 5);
  const int kept = objects();
  seam::MouseClick(f->Image1, 100, 400);
  ASSERT_TRUE(f->editing.construction_pending);
  seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
  EXPECT_FALSE(f->editing.construction_pending);
  EXPECT_EQ(objects(), kept);
  EXPECT_EQ(f->editing.current_tool, TOOL_SELECT);
}

}  // namespace
}  // namespace geomsim
