// The vessel dialog's helpers over a small database: the equation search and
// add dialogs (what qualifies, what counts as listed, the 50 places) and the
// binding of a reagent's amounts to variables (refusals, renaming, clearing
// and what Cancel of the vessel dialog keeps).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/responders.h"
#include "reactsim/dialogs/binding_dialog.h"
#include "reactsim/dialogs/equation_search.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/model/lookups.h"
#include "reactsim/model/world.h"

namespace reactsim {
namespace {

// Checks the equation search, the add dialog and the variable binding against an in-memory world
// with one vessel. The fixture fills the reagent and equation tables, and its helpers choose the
// vessel's reagents and open a TForm4 on it. The child dialogs then change that form's working
// copies, rq_edit_copy and bl_copy, not the world. The world takes the changes when the vessel
// form's BitBtn1Click runs and keeps its old state after BitBtn2Click. World data therefore has to
// be in place before open_vessel() is called.
struct Term {
  int coef;
  const char* name;
};

struct VesselLists : ::testing::Test {
  VesselLists() : w_(std::make_unique<World>()), w(*w_) {
    // The weight of 10 agrees with the 1 mol and 10 mass units that give() stores for each
    // reagent.
    for (const char* n : {"H2(气体)", "O2(气体)", "H2O(液体)", "Na+(离子)", "Cl-(离子)", "NaCl(固体)"}) {
      YAOPIN& y = w.yp[static_cast<std::size_t>(w.yp_count++)];
      y.yp_name = n;
      y.mol_weight = 10;
    }
    equation({{2, "H2(气体)"}, {1, "O2(气体)"}}, {{2, "H2O(液体)"}}, "普通");     // 0
    equation({{1, "Na+(离子)"}, {1, "Cl-(离子)"}}, {{1, "NaCl(固体)"}}, "离子");  // 1
    equation({{2, "H2O(液体)"}}, {{2, "H2(气体)"}, {1, "O2(气体)"}}, "扩展");     // 2, 0 backwards
    equation({}, {{1, "NaCl(固体)"}}, "普通");                                    // 3, no reactants
    // Runs after both tables are filled; the tests that append reagents or equations later call it
    // again before using them.
    resolve_all_keys(w);
    w.rq_count = 1;
    w.rq[0].in_use = 1;
    w.rq[0].type = 102;
  }
  // Appends at fcs_count, so the order of calls gives the equation numbers 0, 1, 2 and so on that
  // the tests expect. The sizes of the two lists are not checked against the room in the
  // equation's arrays.
  void equation(std::vector<Term> in, std::vector<Term> out, const char* type) {
    FANGCHENGSHI& e = w.fcs[static_cast<std::size_t>(w.fcs_count++)];
    e.reactant_count = static_cast<int>(in.size());
    e.product_count = static_cast<int>(out.size());
    // The comma joins two assignments into one loop body, keeping name and coefficient at the same
    // index.
    for (std::size_t i = 0; i < in.size(); ++i) e.reactants[i] = in[i].name, e.reactant_coef[i] = in[i].coef;
    for (std::size_t i = 0; i < out.size(); ++i) e.products[i] = out[i].name, e.product_coef[i] = out[i].coef;
    e.mode = "单向";
    e.fcs_type = type;
    e.condition = "加热";
    e.rate = 1;
    e.k = 2;
  }
  // Replaces the vessel's reagents, since the count restarts at 0; slots beyond the new count keep
  // their old contents. The names must be in the reagent table, because the index found is stored
  // unchecked.
  void give(std::initializer_list<const char*> names) {
    RONGQI& r = w.rq[0];
    r.yp_count = 0;
    for (const char* n : names) {
      r.yp[static_cast<std::size_t>(r.yp_count)] = find_yp_index(w, n);
      r.mol[static_cast<std::size_t>(r.yp_count)] = 1;
      r.mass[static_cast<std::size_t>(r.yp_count)] = 10;
      ++r.yp_count;
    }
  }
  // The form is not run modally here, so its show handler is called by hand.
  std::unique_ptr<TForm4> open_vessel() {
    auto f = std::make_unique<TForm4>(nullptr, w, 0, nullptr);
    f->FormShow(nullptr);
    return f;
  }
  // The equation numbers of the working list, by the database's order.
  std::vector<int> listed(const TForm4& f) const {
    // The result follows the order of the working list. Only the names on both sides are compared,
    // not the coefficients, which is enough here because equations 0 and 2 have the same names on
    // opposite sides.
    std::vector<int> out;
    for (int i = 0; i < f.rq_edit_copy.fcs_count; ++i)
      for (int j = 0; j < w.fcs_count; ++j)
        if (f.rq_edit_copy.fcs[static_cast<std::size_t>(i)].reactants == w.fcs[static_cast<std::size_t>(j)].reactants &&
            f.rq_edit_copy.fcs[static_cast<std::size_t>(i)].products == w.fcs[static_cast<std::size_t>(j)].products)
          out.push_back(j);
    return out;
  }
  // Must stay declared before w: members are initialised in declaration order, and w binds to the
  // object w_ owns.
  std::unique_ptr<World> w_;
  World& w;
  seam::MessageBoxResponder boxes;
};

TEST_F(VesselLists, TheSearchTakesWhatTheSettingsAndReagentsAllow) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> reagents;
    bool ions, extended, with_products;
    std::vector<int> found;
  };
  // Equation 3 has no reactants, so it qualifies whenever only reactants are checked. With
  // products checked too, H2 and O2 find nothing: equation 0 also needs H2O, and equation 3 needs
  // NaCl.
  const Case cases[] = {
      {"no reagents: only the equation without reactants", {}, true, true, false, {3}},
      {"reactants listed, products not", {"H2(气体)", "O2(气体)"}, false, false, false, {0, 3}},
      {"by reactants and products", {"H2(气体)", "O2(气体)"}, false, false, true, {}},
      {"ionic without its box", {"Na+(离子)", "Cl-(离子)"}, false, false, false, {3}},
      {"ionic with its box", {"Na+(离子)", "Cl-(离子)"}, true, false, false, {1, 3}},
      {"extended: the backwards one is not the forward one",
       {"H2(气体)", "O2(气体)", "H2O(液体)"},
       false,
       true,
       false,
       {0, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    give(c.reagents);
    auto f = open_vessel();
    for (int pass = 0; pass < 2; ++pass) {  // the second search appends nothing
      TForm2 s(nullptr, w, *f);
      // A new search form is made on each pass, so these defaults also show that the settings of
      // the first pass are not carried over.
      EXPECT_FALSE(s.CheckBox1->Checked);
      EXPECT_TRUE(s.RadioButton1->Checked);
      s.CheckBox1->Checked = c.ions;
      s.CheckBox2->Checked = c.extended;
      if (c.with_products) s.RadioButton2->Checked = true;
      s.BitBtn1Click(nullptr);
      EXPECT_EQ(listed(*f), c.found);
    }
    const int n = static_cast<int>(c.found.size());
    // One header row plus the equations, with one blank row kept when there are none: nothing
    // found gives 2 rows, {0, 2, 3} gives 4.
    EXPECT_EQ(f->StringGrid2->RowCount, std::max(n, 1) + 1);
    EXPECT_EQ(f->StringGrid2->Row, 1);
    if (n > 0) {
      EXPECT_EQ(f->StringGrid2->Cells(1, 1).get(), equation_grid_text(w, w.fcs[static_cast<std::size_t>(c.found[0])]));
      EXPECT_EQ(f->Edit5->Text, "加热");
      EXPECT_EQ(f->ComboBox1->ItemIndex, 0);
    }
    EXPECT_EQ(w.rq[0].fcs_count, 0) << "the vessel itself waits for OK";
  }
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(VesselLists, AnEquationHoldingAListedOnesTermsCountsAsListed) {
  // 2H2 + O2 + NaCl == 2H2O + NaCl holds every term of equation 0.
  equation({{2, "H2(气体)"}, {1, "O2(气体)"}, {1, "NaCl(固体)"}}, {{2, "H2O(液体)"}, {1, "NaCl(固体)"}}, "普通");
  resolve_all_keys(w);
  // A bare vessel is enough here, since the two functions under test need no form.
  RONGQI r;
  ASSERT_TRUE(append_equation(r, w.fcs[0]));
  // The test for "listed" is containment, not equality: equation 4 has the extra NaCl on both
  // sides and still counts. Sides are not mixed, so equation 2, with the same reagents reversed,
  // does not.
  EXPECT_TRUE(equation_listed(r, w.fcs[4]));
  EXPECT_FALSE(append_equation(r, w.fcs[4]));
  EXPECT_FALSE(equation_listed(r, w.fcs[2]));  // backwards
  EXPECT_EQ(r.fcs_count, 1);
}

TEST_F(VesselLists, TheAddDialogListsTheDatabaseAndAddsAnEquationOnce) {
  auto f = open_vessel();
  TForm8 a(nullptr, w, *f);
  a.FormShow(nullptr);
  ASSERT_EQ(a.StringGrid1->RowCount, w.fcs_count + 1);
  EXPECT_EQ(a.StringGrid1->Cells(0, 0).get(), "序号");
  EXPECT_EQ(a.StringGrid1->Cells(1, 0).get(), "方程式");
  EXPECT_EQ(a.StringGrid1->Cells(0, 2).get(), "2");
  EXPECT_EQ(a.StringGrid1->Cells(1, 4).get(), equation_grid_text(w, w.fcs[3]));
  // Row 4 shows equation 3, which has no reactants, so the text starts at once with the
  // coefficient of its product.
  EXPECT_EQ(a.StringGrid1->Cells(1, 4).get().str().find("1"), 0u) << "a coefficient of 1 is written";
  // Row 0 is the header, so row 2 is equation 1. The second click on it adds nothing and shows no
  // message; row 1 then appends equation 0, giving the order {1, 0}.
  a.StringGrid1->Row = 2;
  a.BitBtn1Click(nullptr);
  a.BitBtn1Click(nullptr);
  a.StringGrid1->Row = 1;
  a.BitBtn1Click(nullptr);
  EXPECT_EQ(listed(*f), (std::vector<int>{1, 0}));
  EXPECT_EQ(f->StringGrid2->RowCount, 3);
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(VesselLists, TheListStopsAtFiftyWithOneMessage) {
  // 60 equations of no reactants and distinct products: all qualify.
  w.fcs_count = 0;
  for (int i = 0; i < 60; ++i) {
    YAOPIN& y = w.yp[static_cast<std::size_t>(w.yp_count++)];
    y.yp_name = AnsiString("P") + AnsiString(i) + "(固体)";
    equation({}, {{1, "H2(气体)"}}, "普通");
    // The product is replaced by the reagent just made. With distinct products none of the 60
    // contains another, so none is skipped as already listed.
    w.fcs[static_cast<std::size_t>(i)].products[0] = y.yp_name;
  }
  resolve_all_keys(w);
  auto f = open_vessel();
  TForm2 s(nullptr, w, *f);
  s.BitBtn1Click(nullptr);
  EXPECT_EQ(f->rq_edit_copy.fcs_count, MAX_RQ_FCS);
  EXPECT_EQ(f->StringGrid2->RowCount, MAX_RQ_FCS + 1);
  // Ten more equations qualify after the fiftieth, yet the search reports the full list once.
  EXPECT_EQ(boxes.Count(), 1);
  TForm8 a(nullptr, w, *f);
  a.FormShow(nullptr);
  // Row 55 is equation 54. The message shows that it was refused for want of room, since a
  // repeated equation is passed over silently.
  a.StringGrid1->Row = 55;
  a.BitBtn1Click(nullptr);
  EXPECT_EQ(f->rq_edit_copy.fcs_count, MAX_RQ_FCS);
  EXPECT_EQ(boxes.Count(), 2);
}

// ---- binding ------------------------------------------------------------------

struct Binding : VesselLists {
  // Grid row 1 is H2 in slot 0 and row 2 is H2O in slot 1. The curve already refers to n1 and m1,
  // but neither is in the variable table yet.
  Binding() {
    give({"H2(气体)", "H2O(液体)"});
    FUN_GRAPH& g = w.fun_graph_tab[0];
    g.in_use = 1;
    g.x_bl[0] = "n1";
    g.y_bl[1] = "m1";
  }
  // Opens the binding dialog on grid row `row` of f, types the two names
  // and presses OK; returns the modal result left.
  TModalResult bind(TForm4& f, int row, const char* mol, const char* mass) {
    // The binding dialog works on the vessel grid's current row, so the row is set first: row 2
    // ends up in mol_bl[1] and mass_bl[1].
    f.StringGrid1->Row = row;
    TForm4_sub_bl b(nullptr, w, f);
    b.FormShow(nullptr);
    b.Edit1->Text = mol;
    b.Edit2->Text = mass;
    b.BitBtn1Click(nullptr);
    return b.ModalResult;
  }
  // Writes straight into the world's table without a capacity check. Call it before open_vessel(),
  // so that the form's bl_copy includes the name.
  void add_world_variable(const char* name) {
    common::bl_record& b = w.bl_tab.items[static_cast<std::size_t>(w.bl_tab.count++)];
    b.name = name;
  }
};

TEST_F(Binding, ANewNameMakesAMeasuredVariableThatOkKeepsAndCancelDrops) {
  // Cancel goes first: it leaves the world unchanged, so the OK pass starts from the same state.
  for (const bool ok : {false, true}) {
    auto f = open_vessel();
    EXPECT_EQ(bind(*f, 2, "n1", ""), mrOk);
    EXPECT_EQ(f->rq_edit_copy.mol_bl[1], "n1");
    const int k = find_variable(f->bl_copy, "n1");
    ASSERT_GE(k, 0);
    const common::bl_record& v = f->bl_copy.items[static_cast<std::size_t>(k)];
    EXPECT_EQ(v.kind, 1);
    EXPECT_EQ(v.explain, "药品  H2O(液体)  的摩尔量");
    if (ok) f->BitBtn1Click(nullptr);
    else f->BitBtn2Click(nullptr);
    EXPECT_EQ(w.rq[0].mol_bl[1], ok ? "n1" : "");
    EXPECT_EQ(find_variable(w.bl_tab, "n1") >= 0, ok);
  }
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(Binding, RefusedNamesChangeNothing) {
  add_world_variable("v");
  struct Case {
    const char* what;
    const char* first_mol;  // bound earlier in the same session (row 1)
    const char* mol;
    const char* mass;
    const char* message;
  };
  // In the last case x exists only in the form's bl_copy, not in the world, so the refusal must
  // come from looking at the working copy.
  const Case cases[] = {
      {"the same name twice", "", "m1", "m1", "变量名称不能同名,请重新输入。"},
      {"a variable of the bench", "", "v", "", "已经有此名称的变量,请用另外一个名称。"},
      {"a name bound earlier in this dialog", "x", "x", "", "已经有此名称的变量,请用另外一个名称。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Clear();
    auto f = open_vessel();
    if (*c.first_mol) { ASSERT_EQ(bind(*f, 1, c.first_mol, ""), mrOk); }
    // Taken after the optional first binding, so the later comparison covers only what the refused
    // one did.
    const int count = f->bl_copy.count;
    EXPECT_NE(bind(*f, 2, c.mol, c.mass), mrOk);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, c.message);
    EXPECT_EQ(f->rq_edit_copy.mol_bl[1], "");
    EXPECT_EQ(f->rq_edit_copy.mass_bl[1], "");
    EXPECT_EQ(f->bl_copy.count, count);
  }
}

// The curves follow a renamed or cleared binding when the vessel dialog is
// confirmed; cancelled, the vessel keeps its variables and the curves keep
// plotting them.
TEST_F(Binding, RenamingAndClearingFollowIntoTheCurvesOnOk) {
  // The vessel starts out bound, with matching records in the table, so the dialog has something
  // to rename and to clear.
  w.rq[0].mol_bl[1] = "n1";
  w.rq[0].mass_bl[1] = "m1";
  add_world_variable("n1");
  add_world_variable("m1");
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    auto f = open_vessel();
    // Mass m1 -> m2: its record follows; mol stays.
    EXPECT_EQ(bind(*f, 2, "n1", "m2"), mrOk);
    EXPECT_EQ(f->rq_edit_copy.mol_bl[1], "n1");
    EXPECT_EQ(f->rq_edit_copy.mass_bl[1], "m2");
    EXPECT_GE(find_variable(f->bl_copy, "m2"), 0);
    EXPECT_LT(find_variable(f->bl_copy, "m1"), 0);
    // Clearing n1 removes its variable.
    EXPECT_EQ(bind(*f, 2, "", "m2"), mrOk);
    EXPECT_EQ(f->rq_edit_copy.mol_bl[1], "");
    EXPECT_LT(find_variable(f->bl_copy, "n1"), 0);
    // The curves still hold the old names while the vessel dialog is open; the renaming reaches
    // them only on OK.
    EXPECT_EQ(w.fun_graph_tab[0].x_bl[0], "n1");
    EXPECT_EQ(w.fun_graph_tab[0].y_bl[1], "m1");
    if (ok) f->BitBtn1Click(nullptr);
    else f->BitBtn2Click(nullptr);
    // After OK the cleared n1 is replaced by "数值0" in the curve, while the renamed m1 becomes m2.
    EXPECT_EQ(w.fun_graph_tab[0].x_bl[0], ok ? "数值0" : "n1");
    EXPECT_EQ(w.fun_graph_tab[0].y_bl[1], ok ? "m2" : "m1");
    EXPECT_EQ(w.rq[0].mol_bl[1], ok ? "" : "n1");
    EXPECT_EQ(find_variable(w.bl_tab, "n1") >= 0, !ok);
  }
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(Binding, AFullVariableTableRefusesANewBindingWithAMessage) {
  // The table counts as full one entry below VARIABLE_CAPACITY: at that count a new name is
  // already refused. The names v0, v1 and so on come from the count before each append, so they
  // are distinct.
  while (w.bl_tab.count < VARIABLE_CAPACITY - 1)
    add_world_variable((AnsiString("v") + AnsiString(w.bl_tab.count)).c_str());
  auto f = open_vessel();
  EXPECT_NE(bind(*f, 1, "n9", ""), mrOk);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(f->rq_edit_copy.mol_bl[0], "");
  EXPECT_EQ(f->bl_copy.count, VARIABLE_CAPACITY - 1);
}

TEST_F(Binding, TheVesselDialogsButtonsAreOnWhenStopped) {
  auto f = open_vessel();
  for (TButton* b : {f->BitBtn6, f->BitBtn8, f->BitBtn11}) EXPECT_TRUE(b->Enabled) << b->Name().str();
  // The buttons take their state when the form is shown, so a second form is opened after the run
  // state changes.
  w.run_state = RUN_RUNNING;
  auto g = open_vessel();
  for (TButton* b : {g->BitBtn6, g->BitBtn8, g->BitBtn11}) EXPECT_FALSE(b->Enabled) << b->Name().str();
}

}  // namespace
}  // namespace reactsim
