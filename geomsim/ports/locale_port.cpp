/*
 * Reads the separator on each call, so no earlier answer lingers.
 */
#include "geomsim/ports/locale_port.h"

#include "platform/vcl/sysutils.h"

namespace geomsim {

int LocalePort::decimal_separator_kind() const {
  const char c = DecimalSeparator();
  return c == '.' ? 1 : (c == ',' ? 2 : 0);
}

}  // namespace geomsim
