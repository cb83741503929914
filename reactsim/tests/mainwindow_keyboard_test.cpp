// The laboratory by keys alone: the vessel dialog opened by Ctrl+A takes a
// reagent typed into its fields with Enter, and Enter elsewhere is its 确定.
#include "platform/testing/modal.h"
#include "platform/win/keys.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/model/lookups.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class Keyboard : public MainWindowTest {
protected:
  // Tab from where the dialog put the keys until `to` has them.
  static bool tab_to(TForm& d, TControl* to) {
    for (int i = 0; i < 30 && seam::ControlWithKeys(&d) != to; ++i) seam::PressKeyWhereFocused(&d, VK_TAB);
    return seam::ControlWithKeys(&d) == to;
  }
  seam::MessageBoxResponder boxes;
};

TEST_F(Keyboard, TheVesselDialogTakesAReagentTypedWithEnterAndEnterThenClosesItWithOk) {
  struct Case {
    const char* what;
    unsigned short last_key;  // after the reagent went into the row
    int slots;                // what the flask holds afterwards
  };
  const Case cases[] = {{"Enter on the choice of amount", VK_RETURN, 1}, {"Esc", VK_ESCAPE, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (w->rq_count > 0) seam::PressKey(f, VK_DELETE);
    place_flask(300, 300);  // placed and chosen
    ASSERT_EQ(w->rq_count, 1);
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      seam::ActivateWindow(&d);
      ASSERT_TRUE(tab_to(d, d.Edit1));
      seam::TypeText(d.Edit1, "NaCl(固体)");
      ASSERT_TRUE(tab_to(d, d.Edit2));
      seam::TypeText(d.Edit2, "0.1");
      boxes.Clear();
      seam::PressKeyWhereFocused(&d, VK_RETURN);
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text, AnsiString("修改成功。"));
      EXPECT_EQ(d.StringGrid1->Cells(1, 1), AnsiString("NaCl(固体)"));
      EXPECT_EQ(d.StringGrid1->Cells(2, 1), AnsiString("0.1"));
      EXPECT_TRUE(seam::IsOnScreen(&d)) << "the dialog stays for the next reagent";
      ASSERT_TRUE(tab_to(d, d.RadioButton1));
      seam::PressKeyWhereFocused(&d, c.last_key);
    });
    seam::PressKey(f, 'A', ssCtrl);
    ASSERT_EQ(user.Count(), 1);
    const RONGQI& r = w->rq[0];
    EXPECT_EQ(r.yp_count, c.slots);
    if (c.slots == 1) {
      EXPECT_EQ(r.yp[0], find_yp_index(*w, "NaCl(固体)"));
      EXPECT_DOUBLE_EQ(r.mol[0], 0.1);
    }
  }
}

}  // namespace
}  // namespace reactsim::test
