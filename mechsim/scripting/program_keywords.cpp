#include "mechsim/scripting/program_keywords.h"

#include <algorithm>

#include "common/interp/keywords.h"
#include "mechsim/scripting/script_profile.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

// The keyword pass over the programs' lines (translate_cx_keywords). Its
// phrases all hold GBK characters, and its decimal pass changes only ','
// (with the "." separator) or '.' (with ","): a line without any of them
// comes out as it went in and is passed over. Documents this program saved
// hold the English words already, so opening them again costs little.
void translate_program_keywords(allcx& tab) {
  const int kind = common::decimal_separator_kind_of(DecimalSeparator());
  const char decimal = kind == 1 ? ',' : kind == 2 ? '.' : '\0';
  const int n = std::min<int>(tab.count, tab.capacity());
  for (int p = 0; p < n; ++p) {
    cx_record& r = tab.items[std::size_t(p)];
    const int lines = std::clamp<int>(r.line_count, 0, int(r.lines.size()));
    for (int i = 0; i < lines; ++i) {
      AnsiString& line = r.lines[std::size_t(i)];
      bool may_change = false;
      for (char c : line.str())
        if (static_cast<unsigned char>(c) >= 0x80 || (decimal && c == decimal)) {
          may_change = true;
          break;
        }
      if (may_change) line = AnsiString(common::translate_cx_line(line.str(), script_profile(), kind));
    }
  }
}

}  // namespace mechsim
