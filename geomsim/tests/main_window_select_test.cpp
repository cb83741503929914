// The select tool on the main window's canvas as a teacher uses it: the
// rubber band, a click on one object of a selection, the unit tick and
// the axes dragged, the end of a graph's interval dragged, and the release
// point in the status bar; the edit menu's children and descendants; a
// right press during a drag, and a drag let go outside the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

class MainWindowSelectTest : public MainWindowFixture {
protected:
  void drag(int x0, int y0, int x1, int y1) {
    seam::MousePress(f->Image1, x0, y0);
    seam::MouseMove(f->Image1, (x0 + x1) / 2, (y0 + y1) / 2, ssLeft);
    seam::MouseMove(f->Image1, x1, y1, ssLeft);
    seam::MouseRelease(f->Image1, x1, y1);
  }
  void undo() { seam::MouseClick(f->SpeedButton4, 5, 5); }
  bool can_undo() const { return f->SpeedButton4->Enabled; }
  AnsiString status() const { return f->StatusBar1->Panels->Items[0]->Text; }
};

TEST_F(MainWindowSelectTest, TheRubberBandAndAClickOnOneOfTheSelection) {
  Base_Transfer* a = place(-2, 1);
  Base_Transfer* b = place(-1, 2);
  Base_Transfer* c = place(3, -2);
  reopen(a, b, c);
  // Drawn from the lower right to the upper left, around a and b only.
  drag(px(-0.5), py(0.5), px(-2.5), py(2.5));
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, b}));
  EXPECT_EQ(status(), IntToStr(px(-2.5)) + "," + IntToStr(py(2.5)));
  // c joins with a plain click; a plain click on b then keeps b selected
  // until the release, which lets it go and keeps the others.
  seam::MouseClick(f->Image1, px(3), py(-2));
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, b, c}));
  seam::MousePress(f->Image1, px(-1), py(2));
  EXPECT_EQ(f->world->selected_list.size(), 3u);
  seam::MouseRelease(f->Image1, px(-1), py(2));
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, c}));
  EXPECT_FALSE(b->selected);
  EXPECT_FALSE(can_undo()) << "selecting is no change of the page";
  // A drag of the two moves both, one undo step.
  drag(px(-2), py(1), px(-2) + 50, py(1));
  EXPECT_NEAR(a->values[0], -1.0, 1e-9);
  EXPECT_NEAR(c->values[0], 4.0, 1e-9);
  EXPECT_NEAR(b->values[0], -1.0, 1e-9);
  EXPECT_TRUE(can_undo());
}

TEST_F(MainWindowSelectTest, TheUnitTickAndTheAxesFollowTheDragAndAreUndoSteps) {
  open_and_choose(f->N95);
  ASSERT_EQ(f->world->axes_shown, 1);
  save_and_reopen();
  const int ox = f->world->origin_x, oy = f->world->origin_y;
  const double unit = f->world->scale_x;
  // The x unit tick dragged 30 pixels out: in square axes both units grow.
  drag(ox + int(unit), oy, ox + int(unit) + 30, oy);
  EXPECT_DOUBLE_EQ(f->world->scale_x, unit + 30);
  EXPECT_DOUBLE_EQ(f->world->scale_y, unit + 30);
  EXPECT_EQ(f->world->origin_x, ox);
  EXPECT_TRUE(can_undo());
  // Dragged far left past the origin it stops at one pixel a unit.
  drag(ox + int(unit) + 30, oy, ox - 200, oy);
  EXPECT_DOUBLE_EQ(f->world->scale_x, 1.0);
  // Undone, the unit is back; the x axis, pressed away from its ticks,
  // carries the origin.
  undo();
  EXPECT_DOUBLE_EQ(f->world->scale_x, unit + 30);
  drag(ox + 200, oy, ox + 230, oy + 40);
  EXPECT_EQ(f->world->origin_x, ox + 30);
  EXPECT_EQ(f->world->origin_y, oy + 40);
  EXPECT_DOUBLE_EQ(f->world->scale_x, unit + 30);
  undo();
  EXPECT_EQ(f->world->origin_x, ox);
  EXPECT_EQ(f->world->origin_y, oy);
}

// 显示 > 坐标系类型 > 矩形坐标系 gives each axis its own unit: the y unit
// tick, in square axes only a place on the y axis that carries the origin,
// stretches the y unit alone, and the x tick no longer drags the y unit
// along; 方型坐标系 makes them one again as an undo step.
TEST_F(MainWindowSelectTest, RectangularAxesHaveAYUnitTickOfTheirOwn) {
  open_and_choose(f->N95);
  ASSERT_EQ(f->world->axes_shown, 1);
  save_and_reopen();
  const int ox = f->world->origin_x, oy = f->world->origin_y;
  const double unit = f->world->scale_x;
  drag(ox, oy - int(unit), ox, oy - int(unit) - 30);
  EXPECT_EQ(f->world->origin_y, oy - 30);
  EXPECT_DOUBLE_EQ(f->world->scale_y, unit);
  undo();
  ASSERT_EQ(f->world->origin_y, oy);

  open_and_choose(menu_item(f->MainMenu1->Items, "N99"));
  EXPECT_EQ(f->world->coord_kind, 1);
  f->N102->Click();  // the 显示 menu opens
  EXPECT_TRUE(f->N99->Checked);
  EXPECT_FALSE(f->N98->Checked || f->N100->Checked);
  drag(ox, oy - int(unit), ox, oy - int(unit) - 30);
  EXPECT_DOUBLE_EQ(f->world->scale_y, unit + 30);
  EXPECT_DOUBLE_EQ(f->world->scale_x, unit);
  EXPECT_EQ(f->world->origin_y, oy);
  drag(ox + int(unit), oy, ox + int(unit) + 20, oy);
  EXPECT_DOUBLE_EQ(f->world->scale_x, unit + 20);
  EXPECT_DOUBLE_EQ(f->world->scale_y, unit + 30);

  open_and_choose(menu_item(f->MainMenu1->Items, "N98"));
  EXPECT_EQ(f->world->coord_kind, 0);
  EXPECT_DOUBLE_EQ(f->world->scale_y, unit + 20);
  undo();
  EXPECT_EQ(f->world->coord_kind, 1);
  EXPECT_DOUBLE_EQ(f->world->scale_y, unit + 30);
}

TEST_F(MainWindowSelectTest, TheEndOfAGraphsIntervalIsDraggedAlongX) {
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& e = static_cast<Tformularymain&>(form);
      e.set_input("x/100");
      e.BitBtn8Click(nullptr);
    });
    f->SpeedButton18->Click();
    ASSERT_EQ(driver.Count(), 1);
  }
  auto* graph = dynamic_cast<Standard_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  ASSERT_NE(graph, nullptr);
  reopen(graph);
  seam::MouseClick(f->Image1, 5, 5);  // nothing selected
  const double end = graph->end_x;
  // Its first end lies at canvas x 20.
  const int y = py(graph->begin_x / 100);
  drag(20, y, 120, y);
  EXPECT_NEAR(graph->begin_x, (120.0 - f->world->origin_x) / f->world->scale_x, 1e-9);
  EXPECT_DOUBLE_EQ(graph->end_x, end);
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{graph}));
  EXPECT_TRUE(can_undo());
  undo();
  auto* back = dynamic_cast<Standard_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(back->begin_x, (20.0 - f->world->origin_x) / f->world->scale_x, 1e-9);
}

// 选择子女 and 选择后代 from the edit menu on a construction drawn with the
// tools: A and B joined, the midpoint M of AB, M joined to a new point C.
TEST_F(MainWindowSelectTest, ChildrenAndDescendantsFollowTheConstruction) {
  choose_tool(TOOL_SEGMENT);
  seam::MouseClick(f->Image1, px(-2), py(0));
  seam::MouseClick(f->Image1, px(2), py(0));
  Base_Transfer* ab = f->world->object_list.back();
  Base_Transfer* a = ab->parents[0];
  choose_tool(TOOL_SELECT);
  pick({{1, 0}});
  open_and_choose(menu_item(f->MainMenu1->Items, "N44"));  // 中点
  Base_Transfer* m = f->world->object_list.back();
  ASSERT_NEAR(m->values[0], 0.0, 1e-9);
  choose_tool(TOOL_SEGMENT);
  seam::MouseClick(f->Image1, px(0), py(0));
  seam::MouseClick(f->Image1, px(0), py(2));
  Base_Transfer* mc = f->world->object_list.back();
  ASSERT_EQ(mc->parents[0], m);
  choose_tool(TOOL_SELECT);
  reopen(ab, a, m, mc);
  const struct {
    const char* command;
    BASE_Transfer_LIST selected;
  } cases[] = {
      {"N124", {ab}},         // 选择子女: the segment only
      {"N125", {ab, m, mc}},  // 选择后代: everything built on A
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    pick({{-2, 0}});
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a}));
    open_and_choose(menu_item(f->MainMenu1->Items, c.command));
    EXPECT_EQ(f->world->selected_list, c.selected);
    EXPECT_FALSE(a->selected);
    EXPECT_FALSE(can_undo());
  }
}

// 选择父母, 选择子女 and 全部选择 on a segment AB, a point P put on it with the
// point tool and AB's measured length: the measurement is a variable and is
// never selected by them, its label is.
TEST_F(MainWindowSelectTest, ParentsChildrenAndAllLeaveTheMeasurementVariableOut) {
  choose_tool(TOOL_SEGMENT);
  seam::MouseClick(f->Image1, px(-2), py(0));
  seam::MouseClick(f->Image1, px(2), py(0));
  Base_Transfer* ab = f->world->object_list.back();
  Base_Transfer* a = ab->parents[0];
  Base_Transfer* b = ab->parents[1];
  Base_Transfer* p = place(1, 0);
  ASSERT_EQ(p->parents, (BASE_Transfer_LIST{ab})) << "the point lies on the segment";
  pick({{-1, 0}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{ab}));
  open_and_choose(menu_item(f->MainMenu1->Items, "N22"));  // 度量 > 长度
  Base_Transfer* label = f->world->object_list.back();
  ASSERT_EQ(label->type_code, TYPE_LABELS);
  ASSERT_EQ(label->parents.size(), 1u);
  ASSERT_EQ(label->parents[0]->type_code, TYPE_VAR);
  reopen(ab, a, b, p, label);
  auto choose = [&](const char* name) { open_and_choose(menu_item(f->MainMenu1->Items, name)); };

  select_by_presses(f, {ab, p});
  choose("N123");  // 选择父母: AB stays, as P's parent
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, b, ab}));
  EXPECT_FALSE(p->selected);

  select_by_presses(f, {ab});
  choose("N124");  // 选择子女: P, not the length
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{p}));

  select_by_presses(f, {label});
  choose("N123");  // the label's parent is the length: nothing
  EXPECT_TRUE(f->world->selected_list.empty());
  EXPECT_FALSE(label->selected);

  select_by_presses(f, {p});
  choose("N126");  // 全部选择: P keeps its place first
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{p, a, b, ab, label}));
  EXPECT_FALSE(can_undo()) << "selecting is no change of the page";
}

// A right press during a drag of a segment, a circle and a point ends the
// drag where the pointer was then, as its release would: the release of
// either button afterwards moves nothing more, and one 撤销 takes back the
// drag alone, not the point made before it.
TEST_F(MainWindowSelectTest, ARightPressEndsADragOfTheSelectionAsItsOwnUndoStep) {
  for (const bool left_first : {true, false}) {
    SCOPED_TRACE(left_first ? "left released first" : "right released first");
    {
      // 新建, the page of the case before not saved.
      seam::MessageBoxResponder boxes;
      if (f->world->document_modified) boxes.Answer(IDNO);
      open_and_choose(menu_item(f->MainMenu1->Items, "N1"));
      ASSERT_FALSE(f->world->document_modified);
    }
    const std::size_t blank = f->world->object_list.size();
    for (const int tool : {TOOL_SEGMENT, TOOL_CIRCLE}) {
      choose_tool(tool);
      seam::MouseClick(f->Image1, px(tool == TOOL_SEGMENT ? -3 : 1), py(2));
      seam::MouseClick(f->Image1, px(tool == TOOL_SEGMENT ? -1 : 2), py(2));
    }
    place(0, -2);
    choose_tool(TOOL_SELECT);
    drag(px(-4), py(3.5), px(3.5), py(-3));  // the band around them all
    const std::size_t count = f->world->object_list.size();
    ASSERT_EQ(f->world->selected_list.size(), count - blank);
    auto places = [&] {
      std::vector<double> v;
      for (Base_Transfer* o : f->world->object_list)
        if (o->type_code == TYPE_DOT) v.insert(v.end(), {o->values[0], o->values[1]});
      return v;
    };
    const std::vector<double> before = places();
    const int menus = f->PopupMenu1->PopupCount();

    seam::MousePress(f->Image1, px(0), py(-2));
    seam::MouseMove(f->Image1, px(0) + 20, py(-2), ssLeft);
    seam::MouseMove(f->Image1, px(0) + 50, py(-2) - 25, ssLeft);
    seam::MousePress(f->Image1, px(0) + 50, py(-2) - 25, mbRight);
    if (left_first) seam::MouseRelease(f->Image1, px(0) + 90, py(-2) - 60);
    seam::MouseRelease(f->Image1, px(0) + 50, py(-2) - 25, mbRight);
    if (!left_first) seam::MouseRelease(f->Image1, px(0) + 90, py(-2) - 60);
    EXPECT_EQ(f->PopupMenu1->PopupCount(), menus + 1);
    EXPECT_FALSE(f->editing.mouse_pressed);

    std::vector<double> moved = before;
    for (std::size_t i = 0; i < moved.size(); i += 2) {
      moved[i] += 50 / f->world->scale_x;
      moved[i + 1] += 25 / f->world->scale_y;
    }
    const std::vector<double> now = places();
    ASSERT_EQ(now.size(), moved.size());
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(now[i], moved[i], 1e-9) << i;

    undo();
    ASSERT_EQ(f->world->object_list.size(), count) << "the point made before the drag stays";
    const std::vector<double> back = places();
    ASSERT_EQ(back.size(), before.size());
    for (std::size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], before[i], 1e-9) << i;
  }
}

// A text label and a point dragged together out of the canvas and released
// beyond its border stop at the border: both can be pressed on again (a
// label keeps its place on the screen, so 移动 would never bring it back).
TEST_F(MainWindowSelectTest, WhatIsDraggedOutOfTheCanvasStopsAtItsBorder) {
  f->ToolButtons[kTextTool]->Click();
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& t = dynamic_cast<TTextForm&>(form);
      t.Memo1->Text = "标题";
      seam::MouseClick(t.Button1, 5, 5);
    });
    seam::MouseClick(f->Image1, px(0), py(0));
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(f->world->object_list.back()->type_code, TYPE_LABELS);
  place(1, -1);
  const std::size_t count = f->world->object_list.size();
  const int width = f->Image1->Width, height = f->Image1->Height;
  const struct {
    const char* where;
    int x, y;
  } releases[] = {{"above and left of the window", -400, -300}, {"below and right of it", width + 400, height + 300}};
  for (const auto& r : releases) {
    SCOPED_TRACE(r.where);
    // Undo makes the page anew: the two are found by their places in it.
    ASSERT_EQ(f->world->object_list.size(), count);
    Base_Transfer* label = f->world->object_list[count - 2];
    Base_Transfer* point = f->world->object_list[count - 1];
    select_by_presses(f, {label, point});
    // Pressed on the point, the pointer leaves the canvas and is let go
    // outside it.
    const int x0 = int(std::lround(world_to_screen_x(*f->world, point->values[0])));
    const int y0 = int(std::lround(world_to_screen_y(*f->world, point->values[1])));
    seam::MousePress(f->Image1, x0, y0);
    seam::MouseMove(f->Image1, (x0 + r.x) / 2, (y0 + r.y) / 2, ssLeft);
    seam::MouseMove(f->Image1, r.x, r.y, ssLeft);
    seam::MouseRelease(f->Image1, r.x, r.y);
    const double sx = world_to_screen_x(*f->world, point->values[0]);
    const double sy = world_to_screen_y(*f->world, point->values[1]);
    EXPECT_TRUE(sx >= 0 && sx < width && sy >= 0 && sy < height) << sx << "," << sy;
    // A press takes each of them again, and a drag brings them back.
    select_by_presses(f, {label, point});
    undo();
  }
}

}  // namespace
}  // namespace geomsim
