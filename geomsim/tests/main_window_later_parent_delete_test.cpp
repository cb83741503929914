// A graph drawn first and given, in its 属性, a formula on a distance
// measured after it: the graph now hangs on an object that stands after it
// on the page. Deleting what the distance is measured on, by key, menu or
// pop-up, takes the distance, the graph and the graph's formula label along
// (none is left on a destroyed parent); one 撤消 brings them back together,
// 重做 takes them again, and the page saves and opens again.
#include <gtest/gtest.h>

#include <string>

#include "geomsim/objects/labels.h"
#include "geomsim/tests/graph_drawing.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class MainWindowLaterParentDeleteTest : public MainWindowFixture {
protected:
  void choose(const char* name) { seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name)); }
  // The names of the page's objects other than the built-in variables, in
  // page order.
  std::string page() const {
    std::string out;
    for (Base_Transfer* o : f->world->object_list)
      if (o->type_code != TYPE_VAR || !o->parents.empty()) out += o->name.str() + ";";
    return out;
  }
  Base_Transfer* named(const AnsiString& name) const { return find_by_name(f->world->object_list, name); }
};

TEST_F(MainWindowLaterParentDeleteTest, DeletingTheParentOfALaterFormulaTakesTheGraphAlong) {
  testing_graphs::draw_graph(f, "x*2");
  const AnsiString graph = testing_graphs::graphs(f)[0]->name;
  const std::string a_only = place(0, -3)->name.str() + ";";
  Base_Transfer* b = place(2, -3);
  const AnsiString b_name = b->name;
  pick({{0, -3}, {2, -3}});
  choose("N25");  // 距离
  Base_Transfer* distance = f->world->object_list[f->world->object_list.size() - 2];
  ASSERT_EQ(distance->type_code, TYPE_VAR);
  const AnsiString distance_name = distance->name;
  seam::MouseClick(f->Image1, 5, 5);
  seam::MouseClick(f->Image1, px(1), py(2));
  ASSERT_EQ(f->world->selected_list, BASE_Transfer_LIST{named(graph)});
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      testing_graphs::retype(e.Memo1, distance_name + "*x");
      seam::MouseClick(e.BitBtn8, 5, 5);  // 确定
    });
    choose("N54");  // 属性
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(named(graph)->parents, BASE_Transfer_LIST{distance});
  const std::string whole = page();

  const struct {
    const char* way;
    void (*remove)(TForm1*);
  } ways[] = {
      {"Del", [](TForm1* f) { seam::PressKey(f->Image1, VK_DELETE); }},
      {"删除", [](TForm1* f) { seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "D1")); }},
      {"pop-up 删除",
       [](TForm1* f) {
         seam::MouseClick(f->Image1, 40, 580, mbRight);
         seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, "N59"));
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    pick({{2, -3}});
    ASSERT_EQ(f->world->selected_list, BASE_Transfer_LIST{named(b_name)});
    w.remove(f);
    EXPECT_EQ(page(), a_only);
    choose("U1");  // 撤消
    EXPECT_EQ(page(), whole);
    ASSERT_NE(named(graph), nullptr);
    EXPECT_EQ(named(graph)->parents, BASE_Transfer_LIST{named(distance_name)});
    choose("R2");  // 重做
    EXPECT_EQ(page(), a_only);
    choose("U1");
    ASSERT_EQ(page(), whole);
  }
  // Deleted and saved, the page opens again as it was left.
  pick({{2, -3}});
  choose("D1");
  save_and_reopen();
  EXPECT_EQ(page(), a_only);
}

}  // namespace
}  // namespace geomsim
