// Keys and commands of the main window: shortcuts act on the selection as
// it is now, whatever their menu showed when it was last opened, and the
// commands that do nothing are only those the program leaves so.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/dot.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/commands.h"
#include "platform/testing/input.h"

namespace geomsim {
namespace {

class MainWindowShortcutsTest : public MainWindowFixture {
protected:
  void click(double x, double y, TShiftState s = 0) { seam::MouseClick(f->Image1, px(x), py(y), mbLeft, s); }
  Base_Transfer* last() const { return f->world->object_list.back(); }
  int objects() const { return int(f->world->object_list.size()); }
};

TEST_F(MainWindowShortcutsTest, CtrlMMakesTheMidpointWithTheConstructionMenuNeverOpened) {
  f->ToolButtons[TOOL_POINT]->Click();
  click(1, 1);
  click(3, 1);
  f->ToolButtons[TOOL_SELECT]->Click();
  click(0, 3);  // empty canvas: the last point, selected as made, is let go
  click(1, 1);
  click(3, 1, ssShift);
  ASSERT_EQ(f->world->selected_list.size(), 2u);
  const int before = objects();
  seam::PressKey(f->Image1, 'M', ssCtrl);
  ASSERT_EQ(objects(), before + 2) << "the hidden segment through the two and its midpoint";
  auto* m = dynamic_cast<Dot*>(last());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->type, DOT_MIDPOINT);
  EXPECT_NEAR(m->values[0], 2.0, 1e-9);
  EXPECT_NEAR(m->values[1], 1.0, 1e-9);
}

TEST_F(MainWindowShortcutsTest, CopyAndPasteByKeysAfterTheEditMenuShowedThemDisabled) {
  // 编辑 opened with nothing selected: 复制 and 粘贴 shown disabled.
  TMenuItem* edit = menu_item(f->MainMenu1->Items, "E1");
  ASSERT_NE(edit, nullptr);
  if (edit->OnClick) edit->OnClick(edit);
  f->ToolButtons[TOOL_POINT]->Click();
  click(1, 1);  // the new point is selected
  ASSERT_EQ(f->world->selected_list.size(), 1u);
  const int before = objects();
  seam::PressKey(f->Image1, 'C', ssCtrl);
  seam::PressKey(f->Image1, 'V', ssCtrl);
  ASSERT_EQ(objects(), before + 1);
  EXPECT_EQ(last()->type_code, TYPE_DOT);
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{last()}));
}

TEST_F(MainWindowShortcutsTest, OnlyTheCommandsLeftEmptyOnPurposeHaveNoHandler) {
  // The canvas's pop-up menu is made by the first right click: made here, its
  // items are listed with the rest.
  ASSERT_NE(f->PopupMenu1.get(), nullptr);
  std::vector<std::string> names;
  for (const AnsiString& n : seam::CommandsWithoutHandler(f)) names.push_back(n.str());
  // Those the program has always left without a function: 编辑's 界面风格,
  // an empty submenu; 自动按钮 > 恢复原状, hidden; 作图's hidden 点旋转 and
  // 点缩放. Everything else has its handler.
  EXPECT_EQ(names, (std::vector<std::string>{"InterfaceStyle1", "N143", "PointRotate1", "PointScale1"}));
}

// A name finds one item: the programs menu's 时钟事件程序 is N172, the
// pop-up's 角平分线 N69 and its 距离 N71; no separator or other item takes
// their names.
TEST_F(MainWindowShortcutsTest, EachMenuItemHasANameOfItsOwn) {
  for (TMenuItem* root : {f->MainMenu1->GetItems(), f->PopupMenu1->GetItems()}) {
    std::map<std::string, int> seen;
    std::function<void(TMenuItem*)> walk = [&](TMenuItem* m) {
      for (int i = 0; i < m->GetCount(); ++i) {
        TMenuItem* it = m->Items(i);
        if (!AnsiString(it->Name).IsEmpty()) ++seen[AnsiString(it->Name).str()];
        walk(it);
      }
    };
    walk(root);
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
  }
  TMenuItem* clock = menu_item(f->MainMenu1->Items, "N172");
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->Caption, AnsiString("时钟事件程序"));
  for (const auto& [name, caption] : {std::pair{"N69", "角平分线"}, std::pair{"N71", "距离"}}) {
    TMenuItem* it = menu_item(f->PopupMenu1->GetItems(), name);
    ASSERT_NE(it, nullptr) << name;
    EXPECT_EQ(it->Caption, AnsiString(caption)) << name;
  }
}

}  // namespace
}  // namespace geomsim
