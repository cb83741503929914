// Every property dialog is laid out with nothing clipped or overlapping at the
// platform's default font: each visible control lies inside its parent's
// client area, and no two visible siblings cover each other. Every page of
// every page control is checked.
//
// With MECHSIM_DIALOG_SHOTS set to a command, the command is run once per
// page with the arguments "<dialog>-<page>.png x y width height" while the
// dialog is on screen (under Xvfb, a screen grabber), to look at the result.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "mechsim/dialogs/objects/field_drawing_settings.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/dialogs/objects/registration.h"
#include "mechsim/dialogs/objects/track_dialogs.h"
#include "mechsim/tests/dialogs_objects_fixture.h"
#include "mechsim/tests/dialogs_objects_scenes.h"
#include "platform/testing/input.h"
#include "platform/vcl/gbk.h"

namespace mechsim {
namespace {

bool overlaps(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

std::string name_of(const TControl* c) { return c->GetName().str(); }
std::string text_of(const TControl* c) { return GbkToUtf8(c->GetText()); }
std::string box_of(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom) + ")";
}

// Pages of page controls are stacked on purpose: only the shown one counts.
void check_children(const TWinControl& parent, std::vector<std::string>& faults) {
  std::vector<const TControl*> shown;
  for (int i = 0; i < parent.GetControlCount(); ++i) {
    const TControl* c = parent.Controls(i);
    if (c->GetVisible()) shown.push_back(c);
  }
  const int cw = parent.GetClientWidth(), ch = parent.GetClientHeight();
  for (const TControl* c : shown) {
    const TRect r = c->GetBoundsRect();
    if (r.Left < 0 || r.Top < 0 || r.Right > cw || r.Bottom > ch)
      faults.push_back(name_of(c) + " \"" + text_of(c) + "\" " + box_of(r) + " clipped by " + name_of(&parent) + " " +
                       std::to_string(cw) + "x" + std::to_string(ch));
    if (const auto* wc = dynamic_cast<const TWinControl*>(c)) check_children(*wc, faults);
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (overlaps(shown[i]->GetBoundsRect(), shown[j]->GetBoundsRect()))
        faults.push_back(name_of(shown[i]) + " \"" + text_of(shown[i]) + "\" " + box_of(shown[i]->GetBoundsRect()) +
                         " overlaps " + name_of(shown[j]) + " \"" + text_of(shown[j]) + "\" " +
                         box_of(shown[j]->GetBoundsRect()));
}

// Every combination of the pages of the dialog's page controls, shown in turn.
void each_page(TForm& form, const std::function<void(const std::string&)>& look) {
  std::vector<common::PageControl*> controls;
  std::function<void(TWinControl&)> find = [&](TWinControl& p) {
    for (int i = 0; i < p.GetControlCount(); ++i) {
      if (auto* pc = dynamic_cast<common::PageControl*>(p.Controls(i))) controls.push_back(pc);
      if (auto* wc = dynamic_cast<TWinControl*>(p.Controls(i))) find(*wc);
    }
  };
  find(form);
  if (controls.empty()) {
    look("window");
    return;
  }
  // The outer control first, then each inner one on its own.
  for (common::PageControl* pc : controls)
    for (int i = 0; i < pc->PageCount(); ++i) {
      if (!pc->Tab(i)->GetVisible()) continue;
      if (pc != controls.front()) {
        // An inner control shows only on its outer page.
        TControl* c = pc;
        while (c->GetParent() && c->GetParent() != controls.front()) c = c->GetParent();
        controls.front()->SetActivePage(static_cast<TPanel*>(c));
      }
      // As the user does, so that the page's change handler runs.
      if (pc->ActivePageIndex() != i) pc->Tab(i)->Click();
      look(name_of(pc) + "-" + std::to_string(i));
    }
  controls.front()->SetActivePageIndex(0);
}

// Shows the form, checks every page and, when asked, takes the pictures.
void check_form(TForm& form, const std::string& label) {
  form.Show();
  seam::ProcessEvents();
  const char* shots = std::getenv("MECHSIM_DIALOG_SHOTS");
  each_page(form, [&](const std::string& page) {
    seam::ProcessEvents();
    std::vector<std::string> faults;
    check_children(form, faults);
    for (const std::string& f : faults) ADD_FAILURE() << label << " " << page << ": " << f;
    if (shots) {
      const std::string cmd = std::string(shots) + " " + label + "-" + page + ".png " + std::to_string(form.GetLeft()) +
                              " " + std::to_string(form.GetTop()) + " " + std::to_string(form.GetWidth()) + " " +
                              std::to_string(form.GetHeight());
      EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
  });
  form.Hide();
}

class DialogLayout : public ObjectDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(DialogLayout, NothingClippedOrOverlapping) {
  const int kind = GetParam();
  ObjectDialogRegistry registry;
  register_object_dialogs(registry);
  prepare_demo_slot(w, kind);
  std::unique_ptr<ObjectDialog> d = registry.create(kind, w, DialogOpening{kind, true});
  ASSERT_NE(d, nullptr);
  auto& form = dynamic_cast<TForm&>(*d);
  check_form(form, form.GetName().str());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DialogLayout, ::testing::ValuesIn(object_dialog_kinds()));

// The moving object dialog shapes itself by sub-kind: slider (on a plate and
// on a slope), plate, slope.
TEST_F(ObjectDialogTest, MovingObjectDialogOfEverySubKindIsLaidOut) {
  create_object_pictures(w);
  put_moving_object(w, 0, SK_PLATE, "平板1", 0, 0);
  put_moving_object(w, 1, SK_SLOPE, "斜面1", 5, 0);
  put_moving_object(w, 2, SK_SLIDER, "木块1", 0, 1).support = 0;
  put_moving_object(w, 3, SK_SLIDER, "木块2", 5, 1).support = 1;
  for (int slot : {0, 1, 2, 3}) {
    w.cur_index = slot;
    TForm4 d(w, DialogOpening{});
    check_form(d, "Form4-" + std::to_string(w.s_obj_tab[slot].sub_kind) + "-" + std::to_string(slot));
  }
}

TEST_F(ObjectDialogTest, SettingsAndPositionDialogsAreLaidOut) {
  TForm42 lines(w, nullptr);
  check_form(lines, "Form42");
  TForm40 bands(w, nullptr);
  check_form(bands, "Form40");
  TForm38 position(nullptr);
  check_form(position, "Form38");
}

}  // namespace
}  // namespace mechsim
