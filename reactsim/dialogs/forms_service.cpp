/*
 * Turns the commands of the forms port into dialogs built around the world and its selected index,
 * and reports to the caller how they ended. sel_index is shared by objects, buttons, annotations
 * and curves, so each method that uses it first checks it against the size of its own table. Two
 * windows outlive the call that made them: the add-reagent dialog, which the vessel dialog is also
 * given, and the strip of sizes. While a vessel dialog is shown its address stands in
 * vessel_dialog_, which is how refresh_vessel_dialog reaches it during the modal loop.
 */
#include "reactsim/dialogs/forms_service.h"

#include <algorithm>

#include "platform/vcl/dialogs.h"
#include "reactsim/db/databases.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/annotation_dialog.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/dialogs/button_dialog.h"
#include "reactsim/dialogs/curve_dialog.h"
#include "reactsim/dialogs/equation_editor.h"
#include "reactsim/dialogs/lab_settings.h"
#include "reactsim/dialogs/reagent_editor.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/dialogs/title_box.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/model/world.h"

namespace reactsim {

namespace {

// Only the range is tested, neither sel_type nor the slot's in_use flag, so the caller must
// already know that an object is what is selected.
bool selection_is_object(const World& w) { return w.sel_index >= 0 && w.sel_index < MAX_RQ; }

void prepare_when_stopped(World& w) {
  if (w.run_state == RUN_STOPPED) w.ports.bench->prepar(w);
}

}  // namespace

bool DialogForms::condenser_temperature(World& w) {
  if (!selection_is_object(w)) return false;
  bool confirmed = false;
  {
    // The inner block destroys the form before the bench is prepared again. The preparation
    // follows a cancelled dialog as well as a confirmed one.
    TForm13 f(owner_, w, w.sel_index);
    confirmed = f.ShowModal() == mrOk;
  }
  prepare_when_stopped(w);
  return confirmed;
}

bool DialogForms::valve(World& w) {
  if (!selection_is_object(w)) return false;
  bool confirmed = false;
  {
    TForm14 f(owner_, w, w.sel_index);
    confirmed = f.ShowModal() == mrOk;
  }
  prepare_when_stopped(w);
  return confirmed;
}

bool DialogForms::alkali_metal(World& w) {
  if (!selection_is_object(w)) return false;
  TForm15 f(owner_, w, w.sel_index);
  f.ShowModal();
  // The button that closed the dialog does not count: the answer is read from the object's slot
  // afterwards.
  return w.rq[w.sel_index].in_use == 1;
}

void DialogForms::title_box(World&, bool splash, const AnsiString& caption) {
  TForm9 f(owner_);
  if (!caption.IsEmpty()) f.Caption = caption;
  // Without a border the client area is the whole window, so it takes the exact size of the
  // picture.
  if (splash) {
    f.BorderStyle = bsNone;
    f.ClientWidth = common::TITLE_PICTURE_WIDTH;
    f.ClientHeight = common::TITLE_PICTURE_HEIGHT;
    f.splash_mode = 1;
  }
  f.ShowModal();
}

void DialogForms::reagent_editor(World& w) {
  TForm_yp_edit f(owner_, w);
  f.ShowModal();
}

void DialogForms::lab_settings(World& w, int bench_colour) { run_lab_settings(w, owner_, bench_colour); }

bool DialogForms::button_object(World& w) {
  if (w.sel_index < 0 || w.sel_index >= MAX_BUTTONS - 2) return false;
  TForm_button f(owner_, w, w.sel_index);
  return f.ShowModal() == mrOk;
}

DialogForms::DialogForms(TComponent* owner) : owner_(owner) {}
DialogForms::~DialogForms() = default;

TForm5& DialogForms::reagent_adder(World& w) {
  // The dialog is built around one world. Another world replaces it and destroys the former one,
  // so a reference returned earlier must not be kept across such a call.
  if (!adder_ || adder_world_ != &w) {
    adder_ = std::make_unique<TForm5>(owner_, w);
    adder_world_ = &w;
  }
  return *adder_;
}

bool DialogForms::vessel_properties(World& w, int page) {
  if (!selection_is_object(w)) return false;
  const int type = w.rq[w.sel_index].type;
  if (type < 101 || type > 299 || type == 204 || type == 291) return false;
  bool confirmed = false;
  {
    TForm4 f(owner_, w, w.sel_index, &reagent_adder(w));
    // Page 1 opens the third tab (index 2); every other value opens the first.
    f.PageControl1->SetActivePageIndex(page == 1 ? 2 : 0);
    // The tick writes to the dialog only while it is shown.
    struct Shown {
      TForm4*& open;
      // Runs however the block is left, an exception included. Being declared after f, it is
      // destroyed before f, so vessel_dialog_ does not outlast the form.
      ~Shown() { open = nullptr; }
    } shown{vessel_dialog_};
    vessel_dialog_ = &f;
    confirmed = f.ShowModal() == mrOk;
    w.rq_dialog_open = 0;
  }
  prepare_when_stopped(w);
  return confirmed;
}

void DialogForms::refresh_vessel_dialog(const VesselDialogView& view) {
  if (vessel_dialog_) vessel_dialog_->show_live(view);
}

int DialogForms::vessel_dialog_equation_row() const { return vessel_dialog_ ? vessel_dialog_->equation_row() : 1; }

void DialogForms::add_reagent(World& w, int left) {
  if (!selection_is_object(w)) return;
  TForm5& f = reagent_adder(w);
  // Beside the object: the left edge as given, the top as it was.
  f.Position = poDefaultSizeOnly;
  // The dialog is wider than the room the bench leaves beside an object
  // near the right edge: it is kept on the screen, its buttons in reach.
  if (Screen && Screen->Width > 0) left = std::max(0, std::min(left, Screen->Width - f.Width));
  // On a screen 1024 wide, a form 400 wide asked for at 900 lands at 624; a form wider than the
  // screen lands at 0.
  f.Left = left;
  w.add_yp_to_dialog = 0;
  f.ShowModal();
}

void DialogForms::equation_editor(World& w) {
  AnsiString path;
  {
    TForm_fcs_edit f(owner_, w);
    f.ShowModal();
    // Copied out because the form is gone when the file is read.
    path = f.db_path();
  }
  const DbReport report = load_fcs_db(w, path);
  if (!report.loaded && !report.error.IsEmpty()) ShowMessage(report.error);
}

bool DialogForms::annotation(World& w) {
  if (w.sel_index < 0 || w.sel_index >= MAX_NOTES - 2) return false;
  TForm7 f(owner_, w, w.sel_index);
  return f.ShowModal() == mrOk;
}

bool DialogForms::curve_object(World& w) {
  if (w.sel_index < 0 || w.sel_index >= MAX_FUN_GRAPHS) return false;
  // A curve's slot must be in use as well as in range.
  if (!w.fun_graph_tab[static_cast<std::size_t>(w.sel_index)].in_use) return false;
  TF_fun_graph f(owner_, w, w.sel_index);
  return f.ShowModal() == mrOk;
}

void DialogForms::vessel_sizes(World& w, int family, int x, int y) {
  // Kept by this service alone, so that no owner frees it under us.
  if (!strip_) strip_ = std::make_unique<TSub_Vessel_Form>(nullptr);
  strip_->show_family(w, family, x, y);
}

void DialogForms::hide_vessel_sizes() {
  if (strip_) strip_->Hide();
}

}  // namespace reactsim
