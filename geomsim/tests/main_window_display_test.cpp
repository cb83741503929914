// The 显示 menu's arrow heads and alignment as a teacher uses them: the
// segment and the ray drawn with their tools, the labels placed with the
// text tool, the objects picked on the canvas and the command chosen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/objects/line.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

class MainWindowDisplayTest : public MainWindowFixture {
protected:
  Line* draw(int tool, int x0, int y0, int x1, int y1) {
    choose_tool(tool);
    seam::MouseClick(f->Image1, x0, y0);
    seam::MouseClick(f->Image1, x1, y1);
    choose_tool(TOOL_SELECT);
    return dynamic_cast<Line*>(f->world->object_list.back());
  }
  Base_Transfer* label(int x, int y, const char* text) {
    choose_tool(kTextTool);
    seam::ModalDriver driver([&](TForm& form) {
      auto& t = dynamic_cast<TTextForm&>(form);
      t.Memo1->Text = text;
      t.Button1->Click();
    });
    seam::MouseClick(f->Image1, x, y);
    choose_tool(TOOL_SELECT);
    return f->world->object_list.back();
  }
  // Presses at the canvas places, Shift held after the first.
  void pick(std::initializer_list<TPoint> places) {
    seam::MouseClick(f->Image1, 600, 560);  // empty canvas
    bool first = true;
    for (const TPoint& p : places) {
      seam::MouseClick(f->Image1, p.x, p.y, mbLeft, first ? TShiftState(0) : TShiftState(ssShift));
      first = false;
    }
  }
  void choose(const char* name) { seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name)); }
};

TEST_F(MainWindowDisplayTest, ArrowHeadsOnThePickedSegmentAndRayAndOnAll) {
  Line* segment = draw(TOOL_SEGMENT, 100, 100, 300, 100);
  Line* ray = draw(TOOL_RAY, 100, 300, 300, 300);
  const TPoint on_segment(200, 100), on_ray(200, 300);
  struct Step {
    const char* command;
    std::initializer_list<TPoint> picks;
    bool segment_begin, segment_end, ray_begin, ray_end;
  };
  const Step steps[] = {
      {"N104", {on_segment, on_ray}, true, false, true, false},  // 显示起始箭头
      {"N106", {on_segment, on_ray}, true, true, true, false},   // 显示终止箭头: a ray has none
      {"N105", {on_ray}, true, true, false, false},              // 隐藏起始箭头
      {"N107", {on_segment}, true, false, false, false},         // 隐藏终止箭头
      {"N108", {}, true, true, true, true},                      // 显示所有起始箭头: both ends, everywhere
      {"N109", {on_segment}, false, false, false, false},        // 隐藏所有终止箭头
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.command);
    reopen(segment, ray);
    pick(s.picks);
    ASSERT_EQ(f->world->selected_list.size(), s.picks.size());
    choose(s.command);
    EXPECT_EQ(segment->begin_head, s.segment_begin);
    EXPECT_EQ(segment->end_head, s.segment_end);
    EXPECT_EQ(ray->begin_head, s.ray_begin);
    EXPECT_EQ(ray->end_head, s.ray_end);
    EXPECT_TRUE(f->Undo1->Enabled);
  }
}

TEST_F(MainWindowDisplayTest, PickedLabelsLineUpOnTheFirstPicked) {
  Base_Transfer* first = label(100, 100, "三角形");
  Base_Transfer* second = label(260, 180, "内角和\r\n等于180°");
  const double w1 = first->property_real("width"), h1 = first->property_real("height");
  const double w2 = second->property_real("width"), h2 = second->property_real("height");
  ASSERT_NE(h1, h2);
  ASSERT_NE(w1, w2);
  struct Side {
    const char* command;
    double x2, y2;  // where the second label's corner ends
  };
  const Side sides[] = {{"N286", 100, 180},                       // 左对齐
                        {"N287", 100 + w1 - w2, 180},             // 右对齐
                        {"N288", 100 + w1 - w2, 100},             // 上对齐
                        {"N289", 100 + w1 - w2, 100 + h1 - h2}};  // 下对齐
  for (const Side& s : sides) {
    SCOPED_TRACE(s.command);
    pick({TPoint(int(first->values[0]) + 4, int(first->values[1]) + 4),
          TPoint(int(second->values[0]) + 4, int(second->values[1]) + 4)});
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{first, second}));
    choose(s.command);
    EXPECT_NEAR(second->values[0], s.x2, 1e-6);
    EXPECT_NEAR(second->values[1], s.y2, 1e-6);
    EXPECT_EQ(first->values[0], 100);
    EXPECT_EQ(first->values[1], 100);
  }
  // One label, or a label with a point: nothing to line up.
  choose_tool(TOOL_POINT);
  seam::MouseClick(f->Image1, 400, 400);
  choose_tool(TOOL_SELECT);
  pick({TPoint(104, 104), TPoint(400, 400)});
  ASSERT_EQ(f->world->selected_list.size(), 2u);
  choose("N102");
  EXPECT_FALSE(menu_item(f->MainMenu1->Items, "N285")->Enabled);
}

// A font given to what is picked is a step of its own: 撤销 takes back that
// font alone and 重做 gives it again.
TEST_F(MainWindowDisplayTest, UndoAndRedoOfAFontGivenToAPickedLabelOrPoint) {
  label(100, 100, "三角形");
  choose_tool(TOOL_POINT);
  seam::MouseClick(f->Image1, 400, 400);
  choose_tool(TOOL_SELECT);
  const std::size_t objects = f->world->object_list.size();
  struct Case {
    const char* command;
    TPoint press;
    std::size_t index;  // the object picked, in the page
  };
  for (const Case& c : {Case{"N112", TPoint(104, 104), objects - 2},     // 字体, on the label
                        Case{"N163", TPoint(400, 400), objects - 1}}) {  // 标签字体设置, on the point
    SCOPED_TRACE(c.command);
    const AnsiString before = f->world->object_list[c.index]->font->Name;
    ASSERT_NE(before, AnsiString("SimHei"));
    pick({c.press});
    ASSERT_EQ(f->world->selected_list, BASE_Transfer_LIST{f->world->object_list[c.index]});
    TFont font;
    font.Name = "SimHei";
    {
      seam::DialogResponder dialogs;
      dialogs.Font(font);
      choose(c.command);
    }
    ASSERT_EQ(f->world->object_list[c.index]->font->Name, AnsiString("SimHei"));
    seam::ChooseMenuItem(f->Undo1);
    ASSERT_EQ(f->world->object_list.size(), objects);
    EXPECT_EQ(f->world->object_list[c.index]->font->Name, before);
    seam::ChooseMenuItem(f->Redo1);
    ASSERT_EQ(f->world->object_list.size(), objects);
    EXPECT_EQ(f->world->object_list[c.index]->font->Name, AnsiString("SimHei"));
  }
}

// The page's coordinate system and the clock's single-step mode are saved
// with the document: after either, 新建 asks whether to save.
TEST_F(MainWindowDisplayTest, RectangularAxesAndSingleStepModeAreOfferedForSaving) {
  // The axes shown and saved, so the coordinate kinds can be chosen.
  const std::string saved = "/tmp/geomsim_display_axes_" + std::to_string(getpid()) + ".jvq";
  choose("N95");  // 显示坐标系
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(AnsiString(saved));
    choose("A1");  // 另存为
  }
  ASSERT_FALSE(f->world->document_modified);
  for (const char* command : {"N99", "N261"}) {  // 矩形坐标系, 时钟单步模式
    SCOPED_TRACE(command);
    choose(command);
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);
    choose("N1");  // 新建
    EXPECT_EQ(boxes.Count(), 1);
  }
  std::remove(saved.c_str());
}

}  // namespace
}  // namespace geomsim
