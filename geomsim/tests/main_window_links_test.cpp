// Action buttons met on the canvas: a link to another page of the lesson
// (also while the page runs), a press during an animation, and New, a page
// change or a save while one animates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "geomsim/dialogs/buttons/button_dialogs.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/pages/page_setup.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/dot.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/list_box_follow.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

class MainWindowLinksTest : public MainWindowFixture {
protected:
  void click(double x, double y, TShiftState s = 0) { seam::MouseClick(f->Image1, px(x), py(y), mbLeft, s); }
  void tool(int t) { f->ToolButtons[t]->Click(); }
  Base_Transfer* last() const { return f->world->object_list.back(); }
  int objects() const { return int(f->world->object_list.size()); }
  TMenuItem* item(const char* name) { return menu_item(f->MainMenu1->Items, name); }
  void double_click_on(Base_Transfer* b) {
    tool(TOOL_SELECT);
    seam::MouseDoubleClick(f->Image1, int(b->values[0]) + 4, int(b->values[1]) + 4);
  }
  // 项目页设置 > 添加 of a blank page named `name`.
  void add_page(const char* name) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = static_cast<TPageSetForm&>(form);
      d.RadioButton1->Checked = true;
      d.Edit1->Text = name;
      d.BitBtn3Click(nullptr);
      d.BitBtn4Click(nullptr);
    });
    open_and_choose(item("N164"));
  }
  // 自动按钮 > 链接 to the first other page.
  Active_Button* link_to_other_page() {
    seam::ModalDriver driver([&](TForm&) {
      TConnectForm& d = f->dialog_forms->link_button();
      d.RadioButton1->Checked = true;
      d.ComboBox1->ItemIndex = 0;
      d.ComboBox1Change(nullptr);
      d.BitBtn2->Click();
    });
    open_and_choose(item("N144"));
    return dynamic_cast<Active_Button*>(last());
  }
};

TEST_F(MainWindowLinksTest, AddedPagesAreCentredAndALinkShowsItsPage) {
  // Centred on the canvas as it was when the page was added (the tabs then
  // take their strip from it).
  const int width = f->Image1->Width, height = f->Image1->Height;
  add_page("第2页");
  World* w = f->world.get();
  ASSERT_EQ(w->page_list.count(), 2);
  EXPECT_EQ(w->page_list.current_page, 2);
  EXPECT_EQ(w->origin_x, width / 2);
  EXPECT_EQ(w->origin_y, height / 2);
  ASSERT_EQ(f->page_tabs.size(), 2u);

  seam::MouseClick(f->page_tabs[0], 5, 5);
  ASSERT_EQ(f->world->page_list.current_page, 1);
  tool(TOOL_POINT);
  click(1, 1);
  Active_Button* link = link_to_other_page();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->type, BUTTON_LINK);
  const int page_one = objects();

  double_click_on(link);
  EXPECT_EQ(f->world->page_list.current_page, 2);
  EXPECT_EQ(f->world->page_list.current_page_name, AnsiString("第2页"));
  EXPECT_TRUE(f->page_tabs[1]->Down);
  EXPECT_FALSE(f->page_tabs[0]->Down);
  EXPECT_EQ(objects(), 5);
  seam::MouseClick(f->page_tabs[0], 5, 5);
  EXPECT_EQ(objects(), page_one) << "page 1 was kept";

  // While the page runs the run stops first.
  f->run_panel->SpeedButton21->Click();
  ASSERT_EQ(f->world->run_mode, 1);
  link = dynamic_cast<Active_Button*>(last());
  ASSERT_NE(link, nullptr);
  double_click_on(link);
  EXPECT_EQ(f->world->run_mode, 0);
  EXPECT_TRUE(f->run_panel->SpeedButton21->Enabled);
  EXPECT_EQ(f->world->page_list.current_page, 2);
}

// A link whose page was renamed since says that it finds no such page and
// leaves the page shown as it was.
TEST_F(MainWindowLinksTest, ALinkToARenamedPageSaysSoAndStaysOnItsPage) {
  add_page("第2页");
  seam::MouseClick(f->page_tabs[0], 5, 5);
  ASSERT_NE(link_to_other_page(), nullptr);
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = static_cast<TPageSetForm&>(form);
      const TRect row = ListBoxItemRect(*d.ListBox1, 1);
      seam::MouseClick(d.ListBox1, (row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2);
      d.Edit2->SetFocus();
      d.Edit2->SelectAll();
      seam::TypeText(d.Edit2, "练习");
      seam::MouseClick(d.BitBtn1, 5, 5);  // 修改页名称
      seam::MouseClick(d.BitBtn4, 5, 5);  // 关闭
    });
    open_and_choose(item("N164"));
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(f->page_tabs[1]->Caption(), AnsiString("练习"));
  auto* link = dynamic_cast<Active_Button*>(last());
  ASSERT_NE(link, nullptr);
  const int before = objects();
  seam::MessageBoxResponder boxes;
  double_click_on(link);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("找不到第2页页面，可能因为用户修改了页名称或者删除了该页面！"));
  EXPECT_EQ(f->world->page_list.current_page, 1);
  EXPECT_TRUE(f->page_tabs[0]->Down);
  EXPECT_EQ(objects(), before);
}

class MainWindowAnimationTest : public MainWindowLinksTest {
protected:
  // Segment AB, C on it, and an animation of C along AB, started by a
  // double click and run for three frames.
  void start_animation() {
    tool(TOOL_SEGMENT);
    click(-2, 0);
    click(2, 0);
    segment = last();
    tool(TOOL_POINT);
    click(-1, 0);
    c = dynamic_cast<Dot*>(last());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->type, DOT_ON_OBJECT);
    tool(TOOL_SELECT);
    click(0, 3);  // empty canvas: C, selected as made, is let go
    click(1, 0);
    click(-1, 0, ssShift);
    ASSERT_EQ(f->world->selected_list.size(), 2u);
    seam::ModalDriver driver([&](TForm&) { f->dialog_forms->animation_button().BitBtn1->Click(); });
    open_and_choose(item("N138"));
    button = dynamic_cast<Active_Button*>(last());
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->type, BUTTON_ANIMATION);
    double_click_on(button);
    ASSERT_TRUE(f->run_panel->Timer2->Enabled);
    for (int i = 0; i < 3; ++i) {
      f->run_panel->Timer2->OnTimer(f->run_panel->Timer2);
      Application->Idle();
    }
    ASSERT_TRUE(f->world->animation_running);
  }
  // 动画 of the point at x on the segment AB (clicked at x = 1.5).
  Active_Button* animation_of_point_at(double x) {
    tool(TOOL_POINT);
    click(x, 0);
    tool(TOOL_SELECT);
    click(0, 3);  // empty canvas
    click(1.5, 0);
    click(x, 0, ssShift);
    EXPECT_EQ(f->world->selected_list.size(), 2u);
    seam::ModalDriver driver([&](TForm&) { f->dialog_forms->animation_button().BitBtn1->Click(); });
    open_and_choose(item("N138"));
    return dynamic_cast<Active_Button*>(last());
  }
  void press_on(Base_Transfer* b, TShiftState s = 0) {
    seam::MouseClick(f->Image1, int(b->values[0]) + 4, int(b->values[1]) + 4, mbLeft, s);
  }
  Base_Transfer* segment = nullptr;
  Dot* c = nullptr;
  Active_Button* button = nullptr;
};

TEST_F(MainWindowAnimationTest, APressStopsTheAnimationWhereItIsAsOneUndoStep) {
  start_animation();
  const Values moved = c->values;
  const BASE_Transfer_LIST selection = f->world->selected_list;
  const int count = objects();
  seam::MouseClick(f->Image1, 20, 20);  // empty canvas
  EXPECT_FALSE(f->run_panel->Timer2->Enabled);
  EXPECT_FALSE(f->world->animation_running);
  EXPECT_EQ(c->values, moved);
  EXPECT_EQ(f->world->selected_list, selection) << "the press selected nothing";
  EXPECT_EQ(objects(), count) << "and made nothing";
  // One undo step: undo gives back the page as the animation began.
  const AnsiString name = c->name;
  f->SpeedButton4->Click();
  auto* back = dynamic_cast<Dot*>(find_by_name(f->world->object_list, name));
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back->values, moved);
}

TEST_F(MainWindowAnimationTest, PressesStepAGroupOfThreeThroughItsMembersThenEndIt) {
  tool(TOOL_SEGMENT);
  click(-2, 0);
  click(2, 0);
  Active_Button* members[3] = {animation_of_point_at(-1), animation_of_point_at(-0.5), animation_of_point_at(0)};
  for (Active_Button* m : members) ASSERT_NE(m, nullptr);
  tool(TOOL_SELECT);
  click(0, 3);  // empty canvas: the last button, selected as made, is let go
  press_on(members[0]);
  press_on(members[1], ssShift);
  press_on(members[2], ssShift);
  ASSERT_EQ(f->world->selected_list.size(), 3u);
  open_and_choose(item("N140"));  // 组合
  auto* group = dynamic_cast<Active_Button*>(last());
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->type, BUTTON_GROUP);
  ASSERT_EQ(group->parents.size(), 3u);
  double_click_on(group);
  ASSERT_TRUE(f->run_panel->Timer2->Enabled);
  ASSERT_EQ(group->move_num, 0);
  auto member = [&](int i) { return dynamic_cast<Active_Button*>(group->parents[std::size_t(i)]); };
  for (int next = 1; next <= 3; ++next) {
    SCOPED_TRACE(next);
    f->run_panel->Timer2->OnTimer(f->run_panel->Timer2);
    Application->Idle();
    ASSERT_TRUE(f->world->animation_running);
    seam::MouseClick(f->Image1, 20, 20);  // empty canvas
    EXPECT_TRUE(member(next - 1)->end_move) << "the member that moved ends";
    if (next < 3) {
      EXPECT_EQ(group->move_num, next);
      EXPECT_FALSE(member(next)->end_move) << "the next member starts";
      EXPECT_TRUE(f->run_panel->Timer2->Enabled);
      EXPECT_TRUE(f->world->animation_running);
    } else {
      EXPECT_EQ(group->move_num, -1);
      EXPECT_FALSE(f->run_panel->Timer2->Enabled);
      EXPECT_FALSE(f->world->animation_running);
    }
  }
}

TEST_F(MainWindowAnimationTest, NewOrAPageChangeEndsTheAnimation) {
  start_animation();
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);
  open_and_choose(item("N1"));  // 新建
  EXPECT_FALSE(f->run_panel->Timer2->Enabled);
  EXPECT_EQ(f->world->active_button, nullptr);
  // A tick that was already due finds no button and ends quietly.
  f->run_panel->Timer2->OnTimer(f->run_panel->Timer2);
  EXPECT_FALSE(f->run_panel->Timer2->Enabled);
  EXPECT_EQ(objects(), 5);

  add_page("第2页");
  seam::MouseClick(f->page_tabs[0], 5, 5);
  start_animation();
  const AnsiString name = button->name;
  seam::MouseClick(f->page_tabs[1], 5, 5);
  EXPECT_EQ(f->world->page_list.current_page, 2);
  EXPECT_FALSE(f->run_panel->Timer2->Enabled);
  EXPECT_EQ(f->world->active_button, nullptr);
  // Back on the first page the button is at rest, not drawn as running.
  seam::MouseClick(f->page_tabs[0], 5, 5);
  auto* back = dynamic_cast<Active_Button*>(find_by_name(f->world->object_list, name));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->end_move);
  EXPECT_FALSE(f->run_panel->Timer2->Enabled);
}

TEST_F(MainWindowAnimationTest, ASaveDuringAnAnimationWritesItsButtonAtRestWhileItRunsOn) {
  start_animation();
  const AnsiString path = TempFolder() + "animation " + IntToStr(int(getpid())) + ".jvq";
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    open_and_choose(item("S1"));  // 保存, a new document: asks for its name
  }
  ASSERT_TRUE(FileExists(path));
  EXPECT_TRUE(f->run_panel->Timer2->Enabled) << "the animation goes on";
  EXPECT_FALSE(button->end_move);
  const Values before = c->values;
  f->run_panel->Timer2->OnTimer(f->run_panel->Timer2);
  Application->Idle();
  EXPECT_NE(c->values, before);

  // Opened again, the document holds the button at rest: drawn idle, and
  // the first double click starts it.
  const AnsiString name = button->name;
  {
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    open_and_choose(item("O1"));
  }
  auto* back = dynamic_cast<Active_Button*>(find_by_name(f->world->object_list, name));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->end_move);
  EXPECT_FALSE(f->run_panel->Timer2->Enabled);
  double_click_on(back);
  EXPECT_TRUE(f->run_panel->Timer2->Enabled);
  EXPECT_FALSE(back->end_move);
  DeleteFile(path);
}

}  // namespace
}  // namespace geomsim
