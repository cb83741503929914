#include "geomsim/dialogs/dialog_forms.h"

#include "geomsim/dialogs/calc/counting.h"
#include "geomsim/dialogs/calc/equation_solver.h"
#include "geomsim/dialogs/calc/matrix_calculator.h"
#include "geomsim/dialogs/curves/scan_intersections.h"
#include "geomsim/dialogs/reference/reference_dialog.h"

namespace geomsim {

DialogForms::DialogForms()
    : scan_(std::make_unique<TForm21>(nullptr)),
      reference_(std::make_unique<TForm30>(nullptr)),
      matrix_(std::make_unique<TForm31>(nullptr)),
      system_(std::make_unique<TForm32>(nullptr)),
      counting_(std::make_unique<TForm33>(nullptr)),
      sequences_(std::make_unique<TForm34>(nullptr)) {}

DialogForms::~DialogForms() = default;

void DialogForms::open_matrix_calculator() { matrix_->ShowModal(); }
void DialogForms::open_linear_system() { system_->ShowModal(); }
void DialogForms::open_counting() { counting_->ShowModal(); }

void DialogForms::open_sequences() {
  sequences_->prepare_open();
  sequences_->ShowModal();
}

void DialogForms::open_reference_list(bool theorems) {
  reference_->prepare_open(theorems);
  reference_->ShowModal();
}

void DialogForms::open_scan_intersections(const World& w, const Base_Transfer& first, const Base_Transfer& second) {
  scan_->prepare_open(w, &first, &second);
  scan_->ShowModal();
}

}  // namespace geomsim
