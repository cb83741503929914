// The reagent database editor over a small table, driven through its
// controls: the checks of Add and Modify, Delete and Sort with vessels that
// hold reagents, the search, and the file it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/db/databases.h"
#include "reactsim/dialogs/reagent_editor.h"
#include "reactsim/model/lookups.h"
#include "reactsim/model/world.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim {
namespace {

namespace fs = std::filesystem;

// The key serves as both name and text. Fields not given here keep the defaults of YAOPIN.
YAOPIN reagent(const char* key, double weight, int state) {
  YAOPIN y;
  y.yp_name = key;
  y.yp_text = key;
  y.mol_weight = weight;
  y.state = state;
  return y;
}

// Reads the raw bytes, without translating line ends. A missing file gives an empty string, so a
// caller must rule that out before comparing two results.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ReagentEditor : public ::testing::Test {
protected:
  // Vessels hold reagents by table index, so the table is filled before they are, and the form
  // comes last to list the finished world.
  ReagentEditor() : w_(std::make_unique<World>()), w(*w_) {
    folder =
        test::own_temp_path("reactsim_yp_edit_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder / "res");
    w.program_folder = folder.string().c_str();
    // Chosen for the tests below: Na is the start of NaCl, cuSO4 begins with a small letter, and
    // CO2 is the only gas.
    const YAOPIN table[] = {reagent("H2O(液体)", 18, ST_LIQUID), reagent("NaCl(固体)", 58.5, ST_SOLID),
                            reagent("cuSO4(溶解)", 160, ST_DISSOLVED), reagent("CO2(气体)", 44, ST_GAS),
                            reagent("Na(固体)", 23, ST_SOLID)};
    for (const YAOPIN& y : table) w.yp[w.yp_count++] = y;
    resolve_all_keys(w);
    // A beaker of salt water and a flask of gas.
    beaker = add_vessel({"H2O(液体)", "NaCl(固体)"});
    flask = add_vessel({"CO2(气体)"});
    form = std::make_unique<TForm_yp_edit>(nullptr, w);
    form->FormShow(nullptr);
  }
  // The form is destroyed before its folder is removed, and a failed removal is swallowed, since a
  // destructor must not throw.
  ~ReagentEditor() override {
    form.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // Adds a vessel holding the given reagents, whose keys must be in the table already. The amount
  // is the slot number plus 1, so water is 1 and salt 2, and an amount that moved to the wrong
  // reagent would show.
  int add_vessel(std::initializer_list<const char*> keys) {
    const int v = w.rq_count++;
    init_rq(w, v);
    w.rq[v].in_use = 1;
    for (const char* k : keys) {
      const int slot = w.rq[v].yp_count++;
      w.rq[v].yp[slot] = find_yp_index(w, k);
      w.rq[v].mol[slot] = slot + 1;
    }
    return v;
  }
  // The keys object v holds, in slot order, with their amounts.
  std::string contents(int v) const {
    // Goes from the vessel's index through the table to the name, so an index left stale by Delete
    // or Sort shows up as a wrong name. The amounts are whole numbers, so the cast loses nothing.
    std::string s;
    for (int k = 0; k < w.rq[v].yp_count; ++k)
      s += w.yp[w.rq[v].yp[k]].yp_name.str() + "=" + std::to_string(static_cast<int>(w.rq[v].mol[k])) + " ";
    return s;
  }
  // Fills the edit row only; nothing reaches the table until a button is clicked.
  void type(const char* name, const char* weight, const char* valence, const char* solubility) {
    form->Edit1->Text = name;
    form->Edit2->Text = weight;
    form->Edit3->Text = valence;
    form->Edit4->Text = solubility;
  }
  // Looks the key up in the list as shown, from below the titles; -1 if a filter or a deletion has
  // taken it out.
  int row_of(const char* key) const {
    for (int r = 1; r < form->StringGrid1->RowCount; ++r)
      if (form->StringGrid1->GetCell(1, r) == key) return r;
    return -1;
  }

  std::unique_ptr<World> w_;
  World& w;
  fs::path folder;
  int beaker = 0, flask = 0;
  seam::MessageBoxResponder boxes;
  std::unique_ptr<TForm_yp_edit> form;
};

TEST_F(ReagentEditor, ShowingListsEveryReagentAndTheFirstInTheEditRow) {
  // Five reagents and the title row.
  EXPECT_EQ(form->StringGrid1->RowCount, 6);
  EXPECT_EQ(form->StringGrid1->GetCell(1, 0), "药品名称");
  EXPECT_EQ(form->StringGrid1->GetCell(0, 2), "2");
  EXPECT_EQ(form->StringGrid1->GetCell(2, 2), "58.5");
  EXPECT_EQ(form->Edit1->Text, "H2O(液体)");
  EXPECT_EQ(form->Edit2->Text, "18");
  // The solids only; choosing a row copies it.
  form->RadioButton2->Checked = true;
  // The handler is called under the first button's name while the second is checked, so it must go
  // by the checked state.
  form->RadioButton1Click(nullptr);
  EXPECT_EQ(form->StringGrid1->RowCount, 3);
  // In a filtered list the row no longer gives the table index: Na is in row 2 but at index 4.
  EXPECT_EQ(form->StringGrid1->GetCell(1, 2), "Na(固体)");
  form->select_row(2);
  EXPECT_EQ(form->Edit1->Text, "Na(固体)");
  EXPECT_EQ(form->Edit2->Text, "23");
}

TEST_F(ReagentEditor, AddRefusesEachBadFieldWithItsMessageAndAddsNothing) {
  struct Case {
    const char *name, *weight, *valence, *solubility, *message;
  };
  // Each case has one bad field. 8 and -8 lie just outside the valence range, 溶液 is not an
  // accepted state word, and a bare X has no state at all.
  const Case cases[] = {
      {"", "1", "1", "0", "请输入药品名称"},
      {"X(固体)", "", "1", "0", "请输入分子量"},
      {"X(固体)", "abc", "1", "0", "分子量必须是个实数。"},
      {"X(固体)", "0", "1", "0", "分子量必须大于零。"},
      {"X(固体)", "10", "", "0", "请输入化合价"},
      {"X(固体)", "10", "2.5", "0", "化合价必须是个整数。"},
      {"X(固体)", "10", "8", "0", "化合价的绝对值必须小于等于7。"},
      {"X(固体)", "10", "-8", "0", "化合价的绝对值必须小于等于7。"},
      {"X(固体)", "10", "1", "", "请输入此药品在20℃时的溶解度。没有溶解度的药品请输入0"},
      {"X(溶液)", "10", "1", "0", "您输入的药品名称不符合Melkaron的命名规范，请重新输入"},
      {"X", "10", "1", "0", "您输入的药品名称不符合Melkaron的命名规范，请重新输入"},
      {"NaCl(固体)", "10", "1", "0", "您输入的药品名称与药品库中的药品名称有重复，请检查输入是否正确。"},
  };
  for (const Case& c : cases) {
    // Earlier messages are dropped, so exactly one must come from this click: the checks stop at
    // the first fault.
    boxes.Clear();
    type(c.name, c.weight, c.valence, c.solubility);
    form->BitBtn4Click(nullptr);
    ASSERT_EQ(boxes.Count(), 1) << c.name << " " << c.valence;
    EXPECT_EQ(boxes.Last().text, c.message) << c.name << " " << c.valence;
    EXPECT_EQ(w.yp_count, 5);
  }
}

TEST_F(ReagentEditor, AddAppendsANormalisedRecordAndSelectsIt) {
  // Both ends of the valence range are accepted. The sign also picks the name, because a second
  // reagent of the same name would be refused as a duplicate; O2 gets index 5 and Zn index 6.
  for (const char* valence : {"7", "-7"}) {
    boxes.Clear();
    type(valence[0] == '-' ? "Zn(固体)" : "O2(气体)", "65", valence, "0.5");
    form->BitBtn4Click(nullptr);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, "添加完成。");
  }
  ASSERT_EQ(w.yp_count, 7);
  const YAOPIN& gas = w.yp[5];
  EXPECT_EQ(gas.yp_name, "O2(气体)");
  // State, state word and density were not typed: Add derives them from the suffix of the name,
  // with 0.0013 for this gas and 1.0 for the solid.
  EXPECT_EQ(gas.state, ST_GAS);
  EXPECT_EQ(gas.state_word, "气体");
  EXPECT_DOUBLE_EQ(gas.density, 0.0013);
  EXPECT_DOUBLE_EQ(gas.valence, 7);
  EXPECT_DOUBLE_EQ(gas.solubility, 0.5);
  EXPECT_EQ(w.yp[6].state, ST_SOLID);
  EXPECT_DOUBLE_EQ(w.yp[6].density, 1.0);
  // Index 6 plus the title row.
  EXPECT_EQ(form->StringGrid1->Row, 7);
  EXPECT_EQ(form->Edit1->Text, "Zn(固体)");
}

TEST_F(ReagentEditor, ModifyKeepsItsOwnNameRefusesAnothersAndChecksBeforeChanging) {
  form->select_row(row_of("NaCl(固体)"));
  // The name is unchanged, so the duplicate check has to leave out the selected record.
  type("NaCl(固体)", "58.44", "1", "36");
  form->BitBtn5Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "修改完成。");
  EXPECT_DOUBLE_EQ(w.yp[1].mol_weight, 58.44);
  EXPECT_DOUBLE_EQ(w.yp[1].solubility, 36);
  EXPECT_EQ(w.yp_count, 5);

  // The selection is still on NaCl, so this name belongs to another record.
  type("H2O(液体)", "1", "1", "1");
  form->BitBtn5Click(nullptr);
  EXPECT_EQ(boxes.Last().text, "您输入的药品名称与药品库中的药品名称有重复，请检查输入是否正确。");
  // A number that does not read changes no field at all.
  type("Salt(固体)", "58.44", "1", "lots");
  // The unreadable number is in the last field, so a name written before all fields were read
  // would show up here.
  form->BitBtn5Click(nullptr);
  EXPECT_EQ(w.yp[1].yp_name, "NaCl(固体)");
  EXPECT_DOUBLE_EQ(w.yp[1].solubility, 36);
  // A renamed reagent is the same record: the beaker still holds it.
  type("Salt(固体)", "58.44", "1", "35");
  form->BitBtn5Click(nullptr);
  EXPECT_EQ(boxes.Last().text, "修改完成。");
  // The vessel refers to the record by index, so the new name appears there without any change to
  // the vessel.
  EXPECT_EQ(contents(beaker), "H2O(液体)=1 Salt(固体)=2 ");
}

TEST_F(ReagentEditor, ModifyOnAnEmptyListAdds) {
  // A world of its own with no reagents, and a second form on it; the fixture's responder catches
  // its messages as well.
  auto empty = std::make_unique<World>();
  empty->program_folder = w.program_folder;
  TForm_yp_edit f(nullptr, *empty);
  f.FormShow(nullptr);
  // An empty table still leaves one blank row under the titles.
  EXPECT_EQ(f.StringGrid1->GetCell(1, 1), "");
  f.Edit1->Text = "H2O(液体)";
  f.Edit2->Text = "18";
  f.Edit3->Text = "0";
  f.Edit4->Text = "0";
  f.BitBtn5Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "添加完成。");
  EXPECT_EQ(empty->yp_count, 1);
  // Adding water also makes the world note its index.
  EXPECT_EQ(empty->water_yp, 0);
}

TEST_F(ReagentEditor, DeleteAsksThenTheVesselsLetGoAndKeepTheRestByKey) {
  form->select_row(row_of("H2O(液体)"));
  // Refused first: the table must keep all five.
  boxes.Answer(IDCANCEL);
  form->BitBtn6Click(nullptr);
  EXPECT_EQ(w.yp_count, 5);
  boxes.Answer(IDOK);
  form->BitBtn6Click(nullptr);
  EXPECT_EQ(boxes.Last().text, "删除完成。");
  ASSERT_EQ(w.yp_count, 4);
  EXPECT_LT(find_yp_index(w, "H2O(液体)"), 0);
  // No water is left, so the noted index is cleared rather than left on the reagent that moved
  // into place 0.
  EXPECT_EQ(w.water_yp, NO_YP);
  // Salt moved from index 1 to 0 in the table, yet it is still found in the beaker with its own
  // amount of 2.
  EXPECT_EQ(contents(beaker), "NaCl(固体)=2 ");
  EXPECT_EQ(contents(flask), "CO2(气体)=1 ");
  EXPECT_EQ(row_of("H2O(液体)"), -1);
  // The last gas of a filtered list: the list keeps its titles only.
  form->RadioButton4->Checked = true;
  form->RadioButton1Click(nullptr);
  // Row 1 of the gas list is CO2, by now at table index 2, so Delete must map the row back to the
  // record.
  form->select_row(1);
  boxes.Answer(IDOK);
  form->BitBtn6Click(nullptr);
  EXPECT_EQ(form->StringGrid1->GetCell(1, 1), "");
  EXPECT_EQ(form->StringGrid1->GetCell(1, 0), "药品名称");
  EXPECT_EQ(contents(flask), "");
}

TEST_F(ReagentEditor, SortOrdersByKeyCaseAsideAndVesselsKeepTheirReagents) {
  form->BitBtn8Click(nullptr);
  EXPECT_EQ(boxes.Last().text, "排序完成。");
  std::string order;
  for (int i = 0; i < w.yp_count; ++i) order += w.yp[i].yp_name.str() + " ";
  // With case ignored, CO2 comes before cuSO4 because o precedes u; by plain byte values the small
  // c would go last. Na stands before NaCl as the bracket sorts before a letter.
  EXPECT_EQ(order, "CO2(气体) cuSO4(溶解) H2O(液体) Na(固体) NaCl(固体) ");
  // The records changed places, so the vessels' indexes had to be rewritten. Slot order and
  // amounts stay as they were.
  EXPECT_EQ(contents(beaker), "H2O(液体)=1 NaCl(固体)=2 ");
  EXPECT_EQ(contents(flask), "CO2(气体)=1 ");
  // Water moved from index 0 to 2, and the noted index moved with it.
  EXPECT_EQ(w.water_yp, 2);
  EXPECT_EQ(form->StringGrid1->GetCell(1, 1), "CO2(气体)");
}

TEST_F(ReagentEditor, SearchSelectsTheFirstKeyWithThePrefix) {
  struct Case {
    const char* typed;
    const char* found;
  };
  // Case is ignored and the first hit in table order wins, so NA finds NaCl at index 1 before Na
  // at index 4. In the last case, text typed after a full key does not prevent the hit.
  const Case cases[] = {
      {"h2o", "H2O(液体)"}, {"NA", "NaCl(固体)"}, {"CUSO", "cuSO4(溶解)"}, {"Na(固体) extra", "Na(固体)"}};
  for (const Case& c : cases) {
    form->Edit1->Text = c.typed;
    form->BitBtn7Click(nullptr);
    // The hit is selected, which copies its full key over the typed text.
    EXPECT_EQ(form->Edit1->Text, c.found) << c.typed;
  }
  boxes.Clear();
  form->Edit1->Text = "Zz";
  form->BitBtn7Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "没有查找到此种药品。");
  EXPECT_EQ(find_yp_prefix(w, "xyz"), -1);
}

TEST_F(ReagentEditor, SaveWritesTheFileThatReadsBackToTheSameBytes) {
  form->BitBtn1Click(nullptr);
  EXPECT_EQ(boxes.Last().text, "保存完成。");
  const fs::path file = folder / "res" / "allyp.txt";
  const std::string first = slurp(file);
  // Without this, two missing files would compare as equal.
  ASSERT_FALSE(first.empty());
  // Read into a fresh world, so nothing from the first can hide a value the file failed to carry.
  auto again = std::make_unique<World>();
  ASSERT_TRUE(load_yp_db(*again, file.string().c_str()).loaded);
  EXPECT_EQ(again->yp_count, 5);
  AnsiString error;
  ASSERT_TRUE(save_yp_db(*again, file.string().c_str(), error));
  EXPECT_EQ(slurp(file), first);
  // OK writes and closes without a message; Cancel writes nothing.
  boxes.Clear();
  // With the file gone, its presence tells which button wrote it. Cancel is therefore tried first.
  fs::remove(file);
  form->BitBtn2Click(nullptr);
  EXPECT_FALSE(fs::exists(file));
  form->BitBtn3Click(nullptr);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(form->ModalResult, mrOk);
}

TEST_F(ReagentEditor, AnUnwritableFileIsNamedAndTheDialogStaysOpen) {
  fs::remove_all(folder / "res");
  // A plain file takes the folder's place, so the write fails whatever rights the user running the
  // test has.
  std::ofstream(folder / "res") << "not a folder";
  form->BitBtn3Click(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  // Only the file name is looked for, since the folder differs from run to run.
  EXPECT_NE(boxes.Last().text.str().find("allyp.txt"), std::string::npos);
  EXPECT_NE(form->ModalResult, mrOk);
}

}  // namespace
}  // namespace reactsim
