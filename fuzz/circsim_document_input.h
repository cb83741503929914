#pragma once
// One input of the circuit document reader: the bytes as the lines of an
// ".ele" document, read by both paths (Open, which renames ".v" variables,
// and the command-line open, which does not). The reader may refuse the
// document (DocumentRefused) and nothing else; a document it takes is
// written, and what it writes must read back and write again to the same
// lines. Then the read tables go through one tick.
#include <cstdint>
#include <memory>

#include "circsim/documents/ele_document.h"
#include "circsim/model/maintenance.h"
#include "circsim/run/publish.h"
#include "circsim/variables/curves.h"
#include "fuzz/fuzz_support.h"
#include "platform/vcl/stringlist.h"

namespace circsim {

inline bool fuzz_read(const TStrings& lines, World& w, bool rename) {
  clear_all_obj(w);
  try {
    read_ele(lines, w, rename);
  } catch (const DocumentRefused&) { return false; }
  return true;
}

// What the document's tables meet on the first tick: publishing, one
// sampling pass and each curve's frame over what was read.
inline void fuzz_tick(World& w) {
  update_v(w);
  sample_fun_graphs(w);
  for (int k = 0; k < fun_graph_count(w); ++k) draw_fun_graph_frame(w, w.fun_graph_bmp[k].get(), k);
}

inline void fuzz_document_one_input(const std::uint8_t* data, std::size_t size) {
  TStringList lines;
  lines.SetText(AnsiString(std::string(fuzz_support::bytes_of(data, size))));
  for (bool rename : {true, false}) {
    auto w = std::make_unique<World>();
    if (!fuzz_read(lines, *w, rename)) continue;
    TStringList first;
    write_ele(*w, first);
    auto again = std::make_unique<World>();
    if (!fuzz_read(first, *again, rename)) fuzz_support::broken("a written document is refused");
    TStringList second;
    write_ele(*again, second);
    if (first.Text() != second.Text()) fuzz_support::broken("a written document does not write back the same");
    fuzz_tick(*w);
  }
}

}  // namespace circsim
