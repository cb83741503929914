// The transforms from the main window on a construction process and on a
// point mirrored in a segment: the points made with the tools, the midpoint
// and the iteration through their commands, the selection clicked, 旋转
// answered in its dialog, the marks set and cleared from the menus.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/iteration/iteration_dialog.h"
#include "geomsim/dialogs/objects/object_properties.h"
#include "geomsim/dialogs/transforms/transform_dialogs.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/process_obj.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

class TransformsWindowTest : public MainWindowFixture {
protected:
  TMenuItem* item(const char* name) {
    TMenuItem* it = menu_item(f->MainMenu1->Items, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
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

  // A (2, 0) and B (4, 0); M, their midpoint; 迭代 A→B, B→M three levels;
  // the page saved and opened again; the centre C (0, 0) marked and A, B, M
  // and the iteration clicked.
  void build_selected_iteration() {
    point(0, 0);  // C, the centre
    a = point(2, 0);
    b = point(4, 0);
    click(2, 0);
    click(4, 0, ssShift);
    seam::ChooseMenuItem(item("N44"));  // 中点
    m = last();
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
    // The table stays in sight above the main window while the canvas is clicked.
    EXPECT_TRUE(table.Visible);
    EXPECT_EQ(table.FormStyle, fsStayOnTop);
    table.Edit1->Text = "3";
    table.BitBtn3->Click();
    iteration = table.made();
    ASSERT_NE(iteration, nullptr);
    ASSERT_EQ(iteration->type_code, TYPE_PROCESS_OBJ);
    ASSERT_EQ(iteration->owned_objects.size(), 6u) << "the hidden segment and the midpoint, on three levels";
    if (table.Visible) table.BitBtn4->Click();
    reopen(a, b, m, iteration);

    // The centre marked, then A, B, M and the iteration (one of its points) clicked.
    click_empty();
    click(0, 0);
    seam::ChooseMenuItem(item("N146"));  // 标记中心
    click_empty();
    click(2, 0);
    click(4, 0, ssShift);
    click(3, 0, ssShift);
    points = owned_points(iteration);
    ASSERT_FALSE(points.empty());
    const Base_Transfer* first_copy = points.front();
    click(first_copy->values[0], first_copy->values[1], ssShift);
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, b, m, iteration}));
  }
  // 旋转 of the selection by 90 degrees, answered in its dialog.
  void rotate_by_90() {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm2&>(form);
      d.Edit1->Text = "90";
      d.BitBtn1Click(nullptr);
    });
    seam::ChooseMenuItem(item("N150"));  // 旋转
    EXPECT_EQ(driver.Count(), 1);
  }
  static constexpr double kAngle = 3.1415926 * 90 / 180.0;
  static double turned_x(const Base_Transfer* p) {
    return p->values[0] * std::cos(kAngle) - p->values[1] * std::sin(kAngle);
  }
  static double turned_y(const Base_Transfer* p) {
    return p->values[0] * std::sin(kAngle) + p->values[1] * std::cos(kAngle);
  }

  Base_Transfer* a = nullptr;
  Base_Transfer* b = nullptr;
  Base_Transfer* m = nullptr;
  Base_Transfer* iteration = nullptr;
  std::vector<const Base_Transfer*> points;  // the iteration's own points
};

TEST_F(TransformsWindowTest, ARotatedIterationIsANewIterationOnTheRotatedPoints) {
  ASSERT_NO_FATAL_FAILURE(build_selected_iteration());
  const std::size_t copies = iteration->owned_objects.size();
  const std::size_t before = f->world->object_list.size();
  rotate_by_90();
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
  const std::vector<const Base_Transfer*> turned = owned_points(copy);
  ASSERT_EQ(turned.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(turned[i]->values[0], turned_x(points[i]), 1e-6) << i;
    EXPECT_NEAR(turned[i]->values[1], turned_y(points[i]), 1e-6) << i;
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

TEST_F(TransformsWindowTest, ThePropertiesOfARotatedIterationCopyItAgainOnTheRotatedPoints) {
  ASSERT_NO_FATAL_FAILURE(build_selected_iteration());
  rotate_by_90();
  Base_Transfer* copy = last();
  ASSERT_EQ(copy->type_code, TYPE_PROCESS_OBJ);
  reopen(a, b, m, iteration, copy);
  points = owned_points(iteration);
  ASSERT_EQ(copy->owned_objects.size(), 6u);
  const BASE_Transfer_LIST images = copy->template_objects;

  // The copy picked by one of its points, then 属性: the iteration table in
  // its edit mode; two levels, the last alone shown.
  click_empty();
  const std::vector<const Base_Transfer*> shown = owned_points(copy);
  ASSERT_FALSE(shown.empty());
  click(shown.front()->values[0], shown.front()->values[1]);
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{copy}));
  seam::ChooseMenuItem(item("N54"));  // 属性
  TForm4& table = f->dialog_forms->iteration();
  ASSERT_TRUE(table.Visible);
  EXPECT_EQ(table.Caption.get(), copy->name + AnsiString("的属性"));
  EXPECT_EQ(table.Edit1->Text.get(), AnsiString("3"));
  table.Edit1->Text = "2";
  table.RadioButton2->Checked = true;
  table.BitBtn3->Click();
  EXPECT_FALSE(table.Visible);

  // The construction of the source again on the rotated images: the
  // midpoint of B' and M', then of M' and that one; the first level hidden.
  ASSERT_EQ(f->world->object_list.back(), copy);
  EXPECT_EQ(dynamic_cast<Process_Obj&>(*copy).pro_num, 2);
  EXPECT_EQ(copy->template_objects, images);
  ASSERT_EQ(copy->owned_objects.size(), 4u);
  const std::vector<const Base_Transfer*> turned = owned_points(copy);
  ASSERT_EQ(turned.size(), 2u);
  for (std::size_t i = 0; i < turned.size(); ++i) {
    EXPECT_NEAR(turned[i]->values[0], turned_x(points[i]), 1e-6) << i;
    EXPECT_NEAR(turned[i]->values[1], turned_y(points[i]), 1e-6) << i;
  }
  EXPECT_FALSE(turned[0]->visible);
  EXPECT_TRUE(turned[1]->visible);
  EXPECT_TRUE(copy->selected);

  // Dragging the source's A moves the copy's points with it.
  f->ToolButtons[TOOL_SELECT]->Click();
  click_empty();
  seam::MousePress(f->Image1, px(2), py(0));
  seam::MouseMove(f->Image1, px(1.5), py(0), ssLeft);
  seam::MouseMove(f->Image1, px(1), py(0), ssLeft);
  seam::MouseRelease(f->Image1, px(1), py(0));
  ASSERT_NEAR(a->values[0], 1, 0.05);
  const std::vector<const Base_Transfer*> moved = owned_points(copy);
  const std::vector<const Base_Transfer*> source_points = owned_points(iteration);
  ASSERT_EQ(moved.size(), 2u);
  for (std::size_t i = 0; i < moved.size(); ++i) {
    EXPECT_NEAR(moved[i]->values[0], turned_x(source_points[i]), 1e-6) << i;
    EXPECT_NEAR(moved[i]->values[1], turned_y(source_points[i]), 1e-6) << i;
  }

  // The edit was one step: 撤消 (the drag, then the edit) brings back the
  // three levels of the rotated copy.
  ASSERT_TRUE(f->SpeedButton4->Enabled);
  f->SpeedButton4->Click();
  f->SpeedButton4->Click();
  Base_Transfer* back = last();
  ASSERT_EQ(back->type_code, TYPE_PROCESS_OBJ);
  EXPECT_EQ(dynamic_cast<Process_Obj&>(*back).pro_num, 3);
  EXPECT_EQ(back->owned_objects.size(), 6u);
  EXPECT_EQ(owned_points(back).size(), points.size());
}

// 复制 of the rotated copy alone and 粘贴 two units lower: the pasted copy
// repeats the pasted source's construction on its own pasted images, so
// its points are the rotated copy's, two units lower.
TEST_F(TransformsWindowTest, APastedRotatedIterationRepeatsItsPastedSource) {
  ASSERT_NO_FATAL_FAILURE(build_selected_iteration());
  rotate_by_90();
  Base_Transfer* copy = last();
  ASSERT_EQ(copy->type_code, TYPE_PROCESS_OBJ);
  const std::vector<const Base_Transfer*> turned = owned_points(copy);
  ASSERT_FALSE(turned.empty());
  click_empty();
  click(turned.front()->values[0], turned.front()->values[1]);
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{copy}));
  seam::ChooseMenuItem(item("N55"));  // 复制
  seam::MouseClick(f->Image1, f->editing.pointer_x, f->editing.pointer_y + 100);
  seam::ChooseMenuItem(item("N57"));  // 粘贴

  Base_Transfer* pasted = last();
  ASSERT_NE(pasted, copy);
  ASSERT_EQ(pasted->type_code, TYPE_PROCESS_OBJ);
  const Base_Transfer* source = find_by_name(f->world->object_list, pasted->bound_to);
  ASSERT_NE(source, nullptr);
  EXPECT_NE(source, iteration) << "it repeats the pasted source";
  EXPECT_EQ(source->type_code, TYPE_PROCESS_OBJ);
  const std::vector<const Base_Transfer*> lower = owned_points(pasted);
  ASSERT_EQ(lower.size(), turned.size());
  for (std::size_t i = 0; i < lower.size(); ++i) {
    EXPECT_NEAR(lower[i]->values[0], turned[i]->values[0], 1e-6) << i;
    EXPECT_NEAR(lower[i]->values[1], turned[i]->values[1] - 2, 1e-6) << i;
  }
}

// The mirror marked on a segment from either menu, a point mirrored in it
// from either menu, and the marks cleared: 镜像 is no longer offered, nor
// 旋转 for one point without its centre.
TEST_F(TransformsWindowTest, APointMirroredInTheMarkedSegmentAndTheMarksCleared) {
  Base_Transfer* a = point(0, 0);
  point(0, 2);
  click(0, 0);
  click(0, 2, ssShift);
  seam::ChooseMenuItem(item("N50"));  // 线段 on x = 0
  Base_Transfer* mirror = last();
  Base_Transfer* c = point(1, 1);
  for (const bool from_popup : {false, true}) {
    SCOPED_TRACE(from_popup);
    reopen(a, mirror, c);
    click_empty();
    click(0, 1.5);
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{mirror}));
    if (from_popup) {
      seam::MouseClick(f->Image1, 5, 5, mbRight);
      seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, "N231"));  // 标记镜面
    } else {
      seam::ChooseMenuItem(item("N154"));
    }
    click_empty();
    click(1, 1);
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{c}));
    if (from_popup) {
      seam::MouseClick(f->Image1, 5, 5, mbRight);
      seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, "N233"));  // 镜像
    } else {
      seam::ChooseMenuItem(item("N156"));
    }
    auto* image = dynamic_cast<Dot*>(last());
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image, c);
    EXPECT_EQ(image->type, DOT_MIRRORED);
    EXPECT_EQ(image->parents, (BASE_Transfer_LIST{c, mirror}));
    EXPECT_NEAR(image->values[0], -1, 1e-6);
    EXPECT_NEAR(image->values[1], 1, 1e-6);
    EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{image}));
    EXPECT_TRUE(f->Undo1->Enabled);
  }
  // Cleared, 镜像 is offered no more.
  click_empty();
  click(1, 1);
  seam::MouseClick(f->Image1, 5, 5, mbRight);
  seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, "N232"));  // 取消镜面
  const std::size_t before = f->world->object_list.size();
  seam::ChooseMenuItem(item("N156"));
  EXPECT_EQ(f->world->object_list.size(), before);
  EXPECT_FALSE(item("N156")->Enabled);

  // A centre marked and cleared: one point alone has no centre to turn
  // about, so 旋转 is not offered for it.
  click_empty();
  click(0, 0);
  seam::ChooseMenuItem(item("N146"));  // 标记中心
  EXPECT_EQ(f->world->transform_marks.centre_mark, a->name);
  seam::ChooseMenuItem(item("N147"));  // 取消中心
  EXPECT_TRUE(f->world->transform_marks.centre_mark.IsEmpty());
  click_empty();
  click(1, 1);
  seam::ChooseMenuItem(item("N150"));  // 旋转
  EXPECT_FALSE(item("N150")->Enabled);
  EXPECT_EQ(f->world->object_list.size(), before);
}

// 新建 starts the next lesson without the marks of the one before, though
// its new points and segment bear the old names: one point alone has no
// centre to turn about, and there is no mirror or vector to clear.
TEST_F(TransformsWindowTest, NewForgetsTheMarksOfTheLessonBefore) {
  auto segment = [&] {
    point(0, 0);
    point(0, 2);
    click(0, 0);
    click(0, 2, ssShift);
    seam::ChooseMenuItem(item("N50"));  // 线段 on x = 0
  };
  segment();
  click_empty();
  click(0, 0);
  click(0, 2, ssShift);
  seam::ChooseMenuItem(item("N151"));  // 标记向量
  click_empty();
  click(0, 1.5);
  seam::ChooseMenuItem(item("N154"));  // 标记镜面
  click_empty();
  click(0, 0);
  seam::ChooseMenuItem(item("N146"));  // 标记中心
  ASSERT_FALSE(f->world->transform_marks.centre_mark.IsEmpty());
  {
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);                // the lesson is not kept
    seam::ChooseMenuItem(item("N1"));  // 新建项目
    ASSERT_EQ(boxes.Count(), 1);
  }
  segment();
  click_empty();
  click(0, 0);
  seam::ModalDriver driver([](TForm& form) { form.ModalResult = mrCancel; });
  seam::ChooseMenuItem(item("N150"));  // 旋转
  EXPECT_EQ(driver.Count(), 0) << "no centre: no angle is asked";
  EXPECT_FALSE(item("N150")->Enabled);
  EXPECT_FALSE(item("N147")->Enabled);  // 取消中心
  EXPECT_FALSE(item("N155")->Enabled);  // 取消镜面
  EXPECT_FALSE(item("N152")->Enabled);  // 取消向量
  EXPECT_FALSE(item("N156")->Enabled);  // 镜像
}

// A point mirrored in the marked segment, moved by the marked vector or
// scaled about the marked centre, then measured from its source with 度量 >
// 距离: the reading names both points at once; and 属性 of a point scaled
// about the mirror image names the image as its centre.
TEST_F(TransformsWindowTest, AReadingOnATransformedPointNamesItAtOnce) {
  point(0, 0);
  Base_Transfer* b = point(0, 2);
  click(0, 0);
  click(0, 2, ssShift);
  seam::ChooseMenuItem(item("N50"));  // 线段 on x = 0
  Base_Transfer* c = point(1, 1);
  point(3, -2);
  point(4, -2);
  click_empty();
  click(0, 1.5);
  seam::ChooseMenuItem(item("N154"));  // 标记镜面
  click_empty();
  click(3, -2);
  click(4, -2, ssShift);
  seam::ChooseMenuItem(item("N151"));  // 标记向量
  click_empty();
  click(0, 0);
  seam::ChooseMenuItem(item("N146"));  // 标记中心
  // A point named 点X is read X.
  auto letter = [](const Base_Transfer* o) { return o->name.str().substr(AnsiString("点").str().size()); };
  const struct {
    const char* command;
    std::function<void(TForm&)> answer;
    double x, y;
  } cases[] = {
      {"N156", nullptr, -1, 1},  // 镜像
      {"N148",                   // 平移 by the marked vector
       [](TForm& form) {
         auto& d = dynamic_cast<TPYForm&>(form);
         seam::MouseClick(d.RadioButton3, 5, 5);
         seam::MouseClick(d.BitBtn1, 5, 5);
       },
       2, 1},
      {"N149",  // 缩放 by 3
       [](TForm& form) {
         auto& d = dynamic_cast<TForm3&>(form);
         seam::TypeText(d.Edit1, "3");
         seam::MouseClick(d.BitBtn1, 5, 5);
       },
       3, 3},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.command);
    click_empty();
    click(1, 1);
    seam::ModalDriver driver([&](TForm& form) { k.answer(form); });
    seam::ChooseMenuItem(item(k.command));
    ASSERT_EQ(driver.Count(), k.answer ? 1 : 0);
    Base_Transfer* image = last();
    ASSERT_EQ(image->type_code, TYPE_DOT);
    ASSERT_NEAR(image->values[0], k.x, 1e-6);
    ASSERT_NEAR(image->values[1], k.y, 1e-6);
    click_empty();
    click(1, 1);
    click(k.x, k.y, ssShift);
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{c, image}));
    seam::ChooseMenuItem(item("N25"));  // 距离
    const Base_Transfer* reading = last();
    ASSERT_EQ(reading->type_code, TYPE_LABELS);
    const std::string shown = reading->text.str();
    EXPECT_EQ(shown.substr(0, shown.find('=')),
              "(" + reading->parents[0]->name.str() + ")" + letter(c) + letter(image));
  }

  // B scaled by 0.5 about the mirror image of C.
  click_empty();
  click(-1, 1);
  const Base_Transfer* image = f->world->selected_list.at(0);
  seam::ChooseMenuItem(item("N147"));  // 取消中心
  seam::ChooseMenuItem(item("N146"));  // 标记中心
  click_empty();
  click(0, 2);
  seam::ModalDriver scale([](TForm& form) {
    auto& d = dynamic_cast<TForm3&>(form);
    seam::TypeText(d.Edit1, "0.5");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  seam::ChooseMenuItem(item("N149"));
  ASSERT_EQ(scale.Count(), 1);
  const Base_Transfer* scaled = last();
  AnsiString sentence;
  seam::ModalDriver properties([&](TForm& form) {
    sentence = dynamic_cast<TForm15&>(form).Memo1->Lines->Strings(0);
    seam::MouseClick(dynamic_cast<TForm15&>(form).BitBtn2, 5, 5);  // 取消
  });
  click_empty();
  click(-0.5, 1.5);
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{const_cast<Base_Transfer*>(scaled)}));
  seam::ChooseMenuItem(item("N54"));  // 属性
  ASSERT_EQ(properties.Count(), 1);
  EXPECT_EQ(sentence.str(),
            scaled->name.str() + "是" + b->name.str() + "关于中心点" + letter(image) + "缩放比例为0.5缩放点。");
}

}  // namespace
}  // namespace geomsim
