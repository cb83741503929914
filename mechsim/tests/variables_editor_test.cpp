// The shared variable editor over the laboratory's table, driven headless:
// measurements and auxiliary points follow the variables they name.
#include <functional>

#include "common/dialogs/bl_form.h"
#include "mechsim/tests/variables_fixture.h"
#include "mechsim/variables/variable_editor_host.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace mechsim {
namespace {

class VariableEditor : public VariablesTest {
protected:
  // The base SetUp comes first because it installs the variable service. Table slot 0 holds t and
  // the body's rows take slots 1 to 13, so v lands at index 14.
  void SetUp() override {
    VariablesTest::SetUp();
    form.set_host(&host);
    body(0, "A", 0, 0);
    register_object(OK_MOVING, "A");
    variable("v", "1");
    DU_LIANG& d = w.du_liang_tab[0];
    d.kind = 2;
    d.obj_kind1 = d.obj_kind2 = 1;
    d.obj_name1 = d.obj_name2 = "A";
    d.var_name = "v";
    d.label_text = "距离";
    point(0, "P", 0, 0);
    // The point holds the variable by name, so a rename has to reach it as well as the
    // measurement.
    w.gu_ding_dian_tab[0].vec_var1 = "v";
  }

  // The driver must exist before ShowModal, which does not return until the form closes. The cast
  // to a reference throws if some other form comes up.
  void use(const std::function<void(common::TBlForm&)>& user) {
    seam::ModalDriver driver([&](TForm& f) { user(dynamic_cast<common::TBlForm&>(f)); });
    form.ShowModal();
  }
  // Table index k stands in grid row k + 1, so t is in row 1 and a missing name gives a row below
  // 1.
  int row_of(const char* name) { return find_bl_index(w.bl_tab, name) + 1; }
  void select(common::TBlForm& f, int row) {
    bool can = true;
    f.StringGrid1->SetRow(row);
    f.StringGrid1SelectCell(f.StringGrid1, 0, row, can);
  }

  VariableEditorHost host{w};
  common::TBlForm form{nullptr, w.bl_tab};
  seam::MessageBoxResponder boxes;
};

TEST_F(VariableEditor, ModifyingCarriesTheNameIntoMeasurementsAndPoints) {
  use([&](common::TBlForm& f) {
    select(f, row_of("v"));
    f.Edit3->Text = "speed";
    f.Edit4->Text = "2.5";
    f.Edit5->Text = "速度";
    f.SpeedButton4->Click();
  });
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(w.du_liang_tab[0].var_name, "speed");
  EXPECT_EQ(w.du_liang_tab[0].label_text, "速度");
  // From A to A the distance is 0, so 2.5 can only be the value typed into Edit4.
  EXPECT_EQ(w.du_liang_tab[0].value_text, "2.5");
  EXPECT_EQ(w.gu_ding_dian_tab[0].vec_var1, "speed");
}

TEST_F(VariableEditor, DeletingAVariableRemovesItsMeasurementButNoObject) {
  use([&](common::TBlForm& f) {
    select(f, row_of("v"));
    f.SpeedButton2->Click();
    // The row is looked up only now, after v was deleted, so it fits the table as it then stands.
    select(f, row_of("A.x"));
    f.SpeedButton2->Click();
  });
  EXPECT_EQ(w.du_liang_tab[0].kind, 0);
  EXPECT_LT(find_bl_index(w.bl_tab, "A.x"), 0);
  EXPECT_EQ(w.s_obj_tab[0].sub_kind, SK_BODY);
}

TEST_F(VariableEditor, AddingRefusesABadValueAndAFullTable) {
  use([&](common::TBlForm& f) {
    f.Edit1->Text = "k";
    f.Edit2->Text = "abc";
    f.SpeedButton1->Click();
    f.Edit2->Text = "1e3";
    f.SpeedButton1->Click();
  });
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "输入的值有误,请检查");
  ASSERT_GE(find_bl_index(w.bl_tab, "k"), 0);
  // The value is kept as typed, not rewritten as 1000.
  EXPECT_EQ(value("k"), "1e3");

  // Raising the count alone is enough to make the next add find no room.
  w.bl_tab.count = w.bl_tab.capacity();
  use([&](common::TBlForm& f) {
    f.Edit1->Text = "full";
    f.Edit2->Text = "1";
    f.SpeedButton1->Click();
  });
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_EQ(w.bl_tab.count, w.bl_tab.capacity());
}

}  // namespace
}  // namespace mechsim
