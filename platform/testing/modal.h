#pragma once
// Test seam for modal forms: while a ModalDriver is installed, ShowModal
// shows the form, runs OnShow and OnActivate, hands the form to the driver's
// hook and returns the ModalResult the hook left (mrCancel when it left none)
// without entering a message loop. The hook acts as the user: it sets control
// texts, calls click handlers, sets ModalResult.
#include <functional>

class TForm;

namespace seam {

class ModalDriver {
public:
  using Hook = std::function<void(TForm& form)>;
  explicit ModalDriver(Hook hook);
  ~ModalDriver();
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  // How many modal shows this driver has handled.
  int Count() const { return count_; }

  static ModalDriver* Current();
  void Drive(TForm& form);

private:
  Hook hook_;
  int count_ = 0;
  ModalDriver* previous_;
};

}  // namespace seam
