// Numbers read from text (dialogs, INI values, variable values) and the
// texts the programs write back. The first byte picks the decimal separator
// and a format; the rest is the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/sysutils.h"

namespace {

// The text FloatToStr writes for a finite value reads back.
void check_reads_back(double v) {
  if (!std::isfinite(v)) return;
  const AnsiString t = FloatToStr(v);
  double back = 0;
  if (!TryStrToFloat(t, back)) fuzz_support::broken("FloatToStr text does not read back", t.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char old_sep = DecimalSeparator();
  SetDecimalSeparator(data[0] & 1 ? ',' : '.');
  const AnsiString text(std::string(fuzz_support::bytes_of(data + 1, size - 1)));
  int a = 12345;
  const bool ok = TryStrToInt(text, a);
  const int b = StrToIntDef(text, 7);
  if (ok ? a != b : (a != 12345 || b != 7)) fuzz_support::broken("integer readers disagree", text.str());
  try {
    StrToInt(text);
  } catch (const EConvertError&) {}
  double v = 0;
  if (TryStrToFloat(text, v)) {
    check_reads_back(v);
    if (StrToFloat(text) != v && !std::isnan(v)) fuzz_support::broken("float readers disagree", text.str());
  }
  StrToFloatDef(text, 0);
  // The text as a format picture for a value, and raw bytes as a double.
  FormatFloat(text, 1234.5678);
  FormatFloat(text, -0.001);
  if (size >= 9) {
    double raw = 0;
    std::memcpy(&raw, data + 1, sizeof raw);
    check_reads_back(raw);
    const int precision = 1 + data[0] % 18;
    FloatToStrF(raw, TFloatFormat(data[0] % 5), precision, data[0] % 5);
    FormatFloat("#,##0.00;(0.0);'zero'", raw);
    FormatFloat("0.###E+00", raw);
  }
  SetDecimalSeparator(old_sep);
  return 0;
}
