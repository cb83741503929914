// What a curve object plots goes with the object it belongs to: a ball
// deleted with Del, 编辑 > 删除, the canvas menu's 删除 or 剪切, a charge
// deleted, a variable deleted in 变量编辑器. The curves of what is gone are
// emptied (their dialog shows NULL, the document keeps it); the curves of
// what stays plot on.
#include <array>
#include <functional>

#include "common/dialogs/bl_form.h"
#include "mechsim/dialogs/data/fun_graph_dialog.h"
#include "mechsim/dialogs/data/measure_dialogs.h"
#include "mechsim/model/program_tables.h"
#include "mechsim/tests/curve_object_fixture.h"
#include "mechsim/tests/documents_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

// Checks which curves of the first curve object are emptied when something they plot is deleted.
// Each test places objects, plots their variables beside at least one curve that must survive,
// deletes through the window's own menus, keys or dialogs, and compares the list of x and y names
// with the expected one. A curve emptied on one axis is emptied on both, and it keeps its position
// in the list, so the survivors are compared at their old index.
class DeletedPlottedTest : public CurveObjectTest {
protected:
  // Reads the names straight from the record in slot 0, so n must not exceed the curves that
  // record has room for.
  std::vector<Series> curves_held(int n) const {
    std::vector<Series> held;
    for (int j = 0; j < n; ++j) held.emplace_back(w->fun_graph_tab[0].x_var[j], w->fun_graph_tab[0].y_var[j]);
    return held;
  }
};

TEST_F(DeletedPlottedTest, ABallDeletedAnyWayTakesItsCurvesAlongAndTheOthersStay) {
  const struct Way {
    const char* name;
    // 剪切 deletes without a question, so an answer is queued only for the ways that ask.
    bool asks;  // 您确定删除这个运动对象吗?
    std::function<void()> act;
  } ways[] = {
      {"Del", true, [this] { seam::PressKey(f->Image1, VK_DELETE); }},
      {"编辑 > 删除", true, [this] { seam::ChooseMenuItem(f->N68); }},
      {"canvas menu 删除", true,
       [this] {
         click(600, 400, mbRight);
         seam::ChooseMenuItem(f->N62);
       }},
      {"剪切", false, [this] { seam::ChooseMenuItem(f->N66); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Each way needs two fresh balls, so the window is torn down and built again; the pair stays
    // balanced with the framework's own SetUp before the test and TearDown after it.
    TearDown();
    SetUp();
    {
      seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
      place_ball(600, 400);
      place_ball(700, 300);
    }
    // Copied before the deletion, because the surviving ball's row may change once the first is
    // gone.
    const AnsiString gone = w->s_obj_tab[0].name, stays = w->s_obj_tab[1].name;
    measure_distance(600, 400, 700, 300);
    // The second curve depends on both balls through the measured distance; the fourth mixes them,
    // x from the ball deleted and y from the one that stays.
    place_curve({{"t", gone + ".x"}, {"t", "距离"}, {"t", stays + ".x"}, {gone + ".vx", stays + ".vy"}});

    click(600, 400);
    ASSERT_EQ(w->sel_kind, 1);
    if (way.asks) boxes.Answer(IDOK);
    way.act();
    ASSERT_EQ(used_s_obj_count(*w), 1);
    ASSERT_EQ(find_bl_index(w->bl_tab, "距离"), -1);

    // Only the third curve is free of the deleted ball. The fourth loses its y name too, although
    // that variable still exists.
    const std::vector<Series> want = {{"NULL", "NULL"}, {"NULL", "NULL"}, {"t", stays + ".x"}, {"NULL", "NULL"}};
    EXPECT_EQ(curves_held(4), want);
    EXPECT_EQ(curves_shown(4), want);
  }

  // The document keeps the emptied curves.
  TempFolder folder;
  const AnsiString path = folder.file("curves.exp");
  save_as(path);
  boxes.Answer(IDNO);
  // The table is emptied before opening, so the NULL names read below come from the file.
  clear_all_obj(*w);
  open_document(path);
  EXPECT_EQ(curves_held(2), (std::vector<Series>{{"NULL", "NULL"}, {"NULL", "NULL"}}));
}

TEST_F(DeletedPlottedTest, ADeletedChargeOrVariableTakesItsCurveAlong) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    tool(2);
    click(600, 400);
  }
  const AnsiString charge = w->e_names[0];
  ASSERT_NE(find_bl_index(w->bl_tab, charge + ".q"), -1);
  seam::ModalDriver editor([](TForm& form) {
    auto& bl = dynamic_cast<common::TBlForm&>(form);
    retype(bl.Edit1, "h0");
    retype(bl.Edit2, "2");
    seam::MouseClick(bl.SpeedButton1, 5, 5);  // 添加
    seam::MouseClick(bl.SpeedButton3, 5, 5);
  });
  seam::ChooseMenuItem(f->N76);
  seam::ChooseMenuItem(f->N77);  // 变量编辑器
  ASSERT_EQ(editor.Count(), 1);
  // The third curve plots t against itself and depends on neither deletion, so it must survive
  // both.
  place_curve({{"t", charge + ".q"}, {"t", "h0"}, {"t", "t"}});

  click(600, 400);
  ASSERT_EQ(w->sel_kind, 2);
  boxes.Answer(IDOK);
  seam::ChooseMenuItem(f->N68);
  ASSERT_TRUE(w->e_names[0].IsEmpty());
  // Deleting the charge empties its own curve alone; h0 is still defined at this point.
  EXPECT_EQ(curves_held(3), (std::vector<Series>{{"NULL", "NULL"}, {"t", "h0"}, {"t", "t"}}));

  seam::ModalDriver remove([](TForm& form) {
    auto& bl = dynamic_cast<common::TBlForm&>(form);
    for (int row = 1; row < bl.StringGrid1->RowCount; ++row)
      if (bl.StringGrid1->GetCell(1, row) == "h0") {
        const TRect cell = bl.StringGrid1->CellRect(1, row);
        seam::MouseClick(bl.StringGrid1, cell.Left + 3, cell.Top + 3);
      }
    seam::MouseClick(bl.SpeedButton2, 5, 5);  // 删除
    seam::MouseClick(bl.SpeedButton3, 5, 5);
  });
  // Queued beforehand, since the editor runs modally inside the menu call and its question comes
  // up before that call returns.
  boxes.Answer(IDOK);
  seam::ChooseMenuItem(f->N76);
  seam::ChooseMenuItem(f->N77);
  ASSERT_EQ(remove.Count(), 1);
  ASSERT_EQ(find_bl_index(w->bl_tab, "h0"), -1);
  EXPECT_EQ(curves_shown(3), (std::vector<Series>{{"NULL", "NULL"}, {"NULL", "NULL"}, {"t", "t"}}));
}

}  // namespace
}  // namespace mechsim
