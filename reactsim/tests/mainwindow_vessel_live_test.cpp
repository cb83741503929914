// The vessel dialog reached from the bench: its reactions page searches
// (with the search dialog's choices) and adds database equations and checks
// a modified equation's fields; its reagents page modifies and deletes rows
// and binds an amount to a variable; its settings page switches automatic
// reactions; as a live view, opened during a run, its grids follow the
// vessel tick by tick; the equation grid's right release offers 复制方程式.
// The add-reagent dialog's search, reached from the context menu.
#include <string>

#include "platform/lang/translate.h"
#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/binding_dialog.h"
#include "reactsim/dialogs/equation_search.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/editing/palette.h"
#include "reactsim/model/lookups.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class VesselLive : public MainWindowTest {
protected:
  // A 200 ml beaker from the parts box at (300, 300) holding 6.5 g zinc and
  // 100 ml of 2 mol/L hydrochloric acid, added through 添加药品.
  void zinc_and_acid() {
    // The beaker's sizes strip: 100, 200 and 500 ml.
    seam::MouseClick(part_button("烧杯"), 5, 5);
    auto* forms = dynamic_cast<DialogForms*>(w->ports.forms);
    ASSERT_TRUE(forms && forms->size_strip());
    const auto& families = size_families();
    std::size_t family = 0;
    while (family < families.size() && std::string(families[family]->hint) != AnsiString("烧杯").str()) ++family;
    ASSERT_LT(family, forms->size_strip()->buttons.size());
    seam::MouseClick(forms->size_strip()->buttons[family].at(1), 5, 5);
    ASSERT_EQ(w->palette_type, 102);
    ASSERT_EQ(w->palette_variant, 200);
    click(300, 300);
    ASSERT_EQ(w->rq_count, 1);
    seam::ModalDriver adder([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::SOLID);
      a.RadioButton[2]->Checked = true;
      a.name_field(TForm5::SOLID)->Text = "Zn(固体)";
      a.Edit[2]->Text = "6.5";
      a.BitBtn1Click(nullptr);
      a.PageControl1->SetActivePageIndex(TForm5::SOLUTION);
      a.name_field(TForm5::SOLUTION)->Text = "HCl(溶液)";
      a.PageControl2->SetActivePageIndex(0);
      a.Edit[18]->Text = "100";
      a.Edit[19]->Text = "2";
      a.BitBtn1Click(nullptr);
      a.BitBtn2Click(nullptr);
    });
    click(300, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(adder.Count(), 1);
  }
  // The grid row showing `name`, or -1.
  static int row_of(TStringGrid* g, const char* name) {
    for (int r = 1; r < g->RowCount; ++r)
      if (g->Cells(1, r) == AnsiString(name)) return r;
    return -1;
  }
  // A click on the middle of the grid's cell.
  static void click_cell(TStringGrid* g, int col, int row) {
    const TRect cell = g->CellRect(col, row);
    seam::MouseClick(g, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  }
  // The field emptied and `text` typed into it.
  static void retype(TEdit* e, const char* text) {
    e->Text = "";
    seam::TypeText(e, text);
  }
  seam::MessageBoxResponder boxes;
};

TEST_F(VesselLive, OpenDuringARunTheGridsFollowTheVesselAndTheEquationCopiesFromItsPopup) {
  zinc_and_acid();
  ASSERT_EQ(w->rq[0].yp_count, 3);  // zinc, the water, the acid
  click(300, 300);
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  bool looked = false;
  seam::ModalDriver user([&](TForm& form) {
    auto* d = dynamic_cast<TForm4*>(&form);
    if (!d) return;
    // Shown before any tick: no salt yet, and nothing can be edited.
    EXPECT_EQ(row_of(d->StringGrid1, "ZnCl2(溶解)"), -1);
    EXPECT_FALSE(d->BitBtn1->Enabled);
    double last = 0;
    for (int i = 0; i < 3; ++i) {
      for (int k = 0; k < 20; ++k) {
        clock.Advance(16);
        timer_tick(*w);
      }
      const RONGQI& r = w->rq[0];
      const int salt = find_yp_index(*w, "ZnCl2(溶解)");
      int slot = -1;
      for (int k = 0; k < r.yp_count; ++k)
        if (r.yp[k] == salt) slot = k;
      ASSERT_GE(slot, 0) << "no salt after " << i + 1 << " steps of 20 ticks";
      EXPECT_GT(r.mol[slot], last);
      last = r.mol[slot];
      // The grid shows the live amount, row by row in slot order.
      EXPECT_EQ(d->StringGrid1->RowCount, r.yp_count + 1);
      const int row = row_of(d->StringGrid1, "ZnCl2(溶解)");
      EXPECT_EQ(row, slot + 1);
      EXPECT_EQ(d->StringGrid1->Cells(2, row), dialog_number(r.mol[slot]));
      EXPECT_EQ(d->StringGrid1->Cells(3, row), dialog_number(r.mass[slot]));
      ASSERT_GE(r.fcs_count, 1);
      EXPECT_EQ(d->StringGrid2->Cells(1, 1), equation_grid_text(*w, r.fcs[0]));
    }
    // A right release over the equation grid pops up 复制方程式 there.
    d->PageControl1->SetActivePageIndex(1);
    const int popups = d->PopupMenu1->PopupCount();
    seam::MouseRelease(d->StringGrid2, 40, 30, mbLeft);
    EXPECT_EQ(d->PopupMenu1->PopupCount(), popups);
    seam::MouseRelease(d->StringGrid2, 40, 30, mbRight);
    EXPECT_EQ(d->PopupMenu1->PopupCount(), popups + 1);
    EXPECT_EQ(d->PopupMenu1->LastPopupPoint().x, d->StringGrid2->ClientToScreen(TPoint{40, 30}).x);
    Clipboard()->AsText = "";
    seam::ChooseMenuItem(d->N1);
    EXPECT_EQ(Clipboard()->AsText, AnsiString("Zn + 2HCl ═  ZnCl2 + H2↑"));
    looked = true;
  });
  seam::ChooseMenuItem(f->menu_named("Menu_property"));
  EXPECT_TRUE(looked);
  EXPECT_EQ(w->rq_dialog_open, 0);
  // Closed, the dialog is no longer written to: the next tick goes on alone.
  clock.Advance(16);
  timer_tick(*w);
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(VesselLive, ZincAndAcidReactAgainAfterStopUndoAndRedo) {
  zinc_and_acid();
  const int salt = find_yp_index(*w, "ZnCl2(溶解)");
  ASSERT_GE(salt, 0);
  auto salt_mol = [&] {
    const RONGQI& r = w->rq[0];
    for (int k = 0; k < r.yp_count; ++k)
      if (r.yp[k] == salt) return r.mol[k];
    return 0.0;
  };
  seam::ManualClock clock(1000);
  auto run_a_while = [&](const char* when) {
    seam::MouseClick(f->SpeedButton19, 5, 5);
    ASSERT_EQ(w->run_state, RUN_RUNNING) << when;
    for (int k = 0; k < 40; ++k) {
      clock.Advance(16);
      timer_tick(*w);
    }
    EXPECT_GT(salt_mol(), 0.001) << when;
    EXPECT_TRUE(w->buble_tab[0]) << when;
    seam::MouseClick(f->SpeedButton20, 5, 5);
    EXPECT_EQ(salt_mol(), 0.0) << when << ": Stop gives back the amounts before the run";
  };
  run_a_while("first run");
  run_a_while("run after stop");
  // An edit undone and redone: the bench read back still reacts.
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(600, 300);
  ASSERT_EQ(w->rq_count, 2);
  seam::MouseClick(f->SpeedButton34, 5, 5);
  seam::MouseClick(f->SpeedButton35, 5, 5);
  ASSERT_EQ(w->rq_count, 2);
  run_a_while("run after undo and redo");
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(VesselLive, WithALanguageFileTheCopyAndSymbolButtonsHideAndTheMenuStillCopies) {
  zinc_and_acid();
  click(300, 300);
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  for (int k = 0; k < 10; ++k) {
    clock.Advance(16);
    timer_tick(*w);
  }
  seam::MouseClick(f->SpeedButton20, 5, 5);
  ASSERT_GE(w->rq[0].fcs_count, 1) << "the reaction was taken into the vessel";
  for (const bool foreign : {false, true}) {
    if (foreign) lang::SetActive(lang::Dictionary{}, ".eng");
    bool looked = false;
    seam::ModalDriver user([&](TForm& form) {
      auto* d = dynamic_cast<TForm4*>(&form);
      if (!d) return;
      EXPECT_EQ(d->Button1->Visible, !foreign);
      for (int b = 1; b <= 12; ++b) EXPECT_EQ(d->SpeedButton[static_cast<std::size_t>(b)]->Visible, !foreign) << b;
      Clipboard()->AsText = "";
      seam::ChooseMenuItem(d->N1);
      EXPECT_EQ(Clipboard()->AsText, AnsiString("Zn + 2HCl ═  ZnCl2 + H2↑")) << foreign;
      looked = true;
    });
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    lang::ResetActive();
    EXPECT_TRUE(looked) << foreign;
  }
}

TEST_F(VesselLive, TheDialogsAddTakesAReagentIntoItsGridAndOkIntoTheVessel) {
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  int shown = 0;
  seam::ModalDriver user([&](TForm& form) {
    ++shown;
    if (auto* a = dynamic_cast<TForm5*>(&form)) {
      // 添加 of the vessel dialog: the adder writes into the dialog's grid.
      a->PageControl1->SetActivePageIndex(TForm5::SOLID);
      a->RadioButton[2]->Checked = true;
      a->name_field(TForm5::SOLID)->Text = "Zn(固体)";
      a->Edit[2]->Text = "6.5";
      a->BitBtn1Click(nullptr);
      a->BitBtn2Click(nullptr);
      return;
    }
    auto& d = dynamic_cast<TForm4&>(form);
    seam::MouseClick(d.BitBtn3, 5, 5);
    EXPECT_EQ(d.StringGrid1->Cells(1, 1), AnsiString("Zn(固体)"));
    EXPECT_EQ(w->rq[0].yp_count, 0) << "the vessel waits for OK";
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  click(300, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_property"));
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(w->rq[0].yp_count, 1);
  EXPECT_EQ(w->rq[0].yp[0], find_yp_index(*w, "Zn(固体)"));
  EXPECT_NEAR(w->rq[0].mol[0], 0.1, 1e-3);
  EXPECT_EQ(boxes.Count(), 0);
}

// The reactions page of 属性: 全部删除 empties the list, 自动搜索 finds the
// equation of the vessel's reagents, 添加 appends a chosen database
// equation once however often it is pressed, and OK gives the vessel the
// list.
TEST_F(VesselLive, TheReactionsPageSearchesAndAddsEquationsFromTheDatabase) {
  zinc_and_acid();
  const char* zinc_acid = "1 Zn(固体) + 2 HCl(溶解) == 1 ZnCl2(溶解) + 1 H2(气体)";
  int shown = 0;
  AnsiString added;
  seam::ModalDriver user([&](TForm& form) {
    ++shown;
    if (auto* search = dynamic_cast<TForm2*>(&form)) {
      EXPECT_TRUE(search->RadioButton1->Checked);
      seam::MouseClick(search->BitBtn1, 5, 5);
      return;
    }
    if (auto* adder = dynamic_cast<TForm8*>(&form)) {
      // The first database equation that is not the search's.
      int row = 1;
      while (row < adder->StringGrid1->RowCount && adder->StringGrid1->Cells(1, row) == AnsiString(zinc_acid)) ++row;
      ASSERT_LT(row, adder->StringGrid1->RowCount);
      added = adder->StringGrid1->Cells(1, row);
      adder->StringGrid1->SetRow(row);
      seam::MouseClick(adder->BitBtn1, 5, 5);
      seam::MouseClick(adder->BitBtn1, 5, 5);
      seam::MouseClick(adder->BitBtn2, 5, 5);
      return;
    }
    auto& d = dynamic_cast<TForm4&>(form);
    d.PageControl1->SetActivePageIndex(1);
    boxes.Answer(IDOK);
    seam::MouseClick(d.BitBtn12, 5, 5);
    EXPECT_EQ(d.StringGrid2->Cells(1, 1), AnsiString());
    seam::MouseClick(d.BitBtn6, 5, 5);
    EXPECT_NE(row_of(d.StringGrid2, zinc_acid), -1);
    const int found = d.StringGrid2->RowCount;
    seam::MouseClick(d.BitBtn11, 5, 5);
    EXPECT_EQ(d.StringGrid2->RowCount, found + 1);
    EXPECT_EQ(d.StringGrid2->Cells(1, found), added);
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  click(300, 300);
  seam::MouseClick(f->SpeedButton55, 5, 5);  // 属性
  EXPECT_EQ(shown, 3);
  const RONGQI& r = w->rq[0];
  ASSERT_GE(r.fcs_count, 2);
  EXPECT_EQ(equation_grid_text(*w, r.fcs[r.fcs_count - 1]), added);
  int zinc = 0;
  for (int k = 0; k < r.fcs_count; ++k) zinc += equation_grid_text(*w, r.fcs[k]) == AnsiString(zinc_acid);
  EXPECT_EQ(zinc, 1);
}

// 定义变量 on the reagents page of 属性: the name typed for the acid's amount
// becomes a variable of the experiment holding that amount, once the
// vessel dialog is confirmed.
TEST_F(VesselLive, DefineVariablesBindsTheChosenReagentsAmountToANewVariable) {
  zinc_and_acid();
  int shown = 0;
  seam::ModalDriver user([&](TForm& form) {
    ++shown;
    if (auto* b = dynamic_cast<TForm4_sub_bl*>(&form)) {
      b->Edit1->Text = "acid";
      seam::MouseClick(b->BitBtn1, 5, 5);
      return;
    }
    auto& d = dynamic_cast<TForm4&>(form);
    const int row = row_of(d.StringGrid1, "HCl(溶解)");
    ASSERT_GT(row, 0);
    d.StringGrid1->SetRow(row);
    EXPECT_EQ(d.Edit1->Text, AnsiString("HCl(溶解)"));
    seam::MouseClick(d.BitBtn8, 5, 5);
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  click(300, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_property"));
  EXPECT_EQ(shown, 2);
  const int slot = find_yp_slot(*w, 0, find_yp_index(*w, "HCl(溶解)"));
  ASSERT_GE(slot, 0);
  EXPECT_EQ(w->rq[0].mol_bl[static_cast<std::size_t>(slot)], AnsiString("acid"));
  const int v = find_variable(w->bl_tab, "acid");
  ASSERT_GE(v, 0);
  EXPECT_NEAR(StrToFloat(w->bl_tab.items[static_cast<std::size_t>(v)].value), 0.2, 1e-6);
  EXPECT_EQ(boxes.Count(), 0);
}

// 查找 of 添加药品 and Enter in its name field: a formula typed in part
// finds the reagent of the page (a solution page names the solution) and
// marks its row; one that matches nothing is said so.
TEST_F(VesselLive, TheAddReagentSearchFindsATypedFormulaByItsButtonOrEnter) {
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  struct Case {
    TForm5::Page page;
    const char* typed;
    bool by_enter;
    const char* found;  // nullptr: nothing
  } cases[] = {{TForm5::SOLID, "caco", true, "CaCO3(固体)"},
               {TForm5::LIQUID, "h2o", false, "H2O(液体)"},
               {TForm5::SOLUTION, "cuso", false, "CuSO4(溶液)"},
               {TForm5::GAS, "xyz", true, nullptr}};
  seam::ModalDriver user([&](TForm& form) {
    auto& a = dynamic_cast<TForm5&>(form);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      const int said = boxes.Count();
      a.PageControl1->SetActivePageIndex(c.page);
      TEdit* name = a.name_field(c.page);
      name->Text = "";
      seam::TypeText(name, c.typed);
      if (c.by_enter) seam::PressKey(name, VK_RETURN);
      else {
        const std::size_t button = c.page == TForm5::SOLUTION ? 6 : static_cast<std::size_t>(c.page) + 1;
        seam::MouseClick(a.SpeedButton[button], 5, 5);
      }
      if (c.found) {
        EXPECT_EQ(name->Text, AnsiString(c.found));
        EXPECT_EQ(boxes.Count(), said);
        TStringGrid* list = a.list(c.page);
        EXPECT_EQ(list->Cells(1, list->Row), AnsiString(c.found));
      } else {
        ASSERT_EQ(boxes.Count(), said + 1);
        EXPECT_EQ(boxes.Last().text, AnsiString("在药品库中没有查找到可以对应的药品。"));
      }
    }
    a.BitBtn2Click(nullptr);
  });
  click(300, 300, mbRight);
  seam::ChooseMenuItem(f->menu_named("N16"));
  EXPECT_EQ(user.Count(), 1);
  EXPECT_EQ(w->rq[0].yp_count, 0);
}

// 修改 on the reagents page of 属性, on the row clicked: an amount typed by
// mass that is no number or negative is refused with its message; one that is
// sound fills the row in mol and mass. 删除 on another row, confirmed, takes
// it away, and OK gives the vessel the rows as they stand.
TEST_F(VesselLive, TheReagentsPageModifiesTheClickedRowByMassAndDeletesAnother) {
  zinc_and_acid();
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    const int zinc = row_of(d.StringGrid1, "Zn(固体)");
    ASSERT_GT(zinc, 0);
    click_cell(d.StringGrid1, 1, zinc);
    EXPECT_EQ(d.Edit1->Text, AnsiString("Zn(固体)"));
    seam::MouseClick(d.RadioButton2, 5, 5);  // 质量
    ASSERT_TRUE(d.Edit3->Visible);
    const struct {
      const char* typed;
      const char* said;
    } cases[] = {{"重", "请输入一个实数"}, {"-1", "药品的质量不能为负数"}, {"13", "修改成功。"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      retype(d.Edit3, c.typed);
      seam::MouseClick(d.BitBtn4, 5, 5);
      ASSERT_GT(boxes.Count(), 0);
      EXPECT_EQ(boxes.Last().text, AnsiString(c.said));
    }
    EXPECT_EQ(d.StringGrid1->Cells(2, zinc), AnsiString("0.2"));
    EXPECT_EQ(d.StringGrid1->Cells(3, zinc), AnsiString("13"));
    const int acid = row_of(d.StringGrid1, "HCl(溶解)");
    ASSERT_GT(acid, 0);
    click_cell(d.StringGrid1, 1, acid);
    boxes.Answer(IDOK);
    seam::MouseClick(d.BitBtn5, 5, 5);
    EXPECT_EQ(boxes.Last().text, AnsiString("确定要删除此药品吗？"));
    EXPECT_EQ(row_of(d.StringGrid1, "HCl(溶解)"), -1);
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  click(300, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_property"));
  ASSERT_EQ(user.Count(), 1);
  const RONGQI& r = w->rq[0];
  EXPECT_EQ(r.yp_count, 2);
  EXPECT_LT(find_yp_slot(*w, 0, find_yp_index(*w, "HCl(溶解)")), 0);
  const int slot = find_yp_slot(*w, 0, find_yp_index(*w, "Zn(固体)"));
  ASSERT_GE(slot, 0);
  EXPECT_DOUBLE_EQ(r.mass[static_cast<std::size_t>(slot)], 13);
  EXPECT_DOUBLE_EQ(r.mol[static_cast<std::size_t>(slot)], 0.2);
}

// 修改 on the reactions page of 属性, on the equation clicked: a rate that is
// no number or not above zero, or a constant that is no number, is refused
// with its message and changes nothing; the rate, constant and mode typed are
// taken, and OK gives them to the vessel.
TEST_F(VesselLive, TheReactionsPageModifyChecksTheTypedRateAndConstantAndOkKeepsThem) {
  zinc_and_acid();
  const char* zinc_acid = "1 Zn(固体) + 2 HCl(溶解) == 1 ZnCl2(溶解) + 1 H2(气体)";
  double database_rate = -1;
  seam::ModalDriver user([&](TForm& form) {
    if (auto* search = dynamic_cast<TForm2*>(&form)) {
      seam::MouseClick(search->BitBtn1, 5, 5);
      return;
    }
    auto& d = dynamic_cast<TForm4&>(form);
    d.PageControl1->SetActivePageIndex(1);
    seam::MouseClick(d.BitBtn6, 5, 5);  // 自动搜索
    const int row = row_of(d.StringGrid2, zinc_acid);
    ASSERT_GT(row, 0);
    click_cell(d.StringGrid2, 1, row);
    const FANGCHENGSHI& e = d.rq_edit_copy.fcs[row - 1];
    database_rate = e.rate;
    EXPECT_EQ(d.Edit6->Text, FloatToStr(e.rate));
    const struct {
      const char* rate;
      const char* constant;
      const char* said;
    } cases[] = {{"快", "0", "反应速度必须是个实数，请重新输入。"},
                 {"0", "0", "反应速度必须大于零，请重新输入。"},
                 {"0.5", "大", "平衡常数必须是个实数，请重新输入。"},
                 {"0.5", "-2", "修改成功。"}};
    d.ComboBox1->ItemIndex = 1;  // 可逆
    for (const auto& c : cases) {
      SCOPED_TRACE(c.rate);
      EXPECT_EQ(e.rate, database_rate) << "a refusal changes nothing";
      retype(d.Edit6, c.rate);
      retype(d.Edit7, c.constant);
      seam::MouseClick(d.BitBtn7, 5, 5);
      ASSERT_GT(boxes.Count(), 0);
      EXPECT_EQ(boxes.Last().text, AnsiString(c.said));
    }
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  click(300, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_property"));
  ASSERT_EQ(user.Count(), 2);
  ASSERT_NE(database_rate, 0.5);
  const RONGQI& r = w->rq[0];
  int found = 0;
  for (int k = 0; k < r.fcs_count; ++k) {
    const FANGCHENGSHI& e = r.fcs[k];
    if (equation_grid_text(*w, e) != AnsiString(zinc_acid)) continue;
    ++found;
    EXPECT_DOUBLE_EQ(e.rate, 0.5);
    EXPECT_DOUBLE_EQ(e.k, -2);
    EXPECT_EQ(e.mode, AnsiString("可逆"));
  }
  EXPECT_EQ(found, 1);
}

// The settings page of 属性: 智能处理反应 unticked greys 考虑离子反应 and,
// confirmed, keeps zinc and acid from reacting during a run, for the vessel
// has no equation of its own; ticked again, they react. The other box and
// the speed bar reach the vessel as set.
TEST_F(VesselLive, UntickingAutomaticReactionsKeepsTheVesselFromReactingDuringARun) {
  zinc_and_acid();
  const int salt = find_yp_index(*w, "ZnCl2(溶解)");
  ASSERT_GE(salt, 0);
  ASSERT_EQ(w->rq[0].fcs_count, 0);
  seam::ManualClock clock(1000);
  auto salt_after_a_run = [&] {
    seam::MouseClick(f->SpeedButton19, 5, 5);
    EXPECT_EQ(w->run_state, RUN_RUNNING);
    for (int k = 0; k < 40; ++k) {
      clock.Advance(16);
      timer_tick(*w);
    }
    double made = 0;
    const RONGQI& r = w->rq[0];
    for (int k = 0; k < r.yp_count; ++k)
      if (r.yp[k] == salt) made = r.mol[k];
    seam::MouseClick(f->SpeedButton20, 5, 5);
    return made;
  };
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic);
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      d.PageControl1->SetActivePageIndex(2);
      ASSERT_NE(d.CheckBox1->Checked, automatic);
      seam::MouseClick(d.CheckBox1, 5, 5);
      EXPECT_EQ(d.CheckBox1->Checked, automatic);
      EXPECT_EQ(d.CheckBox2->Enabled, automatic);
      seam::MouseClick(d.CheckBox3, 5, 5);
      seam::PressKey(d.TrackBar1, VK_RIGHT);
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    click(300, 300);
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    ASSERT_EQ(user.Count(), 1);
    RONGQI& r = w->rq[0];
    EXPECT_EQ(r.auto_select, automatic ? 1 : 0);
    EXPECT_EQ(dissolve_mode(r), automatic ? 1 : 0);
    EXPECT_EQ(speed(r), automatic ? 12 : 11);
    if (automatic) EXPECT_GT(salt_after_a_run(), 0.001);
    else EXPECT_EQ(salt_after_a_run(), 0.0);
  }
}

// 自动搜索 with the search dialog's boxes clicked: 考虑离子反应 adds the acid's
// ionisation to zinc and acid; 根据反应物和生成物搜索 finds neither, for none
// of their products is in the beaker.
TEST_F(VesselLive, TheSearchFindsIonicEquationsWhenAskedAndWithProductsOnlyThoseWhoseProductsAreThere) {
  zinc_and_acid();
  const char* zinc_acid = "1 Zn(固体) + 2 HCl(溶解) == 1 ZnCl2(溶解) + 1 H2(气体)";
  const char* ionised = "1 HCl(溶解) == 1 H+(离子) + 1 Cl-(离子)";
  const struct {
    bool ions, with_products, zinc_found, ionised_found;
  } cases[] = {{false, false, true, false}, {true, false, true, true}, {false, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ions << c.with_products);
    seam::ModalDriver user([&](TForm& form) {
      if (auto* search = dynamic_cast<TForm2*>(&form)) {
        if (c.ions) seam::MouseClick(search->CheckBox1, 5, 5);
        if (c.with_products) seam::MouseClick(search->RadioButton2, 5, 5);
        seam::MouseClick(search->BitBtn1, 5, 5);
        return;
      }
      auto& d = dynamic_cast<TForm4&>(form);
      d.PageControl1->SetActivePageIndex(1);
      seam::MouseClick(d.BitBtn6, 5, 5);  // 自动搜索
      EXPECT_EQ(row_of(d.StringGrid2, zinc_acid) > 0, c.zinc_found);
      EXPECT_EQ(row_of(d.StringGrid2, ionised) > 0, c.ionised_found);
      seam::MouseClick(d.BitBtn2, 5, 5);  // 取消
    });
    click(300, 300);
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    EXPECT_EQ(user.Count(), 2);
  }
  EXPECT_EQ(w->rq[0].fcs_count, 0);
}

// 定义变量 for the zinc's mass: a name typed in both fields or one the
// experiment already has is refused with its message and the dialog stays;
// a new one, confirmed, follows the zinc's mass as it reacts during a run.
TEST_F(VesselLive, AMassBoundToAVariableIsCheckedAndFollowsTheReagentDuringARun) {
  zinc_and_acid();
  const struct {
    const char *mol, *mass, *said;
  } refused[] = {{"a", "a", "变量名称不能同名,请重新输入。"}, {"", "t", "已经有此名称的变量,请用另外一个名称。"}};
  seam::ModalDriver user([&](TForm& form) {
    if (auto* b = dynamic_cast<TForm4_sub_bl*>(&form)) {
      for (const auto& c : refused) {
        SCOPED_TRACE(c.said);
        retype(b->Edit1, c.mol);
        retype(b->Edit2, c.mass);
        const int said = boxes.Count();
        seam::MouseClick(b->BitBtn1, 5, 5);
        ASSERT_EQ(boxes.Count(), said + 1);
        EXPECT_EQ(boxes.Last().text, AnsiString(c.said));
        EXPECT_NE(b->ModalResult, mrOk);
      }
      retype(b->Edit2, "mz");
      seam::MouseClick(b->BitBtn1, 5, 5);
      return;
    }
    auto& d = dynamic_cast<TForm4&>(form);
    const int row = row_of(d.StringGrid1, "Zn(固体)");
    ASSERT_GT(row, 0);
    click_cell(d.StringGrid1, 1, row);
    seam::MouseClick(d.BitBtn8, 5, 5);  // 定义变量
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  click(300, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_property"));
  ASSERT_EQ(user.Count(), 2);
  const int slot = find_yp_slot(*w, 0, find_yp_index(*w, "Zn(固体)"));
  ASSERT_GE(slot, 0);
  EXPECT_EQ(w->rq[0].mass_bl[static_cast<std::size_t>(slot)], AnsiString("mz"));
  auto bound = [&] {
    const int v = find_variable(w->bl_tab, "mz");
    return v < 0 ? -1.0 : StrToFloat(w->bl_tab.items[static_cast<std::size_t>(v)].value);
  };
  EXPECT_NEAR(bound(), 6.5, 1e-6);
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  for (int k = 0; k < 40; ++k) {
    clock.Advance(16);
    timer_tick(*w);
  }
  const double left = w->rq[0].mass[static_cast<std::size_t>(slot)];
  EXPECT_LT(left, 6.4);
  EXPECT_NEAR(bound(), left, 1e-6);
  seam::MouseClick(f->SpeedButton20, 5, 5);
}

// A vessel that picks its own equations keeps those its run found: after
// Stop its amounts are as before the run, and 属性 lists zinc and acid's
// equation on the reactions page.
TEST_F(VesselLive, AfterStopTheReactionsPageListsTheEquationTheRunFound) {
  zinc_and_acid();
  ASSERT_EQ(w->rq[0].fcs_count, 0);
  const char* zinc_acid = "1 Zn(固体) + 2 HCl(溶解) == 1 ZnCl2(溶解) + 1 H2(气体)";
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  for (int k = 0; k < 10; ++k) {
    clock.Advance(16);
    timer_tick(*w);
  }
  seam::MouseClick(f->SpeedButton20, 5, 5);
  const int zinc = find_yp_slot(*w, 0, find_yp_index(*w, "Zn(固体)"));
  ASSERT_GE(zinc, 0);
  EXPECT_NEAR(w->rq[0].mass[static_cast<std::size_t>(zinc)], 6.5, 1e-9);
  int listed = -1;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    d.PageControl1->SetActivePageIndex(1);
    listed = row_of(d.StringGrid2, zinc_acid);
    seam::MouseClick(d.BitBtn2, 5, 5);
  });
  click(300, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_property"));
  ASSERT_EQ(user.Count(), 1);
  EXPECT_GT(listed, 0);
}

}  // namespace
}  // namespace reactsim::test
