#pragma once
// The forms port as the program installs it: each call makes the form over
// the world's selection, shows it modally and frees it. After the condenser
// and valve dialogs the bench is prepared again when the experiment is
// stopped (BenchPort::prepar), as after every property dialog.
#include <memory>

#include "reactsim/ports/forms.h"

class TComponent;

namespace reactsim {

class TForm5;

class DialogForms : public FormsPort {
public:
  // `owner`: the main window the forms are shown over (may be null).
  explicit DialogForms(TComponent* owner = nullptr);
  ~DialogForms() override;

  void condenser_temperature(World& w) override;
  void valve(World& w) override;
  bool alkali_metal(World& w) override;
  void title_box(World& w, bool splash, const AnsiString& caption) override;
  void reagent_editor(World& w) override;
  void lab_settings(World& w, int bench_colour) override;
  void button_object(World& w) override;
  // TForm4 opens only over a vessel (kinds 101..299 but the dropper 204 and
  // the pH paper 291); TForm5 over any object, the dialog's left edge at
  // `left`. Both prepare the bench afterwards when it is stopped.
  void vessel_properties(World& w, int page) override;
  // TForm_fcs_edit, then the equation file read again: changes not saved
  // are gone with the dialog.
  void equation_editor(World& w) override;
  void add_reagent(World& w, int left) override;
  // The one add-reagent dialog of the world (made at the first use).
  TForm5& reagent_adder(World& w);

private:
  TComponent* owner_;
  std::unique_ptr<TForm5> adder_;
  World* adder_world_ = nullptr;
};

}  // namespace reactsim
