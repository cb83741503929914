// 跟踪点 as a teacher sets it up from the main window: the trace of a point
// made through its dialog, then 属性 on the trace's label opening the same
// dialog as 跟踪点属性 with the trace's settings, refusing a field that is
// no number and writing the others into the trace as one undo step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/dialogs/points/trace_point.h"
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

  seam::MouseClick(f->Image1, 5, 5);
  select_by_presses(f, {label});
  f->restart_undo();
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

}  // namespace
}  // namespace geomsim
