// A packed experiment's window: the experiment with only the buttons chosen
// when it was packed, no menu, no component box and nothing to edit with.
#include <set>
#include <string>

#include "mechsim/editing/object_creation.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/tests/mainwindow_fixture.h"

namespace mechsim {

namespace {

std::set<std::string> visible_tool_buttons(TForm1& f) {
  std::set<std::string> names;
  for (int i = 0; i < f.ToolBar->GetControlCount(); ++i)
    if (TControl* c = f.ToolBar->Controls(i); c->Visible && dynamic_cast<TSpeedButton*>(c))
      names.insert(c->GetName().str());
  return names;
}

TEST_F(MainWindowTest, APackedExperimentShowsTheChosenButtonsAndCannotBeEdited) {
  ASSERT_EQ(place_ball(200, 200), 0) << "the editor places bodies";
  f->enter_player_mode(CompileSettings{0, 1, 0, 0, 0, 1, 0, 1}, driver_idle);
  EXPECT_EQ(f->Menu, nullptr);
  EXPECT_FALSE(f->ComponentBox->Visible);
  EXPECT_TRUE(f->ToolBar->Visible);
  EXPECT_EQ(visible_tool_buttons(*f),
            (std::set<std::string>{"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButtonExit"}));
  EXPECT_EQ(w->driver_mode, driver_idle);
  // The tool chosen before stays chosen, yet a click places nothing.
  w->cur_tool = TOOL_MOVING;
  click(300, 200);
  EXPECT_EQ(used_s_obj_count(*w), 1);
  // Neither does a press select the body to drag it.
  w->cur_tool = 0;
  w->sel_kind = 0;
  const double x0 = w->s_obj_tab[0].x0;
  drag(200, 200, 260, 240);
  EXPECT_EQ(w->s_obj_tab[0].x0, x0);
  EXPECT_EQ(w->sel_kind, 0);
}

TEST_F(MainWindowTest, AFullScreenPackedExperimentShowsNoToolBar) {
  f->enter_player_mode(CompileSettings{1, 0, 0, 0, 0, 0, 0, 0}, driver_timer);
  EXPECT_FALSE(f->ToolBar->Visible);
  EXPECT_EQ(f->BorderStyle, bsNone);
  EXPECT_EQ(f->WindowState, wsMaximized);
  EXPECT_EQ(w->driver_mode, driver_timer);
  EXPECT_TRUE(f->Timer1->Enabled);
}

}  // namespace

}  // namespace mechsim
