/*
 * Hands every caller the same static port, which none may delete.
 */
#include "geomsim/ports/dialogs_port.h"

namespace geomsim {

DialogsPort* default_dialogs_port() {
  static DialogsPort none;
  return &none;
}

}  // namespace geomsim
