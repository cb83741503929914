// Esc in the windows the main window's menus open: each closes, as its
// close button does, wherever the keys are in it. On the canvas Esc gives up
// a segment, ray, line or circle whose second click is still to come.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class MainWindowEscapeKeyTest : public MainWindowFixture {
protected:
  // Opens the window of the menu item, presses Esc where the keys are in it
  // and gives the window's caption and the result Esc left.
  std::pair<std::string, int> escape_from(const char* item_name) {
    std::string shown;
    int result = mrNone;
    seam::ModalDriver driver([&](TForm& form) {
      shown = form.Caption().str();
      seam::PressKeyWhereFocused(&form, VK_ESCAPE);
      result = form.ModalResult;
    });
    TMenuItem* item = menu_item(f->MainMenu1->Items, item_name);
    EXPECT_NE(item, nullptr) << item_name;
    if (item) seam::ChooseMenuItem(item);
    EXPECT_EQ(driver.Count(), 1) << item_name;
    return {shown, result};
  }
  // A function graph drawn with the tool bar's formula editor.
  void draw_graph(const char* formula) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      e.Memo1->SetFocus();
      seam::TypeText(e.Memo1, formula);
      seam::MouseClick(e.BitBtn8, 5, 5);
    });
    f->SpeedButton18->Click();
  }
};

TEST_F(MainWindowEscapeKeyTest, EscClosesTheCalculatorsListsAndViewers) {
  struct Case {
    const char* item;
    const char* caption;
  };
  const Case cases[] = {
      {"N283", "常数列表"}, {"N284", "中学定理定律"}, {"N280", "排列组合阶乘计算"}, {"N281", "数列"},
      {"N282", "矩阵运算"}, {"N279", "线性方程组"},   {"N167", "隐藏器件管理器"},   {"N121", "作图过程"},
  };
  for (const Case& c : cases) EXPECT_EQ(escape_from(c.item), std::make_pair(std::string(c.caption), int(mrCancel)));
}

TEST_F(MainWindowEscapeKeyTest, EscClosesTheScanForTheCrossingsOfTwoGraphs) {
  draw_graph("x");
  draw_graph("x*x-2");
  BASE_Transfer_LIST graphs;
  for (Base_Transfer* o : f->world->object_list)
    if (o->type_code == TYPE_STANDARD_CURVE) graphs.push_back(o);
  ASSERT_EQ(graphs.size(), 2u);
  select_by_presses(f, graphs);
  EXPECT_EQ(escape_from("N179"), std::make_pair(std::string("扫描两条曲线交点"), int(mrCancel)));
}

// A teacher who clicked once with a two-click tool by mistake presses Esc:
// the half-drawn figure goes with its first point, the names it took are
// free again, and the tool stays chosen for a fresh start.
TEST_F(MainWindowEscapeKeyTest, EscOnTheCanvasGivesUpAHalfDrawnFigure) {
  int y = 100;
  for (const int tool : {TOOL_SEGMENT, TOOL_RAY, TOOL_LINE, TOOL_CIRCLE}) {
    SCOPED_TRACE(tool);
    y += 80;
    const std::size_t objects = f->world->object_list.size();
    const NameCounters names = f->world->name_counters;
    f->ToolButtons[tool]->Click();
    seam::MouseClick(f->Image1, 200, y);
    seam::MouseMove(f->Image1, 300, y + 40);
    ASSERT_TRUE(f->editing.construction_pending);
    seam::PressKeyWhereFocused(f, VK_ESCAPE);
    EXPECT_FALSE(f->editing.construction_pending);
    EXPECT_EQ(f->world->object_list.size(), objects);
    EXPECT_EQ(f->world->name_counters.point_counter, names.point_counter);
    EXPECT_EQ(f->world->name_counters.line_counter, names.line_counter);
    EXPECT_EQ(f->world->name_counters.circle_counter, names.circle_counter);
    EXPECT_TRUE(f->ToolButtons[tool]->Down);
    // The next two clicks make one whole figure and its two points.
    seam::MouseClick(f->Image1, 200, y);
    seam::MouseClick(f->Image1, 300, y + 40);
    EXPECT_FALSE(f->editing.construction_pending);
    ASSERT_EQ(f->world->object_list.size(), objects + 3);
    EXPECT_NE(f->world->object_list.back()->type_code, TYPE_DOT);
  }
}

}  // namespace
}  // namespace geomsim
