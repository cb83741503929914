// The add-reagent dialog (direct and into the vessel dialog's grid) and the
// vessel properties dialog over a small reagent table: the conversions of
// every page, the formula search, the refusals, the grid's row operations
// and the write-back of OK against Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/clipboard.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/model/lookups.h"
#include "reactsim/model/world.h"

namespace reactsim {
namespace {

// Drives the add-reagent and vessel dialogs through DialogForms, the way the bench opens them, and
// checks what reaches the vessel. A ModalDriver must exist before the call that shows a form; its
// callback receives the form, fills in fields and presses buttons by calling their handlers. The
// message-box responder records the refusals and supplies answers to confirmations. This bench
// port counts preparations and snapshots, which tells a confirmed change from a cancelled one.
struct Counter : BenchPort {
  int prepared = 0, snapshots = 0;
  void prepar(World&) override { ++prepared; }
  void save_to_list(World&) override { ++snapshots; }
};

struct Reagent {
  const char* name;
  int state;
  double weight, density;
};
// The state number goes with the suffix in the name, 1 for (固体) up to 6 for (指示剂). Order matters
// to the formula search, which returns the first match. A density of 0 leads to a volume of 0 in
// the conversions below.
const Reagent TABLE[] = {
    {"H2O(液体)", 2, 18, 1},     {"NaCl(固体)", 1, 58.5, 2.2}, {"NaCl(溶解)", 4, 58.5, 0},  {"H2(气体)", 3, 2, 0.09},
    {"H2SO4(液体)", 2, 98, 1.8}, {"O2(气体)", 3, 32, 1.4},     {"酚酞(指示剂)", 6, 318, 0}, {"Na+(离子)", 5, 23, 0},
};

struct VesselDialogs : ::testing::Test {
  VesselDialogs() : w_(std::make_unique<World>()), w(*w_) {
    // The port is set before a dialog runs, so both counters start from 0 in each test.
    w.ports.bench = &bench;
    for (const Reagent& r : TABLE) {
      YAOPIN& y = w.yp[w.yp_count++];
      y.yp_name = r.name;
      y.state = r.state;
      y.mol_weight = r.weight;
      y.density = r.density;
    }
    resolve_all_keys(w);
    w.rq_count = 1;
    w.rq[0].in_use = 1;
    w.rq[0].type = 101;
    w.sel_index = 0;
  }
  int yp(const char* name) const { return find_yp_index(w, name); }
  // Shows the add-reagent dialog on `page` and lets `act` fill it in.
  void add(TForm5::Page page, const std::function<void(TForm5&)>& act) {
    // The driver lives for one call. It presses OK after act, so act only fills in the page; a
    // form of another type would make the cast throw.
    seam::ModalDriver d([&](TForm& f) {
      auto& a = dynamic_cast<TForm5&>(f);
      a.PageControl1->SetActivePageIndex(page);
      act(a);
      a.BitBtn1Click(nullptr);
    });
    forms.add_reagent(w, 100);
  }
  std::unique_ptr<World> w_;
  World& w;
  Counter bench;
  seam::MessageBoxResponder boxes;
  DialogForms forms;
};

TEST_F(VesselDialogs, EveryPageConvertsItsAmountIntoTheVessel) {
  struct Case {
    TForm5::Page page;
    int radio;  // RadioButtonN checked
    int edit;   // the amount field
    const char* name;
    const char* amount;
    double mol, mass, volume;
  };
  // Moles times weight give mass, and mass over density gives volume: 0.5 mol of NaCl is 0.5 *
  // 58.5 = 29.25, then 29.25 / 2.2. For H2SO4, 10 of volume is 10 * 1.8 = 18 of mass, or 18 / 98
  // mol. A gas uses 22400 per mole instead of its density, so 1 of H2 is 0.5 mol and 11200.
  const Case cases[] = {
      {TForm5::SOLID, 1, 1, "NaCl(固体)", "0.5", 0.5, 29.25, 29.25 / 2.2},
      {TForm5::SOLID, 2, 2, "NaCl(固体)", "117", 2, 117, 117 / 2.2},
      {TForm5::LIQUID, 5, 5, "H2SO4(液体)", "10", 18 / 98.0, 18, 10},
      {TForm5::GAS, 7, 7, "H2(气体)", "1", 0.5, 1, 0.5 * 22400},
      {TForm5::SOLUTE, 8, 8, "NaCl(溶解)", "0.2", 0.2, 11.7, 0},
      {TForm5::ION, 11, 11, "Na+(离子)", "2.3", 0.1, 2.3, 0},
      // A full name of another state is taken whatever the page.
      {TForm5::SOLID, 1, 1, "H2O(液体)", "1", 1, 18, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the vessel so that the case's reagent lands in slot 0, where the checks look for it.
    w.rq[0].yp_count = 0;
    add(c.page, [&](TForm5& a) {
      // Both arrays are indexed by the number in the control's name; the radio button chooses
      // which amount field counts.
      a.RadioButton[static_cast<std::size_t>(c.radio)]->Checked = true;
      a.name_field(c.page)->Text = c.name;
      a.Edit[static_cast<std::size_t>(c.edit)]->Text = c.amount;
    });
    ASSERT_EQ(w.rq[0].yp_count, 1);
    EXPECT_EQ(w.rq[0].yp[0], yp(c.name));
    EXPECT_NEAR(w.rq[0].mol[0], c.mol, 1e-9);
    EXPECT_NEAR(w.rq[0].mass[0], c.mass, 1e-9);
    EXPECT_NEAR(w.rq[0].volume[0], c.volume, 1e-6);
  }
  // Seven cases, each with one snapshot and one preparation.
  EXPECT_EQ(bench.snapshots, 7);
  EXPECT_EQ(bench.prepared, 7);
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(VesselDialogs, ASolutionAddsItsWaterFirstThenTheSolute) {
  add(TForm5::SOLUTION, [](TForm5& a) {
    a.name_field(TForm5::SOLUTION)->Text = "NaCl(溶液)";
    a.PageControl2->SetActivePageIndex(0);
    // The default concentration is checked because the solute amount below depends on it.
    EXPECT_EQ(a.Edit[19]->Text, "0.1");
    a.Edit[18]->Text = "100";
  });
  // A reference, not a copy, so it also shows the result of the second add further down.
  const RONGQI& r = w.rq[0];
  ASSERT_EQ(r.yp_count, 2);
  EXPECT_EQ(r.yp[0], w.water_yp);
  EXPECT_DOUBLE_EQ(r.volume[0], 100);
  EXPECT_DOUBLE_EQ(r.mass[0], 100);
  // 100 of water at density 1 is 100 of mass, and 100 / 18 = 5.5556 mol.
  EXPECT_NEAR(r.mol[0], 5.5556, 1e-4);
  // The page names the reagent as (溶液), but the vessel stores the (溶解) entry. At 0.1 mol per
  // litre, 100 ml hold 0.1 * 0.1 = 0.01 mol.
  EXPECT_EQ(r.yp[1], yp("NaCl(溶解)"));
  EXPECT_DOUBLE_EQ(r.mol[1], 0.01);

  w.rq[0].yp_count = 0;
  add(TForm5::SOLUTION, [](TForm5& a) {
    a.name_field(TForm5::SOLUTION)->Text = "NaCl(溶液)";
    a.PageControl2->SetActivePageIndex(1);
    EXPECT_EQ(a.Edit[20]->Text, "10.0");
    a.Edit[21]->Text = "50";
  });
  ASSERT_EQ(r.yp_count, 2);
  // The second sub-page works by mass percent: 10.0 % of 50 is 5 of solute, which leaves 45 of
  // water.
  EXPECT_DOUBLE_EQ(r.mass[0], 45);
  EXPECT_DOUBLE_EQ(r.mass[1], 5);
  EXPECT_EQ(bench.snapshots, 2);  // one per Add, none for the water
}

TEST_F(VesselDialogs, RefusalsLeaveTheVesselAsItWas) {
  // Not a number: 134, focus on the field, nothing added.
  add(TForm5::SOLID, [](TForm5& a) {
    a.name_field(TForm5::SOLID)->Text = "NaCl(固体)";
    a.Edit[1]->Text = "abc";
  });
  EXPECT_EQ(w.rq[0].yp_count, 0);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "您输入的不是一个有效的实数,请重新输入。");
  // An unknown name: 100.
  add(TForm5::SOLID, [](TForm5& a) { a.name_field(TForm5::SOLID)->Text = "Xx(固体)"; });
  EXPECT_EQ(boxes.Last().text, "在药品库中没有这种药品，请检查您的输入是否正确。");
  // A liquid for a combustion spoon: 101, the spoon unchanged; a solid goes in.
  w.rq[0].type = 286;
  add(TForm5::LIQUID, [](TForm5& a) {
    a.name_field(TForm5::LIQUID)->Text = "H2O(液体)";
    a.Edit[3]->Text = "1";
  });
  EXPECT_EQ(boxes.Last().text, "只可以添加固体！");
  EXPECT_EQ(w.rq[0].yp_count, 0);
  // The vessel type is still the one that refused the liquid, so this shows that the refusal
  // depends on the reagent's state.
  add(TForm5::SOLID, [](TForm5& a) {
    a.name_field(TForm5::SOLID)->Text = "NaCl(固体)";
    a.Edit[1]->Text = "1";
  });
  EXPECT_EQ(w.rq[0].yp_count, 1);
  // One message for each of the three refusals and none for the solid that went in.
  EXPECT_EQ(boxes.Count(), 3);
}

TEST_F(VesselDialogs, NinetyNineReagentsAndASolutionMakeWaterTheHundredth) {
  RONGQI& r = w.rq[0];
  r.yp_count = 99;
  for (int k = 0; k < 99; ++k) r.yp[k] = yp("O2(气体)");  // anything but water and the solute
  add(TForm5::SOLUTION, [](TForm5& a) {
    a.name_field(TForm5::SOLUTION)->Text = "NaCl(溶液)";
    a.PageControl2->SetActivePageIndex(0);
    a.Edit[18]->Text = "100";
  });
  EXPECT_EQ(r.yp_count, 100);
  // The water takes the last slot, index 99. The solute then has no place and brings the message,
  // while the water stays in the vessel.
  EXPECT_EQ(r.yp[99], w.water_yp);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "容器中的药品已满。");
}

TEST_F(VesselDialogs, TheFormulaSearchFindsTheFormAndTheCaseOfNoMatter) {
  // Used directly instead of through add(), because add() would press OK after the callback.
  seam::ModalDriver d([&](TForm& f) {
    auto& a = dynamic_cast<TForm5&>(f);
    EXPECT_EQ(a.find_yp_symbol("h2o", "(液体)"), yp("H2O(液体)"));
    EXPECT_EQ(a.find_yp_symbol("H2", "(气体)"), yp("H2(气体)"));      // the exact formula first
    EXPECT_EQ(a.find_yp_symbol("H2S", "(液体)"), yp("H2SO4(液体)"));  // then any that starts so
    // An empty formula is a prefix of each name, so the first gas in the table is returned.
    EXPECT_EQ(a.find_yp_symbol("", "(气体)"), yp("H2(气体)"));
    EXPECT_EQ(a.find_yp_symbol("Zn", "(固体)"), -1);
    a.name_field(TForm5::LIQUID)->Text = "h2o";
    a.search(TForm5::LIQUID);
    // The search writes the full name back into the field and moves the list to the matching row.
    EXPECT_EQ(a.name_field(TForm5::LIQUID)->Text, "H2O(液体)");
    EXPECT_EQ(a.list(TForm5::LIQUID)->GetCell(1, a.list(TForm5::LIQUID)->Row), "H2O(液体)");
    a.name_field(TForm5::GAS)->Text = "Zn";
    // The failed search, which accounts for the single message checked at the end.
    a.search(TForm5::GAS);
    a.name_field(TForm5::SOLUTION)->Text = "NaCl";
    a.search(TForm5::SOLUTION);
    EXPECT_EQ(a.name_field(TForm5::SOLUTION)->Text, "NaCl(溶液)");
    // The lists: the solid page holds the one solid; the solution page the
    // solutes and indicators as solutions.
    EXPECT_EQ(a.list(TForm5::SOLID)->RowCount, 2);
    // A header row plus NaCl and 酚酞; the ion is not offered as a solution. Row 2 shows that the
    // indicator's own suffix is replaced by (溶液).
    EXPECT_EQ(a.list(TForm5::SOLUTION)->RowCount, 3);
    EXPECT_EQ(a.list(TForm5::SOLUTION)->GetCell(1, 2), "酚酞(溶液)");
    EXPECT_EQ(a.list(TForm5::SOLUTION)->GetCell(2, 0), "溶质分子量");
  });
  forms.add_reagent(w, 0);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "在药品库中没有查找到可以对应的药品。");
}

// The vessel dialog, driven by `act` on its first show; add-reagent shows
// inside it go to `adder`.
struct VesselDriver {
  std::function<void(TForm4&)> act;
  std::function<void(TForm5&)> adder;
  void operator()(TForm& f) const {
    // One driver serves both levels, since the vessel form opens the add-reagent form from inside
    // its own callback. The pointer cast returns null for the vessel form, which selects the other
    // branch.
    if (auto* a = dynamic_cast<TForm5*>(&f)) {
      adder(*a);
      // OK is pressed here for the inner form only; act has to close the vessel form itself. An
      // empty adder would throw if an add-reagent form were shown.
      a->BitBtn1Click(nullptr);
    } else {
      act(dynamic_cast<TForm4&>(f));
    }
  }
};

TEST_F(VesselDialogs, AnEmptyVesselShowsOneBlankRowAndAddsIntoTheGrid) {
  int adds = 0;
  seam::ModalDriver d(VesselDriver{[&](TForm4& v) {
                                     EXPECT_EQ(w.rq_dialog_open, 1);
                                     EXPECT_EQ(v.StringGrid1->RowCount, 2);
                                     EXPECT_EQ(v.StringGrid1->GetCell(0, 1), "1");
                                     EXPECT_EQ(v.StringGrid1->GetCell(1, 1), "");
                                     EXPECT_EQ(v.StringGrid2->RowCount, 2);
                                     // With no equation to show, the mode box stands at index 2;
                                     // 单向 is index 0 and 可逆 is index 1.
                                     EXPECT_EQ(v.ComboBox1->ItemIndex, 2);
                                     EXPECT_EQ(v.StringGrid2->GetCell(1, 0), "化学方程式");
                                     v.BitBtn3Click(nullptr);  // fills row 1
                                     EXPECT_EQ(v.StringGrid1->RowCount, 2);
                                     v.BitBtn3Click(nullptr);  // the same reagent: row 1 grows
                                     v.BitBtn3Click(nullptr);  // another: row 2
                                     EXPECT_EQ(v.StringGrid1->RowCount, 3);
                                     // Two adds of 0.5 mol of NaCl merge into one row of 1 mol,
                                     // which OK later stores as 58.5 of mass.
                                     EXPECT_EQ(v.StringGrid1->GetCell(2, 1), "1");
                                     EXPECT_EQ(v.Edit1->Text, "H2(气体)");
                                     v.BitBtn1Click(nullptr);
                                   },
                                   [&](TForm5& a) {
                                     // This flag marks that the add belongs to the open vessel
                                     // dialog's grid; it is back at 0 once the dialogs are done.
                                     EXPECT_EQ(w.add_yp_to_dialog, 1);
                                     a.PageControl1->SetActivePageIndex(TForm5::SOLID);
                                     a.RadioButton[1]->Checked = true;
                                     // The counter rises on each show, so the first two adds give
                                     // NaCl and the third gives H2.
                                     a.name_field(TForm5::SOLID)->Text = ++adds < 3 ? "NaCl(固体)" : "H2(气体)";
                                     a.Edit[1]->Text = "0.5";
                                   }});
  forms.vessel_properties(w, 0);
  EXPECT_EQ(w.add_yp_to_dialog, 0);
  EXPECT_EQ(w.rq_dialog_open, 0);
  const RONGQI& r = w.rq[0];
  ASSERT_EQ(r.yp_count, 2);
  EXPECT_EQ(r.yp[0], yp("NaCl(固体)"));
  EXPECT_DOUBLE_EQ(r.mol[0], 1);
  EXPECT_DOUBLE_EQ(r.mass[0], 58.5);
  EXPECT_EQ(r.yp[1], yp("H2(气体)"));
  EXPECT_EQ(bench.snapshots, 1);  // OK's, none from the adds
  EXPECT_EQ(bench.prepared, 1);   // after the dialog
}

TEST_F(VesselDialogs, RowOperationsMoveBindingsAndCancelKeepsTheVessel) {
  RONGQI& r = w.rq[0];
  const char* names[] = {"NaCl(固体)", "H2(气体)", "O2(气体)"};
  for (int k = 0; k < 3; ++k) {
    r.yp[k] = yp(names[k]);
    r.mol[k] = k + 1;
    r.mass[k] = 10 * (k + 1);
  }
  r.yp_count = 3;
  r.mol_bl[1] = "n2";
  r.mol_bl[2] = "n3";
  // Item 0 is left without a name and bound to nothing, so it is the one expected to survive both
  // deletions.
  w.bl_tab.count = 3;
  w.bl_tab.items[1].name = "n2";
  w.bl_tab.items[2].name = "n3";
  // Copied by value, because r refers to the live vessel and would show a change on both sides of
  // the comparison.
  const RONGQI before = r;
  // Two answers are queued, one for deleting the row and one for deleting them all.
  boxes.Answer(IDOK).Answer(IDOK);
  seam::ModalDriver cancel([&](TForm& f) {
    auto& v = dynamic_cast<TForm4&>(f);
    v.StringGrid1->Row = 2;
    v.BitBtn5Click(nullptr);  // delete row 2 of 3
    EXPECT_EQ(v.StringGrid1->RowCount, 3);
    EXPECT_EQ(v.StringGrid1->GetCell(1, 2), "O2(气体)");
    EXPECT_EQ(v.StringGrid1->GetCell(2, 2), "3");
    // O2 moves from slot 2 to slot 1 and takes its binding n3 along. The variable of the deleted
    // row, n2, leaves the copied table, so its count falls from 3 to 2.
    EXPECT_EQ(v.rq_edit_copy.mol_bl[1], "n3");
    EXPECT_EQ(v.rq_edit_copy.mol_bl[2], "");
    EXPECT_EQ(v.bl_copy.count, 2);
    EXPECT_EQ(v.rq_edit_copy.yp_count, 2);
    v.BitBtn10Click(nullptr);  // delete all
    EXPECT_EQ(v.StringGrid1->RowCount, 2);
    // After deleting everything the blank row has no number, unlike the blank row of a vessel
    // opened empty, which shows "1".
    EXPECT_EQ(v.StringGrid1->GetCell(0, 1), "");
    EXPECT_EQ(v.StringGrid1->GetCell(1, 1), "");
    EXPECT_EQ(v.rq_edit_copy.mol_bl[0], "");
    EXPECT_EQ(v.bl_copy.count, 1);
    v.BitBtn2Click(nullptr);
  });
  forms.vessel_properties(w, 0);
  EXPECT_EQ(r.yp_count, 3);
  EXPECT_EQ(r.mol_bl[1], before.mol_bl[1]);
  EXPECT_EQ(w.bl_tab.count, 3);
  EXPECT_EQ(bench.snapshots, 0);
}

TEST_F(VesselDialogs, ModifyConvertsTheAmountAndRefusesADuplicate) {
  RONGQI& r = w.rq[0];
  r.yp[0] = yp("H2O(液体)");
  r.yp[1] = yp("NaCl(固体)");
  r.mol[0] = r.mol[1] = 1;
  r.yp_count = 2;
  seam::ModalDriver d([&](TForm& f) {
    auto& v = dynamic_cast<TForm4&>(f);
    v.StringGrid1->Row = 1;
    v.Edit1->Text = "H2O(液体)";
    v.Edit2->Text = "0.5";
    v.BitBtn4Click(nullptr);
    EXPECT_EQ(v.StringGrid1->GetCell(2, 1), "0.5");
    // 0.5 mol of water at weight 18 gives 9. The next change goes the other way, from a mass of 9
    // back to 0.5 mol.
    EXPECT_EQ(v.StringGrid1->GetCell(3, 1), "9");
    v.RadioButton2->Checked = true;
    v.Edit3->Text = "9";
    v.BitBtn4Click(nullptr);
    EXPECT_EQ(v.StringGrid1->GetCell(2, 1), "0.5");
    v.Edit3->Text = "-1";
    v.BitBtn4Click(nullptr);
    v.Edit1->Text = "NaCl(固体)";
    // A valid amount again, so that only the duplicate name can cause the refusal.
    v.Edit3->Text = "1";
    v.BitBtn4Click(nullptr);  // row 2 shows it
    EXPECT_EQ(v.StringGrid1->GetCell(1, 1), "H2O(液体)");
    v.BitBtn1Click(nullptr);
  });
  forms.vessel_properties(w, 0);
  // Two confirmations of success, then the negative mass, then the duplicate.
  ASSERT_EQ(boxes.Count(), 4);
  EXPECT_EQ(boxes.Shown()[0].text, "修改成功。");
  EXPECT_EQ(boxes.Shown()[2].text, "药品的质量不能为负数");
  EXPECT_EQ(boxes.Shown()[3].text, "容器中已经存在这种药品。");
  // OK stores the last accepted amounts; neither refused entry reaches the vessel.
  EXPECT_DOUBLE_EQ(r.mass[0], 9);
  EXPECT_DOUBLE_EQ(r.mol[0], 0.5);
}

TEST_F(VesselDialogs, EquationsShowMoveDeleteAndCopy) {
  RONGQI& r = w.rq[0];
  auto eq = [](const char* a, int ca, const char* b, int cb, const char* p, int cp) {
    FANGCHENGSHI e;
    e.reactant_count = 2;
    e.reactants[0] = a;
    e.reactant_coef[0] = ca;
    e.reactants[1] = b;
    e.reactant_coef[1] = cb;
    e.product_count = 1;
    e.products[0] = p;
    e.product_coef[0] = cp;
    e.rate = 1;
    e.mode = "单向";
    return e;
  };
  r.fcs[0] = eq("H2(气体)", 2, "O2(气体)", 1, "H2O(液体)", 2);
  r.fcs[1] = eq("NaCl(溶解)", 1, "H2O(液体)", 1, "NaCl(固体)", 1);
  r.fcs[2] = eq("H2(气体)", 1, "H2O(液体)", 1, "O2(气体)", 1);
  r.fcs[2].mode = "可逆";
  r.fcs_count = 3;
  // The copied text drops the state suffixes and leaves out a coefficient of 1. The solid product
  // gets a ↓, while the O2 formed next to a gaseous reactant gets no mark. A 可逆 equation is copied
  // with the same ═ sign.
  EXPECT_EQ(equation_copy_text(r.fcs[0]), "2H2 + O2 ═  2H2O");
  EXPECT_EQ(equation_copy_text(r.fcs[1]), "NaCl + H2O ═  NaCl↓");
  EXPECT_EQ(equation_copy_text(r.fcs[2]), "H2 + H2O ═  O2");
  boxes.Answer(IDOK);
  seam::ModalDriver d([&](TForm& f) {
    auto& v = dynamic_cast<TForm4&>(f);
    EXPECT_EQ(v.StringGrid2->GetCell(1, 1), "2 H2(气体) + 1 O2(气体) == 2 H2O(液体)");
    EXPECT_EQ(v.ComboBox1->ItemIndex, 0);
    v.StringGrid2RowMoved(1, 3);  // [A, B, C] -> [C, B, A]
    EXPECT_EQ(v.StringGrid2->GetCell(1, 0), "方程式");
    // Rows 1 and 3 change places rather than shifting the ones between. Row 1 now shows C, the
    // reversible one, hence index 1; a shift would have put B there with index 0.
    EXPECT_EQ(v.ComboBox1->ItemIndex, 1);
    EXPECT_EQ(v.rq_edit_copy.fcs[2].product_coef[0], 2);
    v.StringGrid2->Row = 2;
    v.Edit6->Text = "0";
    // The refused rate leaves B in place, so the deletion that follows still acts on row 2.
    v.BitBtn7Click(nullptr);  // rate not above 0
    v.BitBtn9Click(nullptr);  // delete B
    EXPECT_EQ(v.rq_edit_copy.fcs_count, 2);
    EXPECT_EQ(v.StringGrid2->RowCount, 3);
    // With B gone the list is [C, A], so row 2 is A, and its text is what the clipboard must hold.
    v.StringGrid2->Row = 2;
    v.Button1Click(nullptr);
    v.BitBtn1Click(nullptr);
  });
  forms.vessel_properties(w, 0);
  EXPECT_EQ(Clipboard()->AsText, "2H2 + O2 ═  2H2O");
  ASSERT_EQ(r.fcs_count, 2);
  EXPECT_EQ(r.fcs[0].mode, "可逆");
  EXPECT_EQ(boxes.Shown()[0].text, "反应速度必须大于零，请重新输入。");
}

TEST_F(VesselDialogs, TheLabelEditorTakesSymbolsAtTheCaretAndOkStoresTheCaption) {
  seam::ModalDriver d([&](TForm& f) {
    auto& v = dynamic_cast<TForm4&>(f);
    EXPECT_EQ(v.FontDialog1->Font->Name, "宋体");
    EXPECT_EQ(v.FontDialog1->Font->Height, -14);
    v.Memo1->Lines->Add("NaCl");
    // Puts the caret behind the four characters of "NaCl", where the symbols are to go in.
    v.Memo1->SelStart = 4;
    v.SymbolClick(2);   // "℃"
    v.SymbolClick(10);  // "{}", the caret between
    // The caret stands between the braces, so the typed letter gives "{t}" and not "{}t".
    v.Memo1->SelText = "t";
    v.TrackBar1->Position = 15;
    v.CheckBox1->Checked = false;
    // The handler is called by hand so that its effect on CheckBox2 can be checked straight after
    // the change.
    v.CheckBox1Click(nullptr);
    EXPECT_FALSE(v.CheckBox2->Enabled);
    v.BitBtn1Click(nullptr);
  });
  // The second argument is not a vessel index: with 1 the dialog still edits vessel 0, the only
  // one there is.
  forms.vessel_properties(w, 1);
  const RONGQI& r = w.rq[0];
  ASSERT_EQ(r.caption.lines.size(), 1u);
  EXPECT_EQ(r.caption.lines[0], "NaCl℃{t}");
  EXPECT_EQ(r.caption.font_name, "宋体");
  EXPECT_GT(r.caption.width, 0);
  // One line at font height 14: 14 * 1.1 = 15.4, cut to 15.
  EXPECT_EQ(r.caption.height, static_cast<int>(14 * 1.1));
  EXPECT_EQ(speed(w.rq[0]), 15);
  EXPECT_EQ(w.rq[0].auto_select, 0);
}

TEST_F(VesselDialogs, OnlyVesselsOpenTheDialog) {
  // The callback does nothing; the driver only counts how many forms were shown.
  seam::ModalDriver d([](TForm&) {});
  for (int type : {204, 291, 50, 300}) {
    w.rq[0].type = type;
    forms.vessel_properties(w, 0);
  }
  // None of the four types may open a form. The same call with type 120 then opens one, which
  // shows that the type alone makes the difference.
  EXPECT_EQ(d.Count(), 0);
  w.rq[0].type = 120;
  forms.vessel_properties(w, 0);
  EXPECT_EQ(d.Count(), 1);
}

}  // namespace
}  // namespace reactsim
