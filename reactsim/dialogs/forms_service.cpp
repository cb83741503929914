#include "reactsim/dialogs/forms_service.h"

#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/dialogs/button_dialog.h"
#include "reactsim/dialogs/lab_settings.h"
#include "reactsim/dialogs/reagent_editor.h"
#include "reactsim/dialogs/title_box.h"
#include "reactsim/model/world.h"

namespace reactsim {

namespace {

bool selection_is_object(const World& w) { return w.sel_index >= 0 && w.sel_index < MAX_RQ; }

void prepare_when_stopped(World& w) {
  if (w.run_state == RUN_STOPPED) w.ports.bench->prepar(w);
}

}  // namespace

void DialogForms::condenser_temperature(World& w) {
  if (!selection_is_object(w)) return;
  {
    TForm13 f(owner_, w, w.sel_index);
    f.ShowModal();
  }
  prepare_when_stopped(w);
}

void DialogForms::valve(World& w) {
  if (!selection_is_object(w)) return;
  {
    TForm14 f(owner_, w, w.sel_index);
    f.ShowModal();
  }
  prepare_when_stopped(w);
}

bool DialogForms::alkali_metal(World& w) {
  if (!selection_is_object(w)) return false;
  TForm15 f(owner_, w, w.sel_index);
  f.ShowModal();
  return w.rq[w.sel_index].in_use == 1;
}

void DialogForms::title_box(World&, bool splash, const AnsiString& caption) {
  TForm9 f(owner_);
  if (!caption.IsEmpty()) f.Caption = caption;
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

void DialogForms::button_object(World& w) {
  if (w.sel_index < 0 || w.sel_index >= MAX_BUTTONS - 2) return;
  TForm_button f(owner_, w, w.sel_index);
  f.ShowModal();
}

}  // namespace reactsim
