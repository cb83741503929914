#pragma once
// Records and properties declared once as tables, used for writing and
// reading alike: each own record of a class is a list of lines (field,
// format), each property set a list of (key, field, format).
#include <variant>
#include <vector>
#include "geomsim/model/line_cursor.h"
#include "geomsim/model/line_sink.h"
#include "platform/vcl/ansistring.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

enum class LineFormat {
  INT,       // decimal integer
  REAL,      // FloatToStr under "."
  FLAG,      // "1" / "0"; exactly "1" reads true
  TEXT,      // as it stands
  RESERVED,  // written empty, skipped whatever it holds
};

struct RecordLine {
  LineFormat format;
  std::variant<std::monostate, int*, double*, bool*, AnsiString*> field;
};

using RecordTable = std::vector<RecordLine>;

inline RecordLine int_line(int& v) { return {LineFormat::INT, &v}; }
inline RecordLine real_line(double& v) { return {LineFormat::REAL, &v}; }
inline RecordLine flag_line(bool& v) { return {LineFormat::FLAG, &v}; }
inline RecordLine text_line(AnsiString& v) { return {LineFormat::TEXT, &v}; }
// Appends the ten reserved lines that close every own record.
void add_reserved_lines(RecordTable& table, int count = 10);

void write_lines(LineSink& list, const RecordTable& table);
// Reads the table's lines at the cursor; false at a missing line or a
// value that does not convert (earlier fields keep their new values).
bool read_lines(LineCursor& lines, const RecordTable& table);

// ---- properties
struct Property {
  const char* key;
  LineFormat format;  // INT, REAL, FLAG or TEXT
  std::variant<int*, double*, bool*, AnsiString*> field;
  bool settable = true;
};
using PropertyTable = std::vector<Property>;

// Inserts after every known key at an even index its value line.
TStringList* get_by_table(TStringList* keys, const PropertyTable& table);
// Sets every known key from the line after it. A bad number raises the
// platform's conversion error before any field has changed.
void set_by_table(TStringList* pairs, const PropertyTable& table);

// ---- value texts
// FloatToStr with "." as separator whatever the locale.
AnsiString real_text(double v);
// Strict readers: false for text that is not a (finite) number.
bool read_int(const AnsiString& s, int& out);
bool read_real(const AnsiString& s, double& out);
// The line at the cursor, moved past; false when none is left.
inline bool take_line(LineCursor& lines, AnsiString& out) { return lines.take(out); }

}  // namespace geomsim
