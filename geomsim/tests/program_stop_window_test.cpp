// A clock program that ends the run ("stop") while the teacher is busy with
// the running page: a dialog open over it, a segment begun on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/editor/gc_form.h"
#include "geomsim/dialogs/objects/object_properties.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/clock.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

class ProgramStopWindowTest : public MainWindowFixture {
protected:
  // A point made with the point tool (and so selected alone), then the
  // select tool; the clock program "stop"; 运行 and 启动时钟.
  void run_a_point_with_a_stopping_clock() {
    seam::MouseClick(f->ToolButtons[TOOL_POINT], 5, 5);
    seam::MouseClick(f->Image1, 100, 100);
    seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
    point_name = f->world->object_list.back()->name;
    write_clock_program("stop");
    objects = f->world->object_list.size();
    modified = f->world->document_modified;
    seam::MouseClick(f->run_panel->SpeedButton21, 5, 5);  // 运行
    seam::MouseClick(f->run_panel->SpeedButton15, 5, 5);  // 启动时钟
    ASSERT_EQ(f->world->run_mode, 2);
  }
  // 程序 > 时钟事件程序, the program typed and 确定.
  void write_clock_program(const char* text) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& editor = dynamic_cast<common::TGcForm&>(form);
      editor.Memo1->Lines->SetText(text);
      editor.OkButton->Click();
    });
    seam::ChooseMenuItem(menu_item(menu_item(f->MainMenu1->Items, "N88"), "N172"));
    ASSERT_EQ(driver.Count(), 1);
  }
  void tick() {
    clock.Advance(50);
    if (f->run_panel->Timer1->Enabled) f->run_panel->Timer1->Fire();
  }
  Base_Transfer* point() { return find_by_name(f->world->object_list, point_name); }
  void expect_page_as_before_the_run() {
    EXPECT_EQ(f->world->run_mode, 0);
    EXPECT_TRUE(f->run_panel->SpeedButton21->Enabled);
    EXPECT_FALSE(f->run_panel->SpeedButton20->Enabled);
    EXPECT_FALSE(f->run_panel->Timer1->Enabled);
    EXPECT_EQ(f->world->object_list.size(), objects);
    ASSERT_NE(point(), nullptr);
    EXPECT_EQ(point()->text, point()->name);
    EXPECT_EQ(f->world->document_modified, modified);
  }
  seam::ManualClock clock{0};
  AnsiString point_name;
  std::size_t objects = 0;
  bool modified = false;
};

// The properties dialog of the point stays over the running page: the stop
// waits for its 确定 or 取消 and comes at the clock's next tick.
TEST_F(ProgramStopWindowTest, AStopWaitsForTheDialogOpenOverTheRun) {
  run_a_point_with_a_stopping_clock();
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "确定" : "取消");
    if (f->world->run_mode == 0) {
      seam::MouseClick(f->run_panel->SpeedButton21, 5, 5);
      seam::MouseClick(f->run_panel->SpeedButton15, 5, 5);
    }
    select_by_presses(f, {point()});
    bool running_under_dialog = false;
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm15&>(form);
      tick();
      tick();
      running_under_dialog = f->world->run_mode != 0 && f->run_panel->SpeedButton20->Enabled;
      d.Edit1->Text = "甲";
      (ok ? d.BitBtn1 : d.BitBtn2)->Click();
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));  // 编辑 > 属性
    ASSERT_EQ(driver.Count(), 1);
    EXPECT_TRUE(running_under_dialog);
    tick();
    expect_page_as_before_the_run();
  }
}

// The first click of a segment made its first point on the running page;
// the run ends before the second: that click begins a segment anew on the
// page that came back instead of ending one at a point that is gone.
TEST_F(ProgramStopWindowTest, ASegmentBegunWhenTheRunEndsIsBegunAnew) {
  run_a_point_with_a_stopping_clock();
  seam::MouseClick(f->ToolButtons[TOOL_SEGMENT], 5, 5);
  seam::MouseClick(f->Image1, 200, 200);
  ASSERT_EQ(f->world->object_list.size(), objects + 1);
  tick();
  expect_page_as_before_the_run();
  seam::MouseClick(f->Image1, 300, 200);
  // One point: the first of a segment still to be ended.
  ASSERT_EQ(f->world->object_list.size(), objects + 1);
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_DOT);
  seam::MouseClick(f->Image1, 300, 300);
  ASSERT_EQ(f->world->object_list.size(), objects + 3);
  const Base_Transfer* segment = f->world->object_list.back();
  EXPECT_EQ(segment->type_code, TYPE_SEGMENT);
  for (const Base_Transfer* end : segment->parents)
    EXPECT_NE(std::find(f->world->object_list.begin(), f->world->object_list.end(), end), f->world->object_list.end());
}

// A clock program that opens a document beside an experiment never saved
// says so: once, not again under its own box nor at every tick after it.
TEST_F(ProgramStopWindowTest, AnOpenInAnUnsavedPageIsToldOnceNotAtEveryTick) {
  write_clock_program("open(next.jvq)");
  seam::MessageBoxResponder boxes;
  boxes.WhileShown([&](const seam::ShownMessage&) {
    tick();  // the clock goes on under the box
    tick();
  });
  seam::MouseClick(f->run_panel->SpeedButton21, 5, 5);  // 运行
  seam::MouseClick(f->run_panel->SpeedButton15, 5, 5);  // 启动时钟
  for (int i = 0; i < 10; ++i) tick();
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("请先保存当前的实验。"));
  // The next run says it again, once.
  seam::MouseClick(f->run_panel->SpeedButton20, 5, 5);  // 停止
  seam::MouseClick(f->run_panel->SpeedButton21, 5, 5);
  seam::MouseClick(f->run_panel->SpeedButton15, 5, 5);
  for (int i = 0; i < 10; ++i) tick();
  EXPECT_EQ(boxes.Count(), 2);
}

}  // namespace
}  // namespace geomsim
