// Fuzz harness: the payload at the end of a packed molecule viewer, and the
// document inside it. A payload found lies inside the file; the document is
// read (or refused) as the document reader promises.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/documents/packing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace molecule;
  std::string document;
  if (!read_packed_payload(fuzz_support::bytes_of(data, size), document)) return 0;
  if (document.size() + 8 > size) fuzz_support::broken("a payload larger than its file");
  auto w = std::make_unique<World>();
  ViewSettings v;
  TSence s;
  StructureTable t;
  const ReadOutcome r = read_document(document, {w.get(), &v, &s, &t});
  if (!r.taken && w->MoleculeCount != 0) fuzz_support::broken("a refused packed document changed the tables");
  return 0;
}
