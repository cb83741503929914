// Fuzz harness: the ".mzd" molecule document reader. Any bytes either are
// refused whole (the open tables, view and structures stay exactly as they
// were) or are taken over; a document taken over and written again reads
// back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "molecule/documents/mzd_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace molecule;
  auto w = std::make_unique<World>();
  w->MoleculeCount = 1;
  w->Molecules[0].RowCount = 1;
  std::memcpy(w->Molecules[0].Rows[0].Name, "C1AAA", 5);
  ViewSettings v;
  TSence s;
  StructureTable t;
  const auto before = std::make_unique<World>(*w);
  const ViewSettings v_before = v;
  const ReadOutcome r = read_document(fuzz_support::bytes_of(data, size), {w.get(), &v, &s, &t});
  if (!r.taken) {
    if (!(w->Molecules[0] == before->Molecules[0]) || w->MoleculeCount != before->MoleculeCount ||
        !(v.CarbonColor == v_before.CarbonColor) || !t.structures.empty())
      fuzz_support::broken("a refused document changed the open one");
    return 0;
  }
  if (w->MoleculeCount < 0 || w->MoleculeCount > MAX_MOLECULES)
    fuzz_support::broken("molecule count outside the table");
  const std::string once = document_text(*w, v, s, t);
  auto w2 = std::make_unique<World>();
  ViewSettings v2;
  TSence s2;
  StructureTable t2;
  const ReadOutcome again = read_document(once, {w2.get(), &v2, &s2, &t2});
  if (!again.taken) fuzz_support::broken("a written document does not read", again.problem);
  if (document_text(*w2, v2, s2, t2) != once) fuzz_support::broken("a document read and written again differs");
  return 0;
}
