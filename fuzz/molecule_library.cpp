// Fuzz harness: the model-library file reader. A file either reads whole,
// with counts inside the tables, or is refused leaving the loaded table as
// it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "molecule/documents/library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace molecule;
  StructureTable table;
  table.structures.resize(1);
  table.structures[0].name = "open";
  const StructureTable before = table;
  int items = -1;
  std::string problem;
  const std::string file(fuzz_support::bytes_of(data, size));
  // The dialog's check of the first line agrees with the reader's.
  const bool signed_file = has_library_signature(file);
  if (!signed_file) {
    ExistingStructure s;
    if (read_library_file(file, s, problem)) fuzz_support::broken("a file without the signature read");
  }
  if (!load_structures({file, file}, table, items, problem)) {
    if (!(table == before) || items != -1) fuzz_support::broken("a refused library file changed the table");
    return 0;
  }
  if (table.structures.size() != 2) fuzz_support::broken("two files read, not two structures");
  for (const auto& s : table.structures)
    if (s.spheres.size() > std::size_t(MAX_STRUCTURE_ITEMS) || s.bonds.size() > std::size_t(MAX_STRUCTURE_ITEMS))
      fuzz_support::broken("counts beyond the table");
  return 0;
}
