#include "geomsim/ports/locale_port.h"

#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

int platform_separator_kind() {
  const char c = DecimalSeparator();
  return c == '.' ? 1 : (c == ',' ? 2 : 0);
}

DecimalSeparatorKindSource current_source = &platform_separator_kind;

}  // namespace

int decimal_separator_kind() { return current_source(); }

void set_decimal_separator_kind_source(DecimalSeparatorKindSource source) {
  current_source = source ? source : &platform_separator_kind;
}

}  // namespace geomsim
