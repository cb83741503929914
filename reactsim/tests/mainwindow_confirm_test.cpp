// The property commands mark the document changed only when the user
// confirmed the dialog: Cancel leaves an unchanged experiment unchanged.
// The window's dialog port (behind the program runner) translates names and
// conditions with the active language.
#include <functional>

#include "platform/lang/translate.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class MainWindowConfirm : public MainWindowTest {
protected:
  void make(int type, int variant, int x, int y) {
    choose_part(*w, type, variant);
    click(x, y);
  }
  // A right click on the object, as the user opens its context menu.
  void select(int slot) {
    click(w->rq[slot].x, w->rq[slot].y, mbRight);
    ASSERT_EQ(w->sel_index, slot);
    ASSERT_EQ(w->sel_type, w->rq[slot].type);
  }
  seam::MessageBoxResponder boxes;
};

TEST_F(MainWindowConfirm, OnlyAConfirmedPropertyDialogMarksTheDocumentChanged) {
  make(203, 10, 300, 300);   // condenser
  make(102, 200, 500, 300);  // beaker
  make(289, 2, 650, 300);    // Kipp valve
  ASSERT_EQ(w->rq_count, 3);
  struct Case {
    const char* what;
    int slot;
    const char* command;
    std::function<void(TForm&, bool)> answer;
  };
  const Case cases[] = {
      {"condenser", 0, "N46",
       [](TForm& f, bool ok) {
         auto& d = dynamic_cast<TForm13&>(f);
         d.Edit1->Text = "15";
         ok ? d.BitBtn1Click(nullptr) : d.BitBtn2Click(nullptr);
       }},
      {"vessel", 1, "Menu_property",
       [](TForm& f, bool ok) {
         auto& d = dynamic_cast<TForm4&>(f);
         ok ? d.BitBtn1Click(nullptr) : d.BitBtn2Click(nullptr);
       }},
      {"valve", 2, "PopupMenu_property",
       [](TForm& f, bool ok) {
         auto& d = dynamic_cast<TForm14&>(f);
         d.TrackBar1->Position = 25;
         ok ? d.BitBtn1Click(nullptr) : d.BitBtn2Click(nullptr);
       }},
  };
  for (const Case& c : cases) {
    for (const bool ok : {false, true}) {
      w->document_modified = 0;
      seam::ModalDriver user([&](TForm& f) { c.answer(f, ok); });
      select(c.slot);
      seam::ChooseMenuItem(f->menu_named(c.command));
      ASSERT_EQ(user.Count(), 1) << c.what;
      EXPECT_EQ(w->document_modified, ok ? 1 : 0) << c.what << " ok=" << ok;
    }
  }
  // The cancelled temperature was not kept either.
  EXPECT_DOUBLE_EQ(w->rq[0].temperature, 15.0);
}

TEST_F(MainWindowConfirm, ACancelledTemperatureKeepsTheOldValue) {
  make(203, 10, 300, 300);
  const double before = w->rq[0].temperature;
  seam::ModalDriver user([&](TForm& f) {
    auto& d = dynamic_cast<TForm13&>(f);
    d.Edit1->Text = "77";
    d.BitBtn2Click(nullptr);
  });
  select(0);
  w->document_modified = 0;
  seam::ChooseMenuItem(f->menu_named("N46"));
  EXPECT_EQ(user.Count(), 1);
  EXPECT_DOUBLE_EQ(w->rq[0].temperature, before);
  EXPECT_EQ(w->document_modified, 0);
}

TEST_F(MainWindowConfirm, TheWindowsDialogPortTranslatesWithTheActiveLanguage) {
  DialogPort& d = *w->ports.dialogs;
  EXPECT_EQ(d.yp_name_to_lang("H2O(液体)"), "H2O(液体)");
  lang::SetActive(lang::Dictionary::FromBytes("[Texts]\n116=(liquid)\n213=heat\n"), ".eng");
  EXPECT_EQ(d.yp_name_to_lang("H2O(液体)"), "H2O(liquid)");
  EXPECT_EQ(d.yp_name_from_lang("H2O(liquid)"), "H2O(液体)");
  EXPECT_EQ(d.condition_to_lang("加热"), "heat");
  EXPECT_EQ(d.condition_from_lang("heat"), "加热");
  lang::ResetActive();
}

}  // namespace
}  // namespace reactsim::test
