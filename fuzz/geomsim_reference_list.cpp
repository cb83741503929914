// Reads arbitrary bytes as a reference list file (constants, theorems) and
// writes the entries back: a second reading must give the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "geomsim/dialogs/reference/reference_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const AnsiString bytes(reinterpret_cast<const char*>(data), size);
  const geomsim::ReferenceList list = geomsim::parse_reference_list(bytes);
  const geomsim::ReferenceList again = geomsim::parse_reference_list(geomsim::reference_list_text(list.entries));
  if (again.entries != list.entries || again.unpaired_last) std::abort();
  return 0;
}
