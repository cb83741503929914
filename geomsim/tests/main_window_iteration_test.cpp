// 作图 > 迭代 as a teacher builds the halving figure: the midpoint M of AB,
// A and B picked as the points to iterate, M and B clicked on the canvas as
// their images, the count typed, 确定: the segment and its midpoint are
// copied onto M and B again and again, each level half as long. The table
// closes with its page, and only the select tool picks images.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/iteration/iteration_dialog.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/process_obj.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

class MainWindowIterationTest : public MainWindowFixture {
protected:
  // A at (-4, 0), B at (4, 0) and their midpoint M; A and B chosen for
  // 作图 > 迭代, and M clicked on the canvas as the image of A. The table.
  TForm4& iterate_onto_the_midpoint() {
    Base_Transfer* a = place(-4, 0);
    Base_Transfer* b = place(4, 0);
    select_by_presses(f, {a, b});
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N44"));  // 中点
    select_by_presses(f, {a, b});
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N19"));  // 迭代
    TForm4& table = f->dialog_forms->iteration();
    EXPECT_TRUE(table.Visible);
    seam::MouseClick(f->Image1, px(0), py(0));  // M, the image of A
    return table;
  }
  // The same with B clicked as its own image and `levels` typed: 确定.
  TForm4& iterate_to_b(const char* levels) {
    TForm4& table = iterate_onto_the_midpoint();
    seam::MouseClick(f->Image1, px(4), py(0));  // B, its own image
    table.Edit1->SelectAll();
    seam::TypeText(table.Edit1, levels);
    seam::MouseClick(table.BitBtn3, 5, 5);  // 确定
    return table;
  }
};

TEST_F(MainWindowIterationTest, TheMidpointOfASegmentIteratedByClickingTheImages) {
  Base_Transfer* a = place(-4, 0);
  Base_Transfer* b = place(4, 0);
  select_by_presses(f, {a, b});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N50"));  // 线段
  Base_Transfer* ab = f->world->object_list.back();
  select_by_presses(f, {ab});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N44"));  // 中点
  Base_Transfer* m = f->world->object_list.back();
  ASSERT_EQ(m->values, (Values{0, 0}));

  select_by_presses(f, {a, b});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N19"));  // 迭代
  TForm4& table = f->dialog_forms->iteration();
  ASSERT_TRUE(table.Visible);
  // Confirmed before the image is given: refused, nothing made.
  seam::MessageBoxResponder boxes;
  const std::size_t objects = f->world->object_list.size();
  seam::MouseClick(table.BitBtn3, 5, 5);  // 确定
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("您创建的映像还没有添完初像点还没有添完，不能进行迭代！"));
  EXPECT_EQ(f->world->object_list.size(), objects);
  // M and B clicked on the canvas are the images of A and B.
  seam::MouseClick(f->Image1, px(0), py(0));
  seam::MouseClick(f->Image1, px(4), py(0));
  EXPECT_EQ(table.StringGrid1->Cells(1, 1).get(), m->name);
  EXPECT_EQ(table.StringGrid1->Cells(1, 2).get(), b->name);
  table.Edit1->SelectAll();
  seam::TypeText(table.Edit1, "3");
  seam::MouseClick(table.BitBtn3, 5, 5);
  EXPECT_FALSE(table.Visible);

  auto* it = dynamic_cast<Process_Obj*>(f->world->object_list.back());
  ASSERT_NE(it, nullptr);
  EXPECT_EQ(it->pro_num, 3);
  std::vector<double> midpoints;
  for (const Base_Transfer* o : it->owned_objects)
    if (o->type_code == TYPE_DOT && o->values.size() >= 2) midpoints.push_back(o->values[0]);
  std::sort(midpoints.begin(), midpoints.end());
  EXPECT_EQ(midpoints, (std::vector<double>{2, 3, 3.5}));
  EXPECT_TRUE(f->Undo1->Enabled);
}

// The iteration table belongs to the page it was opened on: 新建, 撤消 or
// the 停止 of a run it was opened in, while it waits for its images, closes
// it (its points are gone), and the point tool makes points again.
TEST_F(MainWindowIterationTest, TheTableClosesWithThePageItWasOpenedOn) {
  for (const char* how : {"新建", "撤消", "停止"}) {
    SCOPED_TRACE(how);
    const std::string by = how;
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);  // the question of 新建 about the page made below
    open_and_choose(menu_item(f->MainMenu1->Items, "N1"));
    if (by == "停止") seam::MouseClick(f->run_panel->SpeedButton21, 5, 5);  // 运行
    TForm4& table = iterate_onto_the_midpoint();
    boxes.Clear();
    boxes.Answer(IDNO);
    if (by == "新建") {
      open_and_choose(menu_item(f->MainMenu1->Items, "N1"));
      ASSERT_EQ(boxes.Count(), 1);
    } else if (by == "撤消") {
      ASSERT_TRUE(f->SpeedButton4->Enabled);
      seam::MouseClick(f->SpeedButton4, 5, 5);  // 撤消: the midpoint goes
    } else {
      seam::MouseClick(f->run_panel->SpeedButton20, 5, 5);  // the page of 运行 comes back
    }
    EXPECT_FALSE(table.Visible);
    EXPECT_EQ(f->world->iteration_pick_mode, 0);
    const std::size_t before = f->world->object_list.size();
    choose_tool(TOOL_POINT);
    seam::MouseClick(f->Image1, px(2), py(3));
    EXPECT_EQ(f->world->object_list.size(), before + 1);
    choose_tool(TOOL_SELECT);
  }
}

// While the table waits for its images the select tool picks them; the
// other tools go on making what they make.
TEST_F(MainWindowIterationTest, WhileTheTableWaitsThePointToolStillMakesPoints) {
  Base_Transfer* a = place(-4, 0);
  Base_Transfer* b = place(4, 0);
  select_by_presses(f, {a, b});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N44"));  // 中点
  Base_Transfer* m = f->world->object_list.back();
  select_by_presses(f, {a, b});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N19"));  // 迭代
  TForm4& table = f->dialog_forms->iteration();
  ASSERT_TRUE(table.Visible);
  const std::size_t before = f->world->object_list.size();
  choose_tool(TOOL_POINT);
  seam::MouseClick(f->Image1, px(2), py(3));
  ASSERT_EQ(f->world->object_list.size(), before + 1);
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_DOT);
  EXPECT_TRUE(table.Visible);
  choose_tool(TOOL_SELECT);
  seam::MouseClick(f->Image1, px(0), py(0));  // M, the image of A
  EXPECT_EQ(table.StringGrid1->Cells(1, 1).get(), m->name);
  table.BitBtn4->Click();  // 关闭
}

// One mapping iterated 50,000 times (100,000 copies, at the copy limit) is
// made level after level, without the program running out of stack, and
// comes back whole after 撤消 and 重做.
TEST_F(MainWindowIterationTest, AnIterationTensOfThousandsOfLevelsDeep) {
  TForm4& table = iterate_to_b("50000");
  ASSERT_FALSE(table.Visible);
  auto* it = dynamic_cast<Process_Obj*>(f->world->object_list.back());
  ASSERT_NE(it, nullptr);
  const std::size_t copies = it->owned_objects.size();
  ASSERT_GE(copies, 50000u);
  // Each level halves the way to B.
  const Base_Transfer* deepest = nullptr;
  for (const Base_Transfer* o : it->owned_objects)
    if (o->type_code == TYPE_DOT) deepest = o;
  ASSERT_NE(deepest, nullptr);
  EXPECT_NEAR(deepest->values[0], 4, 1e-9);
  seam::MouseClick(f->SpeedButton4, 5, 5);   // 撤消
  seam::MouseClick(f->SpeedButton24, 5, 5);  // 重做
  it = dynamic_cast<Process_Obj*>(f->world->object_list.back());
  ASSERT_NE(it, nullptr);
  EXPECT_EQ(it->owned_objects.size(), copies);
}

// 复制 of the iteration alone and 粘贴 at a press two units lower: a second
// iteration built on copies of A, B, AB and M (its construction goes along
// as it is shown, or nothing of the paste would show), each of its copies two
// units below the first's, the shown ones selected; 撤消 takes it away and
// 重做 brings it back whole.
TEST_F(MainWindowIterationTest, ACopiedIterationIsPastedWithItsCopies) {
  iterate_to_b("3");
  auto* first = dynamic_cast<Process_Obj*>(f->world->object_list.back());
  ASSERT_NE(first, nullptr);
  const std::size_t objects = f->world->object_list.size();
  select_by_presses(f, {first});
  open_and_choose(menu_item(f->MainMenu1->Items, "N55"));  // 复制
  seam::MouseClick(f->Image1, f->editing.pointer_x, f->editing.pointer_y + 100);
  open_and_choose(menu_item(f->MainMenu1->Items, "N57"));  // 粘贴

  auto copies_of = [](const Base_Transfer* o) {
    std::vector<std::pair<double, double>> out;
    auto* p = dynamic_cast<const Process_Obj*>(o);
    if (!p) return out;
    for (const Base_Transfer* c : p->owned_objects)
      if (c->type_code == TYPE_DOT && c->values.size() >= 2) out.emplace_back(c->values[0], c->values[1]);
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::pair<double, double>> lower{{2, -2}, {3, -2}, {3.5, -2}};
  World& w = *f->world;
  ASSERT_EQ(w.object_list.size(), objects + 5) << "A, B, their segment, M and the iteration";
  auto* second = dynamic_cast<Process_Obj*>(w.object_list.back());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(copies_of(second), lower);
  EXPECT_EQ(copies_of(first), (std::vector<std::pair<double, double>>{{2, 0}, {3, 0}, {3.5, 0}})) << "kept";
  EXPECT_EQ(second->pro_num, 3);
  ASSERT_EQ(second->template_inputs.size(), 2u);
  for (Base_Transfer* s : second->template_inputs)
    EXPECT_EQ(std::find(w.object_list.begin(), w.object_list.begin() + long(objects), s),
              w.object_list.begin() + long(objects))
        << "its starts are the pasted points";
  for (std::size_t k = 0; k < 5; ++k)
    EXPECT_EQ(w.object_list[objects + k]->visible, w.object_list[objects - 5 + k]->visible) << k;
  EXPECT_TRUE(std::all_of(second->owned_objects.begin(), second->owned_objects.end(),
                          [](const Base_Transfer* c) { return c->visible || c->type_code != TYPE_DOT; }));
  EXPECT_NE(second->name, first->name);
  EXPECT_EQ(w.selected_list.size(), 4u) << "the shown points and the iteration";
  EXPECT_NE(std::find(w.selected_list.begin(), w.selected_list.end(), second), w.selected_list.end());

  seam::MouseClick(f->SpeedButton4, 5, 5);  // 撤消
  EXPECT_EQ(f->world->object_list.size(), objects);
  seam::MouseClick(f->SpeedButton24, 5, 5);  // 重做
  ASSERT_EQ(f->world->object_list.size(), objects + 5);
  EXPECT_EQ(copies_of(f->world->object_list.back()), lower);
}

// 颜色 given to the iteration stays with it: its copies are made anew from
// the construction whenever the page is read (an undo, a saved document),
// and they take the colour again each time.
TEST_F(MainWindowIterationTest, AColourGivenToAnIterationOutlivesUndoAndReading) {
  iterate_to_b("3");
  select_by_presses(f, {f->world->object_list.back()});
  seam::DialogResponder dialogs;
  dialogs.Color(clRed);
  seam::MouseClick(f->SpeedButton25, 5, 5);  // 颜色
  auto copy_colours = [&] {
    std::vector<TColor> out;
    for (const Base_Transfer* o : f->world->object_list)
      if (auto* p = dynamic_cast<const Process_Obj*>(o))
        for (const Base_Transfer* c : p->owned_objects) out.push_back(c->color);
    return out;
  };
  const std::vector<TColor> red(6, clRed);
  ASSERT_EQ(copy_colours(), red);
  place(2, 3);                              // an edit of something else
  seam::MouseClick(f->SpeedButton4, 5, 5);  // 撤消 of that edit
  EXPECT_EQ(copy_colours(), red) << "the page read again";
  seam::MouseClick(f->SpeedButton24, 5, 5);  // 重做
  EXPECT_EQ(copy_colours(), red);
}

}  // namespace
}  // namespace geomsim
