// A point's X coordinate and its visibility made variables from the 程序
// menu, written by the clock program a teacher types in: every tick moves
// the point and hides it, and Stop gives the page back as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/editor/gc_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/clock.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class MainWindowScriptVariablesTest : public MainWindowFixture {
protected:
  TMenuItem* item(const char* name) { return menu_item(f->MainMenu1->Items, name); }
  // The variable the command made, the point picked before it.
  Var* add_variable(const char* command) {
    open_and_choose(item(command));
    auto* v = dynamic_cast<Var*>(f->world->object_list.back());
    EXPECT_NE(v, nullptr) << command;
    return v;
  }
};

TEST_F(MainWindowScriptVariablesTest, TheClockProgramMovesAndHidesThePointThroughItsVariables) {
  Base_Transfer* p = place(1, 1);
  const AnsiString name = p->name;
  pick({{1, 1}});
  Var* x = add_variable("x3");  // 将X添加为变量
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->type, VAR_X);
  EXPECT_DOUBLE_EQ(x->values[0], 1.0);
  Var* shown = add_variable("N131");  // 将是否可见添加为变量
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->type, VAR_VISIBILITY);
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& editor = dynamic_cast<common::TGcForm&>(form);
      seam::TypeText(editor.Memo1, x->name + "=" + x->name + "+1");
      seam::PressKey(editor.Memo1, VK_RETURN);
      seam::TypeText(editor.Memo1, shown->name + "=0");
      seam::MouseClick(editor.OkButton, 5, 5);
    });
    open_and_choose(item("N172"));  // 时钟事件程序
    ASSERT_EQ(driver.Count(), 1);
  }
  const common::cx_record& clock_program = f->world->cx_tab.items[0];
  ASSERT_EQ(clock_program.line_count, 2);
  EXPECT_EQ(clock_program.lines[0], x->name + "=" + x->name + "+1");
  // A failing tick would open the program's editor: it is closed, the test
  // fails on the values.
  seam::ModalDriver failed([](TForm& form) { form.Close(); });
  seam::ManualClock clock(0);
  seam::MouseClick(f->run_panel->SpeedButton21, 5, 5);  // 运行
  seam::MouseClick(f->run_panel->SpeedButton15, 5, 5);  // 启动时钟
  for (int tick = 1; tick <= 3; ++tick) {
    clock.Advance(50);
    ASSERT_TRUE(f->run_panel->Timer1->Enabled);
    f->run_panel->Timer1->Fire();
    EXPECT_NEAR(p->values[0], 1.0 + tick, 1e-9) << tick;
    EXPECT_NEAR(p->values[1], 1.0, 1e-9) << tick;
    EXPECT_FALSE(p->visible) << tick;
  }
  seam::MouseClick(f->run_panel->SpeedButton20, 5, 5);  // 停止
  // Stop reads the page back: the point is a new object, the sixth.
  Base_Transfer* back = f->world->object_list[5];
  ASSERT_EQ(back->name, name);
  EXPECT_NEAR(back->values[0], 1.0, 1e-9);
  EXPECT_TRUE(back->visible);
}

// Each new variable is a step of its own: 撤销 takes back the variable alone
// and 重做 gives it again.
TEST_F(MainWindowScriptVariablesTest, UndoAndRedoTakeBackAndBringBackANewVariable) {
  place(1, 1);
  auto names = [&] {
    std::vector<std::string> all;
    for (Base_Transfer* o : f->world->object_list) all.push_back(o->name.str());
    return all;
  };
  for (const char* command : {"x3", "x4", "N131"}) {
    SCOPED_TRACE(command);
    pick({{1, 1}});
    const std::vector<std::string> before = names();
    Var* v = add_variable(command);
    ASSERT_NE(v, nullptr);
    const std::string name = v->name.str();
    open_and_choose(f->Undo1);
    EXPECT_EQ(names(), before);
    open_and_choose(f->Redo1);
    ASSERT_EQ(names().size(), before.size() + 1);
    EXPECT_EQ(names().back(), name);
  }
}

}  // namespace
}  // namespace geomsim
