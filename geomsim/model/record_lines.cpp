/*
 * Moves values between program variables and lines of text by walking tables of typed pointers.
 * Records go by position: writing and reading each take one line per entry, so a table's order is
 * its file layout. Properties go by key, in a list where a key at an even index is followed by its
 * value. The tables hold addresses, not values, so the variables must outlive them.
 */
#include "geomsim/model/record_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace geomsim {

void add_reserved_lines(RecordTable& table, int count) {
  // A negative count cast to size_t would become a huge number; taken as 0 it reserves nothing,
  // and the loop adds nothing.
  table.reserve(table.size() + std::size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) table.push_back({LineFormat::RESERVED, std::monostate{}});
}

AnsiString real_text(double v) {
  // A whole number below 10^15 has at most 15 digits, all of which the
  // general form keeps, without a point or an exponent: its integer digits
  // (and 0 for -0). A page holds many (counts, sizes, zeros), and an integer
  // conversion is a fraction of the general one.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(v)).ptr;
    return AnsiString(digits, std::size_t(end - digits));
  }
  // Fractions and large magnitudes arrive here, and so do NaN and the infinities, which fail the
  // first comparison above.
  AnsiString s = FloatToStr(v);
  const char sep = DecimalSeparator();
  if (sep != '.')
    for (char& c : s.str())
      if (c == sep) c = '.';
  return s;
}

bool read_int(const AnsiString& s, int& out) {
  // Decimal only, optional minus: documents never hold anything else.
  const std::string& t = s.str();
  // Eleven characters hold the longest int, -2147483648, and keep the sum below far from
  // overflowing long long.
  if (t.empty() || t.size() > 11) return false;
  std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return false;
  long long v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    v = v * 10 + (t[i] - '0');
  }
  if (t[0] == '-') v = -v;
  // The range is tested after the sign is applied, so -2147483648 passes while 2147483648 is
  // refused. out is written only on success.
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = int(v);
  return true;
}

bool read_real(const AnsiString& s, double& out) {
  double v = 0;
  bool ok;
  {
    // The inner block limits the dot setting to this one conversion; ok and v are declared outside
    // it to survive.
    DecimalSeparatorScope dot('.');
    ok = TryStrToFloat(s, v);
  }
  if (!ok || !std::isfinite(v)) return false;
  out = v;
  return true;
}

static AnsiString value_text(LineFormat format, const std::variant<int*, double*, bool*, AnsiString*>& f) {
  switch (format) {
    case LineFormat::INT: return IntToStr(*std::get<int*>(f));
    case LineFormat::REAL: return real_text(*std::get<double*>(f));
    case LineFormat::FLAG: return *std::get<bool*>(f) ? "1" : "0";
    case LineFormat::TEXT: return *std::get<AnsiString*>(f);
    case LineFormat::RESERVED: break;
  }
  return AnsiString();
}

void write_lines(LineSink& list, const RecordTable& table) {
  for (const RecordLine& l : table) {
    switch (l.format) {
      case LineFormat::INT: list.add_int(*std::get<int*>(l.field)); break;
      case LineFormat::REAL: list.add(real_text(*std::get<double*>(l.field))); break;
      case LineFormat::FLAG: list.add_flag(*std::get<bool*>(l.field)); break;
      case LineFormat::TEXT: list.add(*std::get<AnsiString*>(l.field)); break;
      case LineFormat::RESERVED: list.add(""); break;
    }
  }
}

bool read_lines(LineCursor& list, const RecordTable& table) {
  for (const RecordLine& l : table) {
    AnsiString s;
    if (!take_line(list, s)) return false;
    switch (l.format) {
      case LineFormat::INT:
        if (!read_int(s, *std::get<int*>(l.field))) return false;
        break;
      case LineFormat::REAL:
        if (!read_real(s, *std::get<double*>(l.field))) return false;
        break;
      // A flag line cannot fail: anything but "1" reads as false.
      case LineFormat::FLAG: *std::get<bool*>(l.field) = (s == "1"); break;
      case LineFormat::TEXT: *std::get<AnsiString*>(l.field) = s; break;
      case LineFormat::RESERVED: break;
    }
  }
  return true;
}

TStringList* get_by_table(TStringList* keys, const PropertyTable& table) {
  for (int i = 0; i < keys->Count(); i += 2) {
    const AnsiString& k = keys->Strings(i);
    for (const Property& p : table) {
      if (k == p.key) {
        // The insertion moves later keys down by one, and the step of two then lands on the next
        // key: A, B becomes A, a, B, with B at index 2. The break also keeps k from being read
        // after the list has changed.
        keys->Insert(i + 1, value_text(p.format, p.field));
        break;
      }
    }
  }
  return keys;
}

void set_by_table(TStringList* pairs, const PropertyTable& table) {
  // Convert everything first, so that a bad number changes nothing.
  std::vector<std::function<void()>> staged;
  // A last key with no line after it is ignored.
  for (int i = 0; i + 1 < pairs->Count(); i += 2) {
    const AnsiString& k = pairs->Strings(i);
    const AnsiString& v = pairs->Strings(i + 1);
    for (const Property& p : table) {
      // A read-only entry is passed over like a key that differs, so the search goes on behind it.
      if (!p.settable || !(k == p.key)) continue;
      switch (p.format) {
        case LineFormat::INT: {
          const int x = StrToInt(v);
          int* f = std::get<int*>(p.field);
          staged.push_back([f, x] { *f = x; });
          break;
        }
        case LineFormat::REAL: {
          double x;
          {
            DecimalSeparatorScope dot('.');
            x = StrToFloat(v);
          }
          double* f = std::get<double*>(p.field);
          staged.push_back([f, x] { *f = x; });
          break;
        }
        case LineFormat::FLAG: {
          bool* f = std::get<bool*>(p.field);
          const bool x = (v == "1");
          staged.push_back([f, x] { *f = x; });
          break;
        }
        case LineFormat::TEXT: {
          AnsiString* f = std::get<AnsiString*>(p.field);
          // v is a reference, but the capture copies the text, so the stored step does not depend
          // on the list.
          staged.push_back([f, v] { *f = v; });
          break;
        }
        case LineFormat::RESERVED: break;
      }
      break;
    }
  }
  // Runs in list order, so the last value wins when a key occurs twice.
  for (auto& s : staged) s();
}

}  // namespace geomsim
