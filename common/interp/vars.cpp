#include "common/interp/vars.h"

#include <algorithm>
#include <string_view>

namespace common {

int find_bl_index(const allbl& tab, const AnsiString& name, bool keep_commas) {
  std::string_view wanted = name.str();
  std::string fixed;
  if (!keep_commas && wanted.find(',') != std::string_view::npos) {
    fixed.assign(wanted);
    for (char& c : fixed)
      if (c == ',') c = '.';
    wanted = fixed;
  }
  const std::size_t n = static_cast<std::size_t>(std::max(0, std::min<int>(tab.count, tab.capacity())));
  // The search ends at the first free record or the first record of the name.
  const std::size_t i = tab.items.find_first(n, [wanted](const bl_record& r) {
    const std::string& have = r.name.str();
    return have.empty() || have == wanted;
  });
  if (i == n || tab.items[i].name.IsEmpty()) return -1;
  return static_cast<int>(i);
}

void reset_bl_tab(allbl& tab) {
  tab.items.update_all([](bl_record& r) {
    r.name = AnsiString();
    r.explain = AnsiString();
    r.value = "0";
    r.init_value = "0";
  });
  if (tab.items.empty()) {
    tab.count = 0;
    return;
  }
  tab.items[0].name = "t";
  tab.items[0].explain = "Time";
  tab.count = 1;
}

void reset_cx_tab(allcx& tab) {
  tab.items.update_all([](cx_record& r) { r.line_count = 0; });
  if (tab.items.empty()) {
    tab.count = 0;
    return;
  }
  tab.items[0].event_kind = 3;
  tab.count = 1;
}

}  // namespace common
