// The properties command: the selected object's dialog, the variables that
// follow a renamed object, and the settings with nothing selected.
#include "mechsim/dialogs/objects/property_dialog.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

class PropertiesTest : public MainWindowTest {
protected:
  PropertiesTest() { with_dialogs = true; }
  // Places a charge with OK in its dialog and selects it.
  void selected_charge(int x, int y) {
    seam::ModalDriver ok([](TForm& form) {
      if (auto* d = dynamic_cast<ObjectDialog*>(&form)) d->ok_click();
    });
    tool(2);
    click(x, y);
    click(x, y);
    ASSERT_EQ(w->sel_kind, 2);
  }
  void properties() {
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(f->N69);
  }
};

TEST_F(PropertiesTest, ARenamedChargeTakesItsVariablesAlong) {
  selected_charge(300, 200);
  const AnsiString old_name = w->e_names[0];
  ASSERT_NE(find_bl_index(w->bl_tab, old_name + ".q"), -1);
  {
    seam::ModalDriver rename([](TForm& form) {
      auto* d = dynamic_cast<PropertyDialog*>(&form);
      ASSERT_NE(d, nullptr);
      d->NameEdit->Text = "小球电荷";
      d->ok_click();
    });
    properties();
    EXPECT_EQ(rename.Count(), 1);
  }
  EXPECT_EQ(w->e_names[0], "小球电荷");
  EXPECT_EQ(find_bl_index(w->bl_tab, old_name + ".q"), -1);
  const int q = find_bl_index(w->bl_tab, "小球电荷.q");
  ASSERT_NE(q, -1);
  EXPECT_EQ(w->bl_tab.items[static_cast<std::size_t>(q)].explain.Pos("小球电荷 "), 1);
  EXPECT_NE(find_bl_index(w->bl_tab, "小球电荷.x"), -1);

  // Cancel changes no name and no variable.
  const int count = w->bl_tab.count;
  {
    seam::ModalDriver cancel([](TForm& form) { form.ModalResult = mrCancel; });
    properties();
    EXPECT_EQ(cancel.Count(), 1);
  }
  EXPECT_EQ(w->e_names[0], "小球电荷");
  EXPECT_EQ(w->bl_tab.count, count);
  EXPECT_NE(find_bl_index(w->bl_tab, "小球电荷.q"), -1);
}

TEST_F(PropertiesTest, NothingSelectedOpensTheSettingsOnlyFromTheToolBar) {
  click(700, 60);  // empty canvas
  ASSERT_EQ(w->sel_kind, -1);
  std::vector<AnsiString> shown;
  seam::ModalDriver record([&](TForm& form) {
    shown.push_back(form.Name);
    form.ModalResult = mrCancel;
  });
  f->SpeedButton19->Click();  // -1: no dialog at all
  EXPECT_EQ(record.Count(), 0);
  // A right click on the empty canvas leaves nothing selected either, yet
  // the tool bar's 属性 now opens the settings.
  click(700, 60, mbRight);
  ASSERT_EQ(w->sel_kind, 0);
  EXPECT_FALSE(f->N69->Enabled);
  f->SpeedButton19->Click();
  ASSERT_EQ(record.Count(), 1);
  EXPECT_EQ(shown[0], "Form6");
}

// A long number in a dialog's edit shows from its start: 17.3205080756888,
// not "5080756888".
TEST_F(PropertiesTest, ALongNumberShowsItsStart) {
  seam::ModalDriver ok([](TForm& form) {
    if (auto* d = dynamic_cast<ObjectDialog*>(&form)) d->ok_click();
  });
  place_ball(300, 200);
  w->s_obj_tab[0].vy0 = 17.3205080756888;
  click(300, 200);
  ASSERT_EQ(w->sel_kind, 1);
  int longest = 0, at_start = 0;
  seam::ModalDriver look([&](TForm& form) {
    for (int i = 0; i < form.ComponentCount; ++i)
      if (auto* e = dynamic_cast<TEdit*>(form.Components(i)); e && e->Text().Length() >= 16) {
        ++longest;
        at_start += e->SelStart == 0;
      }
    form.ModalResult = mrCancel;
  });
  properties();
  ASSERT_EQ(look.Count(), 1);
  EXPECT_GE(longest, 1);
  EXPECT_EQ(at_start, longest);
}

TEST_F(PropertiesTest, NoDialogOpensDuringARun) {
  selected_charge(300, 200);
  seam::ModalDriver record([](TForm& form) { form.ModalResult = mrCancel; });
  f->SpeedButton1Click(nullptr);
  f->SpeedButton19->Click();
  f->N69Click(f->SpeedButton19);
  EXPECT_EQ(record.Count(), 0);
}

// A double click on a charge opens its dialog, which takes the release that
// ends the double click; the canvas then answers the next move and press as
// usual: the coordinates follow the pointer and a new charge is placed.
TEST_F(PropertiesTest, AfterADoubleClickOpensADialogTheNextPressActs) {
  selected_charge(300, 200);
  seam::ModalDriver ok([](TForm& form) {
    if (auto* d = dynamic_cast<ObjectDialog*>(&form)) d->ok_click();
  });
  seam::MouseDoubleClickPress(f->Image1, 300, 200);
  ASSERT_EQ(ok.Count(), 1);

  seam::MouseMove(f->Image1, 420, 260);
  EXPECT_EQ(f->editing.last_mouse_x, 420);
  tool(2);
  click(420, 260);
  EXPECT_EQ(ok.Count(), 2);
  EXPECT_FALSE(w->e_names[1].IsEmpty());
}

}  // namespace
}  // namespace mechsim
