// The dropper's control panel as the user works it during a run: water put
// into a beaker through 添加药品, the dropper dipped into it, 运行实验, the
// dropper picked above the beaker's rim and its 吸取 and 点滴 pressed.
#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

TEST_F(MainWindowTest, ADropperDrawsUpFromTheBeakerItDipsIntoAndLetsADropFall) {
  seam::ManualClock clock(1000);
  seam::MessageBoxResponder boxes;
  click(700, 500);  // the start picture gives way to the empty bench
  // A 200 ml beaker from the beakers' strip, with 50 ml of water.
  TSpeedButton* family = part_button("烧杯");
  seam::MousePress(family, 5, 5);
  seam::MouseRelease(family, 5, 5);
  TSub_Vessel_Form* strip = dynamic_cast<DialogForms*>(w->ports.forms)->size_strip();
  ASSERT_NE(strip, nullptr);
  seam::MouseClick(strip->buttons.at(static_cast<std::size_t>(strip->family_shown())).at(1), 5, 5);
  const int bx = 400, by = 400;
  click(bx, by);
  ASSERT_EQ(w->rq_count, 1);
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::LIQUID);
      a.name_field(TForm5::LIQUID)->Text = "H2O(液体)";
      seam::MouseClick(a.RadioButton[5], 3, 3);  // 体积
      a.Edit[5]->Text = "50";
      seam::MouseClick(a.BitBtn1, 5, 5);
      seam::MouseClick(a.BitBtn2, 5, 5);
    });
    click(bx, by, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(user.Count(), 1);
  }
  ASSERT_NEAR(w->rq[0].liquid_volume, 50, 1e-9);
  // The dropper's tip 30 px below the beaker's centre, in the water.
  seam::MouseClick(part_button("胶头滴管 2ml"), 5, 5);
  click(bx, by - 10);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI& dropper = w->rq[1];
  ASSERT_EQ(dropper.type, 204);
  const int top = dropper.y - work_height(*w, 1) / 2;
  const int panel_x = dropper.x + work_width(*w, 1) / 2 + 25;
  ASSERT_LT(top + 4, w->rq[0].y - work_height(*w, 0) / 2) << "the dropper rises above the rim";

  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  click(bx, top + 2);  // above the rim: the dropper, not the beaker
  ASSERT_EQ(w->sel_type, 204);
  click(panel_x, top + 10);  // 吸取
  EXPECT_NEAR(dropper.liquid_volume, 2, 1e-9);
  EXPECT_NEAR(w->rq[0].liquid_volume, 48, 1e-9);
  click(panel_x, top + 33);  // 点滴: the drop falls back into the beaker
  EXPECT_NEAR(dropper.liquid_volume, 1.8, 1e-9);
  EXPECT_NEAR(w->rq[0].liquid_volume, 48.2, 1e-9);
  EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
}  // namespace reactsim::test
