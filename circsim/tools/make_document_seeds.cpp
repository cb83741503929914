// Writes the seeds of the document reader's fuzz harness
// (fuzz/corpus/circsim_document/): the empty experiment, one record of every
// kind in version 5.0 and in the older versions, and damaged documents.
//   circsim_make_document_seeds <absolute corpus folder>
#include <cstdio>
#include <memory>
#include <string>

#include "circsim/tests/document_samples.h"

int main(int argc, char** argv) {
  using namespace circsim;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  auto save = [&](const char* name, const TStrings& lines) { lines.SaveToFile(AnsiString(dir + "/" + name)); };
  auto w = std::make_unique<World>();
  clear_all_obj(*w);
  TStringList empty;
  write_ele(*w, empty);
  save("seed_empty.ele", empty);
  testing::fill_every_kind(*w);
  TStringList every;
  write_ele(*w, every);
  save("seed_every_kind.ele", every);
  for (int version : {2, 3, -3}) {
    TStringList old;
    testing::write_old_version(*w, version, old);
    save(version == 2 ? "seed_version2.ele" : version == 3 ? "seed_version3.ele" : "seed_version3_2.ele", old);
  }
  TStringList cut;
  cut.Assign(every);
  while (cut.Count() > 150) cut.Delete(cut.Count() - 1);
  save("seed_breaks_off.ele", cut);
  TStringList capacity;
  capacity.Assign(every);
  capacity.SetStrings(2, "201");
  save("seed_201_parts.ele", capacity);
  TStringList header;
  header.Assign(every);
  header.SetStrings(0, header.Strings(0) + " ");
  save("seed_header_blank.ele", header);
  return 0;
}
