// The hidden-object manager, the construction-process viewer and the
// selection manager opened from the main window's menus over a page built
// with the tools: what they list and what a double click in the
// hidden-object list or the selection manager does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/managers/construction_steps.h"
#include "geomsim/dialogs/managers/hidden_objects.h"
#include "geomsim/dialogs/managers/selection_manager.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace geomsim {
namespace {

std::vector<std::string> rows(TStringGrid* g) {
  std::vector<std::string> out;
  for (int r = 1; r < g->RowCount; ++r) {
    std::string row;
    for (int c = 0; c < g->ColCount; ++c) row += (c ? "|" : "") + g->Cells(c, r).get().str();
    out.push_back(row);
  }
  return out;
}

class MainWindowManagersTest : public MainWindowFixture {
protected:
  // Two points and the segment between them, drawn with the segment tool.
  Base_Transfer* segment() {
    choose_tool(TOOL_SEGMENT);
    seam::MouseClick(f->Image1, px(-2), py(0));
    seam::MouseClick(f->Image1, px(2), py(0));
    choose_tool(TOOL_SELECT);
    return f->world->object_list.back();
  }
  TMenuItem* item(const char* name) { return menu_item(f->MainMenu1->Items, name); }
};

TEST_F(MainWindowManagersTest, AHiddenSegmentIsShownAgainByADoubleClickOnItsRow) {
  Base_Transfer* ab = segment();
  pick({{0, 0}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{ab}));
  open_and_choose(item("N76"));  // 显示 > 隐藏
  ASSERT_FALSE(ab->visible);
  reopen(ab);
  std::vector<std::vector<std::string>> seen;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& m = dynamic_cast<THideManForm&>(form);
      seen.push_back(rows(m.StringGrid1));
      const TRect cell = m.StringGrid1->CellRect(1, 1);
      seam::MouseDoubleClick(m.StringGrid1, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
      seen.push_back(rows(m.StringGrid1));
      form.Close();
    });
    open_and_choose(item("N167"));  // 视图 > 隐藏管理器
    ASSERT_EQ(driver.Count(), 1);
  }
  const std::string name = ab->name.str();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::vector<std::string>{"1|" + name + "|自由线|隐藏"}));
  EXPECT_EQ(seen[1], (std::vector<std::string>{"1|" + name + "|自由线|显示"}));
  EXPECT_TRUE(ab->visible);
  // The canvas shows it again: a press on its middle takes it.
  pick({{0, 0}});
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{ab}));
  EXPECT_FALSE(f->SpeedButton4->Enabled) << "showing from the list is no undo step";
}

TEST_F(MainWindowManagersTest, TheConstructionStepsAreThoseOfThePageShown) {
  Base_Transfer* ab = segment();
  pick({{0, 0}});
  open_and_choose(item("N44"));  // 作图 > 中点 of the segment
  const std::string a = ab->parents[0]->name.str(), b = ab->parents[1]->name.str();
  const std::string m = f->world->object_list.back()->name.str();
  std::vector<std::string> seen;
  {
    seam::ModalDriver driver([&](TForm& form) {
      seen = rows(dynamic_cast<TForm7&>(form).StringGrid1);
      form.Close();
    });
    open_and_choose(item("N121"));  // 作图 > 作图过程
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0|定义系统变量|Φ", "1|画点|" + a, "2|画点|" + b,
                                            "3|画线|" + ab->name.str(), "4|作中点|" + m}));
}

// The steps of a page built as a lesson is: three points filled as a
// polygon, a segment drawn and its length measured, a graph through the
// formula editor. The measurement and the graph are steps; their labels
// are not.
TEST_F(MainWindowManagersTest, TheStepsNameFillsMeasurementsAndGraphs) {
  Base_Transfer* a = place(-3, 3);
  Base_Transfer* b = place(-1, 3);
  Base_Transfer* c = place(-2, 4);
  pick({{-3, 3}, {-1, 3}, {-2, 4}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, b, c}));
  open_and_choose(item("N83"));  // 作图 > 填充区域
  const std::string fill = f->world->object_list.back()->name.str();
  Base_Transfer* ab = segment();
  pick({{0, 0}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{ab}));
  open_and_choose(item("N22"));  // 度量 > 长度
  std::string length;
  for (Base_Transfer* o : f->world->object_list)
    if (o->type_code == TYPE_VAR && !o->parents.empty() && o->parents[0] == ab) length = o->name.str();
  ASSERT_FALSE(length.empty());
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      e.Memo1->SetFocus();
      seam::TypeText(e.Memo1, "x/2");
      seam::MouseClick(e.BitBtn8, 5, 5);  // 确定
    });
    f->SpeedButton18->Click();  // 标准曲线
    ASSERT_EQ(driver.Count(), 1);
  }
  std::string graph;
  for (Base_Transfer* o : f->world->object_list)
    if (o->type_code == TYPE_STANDARD_CURVE) graph = o->name.str();
  ASSERT_FALSE(graph.empty());
  std::vector<std::string> seen;
  {
    seam::ModalDriver driver([&](TForm& form) {
      seen = rows(dynamic_cast<TForm7&>(form).StringGrid1);
      form.Close();
    });
    open_and_choose(item("N121"));  // 作图 > 作图过程
    ASSERT_EQ(driver.Count(), 1);
  }
  const std::string p = ab->parents[0]->name.str(), q = ab->parents[1]->name.str();
  EXPECT_EQ(seen, (std::vector<std::string>{"0|定义系统变量|Φ", "1|画点|" + a->name.str(), "2|画点|" + b->name.str(),
                                            "3|画点|" + c->name.str(), "4|多边形填充|" + fill, "5|画点|" + p,
                                            "6|画点|" + q, "7|画线|" + ab->name.str(), "8|定义度量变量|" + length,
                                            "9|创建标准曲线|" + graph}));
}

// 选中管理器 left open beside the canvas: it lists the points as they are
// picked; a double click on a row lets that point go, and the next double
// click on the same place the point that moved up into it.
TEST_F(MainWindowManagersTest, TheSelectionManagerFollowsThePicksAndADoubleClickLetsOneGo) {
  Base_Transfer* a = place(-2, 2);
  Base_Transfer* b = place(0, 2);
  Base_Transfer* c = place(2, 2);
  reopen(a, b, c);
  open_and_choose(item("N166"));  // 视图 > 选中管理器
  TForm17* m = nullptr;
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (auto* found = dynamic_cast<TForm17*>(Screen->Forms(i)); found && found->Visible) m = found;
  ASSERT_NE(m, nullptr);
  pick({{-2, 2}, {0, 2}, {2, 2}});
  auto names = [&] {
    std::vector<std::string> out;
    for (const std::string& row : rows(m->StringGrid1)) out.push_back(row.substr(0, row.find('|')));
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{a->name.str(), b->name.str(), c->name.str()}));
  auto double_click_row = [&](int row) {
    const TRect cell = m->StringGrid1->CellRect(0, row);
    seam::MouseDoubleClick(m->StringGrid1, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  };
  double_click_row(2);
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, c}));
  EXPECT_FALSE(b->selected);
  EXPECT_EQ(names(), (std::vector<std::string>{a->name.str(), c->name.str()}));
  double_click_row(2);
  EXPECT_EQ(f->world->selected_list, BASE_Transfer_LIST{a});
  EXPECT_EQ(names(), std::vector<std::string>{a->name.str()});
  EXPECT_FALSE(f->SpeedButton4->Enabled) << "letting go is no change of the page";
  // The last row let go, then the row above it.
  pick({{-2, 2}, {0, 2}, {2, 2}});
  double_click_row(3);
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, b}));
  double_click_row(2);
  EXPECT_EQ(f->world->selected_list, BASE_Transfer_LIST{a});
}

// The same by the keys, for a teacher without a mouse: the arrows go down
// the rows, Enter lets the row's object go as a double click does, and Esc
// closes the manager, letting nothing more go.
TEST_F(MainWindowManagersTest, TheSelectionManagerLetsARowGoByEnterAndClosesByEsc) {
  Base_Transfer* a = place(-2, 2);
  Base_Transfer* b = place(0, 2);
  Base_Transfer* c = place(2, 2);
  reopen(a, b, c);
  pick({{-2, 2}, {0, 2}, {2, 2}});
  open_and_choose(item("N166"));  // 视图 > 选中管理器
  TForm17* m = nullptr;
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (auto* found = dynamic_cast<TForm17*>(Screen->Forms(i)); found && found->Visible) m = found;
  ASSERT_NE(m, nullptr);
  m->StringGrid1->SetFocus();
  ASSERT_EQ(seam::ControlWithKeys(m), m->StringGrid1);
  seam::PressKeyWhereFocused(m, VK_DOWN);
  seam::PressKeyWhereFocused(m, VK_RETURN);
  EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, c}));
  EXPECT_FALSE(b->selected);
  ASSERT_EQ(m->StringGrid1->RowCount, 3);
  EXPECT_EQ(m->StringGrid1->Cells(0, 2).get().str(), c->name.str());
  seam::PressKeyWhereFocused(m, VK_RETURN);  // the row now holds the next point
  EXPECT_EQ(f->world->selected_list, BASE_Transfer_LIST{a});
  EXPECT_FALSE(f->SpeedButton4->Enabled) << "letting go is no change of the page";
  for (Base_Transfer* o : {a, b, c})
    EXPECT_EQ(std::count(f->world->object_list.begin(), f->world->object_list.end(), o), 1) << "the points stay";
  seam::PressKeyWhereFocused(m, VK_ESCAPE);
  EXPECT_FALSE(m->Visible);
  EXPECT_TRUE(m->manager_closed);
  EXPECT_EQ(f->world->selected_list, BASE_Transfer_LIST{a}) << "closing lets nothing go";
}

// Three points hidden; the manager opened twice: the last row shown again
// the first time, the row that is last then the second time.
TEST_F(MainWindowManagersTest, TheHiddenObjectManagerOpenedAgainTakesADoubleClickOnItsLastRow) {
  Base_Transfer* a = place(-2, 2);
  Base_Transfer* b = place(0, 2);
  Base_Transfer* c = place(2, 2);
  pick({{-2, 2}, {0, 2}, {2, 2}});
  open_and_choose(item("N76"));  // 显示 > 隐藏
  ASSERT_FALSE(a->visible || b->visible || c->visible);
  auto show_row = [&](int row) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& m = dynamic_cast<THideManForm&>(form);
      const TRect cell = m.StringGrid1->CellRect(1, row);
      seam::MouseDoubleClick(m.StringGrid1, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
      form.Close();
    });
    open_and_choose(item("N167"));  // 视图 > 隐藏管理器
    ASSERT_EQ(driver.Count(), 1);
  };
  show_row(3);
  EXPECT_TRUE(c->visible);
  EXPECT_FALSE(a->visible || b->visible);
  show_row(2);
  EXPECT_TRUE(b->visible);
  EXPECT_FALSE(a->visible);
}

// By the keys: Down to the second row, Enter shows its point, Enter again
// hides it, Enter once more shows it, Esc closes the manager.
TEST_F(MainWindowManagersTest, TheHiddenObjectManagerSwitchesARowByEnter) {
  Base_Transfer* a = place(-2, 2);
  Base_Transfer* b = place(0, 2);
  Base_Transfer* c = place(2, 2);
  pick({{-2, 2}, {0, 2}, {2, 2}});
  open_and_choose(item("N76"));  // 显示 > 隐藏
  ASSERT_FALSE(a->visible || b->visible || c->visible);
  std::vector<std::string> states;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& m = dynamic_cast<THideManForm&>(form);
      m.StringGrid1->SetFocus();
      seam::PressKeyWhereFocused(&m, VK_DOWN);
      for (int i = 0; i < 3; ++i) {
        seam::PressKeyWhereFocused(&m, VK_RETURN);
        states.push_back(m.StringGrid1->Cells(3, 2).get().str() + (b->visible ? "+" : "-"));
      }
      seam::PressKeyWhereFocused(&m, VK_ESCAPE);
      EXPECT_NE(m.ModalResult, mrNone) << "Esc closed it";
    });
    open_and_choose(item("N167"));  // 视图 > 隐藏管理器
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_EQ(states, (std::vector<std::string>{"显示+", "隐藏-", "显示+"}));
  EXPECT_TRUE(b->visible);
  EXPECT_FALSE(a->visible || c->visible);
}

}  // namespace
}  // namespace geomsim
