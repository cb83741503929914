// The transforms from the main window on a construction process: the points
// made with the tools, the midpoint and the iteration through their
// commands, the selection clicked, 旋转 answered in its dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/iteration/iteration_dialog.h"
#include "geomsim/dialogs/transforms/transform_dialogs.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace geomsim {
namespace {

class TransformsWindowTest : public MainWindowFixture {
protected:
  TMenuItem* item(const char* name) {
    TMenuItem* it = menu_item(f->MainMenu1->Items, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  int px(double x) const { return int(std::lround(f->world->origin_x + x * f->world->scale_x)); }
  int py(double y) const { return int(std::lround(f->world->origin_y - y * f->world->scale_y)); }
  void click(double x, double y, TShiftState s = 0) { seam::MouseClick(f->Image1, px(x), py(y), mbLeft, s); }
  void click_empty() { seam::MouseClick(f->Image1, 5, 5); }
  Base_Transfer* point(double x, double y) {
    f->ToolButtons[TOOL_POINT]->Click();
    click(x, y);
    f->ToolButtons[TOOL_SELECT]->Click();
    click_empty();
    return f->world->object_list.back();
  }
  Base_Transfer* last() const { return f->world->object_list.back(); }
  // The visible points a construction process owns, in order.
  static std::vector<const Base_Transfer*> owned_points(const Base_Transfer* process) {
    std::vector<const Base_Transfer*> out;
    for (const Base_Transfer* o : process->owned_objects)
      if (o->type_code == TYPE_DOT) out.push_back(o);
    return out;
  }
};

TEST_F(TransformsWindowTest, ARotatedIterationIsANewIterationOnTheRotatedPoints) {
  // A (2, 0) and B (4, 0); M, their midpoint; 迭代 A→B, B→M three levels.
  point(0, 0);  // C, the centre
  Base_Transfer* a = point(2, 0);
  Base_Transfer* b = point(4, 0);
  click(2, 0);
  click(4, 0, ssShift);
  seam::ChooseMenuItem(item("N44"));  // 中点
  Base_Transfer* m = last();
  ASSERT_EQ(m->type_code, TYPE_DOT);
  ASSERT_NEAR(m->values[0], 3, 1e-9);
  click_empty();
  click(2, 0);
  click(4, 0, ssShift);
  seam::ChooseMenuItem(item("N19"));  // 迭代: its table waits for the images
  TForm4& table = f->dialog_forms->iteration();
  ASSERT_TRUE(table.Visible);
  click(4, 0);  // B, the image of A
  click(3, 0);  // M, the image of B
  table.Edit1->Text = "3";
  table.BitBtn3->Click();
  Base_Transfer* iteration = table.made();
  ASSERT_NE(iteration, nullptr);
  ASSERT_EQ(iteration->type_code, TYPE_PROCESS_OBJ);
  const std::size_t copies = iteration->owned_objects.size();
  ASSERT_EQ(copies, 6u) << "the hidden segment and the midpoint, on three levels";
  if (table.Visible) table.BitBtn4->Click();

  // The centre marked, then A, B, M and the iteration (one of its points) clicked.
  click_empty();
  click(0, 0);
  seam::ChooseMenuItem(item("N146"));  // 标记中心
  click_empty();
  click(2, 0);
  click(4, 0, ssShift);
  click(3, 0, ssShift);
  const std::vector<const Base_Transfer*> points = owned_points(iteration);
  ASSERT_FALSE(points.empty());
  const Base_Transfer* first_copy = points.front();
  click(first_copy->values[0], first_copy->values[1], ssShift);
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, b, m, iteration}));
  f->restart_undo();
  const std::size_t before = f->world->object_list.size();
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm2&>(form);
      d.Edit1->Text = "90";
      d.BitBtn1Click(nullptr);
    });
    seam::ChooseMenuItem(item("N150"));  // 旋转
    EXPECT_EQ(driver.Count(), 1);
  }
  // The rotated A, B, M (and the hidden segment under M) and the
  // iteration's copy on them.
  ASSERT_EQ(f->world->object_list.size(), before + 5);
  const Base_Transfer* copy = last();
  ASSERT_EQ(copy->type_code, TYPE_PROCESS_OBJ);
  EXPECT_EQ(copy->name, AnsiString("迭代2"));
  EXPECT_EQ(copy->bound_to, iteration->name);
  BASE_Transfer_LIST rotated;
  for (auto it = f->world->object_list.end() - 5; it != f->world->object_list.end(); ++it)
    if ((*it)->type_code == TYPE_DOT) rotated.push_back(*it);
  ASSERT_EQ(rotated.size(), 3u);
  ASSERT_GE(copy->template_inputs.size(), 2u);
  EXPECT_EQ(copy->template_inputs[0], rotated[0]);
  EXPECT_EQ(copy->template_inputs[1], rotated[1]);
  ASSERT_EQ(copy->template_objects.size(), 2u);
  EXPECT_EQ(copy->template_objects[0], rotated[1]) << "A's image, B, rotated";
  EXPECT_EQ(copy->template_objects[1], rotated[2]) << "B's image, M, rotated";
  ASSERT_EQ(copy->owned_objects.size(), copies);
  // Each copied point is the source's turned about C by the angle typed.
  const double angle = 3.14 * 90 / 180.0;
  const std::vector<const Base_Transfer*> turned = owned_points(copy);
  ASSERT_EQ(turned.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double x = points[i]->values[0], y = points[i]->values[1];
    EXPECT_NEAR(turned[i]->values[0], x * std::cos(angle) - y * std::sin(angle), 1e-6) << i;
    EXPECT_NEAR(turned[i]->values[1], x * std::sin(angle) + y * std::cos(angle), 1e-6) << i;
  }
  EXPECT_TRUE(copy->selected);
  std::vector<Values> positions;
  for (const Base_Transfer* t : turned) positions.push_back(t->values);
  // One step: 撤消 takes the five copies back; 重做 reads them again, the
  // copy's construction rebuilt on its images.
  ASSERT_TRUE(f->SpeedButton4->Enabled);
  f->SpeedButton4->Click();
  EXPECT_EQ(f->world->object_list.size(), before);
  f->SpeedButton24->Click();
  ASSERT_EQ(f->world->object_list.size(), before + 5);
  const Base_Transfer* again = last();
  ASSERT_EQ(again->type_code, TYPE_PROCESS_OBJ);
  ASSERT_EQ(again->owned_objects.size(), copies);
  const std::vector<const Base_Transfer*> reread = owned_points(again);
  ASSERT_EQ(reread.size(), positions.size());
  for (std::size_t i = 0; i < reread.size(); ++i) {
    EXPECT_NEAR(reread[i]->values[0], positions[i][0], 1e-9) << i;
    EXPECT_NEAR(reread[i]->values[1], positions[i][1], 1e-9) << i;
  }
}

}  // namespace
}  // namespace geomsim
