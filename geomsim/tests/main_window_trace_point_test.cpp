// 跟踪点 as a teacher sets it up from the main window: the trace of a point
// made through its dialog, then 属性 on the trace's label opening the same
// dialog as 跟踪点属性 with the trace's settings, refusing a field that is
// no number and writing the others into the trace as one undo step; and
// 跟踪线 recording a segment while the lesson runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/dialogs/points/trace_point.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class MainWindowTracePointTest : public MainWindowFixture {
protected:
  void choose(const char* name) { seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name)); }
  static void retype(TEdit* e, const char* text) {
    e->SelectAll();
    seam::TypeText(e, text);
  }
};

TEST_F(MainWindowTracePointTest, ATracesLabelOpensItsSettingsAndChangesThem) {
  Base_Transfer* a = place(1, 1);
  select_by_presses(f, {a});
  seam::ModalDriver make([](TForm& form) {
    auto& d = dynamic_cast<TForm18&>(form);
    retype(d.Edit1, "40");
    retype(d.Edit2, "-3");
    seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
  });
  choose("N176");  // 跟踪点
  ASSERT_EQ(make.Count(), 1);
  auto* trace = dynamic_cast<Other_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  Base_Transfer* label = f->world->object_list.back();
  ASSERT_NE(trace, nullptr);
  ASSERT_EQ(trace->type, OTHER_POINT_TRACE);
  ASSERT_EQ(label->parents, BASE_Transfer_LIST{trace});
  EXPECT_EQ(trace->draw_dot_num, 40);
  EXPECT_EQ(trace->begin_rad, -3);

  reopen(a, trace, label);
  seam::MouseClick(f->Image1, 5, 5);
  select_by_presses(f, {label});
  seam::MessageBoxResponder boxes;
  std::vector<std::string> seen;
  seam::ModalDriver edit([&](TForm& form) {
    auto& d = dynamic_cast<TForm18&>(form);
    seen = {d.Caption().str(), d.Edit1->Text().str(), d.Edit2->Text().str(), d.Edit3->Text().str()};
    retype(d.Edit4, "y");
    seam::MouseClick(d.BitBtn1, 5, 5);  // refused: the dialog stays
    seen.push_back(std::to_string(boxes.Count()));
    retype(d.Edit4, "-2");
    retype(d.Edit5, "8");
    d.ComboBox1->SetFocus();
    seam::PressKey(d.ComboBox1, VK_DOWN);  // 连线
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  choose("N54");  // 属性
  ASSERT_EQ(edit.Count(), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"跟踪点属性", "40", "-3", "15", "1"}));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你输入的数据有误,请检查"));
  EXPECT_EQ(trace->begin_y, -2);
  EXPECT_EQ(trace->end_y, 8);
  EXPECT_EQ(trace->line_type, 1);
  EXPECT_EQ(trace->draw_dot_num, 40);
  EXPECT_TRUE(f->Undo1->Enabled);

  // The trace command finds the dialog as 跟踪点 again.
  select_by_presses(f, {a});
  std::string caption;
  seam::ModalDriver again([&](TForm& form) {
    caption = form.Caption().str();
    seam::MouseClick(dynamic_cast<TForm18&>(form).BitBtn2, 5, 5);  // 取消
  });
  const std::size_t objects = f->world->object_list.size();
  choose("N176");
  EXPECT_EQ(caption, "跟踪点");
  EXPECT_EQ(f->world->object_list.size(), objects);
}

// 跟踪线 from the canvas's pop-up menu on a segment whose end slides on
// another: a label names the segment's trace; dragged during a run the
// segment leaves its positions, four values each, and 停止 takes them away.
TEST_F(MainWindowTracePointTest, ATraceLineRecordsTheSegmentWhileTheLessonRuns) {
  Base_Transfer* a = place(-3, 0);
  Base_Transfer* b = place(3, 0);
  select_by_presses(f, {a, b});
  choose("N50");  // 线段
  choose_tool(TOOL_POINT);
  seam::MouseClick(f->Image1, px(0), py(0));  // C on AB
  Base_Transfer* c = f->world->object_list.back();
  Base_Transfer* d = place(0, 2);
  select_by_presses(f, {c, d});
  choose("N50");
  Base_Transfer* cd = f->world->object_list.back();
  ASSERT_EQ(cd->type_code, TYPE_SEGMENT);
  select_by_presses(f, {cd});
  seam::MouseClick(f->Image1, px(0), py(1), mbRight);
  seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, "N186"));  // 跟踪线
  auto* label = f->world->object_list.back();
  auto* trace = dynamic_cast<Other_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->parents, (BASE_Transfer_LIST{cd}));
  EXPECT_EQ(label->text, cd->name + "跟踪线");
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{trace}));

  f->run_panel->SpeedButton21->Click();  // 运行
  auto* running = dynamic_cast<Other_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  ASSERT_NE(running, nullptr);
  seam::MouseClick(f->Image1, 5, 5);
  seam::MousePress(f->Image1, px(0), py(0));
  for (int x : {1, 2}) seam::MouseMove(f->Image1, px(x), py(0), ssLeft);
  seam::MouseRelease(f->Image1, px(2), py(0));
  seam::ProcessEvents();
  f->redraw_all();
  EXPECT_GE(running->values.size(), 8u);
  EXPECT_EQ(running->values.size() % 4, 0u);
  f->run_panel->SpeedButton20->Click();  // 停止
  auto* stopped = dynamic_cast<Other_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  ASSERT_NE(stopped, nullptr);
  f->redraw_all();
  EXPECT_TRUE(stopped->values.empty());
}

}  // namespace
}  // namespace geomsim
