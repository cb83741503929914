// The saved-state digest of a document already written as lines.
#include <cstdint>
#include <vector>

#include "circsim/documents/ele_document.h"
#include "circsim/documents/line_sinks.h"

namespace circsim {

std::uint64_t edit_digest(const TStrings& lines, const std::vector<int>& value_lines) {
  // `value_lines` is in ascending order.
  DigestFold fold;
  std::size_t next = 0;
  for (int k = 0, n = lines.Count(); k < n; ++k) {
    const bool value = next < value_lines.size() && value_lines[next] == k;
    if (value) {
      ++next;
      fold.fold_value();
    } else {
      fold.fold(lines.Strings(k).str());
    }
  }
  return fold.value();
}

}  // namespace circsim
