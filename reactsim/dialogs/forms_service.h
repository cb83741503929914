#pragma once
// The forms port as the program installs it: each call makes the form over
// the world's selection, shows it modally and frees it. After the condenser
// and valve dialogs the bench is prepared again when the experiment is
// stopped (BenchPort::prepar), as after every property dialog.
#include "reactsim/ports/forms.h"

class TComponent;

namespace reactsim {

class DialogForms : public FormsPort {
public:
  // `owner`: the main window the forms are shown over (may be null).
  explicit DialogForms(TComponent* owner = nullptr) : owner_(owner) {}

  void condenser_temperature(World& w) override;
  void valve(World& w) override;
  bool alkali_metal(World& w) override;
  void title_box(World& w, bool splash, const AnsiString& caption) override;
  void reagent_editor(World& w) override;
  void lab_settings(World& w, int bench_colour) override;
  void button_object(World& w) override;

private:
  TComponent* owner_;
};

}  // namespace reactsim
