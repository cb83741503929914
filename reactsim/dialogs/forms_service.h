#pragma once
// The forms port as the program installs it: each call makes the form over
// the world's selection, shows it modally and frees it. After the condenser
// and valve dialogs the bench is prepared again when the experiment is
// stopped (BenchPort::prepar), as after every property dialog.
#include <memory>

#include "reactsim/ports/documents.h"
#include "reactsim/ports/forms.h"

class TComponent;

namespace reactsim {

class TForm4;
class TForm5;
class TSub_Vessel_Form;

class DialogForms : public FormsPort {
public:
  // `owner`: the main window the forms are shown over (may be null).
  explicit DialogForms(TComponent* owner = nullptr);
  ~DialogForms() override;

  bool condenser_temperature(World& w) override;
  bool valve(World& w) override;
  bool alkali_metal(World& w) override;
  void title_box(World& w, bool splash, const AnsiString& caption) override;
  void reagent_editor(World& w) override;
  void lab_settings(World& w, int bench_colour) override;
  bool button_object(World& w) override;
  // TForm4 opens only over a vessel (kinds 101..299 but the dropper 204 and
  // the pH paper 291); TForm5 over any object, the dialog's left edge at
  // `left`. Both prepare the bench afterwards when it is stopped.
  bool vessel_properties(World& w, int page) override;
  // TForm_fcs_edit, then the equation file read again: changes not saved
  // are gone with the dialog.
  void equation_editor(World& w) override;
  void add_reagent(World& w, int left) override;
  // The one add-reagent dialog of the world (made at the first use).
  TForm5& reagent_adder(World& w);
  // TForm7 over the selected annotation (sel_type 1000).
  bool annotation(World& w) override;
  // TF_fun_graph over the selected curve (sel_type 3000).
  bool curve_object(World& w) override;
  // The strip of family `family` (size_families()) with its top left at
  // (x, y); the one strip window is made at the first use and kept.
  void vessel_sizes(World& w, int family, int x, int y) override;
  void hide_vessel_sizes() override;
  TSub_Vessel_Form* size_strip() const { return strip_.get(); }
  // The vessel dialog while it is shown (else null); during a run the tick
  // rewrites its grids from the live vessel.
  TForm4* open_vessel_dialog() const { return vessel_dialog_; }
  void refresh_vessel_dialog(const VesselDialogView& view);
  int vessel_dialog_equation_row() const;

private:
  TComponent* owner_;
  std::unique_ptr<TForm5> adder_;
  std::unique_ptr<TSub_Vessel_Form> strip_;
  World* adder_world_ = nullptr;
  TForm4* vessel_dialog_ = nullptr;
};

}  // namespace reactsim
