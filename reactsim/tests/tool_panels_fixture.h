#pragma once
// The bench as the user sets it up for a run: parts placed from the parts
// box and its size strips, water and reagents put in through 添加药品, and
// the run's ticks driven by a manual clock.
#include <cstddef>

#include "platform/testing/clock.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/model/world.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {

class MainWindowToolPanels : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The window as large as these benches are laid out for: what is dragged
    // stays on the bench.
    f->WindowState = wsNormal;
    f->SetBounds(0, 0, 1280, 960);
    seam::ProcessEvents();
    click(700, 500);  // the start picture gives way to the empty bench
  }
  // The size `button` of a family's strip, placed at (x, y).
  void place_size(const char* family, int button, int x, int y) {
    TSpeedButton* b = part_button(family);
    seam::MousePress(b, 5, 5);
    seam::MouseRelease(b, 5, 5);
    TSub_Vessel_Form* strip = dynamic_cast<DialogForms*>(w->ports.forms)->size_strip();
    ASSERT_NE(strip, nullptr);
    seam::MouseClick(strip->buttons.at(static_cast<std::size_t>(strip->family_shown())).at(button), 5, 5);
    click(x, y);
  }
  void place(const char* part, int x, int y) {
    seam::MouseClick(part_button(part), 5, 5);
    click(x, y);
  }
  // 添加药品 from the context menu opened at (x, y): `mol` of `name` on
  // `page`, whose amount in mol is RadioButton and Edit number `field`.
  void add_reagent(int x, int y, TForm5::Page page, const char* name, int field, const char* mol) {
    seam::ModalDriver user([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(page);
      a.name_field(page)->Text = name;
      seam::MouseClick(a.RadioButton[static_cast<std::size_t>(field)], 3, 3);  // 物质的量
      a.Edit[static_cast<std::size_t>(field)]->Text = mol;
      seam::MouseClick(a.BitBtn1, 5, 5);
      seam::MouseClick(a.BitBtn2, 5, 5);
    });
    click(x, y, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(user.Count(), 1);
  }
  int top(int slot) const { return w->rq[slot].y - work_height(*w, slot) / 2; }
  int bottom(int slot) const { return w->rq[slot].y + work_height(*w, slot) / 2; }
  // A point of the control panel right of the tool's picture.
  int panel_x(int slot) const { return w->rq[slot].x + work_width(*w, slot) / 2 + 25; }
  void tick(int ms) {
    clock.Advance(ms);
    f->Timer1->OnTimer(f->Timer1);
  }
  seam::ManualClock clock{1000};
  seam::MessageBoxResponder boxes;
};

}  // namespace reactsim::test
