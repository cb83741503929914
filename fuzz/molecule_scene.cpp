// Fuzz harness: a ".mzd" document as the main window opens it, read and then
// drawn. Whatever tables and structures a document the reader takes over
// holds (any ids, slot counts, kinds, orders, names naming no row, any
// finite numbers), the scene is built from them in every model style and the
// sphere positions are stored back, as the window does after an edit, within
// the tables and without a crash.
//
// Input: byte 0 picks the first style (the others follow in turn); the rest
// is the document.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/scene/builders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace molecule;
  if (size < 1) return 0;
  auto w = std::make_unique<World>();
  ViewSettings v;
  TSence s;
  s.Resize(400, 300);
  StructureTable t;
  const ReadOutcome r = read_document(fuzz_support::bytes_of(data + 1, size - 1), {w.get(), &v, &s, &t});
  if (!r.taken) return 0;
  // The six entries of the model box: ball-and-stick I and II, space-filling,
  // 3-D and planar letters, frame.
  static const struct {
    std::uint8_t style, type, labels3d;
  } styles[] = {{STYLE_BALL_STICK, 1, 0}, {STYLE_BALL_STICK, 0, 0}, {STYLE_SPACE_FILL, 1, 0},
                {STYLE_CHARACTERS, 1, 1}, {STYLE_CHARACTERS, 1, 0}, {STYLE_FRAME, 1, 0}};
  for (int k = 0; k < 6; ++k) {
    const auto& st = styles[(data[0] + k) % 6];
    v.ModelStyle = st.style;
    v.BallStickType = st.type;
    v.Labels3D = st.labels3d;
    RebuildScene(*w, t, v, s);
    StoreScenePositions(*w, t, v, s);
    if (w->MoleculeCount < 0 || w->MoleculeCount > MAX_MOLECULES)
      fuzz_support::broken("molecule count outside the table");
  }
  // What the scene made is a document again.
  auto w2 = std::make_unique<World>();
  ViewSettings v2;
  TSence s2;
  StructureTable t2;
  if (!read_document(document_text(*w, v, s, t), {w2.get(), &v2, &s2, &t2}).taken)
    fuzz_support::broken("the document drawn does not read again");
  return 0;
}
