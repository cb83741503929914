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
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

using Series = std::pair<AnsiString, AnsiString>;

class DeletedPlottedTest : public ObjectDialogsTest {
protected:
  // Steps down the list until it shows `text`, as a user does with the keys.
  static bool choose(TComboBox* c, const AnsiString& text) {
    for (int i = 0; i < 200 && c->Text() != text; ++i) seam::PressKey(c, VK_DOWN);
    return c->Text() == text;
  }
  // A curve object at (300, 250) whose first curves plot the given series.
  void place_curve(const std::vector<Series>& curves) {
    seam::ModalDriver d([&](TForm& form) {
      auto& g = dynamic_cast<TF_fun_graph&>(form);
      for (std::size_t j = 0; j < curves.size(); ++j) {
        EXPECT_TRUE(choose(g.XList[j], curves[j].first)) << curves[j].first.str();
        EXPECT_TRUE(choose(g.YList[j], curves[j].second)) << curves[j].second.str();
      }
      seam::MouseClick(g.BitBtn1, 5, 5);
    });
    tool(300);
    click(300, 250);
    ASSERT_EQ(d.Count(), 1);
  }
  // The series the curve object's 属性 dialog shows for its first curves.
  std::vector<Series> curves_shown(int n) {
    std::vector<Series> shown;
    seam::ModalDriver d([&](TForm& form) {
      auto& g = dynamic_cast<TF_fun_graph&>(form);
      for (int j = 0; j < n; ++j) shown.emplace_back(g.XList[j]->Text(), g.YList[j]->Text());
      seam::MouseClick(g.BitBtn2, 5, 5);
    });
    click(300, 250);
    EXPECT_EQ(w->sel_kind, 300);
    seam::ChooseMenuItem(f->N69);
    EXPECT_EQ(d.Count(), 1);
    return shown;
  }
  std::vector<Series> curves_held(int n) const {
    std::vector<Series> held;
    for (int j = 0; j < n; ++j) held.emplace_back(w->fun_graph_tab[0].x_var[j], w->fun_graph_tab[0].y_var[j]);
    return held;
  }
  void measure_distance(int x1, int y1, int x2, int y2) {
    seam::ModalDriver distance([](TForm& form) {
      auto& d = dynamic_cast<TF_duliangjl&>(form);
      d.Edit2->Text = "距离";
      d.BitBtn1->Click();
    });
    seam::ChooseMenuItem(f->N70);
    seam::ChooseMenuItem(f->N72);
    click(x1, y1);
    click(x2, y2);
    ASSERT_EQ(distance.Count(), 1);
  }
};

TEST_F(DeletedPlottedTest, ABallDeletedAnyWayTakesItsCurvesAlongAndTheOthersStay) {
  const struct Way {
    const char* name;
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
    TearDown();
    SetUp();
    {
      seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
      place_ball(600, 400);
      place_ball(700, 300);
    }
    const AnsiString gone = w->s_obj_tab[0].name, stays = w->s_obj_tab[1].name;
    measure_distance(600, 400, 700, 300);
    place_curve({{"t", gone + ".x"}, {"t", "距离"}, {"t", stays + ".x"}, {gone + ".vx", stays + ".vy"}});

    click(600, 400);
    ASSERT_EQ(w->sel_kind, 1);
    if (way.asks) boxes.Answer(IDOK);
    way.act();
    ASSERT_EQ(used_s_obj_count(*w), 1);
    ASSERT_EQ(find_bl_index(w->bl_tab, "距离"), -1);

    const std::vector<Series> want = {{"NULL", "NULL"}, {"NULL", "NULL"}, {"t", stays + ".x"}, {"NULL", "NULL"}};
    EXPECT_EQ(curves_held(4), want);
    EXPECT_EQ(curves_shown(4), want);
  }

  // The document keeps the emptied curves.
  TempFolder folder;
  const AnsiString path = folder.file("curves.exp");
  save_as(path);
  boxes.Answer(IDNO);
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
  place_curve({{"t", charge + ".q"}, {"t", "h0"}, {"t", "t"}});

  click(600, 400);
  ASSERT_EQ(w->sel_kind, 2);
  boxes.Answer(IDOK);
  seam::ChooseMenuItem(f->N68);
  ASSERT_TRUE(w->e_names[0].IsEmpty());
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
  boxes.Answer(IDOK);
  seam::ChooseMenuItem(f->N76);
  seam::ChooseMenuItem(f->N77);
  ASSERT_EQ(remove.Count(), 1);
  ASSERT_EQ(find_bl_index(w->bl_tab, "h0"), -1);
  EXPECT_EQ(curves_shown(3), (std::vector<Series>{{"NULL", "NULL"}, {"NULL", "NULL"}, {"t", "t"}}));
}

}  // namespace
}  // namespace mechsim
