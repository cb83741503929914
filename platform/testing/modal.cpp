/*
 * Chains drivers through `current_driver` and `previous_`, so nested drivers must be destroyed in
 * reverse order of construction to restore the right one.
 */
#include "platform/testing/modal.h"

namespace seam {
namespace {
ModalDriver* current_driver = nullptr;
}

ModalDriver::ModalDriver(Hook hook) : hook_(std::move(hook)), previous_(current_driver) { current_driver = this; }
ModalDriver::~ModalDriver() { current_driver = previous_; }
ModalDriver* ModalDriver::Current() { return current_driver; }

void ModalDriver::Drive(TForm& form) {
  ++count_;
  if (hook_) hook_(form);
}

}  // namespace seam
