#pragma once
// The dialogs of the laboratory, each made once when this is made (at
// start-up) and shown modally by the requests of the dialogs port.
#include <memory>

#include "geomsim/ports/dialogs_port.h"

namespace geomsim {

class TForm21;
class TForm30;
class TForm31;
class TForm32;
class TForm33;
class TForm34;

class DialogForms : public DialogsPort {
public:
  DialogForms();
  ~DialogForms() override;
  DialogForms(const DialogForms&) = delete;
  DialogForms& operator=(const DialogForms&) = delete;

  void open_matrix_calculator() override;
  void open_linear_system() override;
  void open_counting() override;
  void open_sequences() override;
  void open_reference_list(bool theorems) override;
  void open_scan_intersections(const World& w, const Base_Transfer& first, const Base_Transfer& second) override;

  TForm21& scan() { return *scan_; }
  TForm30& reference() { return *reference_; }
  TForm31& matrix() { return *matrix_; }
  TForm32& linear_system() { return *system_; }
  TForm33& counting() { return *counting_; }
  TForm34& sequences() { return *sequences_; }

private:
  std::unique_ptr<TForm21> scan_;
  std::unique_ptr<TForm30> reference_;
  std::unique_ptr<TForm31> matrix_;
  std::unique_ptr<TForm32> system_;
  std::unique_ptr<TForm33> counting_;
  std::unique_ptr<TForm34> sequences_;
};

}  // namespace geomsim
