/*
 * Classifies a locale's decimal separator and keeps the flag that the guard's two halves set and
 * clear.
 */
#include "reactsim/documents/decimal_point.h"

#include <cstring>

namespace reactsim {

int decimal_point_kind(LCID locale_id) {
  char buf[21] = {};
  if (GetLocaleInfoA(locale_id, LOCALE_SDECIMAL, buf, sizeof buf) == 0) return 0;
  if (std::strcmp(buf, ".") == 0) return 1;
  if (std::strcmp(buf, ",") == 0) return 2;
  return 0;
}

// Kinds 0 and 2 both set the flag.
void force_decimal_point(DecimalPoint& d) { d.decimal_point_forced = decimal_point_kind(d.locale_id) == 1 ? 0 : 1; }

void restore_decimal_point(DecimalPoint& d) { d.decimal_point_forced = 0; }

}  // namespace reactsim
