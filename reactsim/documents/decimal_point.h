#pragma once
// The decimal separator around document and database file accesses.
//
// The files always hold "." (document_real and format_db_real write it, the
// readers parse with from_chars), whatever separator the user's locale has,
// so the guard switches no locale setting and broadcasts nothing: it only
// reads the separator's kind and marks the time of the access. The user's
// setting is the same after every access as before it.
#include <cstdint>

#include "platform/win/locale.h"

namespace reactsim {

// 1 when the locale's decimal separator is exactly ".", 2 when it is exactly
// ",", 0 for anything else (also when it cannot be read).
int decimal_point_kind(LCID locale_id);

struct DecimalPoint {
  // The locale whose separator is read: the system default, taken when the
  // holder is made.
  LCID locale_id = GetSystemDefaultLCID();
  // 1 between the two halves of the guard while the user's separator is
  // not "."; 0 otherwise.
  int32_t decimal_point_forced = 0;
};

// The two halves of the guard. Neither changes a locale setting.
void force_decimal_point(DecimalPoint& d);
void restore_decimal_point(DecimalPoint& d);

// Both halves around one scope, exceptions included.
class DecimalPointGuard {
public:
  explicit DecimalPointGuard(DecimalPoint& d) : d_(d) { force_decimal_point(d_); }
  ~DecimalPointGuard() { restore_decimal_point(d_); }
  DecimalPointGuard(const DecimalPointGuard&) = delete;
  DecimalPointGuard& operator=(const DecimalPointGuard&) = delete;

private:
  DecimalPoint& d_;
};

}  // namespace reactsim
