// The select tool's press, drag and release: what a press grabs first, how
// the selection grows and shrinks, the axes and unit ticks, and the rubber
// band.
#include <gtest/gtest.h>

#include "geomsim/documents/page_format.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/editing/select_tool.h"
#include "geomsim/objects/dot.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

// A 400 × 300 page, origin (200, 150), 50 pixels per unit.
struct Page {
  World w;
  EditingState ed;
  TBitmap bm{400, 300};
  Page() { reset_to_blank_page(w, 400, 300); }
  Base_Transfer* point(int x, int y) {
    ed.current_tool = TOOL_POINT;
    tool_press(w, ed, true, x, y);
    tool_release(w, ed, x, y);
    ed.current_tool = TOOL_SELECT;
    clear_selection(w);
    return w.object_list.back();
  }
  Base_Transfer* segment(int x0, int y0, int x1, int y1) {
    ed.current_tool = TOOL_SEGMENT;
    tool_press(w, ed, true, x0, y0);
    tool_release(w, ed, x1, y1);
    ed.current_tool = TOOL_SELECT;
    clear_selection(w);
    return w.object_list.back();
  }
  ToolOutcome press(int x, int y, bool toggle = false) { return select_press(w, ed, bm.Canvas, false, toggle, x, y); }
  ToolOutcome click(int x, int y, bool toggle = false) {
    press(x, y, toggle);
    return select_release(w, ed, bm.Canvas, x, y);
  }
  ToolOutcome drag(int x0, int y0, int x1, int y1) {
    press(x0, y0);
    select_drag(w, ed, (x0 + x1) / 2, (y0 + y1) / 2);
    return select_release(w, ed, bm.Canvas, x1, y1);
  }
};

TEST(SelectTool, APointOnAnObjectIsGrabbedBeforeAFreePointAndPointsBeforeLines) {
  Page p;
  Base_Transfer* seg = p.segment(100, 100, 350, 100);
  // A point lying on the segment at (300, 100), and a free point at the same
  // place that stands before it in the page.
  p.ed.current_tool = TOOL_POINT;
  tool_press(p.w, p.ed, true, 300, 100);
  tool_release(p.w, p.ed, 300, 100);
  Base_Transfer* bound = p.w.object_list.back();
  ASSERT_EQ(static_cast<Dot*>(bound)->type, DOT_ON_OBJECT);
  auto* free_point = new Dot(p.w, Values{2.0, 1.0});
  p.w.object_list.insert(p.w.object_list.begin() + 5, free_point);
  p.ed.current_tool = TOOL_SELECT;
  clear_selection(p.w);
  p.click(300, 100);
  EXPECT_EQ(p.w.selected_list, BASE_Transfer_LIST{bound});
  p.click(50, 250);
  // On the segment away from its points: the segment.
  p.click(200, 100);
  EXPECT_EQ(p.w.selected_list, BASE_Transfer_LIST{seg});
  EXPECT_FALSE(free_point->selected);
}

TEST(SelectTool, PlainPressesAddShiftTogglesAndAnEmptyPressClears) {
  Page p;
  Base_Transfer* a = p.point(100, 100);
  Base_Transfer* b = p.point(200, 100);
  Base_Transfer* c = p.point(300, 100);
  p.click(100, 100);
  p.click(200, 100);
  p.click(300, 100);
  EXPECT_EQ(p.w.selected_list, (BASE_Transfer_LIST{a, b, c}));
  // Shift on a selected one deselects it at the press.
  p.press(200, 100, true);
  EXPECT_FALSE(b->selected);
  p.ed.mouse_pressed = false;
  EXPECT_EQ(p.w.selected_list, (BASE_Transfer_LIST{a, c}));
  // A plain click on one of several selected deselects it at the release;
  // the press alone keeps it, so that it can drag the whole selection.
  p.press(100, 100);
  EXPECT_TRUE(a->selected);
  EXPECT_EQ(select_release(p.w, p.ed, p.bm.Canvas, 100, 100), ToolOutcome::pending);
  EXPECT_EQ(p.w.selected_list, BASE_Transfer_LIST{c});
  // The only selected object stays selected.
  p.click(300, 100);
  EXPECT_EQ(p.w.selected_list, BASE_Transfer_LIST{c});
  // A plain press on the empty canvas empties the selection, a Shift press does not.
  p.click(50, 250, true);
  EXPECT_EQ(p.w.selected_list, BASE_Transfer_LIST{c});
  p.click(50, 250);
  EXPECT_TRUE(p.w.selected_list.empty());
}

TEST(SelectTool, DraggingASelectedPointAmongOthersMovesThemAllAndKeepsThemSelected) {
  Page p;
  Base_Transfer* a = p.point(100, 100);
  Base_Transfer* b = p.point(200, 100);
  p.click(100, 100);
  p.click(200, 100);
  EXPECT_EQ(p.drag(100, 100, 150, 50), ToolOutcome::changed);
  EXPECT_EQ(p.w.selected_list, (BASE_Transfer_LIST{a, b}));
  EXPECT_NEAR(a->values[0], -1.0, 1e-12);
  EXPECT_NEAR(a->values[1], 2.0, 1e-12);
  EXPECT_NEAR(b->values[0], 1.0, 1e-12);
  // A release where the press was moves nothing and is no undo step.
  EXPECT_EQ(p.click(150, 50), ToolOutcome::pending);
}

TEST(SelectTool, AxesAndUnitTicks) {
  const struct {
    int coord_kind, dx, dy;
    bool axes;
    int scale;
  } cases[] = {
      {0, 53, -3, false, 1},   // the x unit tick, bounds inclusive
      {0, 54, 0, true, 0},     // past the tick: the x axis
      {1, 0, -50, false, 2},   // the y unit tick, rectangular axes only
      {0, 0, -50, true, 0},    // in square axes the same press is on the y axis
      {0, 120, 80, false, 0},  // nothing: the empty canvas
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx * 1000 + c.dy);
    Page p;
    p.w.axes_shown = 1;
    p.w.coord_kind = c.coord_kind;
    p.press(p.w.origin_x + c.dx, p.w.origin_y + c.dy);
    EXPECT_EQ(p.ed.axes_drag, c.axes);
    EXPECT_EQ(p.ed.scale_drag, c.scale);
    EXPECT_EQ(p.ed.region_selecting, !c.axes && c.scale == 0);
  }
  // The x tick dragged left past the origin stops at 1 pixel a unit, and
  // square axes keep both scales equal.
  Page p;
  p.w.axes_shown = 1;
  const int ox = p.w.origin_x, oy = p.w.origin_y;
  EXPECT_EQ(p.drag(ox + 50, oy, ox - 80, oy), ToolOutcome::changed);
  EXPECT_EQ(p.w.scale_x, 1.0);
  EXPECT_EQ(p.w.scale_y, 1.0);
  // An axis drag moves the origin by the whole drag.
  EXPECT_EQ(p.drag(ox, oy + 40, ox + 30, oy + 60), ToolOutcome::changed);
  EXPECT_EQ(p.w.origin_x, ox + 30);
  EXPECT_EQ(p.w.origin_y, oy + 20);
}

TEST(SelectTool, TheRubberBandSelectsTheSameObjectsWhicheverWayItIsDrawn) {
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards);
    Page p;
    Base_Transfer* in1 = p.point(120, 120);
    Base_Transfer* in2 = p.point(180, 160);
    p.point(300, 250);
    if (backwards) p.drag(200, 200, 100, 100);
    else p.drag(100, 100, 200, 200);
    EXPECT_EQ(p.w.selected_list, (BASE_Transfer_LIST{in1, in2}));
  }
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST(SelectTool, TheCursorSaysWhatAPressWouldMakeOrGrab) {
  Page p;
  Base_Transfer* a = p.point(100, 100);
  p.segment(150, 200, 350, 200);
  a->label_visible = true;
  p.w.axes_shown = 1;
  const int ox = p.w.origin_x, oy = p.w.origin_y;
  const struct {
    int tool, x, y;
    int cursor;
  } cases[] = {
      {TOOL_POINT, 250, 200, CURSOR_POINT_ON},  // the point tool over the segment
      {TOOL_POINT, 250, 60, CURSOR_POINT},      // and over nothing
      {TOOL_SEGMENT, 250, 200, CURSOR_LINE},
      {TOOL_CIRCLE, 250, 60, CURSOR_CIRCLE},
      {TOOL_SELECT, 100, 100, CURSOR_SELECT_POINT},
      {TOOL_SELECT, 250, 200, CURSOR_SELECT_LINE},
      {TOOL_SELECT, ox + 50, oy, crHSplit},  // the x unit tick
      {TOOL_SELECT, 30, 30, crDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool * 100000 + c.x * 1000 + c.y);
    p.ed.current_tool = c.tool;
    EXPECT_EQ(canvas_cursor(p.w, p.ed, p.bm.Canvas, c.x, c.y), c.cursor);
  }
}

}  // namespace
}  // namespace geomsim
