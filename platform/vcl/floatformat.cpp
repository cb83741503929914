#include <cstdio>
#include <string>

#include "vcl/sysutils.h"

// Rough first cut; the exact digit rules come with the text conversions.
AnsiString FloatToStrF(double v, TFloatFormat format, int precision, int digits) {
  char buf[64];
  if (format == ffFixed) std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  else std::snprintf(buf, sizeof buf, "%.*G", precision, v);
  std::string s = buf;
  for (char& c : s) if (c == '.') c = DecimalSeparator();
  return AnsiString(s);
}
