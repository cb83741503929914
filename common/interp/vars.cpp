#include "common/interp/vars.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// An open-addressed table of the first record of each name before the first
// free record; it holds record numbers and the names' hashes, not the names,
// and is true only while bl_names_written stays at `stamp`.
struct bl_name_index::data {
  struct slot {
    std::size_t hash = 0;
    int32_t record = -1;  // -1: empty
  };
  std::uint64_t stamp = 0;
  bool built = false;
  std::size_t searched = 0;  // records read by plain searches at `stamp`
  std::vector<slot> slots;   // a power of two, at most half full
};

bl_name_index::bl_name_index() noexcept = default;
bl_name_index::bl_name_index(const bl_name_index&) noexcept {}
bl_name_index::bl_name_index(bl_name_index&& o) noexcept { o.kept.reset(); }
bl_name_index& bl_name_index::operator=(const bl_name_index&) noexcept {
  kept.reset();
  return *this;
}
bl_name_index& bl_name_index::operator=(bl_name_index&& o) noexcept {
  kept.reset();
  o.kept.reset();
  return *this;
}
bl_name_index::~bl_name_index() = default;

namespace {

std::size_t name_hash(std::string_view s) { return std::hash<std::string_view>{}(s); }

// Every record before the first free one, each name at its first record.
void build_index(const allbl& tab, bl_name_index::data& d) {
  const std::size_t size = tab.items.size();
  const std::size_t used = tab.items.find_first(size, [](const bl_record& r) { return r.name.IsEmpty(); });
  std::size_t capacity = 16;
  while (capacity < 2 * used) capacity *= 2;
  d.slots.assign(capacity, {});
  const std::size_t mask = capacity - 1;
  for (std::size_t i = 0; i < used; ++i) {
    const std::string& name = tab.items[i].name.str();
    const std::size_t h = name_hash(name);
    for (std::size_t k = h & mask;; k = (k + 1) & mask) {
      bl_name_index::data::slot& s = d.slots[k];
      if (s.record < 0) {
        s = {h, static_cast<int32_t>(i)};
        break;
      }
      if (s.hash == h && tab.items[static_cast<std::size_t>(s.record)].name.str() == name) break;  // kept the first
    }
  }
  d.built = true;
}

int find_in_index(const allbl& tab, const bl_name_index::data& d, std::string_view wanted, std::size_t n) {
  if (wanted.empty()) return -1;  // the search stops at the first free record
  const std::size_t h = name_hash(wanted);
  const std::size_t mask = d.slots.size() - 1;
  for (std::size_t k = h & mask;; k = (k + 1) & mask) {
    const bl_name_index::data::slot& s = d.slots[k];
    if (s.record < 0) return -1;
    if (s.hash == h && tab.items[static_cast<std::size_t>(s.record)].name.str() == wanted)
      return static_cast<std::size_t>(s.record) < n ? s.record : -1;
  }
}

}  // namespace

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
  std::unique_ptr<bl_name_index::data>& kept = tab.name_index.kept;
  if (!kept) kept = std::make_unique<bl_name_index::data>();
  bl_name_index::data& d = *kept;
  const std::uint64_t now = bl_names_written.load(std::memory_order_relaxed);
  if (d.stamp != now) {
    d.stamp = now;
    d.built = false;
    d.searched = 0;
    d.slots.clear();
  }
  // Building reads the used records once: it pays once the plain searches
  // have read as many.
  if (!d.built && d.searched >= n && n > 0) build_index(tab, d);
  if (d.built) return find_in_index(tab, d, wanted, n);

  // The search ends at the first free record or the first record of the name.
  const std::size_t i = tab.items.find_first(n, [wanted](const bl_record& r) {
    const std::string& have = r.name.str();
    return have.empty() || have == wanted;
  });
  d.searched += std::min(i + 1, n);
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
