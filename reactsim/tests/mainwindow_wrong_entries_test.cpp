// Entries the bench cannot hold, typed where a teacher types them: refused
// there with a message, so that nothing is changed and the experiment and the
// databases still read back.
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/reagent_editor.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/model/lookups.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

// A molecular weight typed for zinc in 药品编辑器, what 修改 says to it and
// the weight zinc has afterwards.
struct WeightTyped {
  const char *weight, *said;
  double kept;
};

class MainWindowWrongEntries : public MainWindowTest {
protected:
  // 工具 > 药品编辑器: zinc found by its name (名称查询), each weight typed and
  // given to 修改, then 取消.
  void modify_zinc_weight(std::initializer_list<WeightTyped> typed) {
    const int zinc = find_yp_index(*w, "Zn(固体)");
    ASSERT_GE(zinc, 0);
    seam::ModalDriver editor([&](TForm& form) {
      auto& d = dynamic_cast<TForm_yp_edit&>(form);
      d.Edit1->Text = "";
      seam::TypeText(d.Edit1, "Zn(");
      seam::PressKeyWhereFocused(&d, VK_RETURN);  // 名称查询
      ASSERT_EQ(d.Edit1->Text, AnsiString("Zn(固体)"));
      for (const WeightTyped& c : typed) {
        SCOPED_TRACE(c.weight);
        d.Edit2->Text = "";
        seam::TypeText(d.Edit2, c.weight);
        const int said = boxes.Count();
        seam::MouseClick(d.BitBtn5, 5, 5);  // 修改
        ASSERT_EQ(boxes.Count(), said + 1);
        EXPECT_EQ(boxes.Last().text, AnsiString(c.said));
        EXPECT_DOUBLE_EQ(w->yp[zinc].mol_weight, c.kept);
      }
      seam::MouseClick(d.BitBtn2, 5, 5);  // 取消
    });
    seam::ChooseMenuItem(f->menu_named("Menu_tool"));
    seam::ChooseMenuItem(f->menu_named("N31"));
    ASSERT_EQ(editor.Count(), 1);
  }
  // The flask at (300, 300) given zinc through its pop-up's 添加药品: each
  // amount typed and given to 添加, then 关闭.
  void add_zinc(std::initializer_list<const char*> amounts) {
    seam::ModalDriver adder([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::SOLID);
      TEdit* name = a.name_field(TForm5::SOLID);
      name->Text = "";
      seam::TypeText(name, "Zn(固体)");
      for (const char* amount : amounts) {
        a.Edit[1]->Text = "";
        seam::TypeText(a.Edit[1], amount);
        seam::MouseClick(a.BitBtn1, 5, 5);  // 添加
      }
      seam::MouseClick(a.BitBtn2, 5, 5);  // 关闭
    });
    click(300, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(adder.Count(), 1);
  }
  seam::MessageBoxResponder boxes;
};

// 修改 in 药品编辑器 refuses a molecular weight that is not above zero, as
// 添加 does: the reagent found by its name keeps its weight, and a sound one
// is taken.
TEST_F(MainWindowWrongEntries, ModifyInTheReagentEditorRefusesAWeightNotAboveZero) {
  const int zinc = find_yp_index(*w, "Zn(固体)");
  ASSERT_GE(zinc, 0);
  const double weight = w->yp[zinc].mol_weight;
  ASSERT_GT(weight, 0);
  modify_zinc_weight(
      {{"0", "分子量必须大于零。", weight}, {"-65", "分子量必须大于零。", weight}, {"65.4", "修改完成。", 65.4}});
}

// An amount typed into 添加药品 or the vessel dialog's 修改 whose mass would
// not be finite is refused with a message where it is typed: the flask keeps
// what it held, and the experiment still reads back as it was saved.
TEST_F(MainWindowWrongEntries, AnAmountTooLargeForTheBenchIsRefusedWhereItIsTyped) {
  place_flask(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  const AnsiString too_much = "药品的量太大，请重新输入。";
  add_zinc({"1e308", "0.5", "1e308"});
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Last().text, too_much);
  const RONGQI& r = w->rq[0];
  ASSERT_EQ(r.yp_count, 1);
  EXPECT_DOUBLE_EQ(r.mol[0], 0.5);
  seam::ModalDriver vessel([&](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    d.Edit2->Text = "";
    seam::TypeText(d.Edit2, "1e308");
    seam::MouseClick(d.BitBtn4, 5, 5);  // 修改
    EXPECT_EQ(d.StringGrid1->Cells(2, 1), AnsiString("0.5"));
    seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
  });
  click(300, 300, mbRight);
  seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
  ASSERT_EQ(vessel.Count(), 1);
  ASSERT_EQ(boxes.Count(), 3);
  EXPECT_EQ(boxes.Last().text, too_much);
  EXPECT_DOUBLE_EQ(r.mol[0], 0.5);
  // The bench's text reads back: 撤销 and 重做 give the flask of zinc again.
  seam::ChooseMenuItem(f->menu_named("Menu_undo"));
  seam::ChooseMenuItem(f->menu_named("Menu_redo"));
  EXPECT_EQ(boxes.Count(), 3);
  ASSERT_EQ(w->rq_count, 1);
  ASSERT_EQ(w->rq[0].yp_count, 1);
  EXPECT_DOUBLE_EQ(w->rq[0].mol[0], 0.5);
}

// Nor does 修改 take a molecular weight at which the zinc a flask holds would
// weigh more than a number holds; a large one that still fits is taken, and
// the experiment reads back.
TEST_F(MainWindowWrongEntries, ModifyInTheReagentEditorRefusesAWeightTooLargeForAVesselsAmount) {
  place_flask(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  add_zinc({"2"});
  const int zinc = find_yp_index(*w, "Zn(固体)");
  const double weight = w->yp[zinc].mol_weight;
  modify_zinc_weight(
      {{"1e308", "分子量太大，容器中这种药品的质量超出了范围。", weight}, {"1e300", "修改完成。", 1e300}});
  const int said = boxes.Count();
  seam::ChooseMenuItem(f->menu_named("Menu_undo"));
  seam::ChooseMenuItem(f->menu_named("Menu_redo"));
  EXPECT_EQ(boxes.Count(), said);
  ASSERT_EQ(w->rq[0].yp_count, 1);
  EXPECT_DOUBLE_EQ(w->rq[0].mol[0], 2);
}

// A reagent name at the database's length and one past it, added in
// 药品编辑器: the longer is refused with a message that says why, the other
// is added with every character.
TEST_F(MainWindowWrongEntries, AReagentNameLongerThanTheDatabaseHoldsIsRefusedSayingSo) {
  std::string longest, too_long;
  for (int k = 0; k < 46; ++k) longest += "氯";
  too_long = longest + "氯(固体)";  // 100 bytes
  longest += "A(固体)";             // 99 bytes
  const struct {
    std::string name;
    const char* said;
    bool added;
  } cases[] = {
      {too_long, "您输入的药品名称太长：最多99个字节（一个汉字占2个字节），请重新输入。", false},
      {longest, "添加完成。", true},
  };
  seam::ModalDriver editor([&](TForm& form) {
    auto& d = dynamic_cast<TForm_yp_edit&>(form);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.said);
      const int count = w->yp_count;
      for (auto [field, text] : {std::pair{d.Edit1, c.name.c_str()}, {d.Edit2, "10"}, {d.Edit3, "1"}, {d.Edit4, "0"}}) {
        field->Text = "";
        seam::TypeText(field, text);
      }
      const int said = boxes.Count();
      seam::MouseClick(d.BitBtn4, 5, 5);  // 添加
      ASSERT_EQ(boxes.Count(), said + 1);
      EXPECT_EQ(boxes.Last().text, AnsiString(c.said));
      EXPECT_EQ(w->yp_count, count + (c.added ? 1 : 0));
      EXPECT_EQ(find_yp_index(*w, AnsiString(c.name)) >= 0, c.added);
    }
    seam::MouseClick(d.BitBtn2, 5, 5);  // 取消
  });
  seam::ChooseMenuItem(f->menu_named("Menu_tool"));
  seam::ChooseMenuItem(f->menu_named("N31"));
  ASSERT_EQ(editor.Count(), 1);
}

}  // namespace
}  // namespace reactsim::test
