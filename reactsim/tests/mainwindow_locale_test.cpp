// The laboratory started on machines whose region writes numbers with a
// decimal comma or a full stop: an experiment saved on one opens on the
// other with the same values and runs there.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/dialogs/bl_form.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/binding_dialog.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/model/lookups.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

// The region the next start of the program finds in its environment.
void start_under(const char* locale) {
  setenv("LC_ALL", locale, 1);
  ResetLocaleFromEnvironment();
}

class MainWindowLocale : public MainWindowTest {
protected:
  void TearDown() override {
    MainWindowTest::TearDown();
    if (had_lc_all) setenv("LC_ALL", lc_all.c_str(), 1);
    else unsetenv("LC_ALL");
    ResetLocaleFromEnvironment();
    fs::remove_all(root);
  }
  // A flask at (300, 300) with 100 ml of 2 mol/L hydrochloric acid, the
  // acid's amount bound to the new variable "acid" on the reagents page.
  void flask_with_bound_acid() {
    place_flask(300, 300);
    ASSERT_EQ(w->rq_count, 1);
    seam::ModalDriver adder([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::SOLUTION);
      a.name_field(TForm5::SOLUTION)->Text = "HCl(溶液)";
      a.PageControl2->SetActivePageIndex(0);
      retype(a.Edit[18], "100");
      retype(a.Edit[19], "2");
      seam::MouseClick(a.BitBtn1, 5, 5);
      seam::MouseClick(a.BitBtn2, 5, 5);
    });
    click(300, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(adder.Count(), 1);
    ASSERT_EQ(w->rq[0].yp_count, 2);
    seam::ModalDriver vessel([&](TForm& form) {
      if (auto* b = dynamic_cast<TForm4_sub_bl*>(&form)) {
        seam::TypeText(b->Edit1, "acid");
        seam::MouseClick(b->BitBtn1, 5, 5);
        return;
      }
      auto& d = dynamic_cast<TForm4&>(form);
      for (int r = 1; r < d.StringGrid1->RowCount; ++r) {
        if (d.StringGrid1->Cells(1, r) != AnsiString("HCl(溶解)")) continue;
        const TRect cell = d.StringGrid1->CellRect(1, r);
        seam::MouseClick(d.StringGrid1, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
      }
      ASSERT_EQ(d.Edit1->Text, AnsiString("HCl(溶解)"));
      seam::MouseClick(d.BitBtn8, 5, 5);
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    click(300, 300);
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    ASSERT_EQ(vessel.Count(), 2);
  }
  static void retype(TEdit* e, const char* text) {
    e->Text = "";
    seam::TypeText(e, text);
  }
  double acid() { return value_of("acid"); }
  // The variable's value as the laboratory reads it, -1 when there is none.
  double value_of(const char* name) {
    const int v = find_variable(w->bl_tab, name);
    double value = -1;
    if (v >= 0) { EXPECT_TRUE(TryStrToFloat(w->bl_tab.items[static_cast<std::size_t>(v)].value, value)); }
    return value;
  }
  // A folder of this process: the shards of the test program run side by side.
  fs::path root = fs::temp_directory_path() / ("reactsim_locale_" + std::to_string(::getpid()));
  // The environment's own setting, put back after the test.
  const char* const env_lc_all = std::getenv("LC_ALL");
  const bool had_lc_all = env_lc_all != nullptr;
  const std::string lc_all = had_lc_all ? env_lc_all : "";
};

// Under a decimal comma the solution page's starting concentrations are
// written with the comma, and adding with them as they stand adds 0.1 mol/L.
TEST_F(MainWindowLocale, TheAddReagentDefaultsReadUnderADecimalComma) {
  for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    start_under(locale);
    restart("");
    place_flask(300, 300);
    seam::MessageBoxResponder boxes;
    seam::ModalDriver adder([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::SOLUTION);
      a.name_field(TForm5::SOLUTION)->Text = "HCl(溶液)";
      a.PageControl2->SetActivePageIndex(0);
      const std::string comma = DecimalSeparator() == ',' ? "0,1" : "0.1";
      EXPECT_EQ(a.Edit[19]->Text().str(), comma);
      EXPECT_EQ(a.Edit[20]->Text().str(), DecimalSeparator() == ',' ? "10,0" : "10.0");
      retype(a.Edit[18], "100");
      seam::MouseClick(a.BitBtn1, 5, 5);
      seam::MouseClick(a.BitBtn2, 5, 5);
    });
    click(300, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(adder.Count(), 1);
    EXPECT_EQ(boxes.Count(), 0);
    const int slot = find_yp_slot(*w, 0, find_yp_index(*w, "HCl(溶解)"));
    ASSERT_GE(slot, 0);
    EXPECT_NEAR(w->rq[0].mol[static_cast<std::size_t>(slot)], 0.01, 1e-12);
  }
}

// Saved under one region and opened under the other, the bound variable
// holds the same amount and a variable typed in the editor the same value,
// and Run takes the amount into the flask without a word.
TEST_F(MainWindowLocale, AnExperimentSavedUnderOneDecimalSeparatorRunsUnderTheOther) {
  struct Case {
    const char* saved_under;
    const char* opened_under;
  };
  for (const Case c : {Case{"de_DE.UTF-8", "C"}, Case{"C", "fr_FR.UTF-8"}, Case{"fr_FR.UTF-8", "de_DE.UTF-8"}}) {
    SCOPED_TRACE(std::string(c.saved_under) + " -> " + c.opened_under);
    fs::remove_all(root);
    fs::create_directories(root);
    const AnsiString path = AnsiString(root.string()) + "/酸.cem";
    start_under(c.saved_under);
    restart("");
    flask_with_bound_acid();
    EXPECT_DOUBLE_EQ(acid(), 0.2);
    // A variable of its own, typed in the variable editor as this region
    // writes numbers.
    const std::string typed = DecimalSeparator() == ',' ? "1,5" : "1.5";
    seam::ModalDriver editor([&](TForm& form) {
      auto& e = dynamic_cast<common::TBlForm&>(form);
      seam::TypeText(e.Edit1, "v1");
      seam::TypeText(e.Edit2, typed.c_str());
      seam::MouseClick(e.SpeedButton1, 5, 5);
      seam::MouseClick(e.SpeedButton3, 5, 5);
    });
    seam::ChooseMenuItem(f->menu_named("N20"));
    ASSERT_EQ(editor.Count(), 1);
    ASSERT_DOUBLE_EQ(value_of("v1"), 1.5);
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::PressKey(f, 'S', ssCtrl);
    ASSERT_FALSE(ReadFileBytes(path).empty());

    start_under(c.opened_under);
    restart(path);
    ASSERT_EQ(w->rq_count, 1);
    EXPECT_DOUBLE_EQ(acid(), 0.2);
    EXPECT_DOUBLE_EQ(value_of("v1"), 1.5);
    seam::MessageBoxResponder boxes;
    seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_NE(w->run_state, RUN_STOPPED);
    const int slot = find_yp_slot(*w, 0, find_yp_index(*w, "HCl(溶解)"));
    ASSERT_GE(slot, 0);
    EXPECT_NEAR(w->rq[0].mol[static_cast<std::size_t>(slot)], 0.2, 1e-9);
    seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
  }
}

}  // namespace
}  // namespace reactsim::test
