// 文件 > 项目页设置 as a teacher uses it on a page with two points: a blank
// page added under a typed name, the first page renamed after a click on it
// in the list, a copy of it added; the tabs above the canvas follow, the copy
// holds the points, and the whole change is one undo step; a page dragged
// in the list and another deleted; the tabs switch between the pages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "geomsim/dialogs/pages/page_setup.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/list_box_follow.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class MainWindowPageSetupTest : public MainWindowFixture {
protected:
  static void retype(TEdit* e, const char* text) {
    e->SetFocus();
    e->SelectAll();
    seam::TypeText(e, text);
  }
  static void click_page(TPageSetForm& d, int index) {
    const TRect row = ListBoxItemRect(*d.ListBox1, index);
    seam::MouseClick(d.ListBox1, (row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2);
  }
  static std::vector<std::string> listed(TPageSetForm& d) {
    std::vector<std::string> out;
    for (int i = 0; i < d.ListBox1->Items->Count(); ++i) out.push_back(d.ListBox1->Items->Strings(i).str());
    return out;
  }
  std::vector<std::string> tabs() const {
    std::vector<std::string> out;
    for (const auto* t : f->page_tabs) out.push_back(t->Caption().str());
    return out;
  }
};

TEST_F(MainWindowPageSetupTest, PagesAddedRenamedAndCopiedShowAsTabsAndAreOneUndoStep) {
  place(-1, 0);
  place(1, 0);
  const std::size_t objects = f->world->object_list.size();
  save_and_reopen();
  ASSERT_EQ(f->world->page_list.count(), 1);
  seam::MessageBoxResponder boxes;
  std::vector<std::string> shown;
  AnsiString chosen;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TPageSetForm&>(form);
      retype(d.Edit1, "空白页");
      seam::MouseClick(d.RadioButton1, 5, 5);  // 新增空白页
      seam::MouseClick(d.BitBtn3, 5, 5);       // 添加
      click_page(d, 0);
      retype(d.Edit2, "作图");
      seam::MouseClick(d.BitBtn1, 5, 5);       // 修改页名称
      seam::MouseClick(d.RadioButton2, 5, 5);  // 复制以有页
      // The page to copy chosen from the list with the keys.
      d.ComboBox1->SetFocus();
      for (int i = 0; i < 3 && d.ComboBox1->Text() != AnsiString("作图"); ++i) seam::PressKey(d.ComboBox1, VK_DOWN);
      chosen = d.ComboBox1->Text();
      retype(d.Edit1, "作图副本");
      seam::MouseClick(d.BitBtn3, 5, 5);
      shown = listed(d);
      seam::MouseClick(d.BitBtn4, 5, 5);  // 关闭
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N164"));
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_EQ(chosen, AnsiString("作图"));
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(shown, (std::vector<std::string>{"作图", "空白页", "作图副本"}));
  EXPECT_EQ(tabs(), shown);
  EXPECT_EQ(f->world->object_list.size(), objects) << "the page shown keeps its points";
  // The copy holds the two points, the blank page only the built-in variables.
  seam::MouseClick(f->page_tabs[2], 5, 5);
  EXPECT_EQ(f->world->object_list.size(), objects);
  seam::MouseClick(f->page_tabs[1], 5, 5);
  EXPECT_EQ(f->world->object_list.size(), 5u);
  // 撤消 takes the whole set-up back.
  ASSERT_TRUE(f->SpeedButton4->Enabled);
  seam::MouseClick(f->SpeedButton4, 5, 5);
  EXPECT_EQ(f->world->page_list.count(), 1);
  EXPECT_EQ(f->world->object_list.size(), objects);
  EXPECT_FALSE(f->SpeedButton4->Enabled) << "one step";
}

// Opened again: the page shown dragged to the end of the list and another
// page deleted after the question; the page shown keeps its points and its
// tab stays the one down.
TEST_F(MainWindowPageSetupTest, APageDraggedToTheEndAndAnotherDeleted) {
  place(-1, 0);
  place(1, 0);
  const std::size_t objects = f->world->object_list.size();
  auto setup = [&](const std::function<void(TPageSetForm&)>& user) {
    seam::ModalDriver driver([&](TForm& form) {
      user(dynamic_cast<TPageSetForm&>(form));
      seam::MouseClick(dynamic_cast<TPageSetForm&>(form).BitBtn4, 5, 5);
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N164"));
    ASSERT_EQ(driver.Count(), 1);
  };
  setup([](TPageSetForm& d) {
    click_page(d, 0);
    retype(d.Edit2, "一");
    seam::MouseClick(d.BitBtn1, 5, 5);
    seam::MouseClick(d.RadioButton1, 5, 5);
    for (const char* name : {"二", "三"}) {
      retype(d.Edit1, name);
      seam::MouseClick(d.BitBtn3, 5, 5);
    }
  });
  ASSERT_EQ(tabs(), (std::vector<std::string>{"一", "二", "三"}));
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDYES);
  setup([](TPageSetForm& d) {
    const TRect from = ListBoxItemRect(*d.ListBox1, 0), to = ListBoxItemRect(*d.ListBox1, 2);
    seam::MousePress(d.ListBox1, from.Left + 5, (from.Top + from.Bottom) / 2);
    seam::MouseMove(d.ListBox1, to.Left + 5, (to.Top + to.Bottom) / 2, ssLeft);
    seam::MouseRelease(d.ListBox1, to.Left + 5, (to.Top + to.Bottom) / 2);
    click_page(d, 0);                   // 二
    seam::MouseClick(d.BitBtn2, 5, 5);  // 删除, answered 是
  });
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("真的要删除这页吗？"));
  EXPECT_EQ(tabs(), (std::vector<std::string>{"三", "一"}));
  EXPECT_EQ(f->world->object_list.size(), objects);
  ASSERT_EQ(f->page_tabs.size(), 2u);
  EXPECT_TRUE(f->page_tabs[1]->Down) << "the page shown is 一";
}

// The tabs above the canvas show every page and switch between them; while
// the page runs a tab goes back to the page shown.
TEST_F(MainWindowPageSetupTest, PageTabsShowEveryPageAndSwitchBetweenThem) {
  EXPECT_FALSE(f->TabControl1->Visible);  // one page, no tabs
  const std::size_t first_objects = f->world->object_list.size();
  // A second page added in 项目页设置: a copy of the first one under another
  // name, shown once added.
  AnsiString copied;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TPageSetForm&>(form);
      seam::MouseClick(d.RadioButton2, 5, 5);  // 复制以有页
      d.ComboBox1->SetFocus();
      seam::PressKey(d.ComboBox1, VK_DOWN);  // the first page
      copied = d.ComboBox1->Text();
      d.Edit1->SetFocus();
      seam::TypeText(d.Edit1, "练习");
      seam::MouseClick(d.BitBtn3, 5, 5);  // 添加
      seam::MouseClick(d.BitBtn4, 5, 5);  // 关闭
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N164"));  // 项目页设置
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_FALSE(copied.IsEmpty());
  ASSERT_TRUE(f->TabControl1->Visible);
  ASSERT_EQ(f->page_tabs.size(), 2u);
  EXPECT_EQ(AnsiString(f->page_tabs[1]->Caption), AnsiString("练习"));
  EXPECT_EQ(f->world->page_list.current_page, 2);
  EXPECT_TRUE(f->page_tabs[1]->Down);
  f->page_tabs[0]->Click();
  EXPECT_EQ(f->world->page_list.current_page, 1);
  EXPECT_TRUE(f->page_tabs[0]->Down);
  // A point placed on the first page only.
  const AnsiString a = place(1, 1)->name;
  const std::size_t with_a = f->world->object_list.size();
  ASSERT_EQ(with_a, first_objects + 1);

  f->page_tabs[1]->Click();
  EXPECT_EQ(f->world->page_list.current_page, 2);
  EXPECT_EQ(f->world->object_list.size(), with_a - 1);
  EXPECT_TRUE(f->page_tabs[1]->Down);
  f->page_tabs[0]->Click();
  EXPECT_EQ(f->world->object_list.size(), with_a);
  EXPECT_EQ(f->world->object_list.back()->name, a);
  // While the page runs (运行 pressed) the tab goes back to the page shown.
  seam::MouseClick(f->run_panel->SpeedButton21, 5, 5);
  ASSERT_EQ(f->world->run_mode, 1);
  seam::MouseClick(f->page_tabs[1], 5, 5);
  EXPECT_EQ(f->world->page_list.current_page, 1);
  EXPECT_TRUE(f->page_tabs[0]->Down);
  EXPECT_EQ(f->world->run_mode, 1);
  seam::MouseClick(f->run_panel->SpeedButton20, 5, 5);  // 停止
  EXPECT_EQ(f->world->run_mode, 0);
}

}  // namespace
}  // namespace geomsim
