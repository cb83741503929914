// The equation database editor over a small table: the duplicate rule, the
// searches, Add and Modify with their checks, Delete, and the file Save
// writes (names the table lacks reported, the file written anyway).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/responders.h"
#include "reactsim/db/databases.h"
#include "reactsim/dialogs/equation_editor.h"
#include "reactsim/model/lookups.h"
#include "reactsim/model/world.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are, so two results can be compared byte by byte. A file
// that can't be opened gives an empty string, which is why the caller checks for that first.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds an equation with coefficient 1 throughout. The name goes in at the current count and the
// coefficient line then raises it, so both land at the same index.
FANGCHENGSHI equation(std::vector<const char*> reactants, std::vector<const char*> products) {
  FANGCHENGSHI e;
  for (const char* r : reactants) {
    e.reactants[e.reactant_count] = r;
    e.reactant_coef[e.reactant_count++] = 1;
  }
  for (const char* p : products) {
    e.products[e.product_count] = p;
    e.product_coef[e.product_count++] = 1;
  }
  e.rate = 1;
  e.k = 50;
  e.mode = "单向";
  e.fcs_type = "普通";
  return e;
}

class EquationEditor : public ::testing::Test {
protected:
  // The order matters: reagents and equations first, then the keys resolved against them, and the
  // form last, since FormShow lists what the world holds by then.
  EquationEditor() : w_(std::make_unique<World>()), w(*w_) {
    // Seed and test name keep tests that run side by side out of each other's folder.
    folder =
        test::own_temp_path("reactsim_fcs_edit_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder / "res");
    w.program_folder = folder.string().c_str();
    for (const char* key : {"A(固体)", "B(液体)", "C(气体)", "D(固体)"}) {
      YAOPIN& y = w.yp[w.yp_count++];
      y.yp_name = key;
      y.yp_text = key;
      y.mol_weight = 10;
      y.state = state_of_suffix(get_yp_state_part(key));
    }
    // The three overlap on purpose: equation 1 holds all of equation 0 plus D, and equation 2 has
    // D and A on the opposite sides.
    w.fcs[w.fcs_count++] = equation({"A(固体)", "B(液体)"}, {"C(气体)"});
    w.fcs[w.fcs_count++] = equation({"A(固体)", "B(液体)", "D(固体)"}, {"C(气体)"});
    w.fcs[w.fcs_count++] = equation({"D(固体)"}, {"A(固体)"});
    resolve_all_keys(w);
    form = std::make_unique<TForm_fcs_edit>(nullptr, w);
    form->FormShow(nullptr);
  }
  // The form goes before its folder. The error_code overload keeps a failed clean-up from throwing
  // out of the destructor.
  ~EquationEditor() override {
    form.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // Fills the reactant and product grids with names (coefficient 1 each).
  void panes(std::vector<const char*> reactants, std::vector<const char*> products) {
    // Rows 1 to 10 are emptied first, or names from an earlier case would still count. Row 0 is
    // left alone.
    for (TStringGrid* g : {form->StringGrid2, form->StringGrid3})
      for (int r = 1; r <= 10; ++r) g->SetCell(0, r, ""), g->SetCell(1, r, "");
    for (std::size_t i = 0; i < reactants.size(); ++i) {
      form->StringGrid2->SetCell(0, static_cast<int>(i) + 1, "1");
      form->StringGrid2->SetCell(1, static_cast<int>(i) + 1, reactants[i]);
    }
    for (std::size_t i = 0; i < products.size(); ++i) {
      form->StringGrid3->SetCell(0, static_cast<int>(i) + 1, "1");
      form->StringGrid3->SetCell(1, static_cast<int>(i) + 1, products[i]);
    }
  }
  // Column 2 holds the equation's index in the table as text, so the result shows which equations
  // are listed and in what order.
  std::vector<std::string> listed() const {
    std::vector<std::string> v;
    for (int r = 1; r < form->StringGrid1->RowCount; ++r) v.push_back(form->StringGrid1->GetCell(2, r).str());
    return v;
  }
  std::unique_ptr<World> w_;
  World& w;
  fs::path folder;
  seam::MessageBoxResponder boxes;
  std::unique_ptr<TForm_fcs_edit> form;
};

// find_chong_fu gives the index of the first equation that matches the panes, or -1, and passes
// over the index in skip. A, B, D giving C therefore finds 0 first, and finds its exact twin 1
// only when 0 is skipped. A, D giving C finds none, as B is missing from it.
TEST_F(EquationEditor, TheDuplicateRuleComparesTheFirstRowsAndNotTheCoefficients) {
  struct Case {
    std::vector<const char*> reactants, products;
    int skip, found;
  };
  const Case cases[] = {
      {{"B(液体)", "A(固体)"}, {"C(气体)"}, -1, 0},
      {{"A(固体)", "B(液体)", "D(固体)"}, {"C(气体)"}, -1, 0},  // equation 0 looks at two rows only
      {{"A(固体)", "B(液体)", "D(固体)"}, {"C(气体)"}, 0, 1},
      {{"A(固体)", "D(固体)"}, {"C(气体)"}, -1, -1},
      {{"D(固体)"}, {"A(固体)"}, 2, -1},  // Modify leaves the equation itself out
  };
  for (const Case& c : cases) {
    panes(c.reactants, c.products);
    // The stored coefficient is 1, so the 7 would spoil the hits if coefficients were compared.
    form->StringGrid2->SetCell(0, 1, "7");
    EXPECT_EQ(form->find_chong_fu(c.skip), c.found) << c.reactants.size() << " skip " << c.skip;
  }
}

TEST_F(EquationEditor, SearchesListEveryEquationHoldingTheQuery) {
  // An empty query excludes nothing, so all three are listed.
  panes({}, {});
  form->BitBtn10Click(nullptr);
  EXPECT_EQ(listed(), (std::vector<std::string>{"0", "1", "2"}));
  // Typed in reverse order: the names must be among the reactants, in whatever row, and further
  // reactants such as D in equation 1 do no harm.
  panes({"B(液体)", "A(固体)"}, {});
  form->BitBtn10Click(nullptr);
  EXPECT_EQ(listed(), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(form->StringGrid2->GetCell(1, 1), "B(液体)");  // the query stays
  panes({}, {"A(固体)"});
  form->BitBtn11Click(nullptr);
  EXPECT_EQ(listed(), (std::vector<std::string>{"2"}));
  // Both sides must fit here: equation 2 has the reactant D but gives A, and equation 0 lacks D,
  // which leaves 1.
  panes({"D(固体)"}, {"C(气体)"});
  form->BitBtn12Click(nullptr);
  EXPECT_EQ(listed(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(boxes.Count(), 0);
  // C occurs only as a product, so the reactant search comes back empty.
  panes({"C(气体)"}, {});
  form->BitBtn10Click(nullptr);
  // One row stays below the titles even without a hit, so 2 does not mean one equation found.
  EXPECT_EQ(form->StringGrid1->RowCount, 2);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "方程式库中没有查找到此反应物的相关方程式。");
}

TEST_F(EquationEditor, AddAndModifyCheckThePanesBeforeChangingTheTable) {
  struct Case {
    const char* coef;
    const char* name;
    const char* rate;
    const char* k;
    const char* message;
  };
  // Each case spoils one field and keeps the others valid, so its message can come from that check
  // alone. 101 lies just above the upper bound of the equilibrium value.
  const Case refused[] = {
      {"1.5", "A(固体)", "1", "1", "反应物的系数必须是整数，请检查输入是否正确。"},
      {"0", "A(固体)", "1", "1", "反应系数必须大于零。"},
      {"1", "X(固体)", "1", "1", "您输入的药品名称不存在，请检查输入是否正确。"},
      {"1", "A(固体)", "", "1", "请输入反应速度。"},
      {"1", "A(固体)", "0", "1", "反应速度必须大于零，请重新输入。"},
      {"1", "A(固体)", "1", "101", "反应平衡度是[0,100]之间的实数，请重新输入。"},
  };
  for (const Case& c : refused) {
    panes({"A(固体)"}, {"B(液体)"});
    form->StringGrid2->SetCell(0, 1, c.coef);
    form->StringGrid2->SetCell(1, 1, c.name);
    form->Edit2->Text = c.rate;
    form->Edit5->Text = c.k;
    form->BitBtn4Click(nullptr);
    EXPECT_EQ(boxes.Last().text, c.message);
    EXPECT_EQ(w.fcs_count, 3);
  }
  // A new equation; the hidden heat field left empty counts 0.
  boxes.Clear();
  // B giving D matches none of the three equations, so the duplicate rule lets it through.
  panes({"B(液体)"}, {"D(固体)"});
  form->StringGrid2->SetCell(0, 1, "2");
  form->Edit2->Text = "3";
  form->Edit3->Text = "";
  form->Edit5->Text = "10";
  // The record stores the words behind the chosen items, not their indexes.
  form->ComboBox1->ItemIndex = 1;
  form->ComboBox2->ItemIndex = 2;
  form->BitBtn4Click(nullptr);
  ASSERT_EQ(w.fcs_count, 4);
  const FANGCHENGSHI& e = w.fcs[3];
  EXPECT_EQ(e.reactant_coef[0], 2);
  EXPECT_EQ(e.products[0], "D(固体)");
  EXPECT_EQ(e.mode, "可逆");
  EXPECT_EQ(e.fcs_type, "扩展");
  // Row 0 holds the titles, so the equation at index 3 sits in row 4.
  EXPECT_EQ(form->StringGrid1->Row, 4);
  EXPECT_EQ(boxes.Last().text, "添加完成。");
  // Modify of the selected equation: not its own duplicate.
  form->select_row(3);
  // Row 3 is equation 2. Selecting it filled the other fields, so the rate is the only change.
  form->Edit2->Text = "9";
  form->BitBtn5Click(nullptr);
  EXPECT_DOUBLE_EQ(w.fcs[2].rate, 9);
  EXPECT_EQ(boxes.Last().text, "修改完成。");
  EXPECT_EQ(w.fcs_count, 4);
}

TEST_F(EquationEditor, ModifyOnAnEmptyListAddsAndDeleteOfTheLastSelectsTheNewLast) {
  // The count alone decides what is in the table; FormShow then rebuilds the list from it.
  w.fcs_count = 0;
  form->FormShow(nullptr);
  panes({"A(固体)"}, {"B(液体)"});
  form->Edit2->Text = "1";
  form->Edit5->Text = "1";
  // With nothing to modify, the Modify button takes the path of Add, and the message says so.
  form->BitBtn5Click(nullptr);
  EXPECT_EQ(w.fcs_count, 1);
  EXPECT_EQ(boxes.Last().text, "添加完成。");
  panes({"D(固体)"}, {"C(气体)"});
  form->BitBtn4Click(nullptr);
  ASSERT_EQ(w.fcs_count, 2);
  // Delete asks first, so the answer must be waiting before the click.
  boxes.Answer(IDOK);
  form->select_row(2);
  form->BitBtn6Click(nullptr);
  EXPECT_EQ(w.fcs_count, 1);
  // The deleted row was the last, so the selection falls back to the row before it.
  EXPECT_EQ(form->StringGrid1->Row, 1);
  EXPECT_EQ(w.fcs[0].reactants[0], "A(固体)");
}

TEST_F(EquationEditor, SaveNamesUnknownReagentsAndWritesTheSameBytesAgain) {
  // Changed after the keys were resolved, and no reagent has this name.
  w.fcs[2].products[0] = "Q(固体)";
  form->BitBtn1Click(nullptr);
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Shown()[0].text, "方程式中存在没有定义的药品名称: Q(固体)");
  EXPECT_EQ(boxes.Shown()[1].text, "保存完成。");
  const fs::path file = folder / "res" / "allfcs.txt";
  const std::string first = slurp(file);
  ASSERT_FALSE(first.empty());
  // Reading back into the same world replaces its table; the equation with the unknown name is
  // among the three that return.
  ASSERT_TRUE(load_fcs_db(w, file.string().c_str()).loaded);
  EXPECT_EQ(w.fcs_count, 3);
  // Saving what was just read must give the same bytes, which shows that the format loses nothing
  // on the way.
  form->BitBtn3Click(nullptr);
  EXPECT_EQ(slurp(file), first);
}

}  // namespace
}  // namespace reactsim
