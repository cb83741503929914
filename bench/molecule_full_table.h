#pragma once
// The full molecule table of the molecule benchmarks: 10 molecules of 100
// rows, built with the window's own builders.
#include <memory>

#include "molecule/engine/builders.h"
#include "molecule/engine/slot_edit.h"
#include "molecule/engine/templates.h"

namespace bench_molecule {

using namespace molecule;

// Attaches a methyl (order 1) or vinyl (order 2) on the first hydrogen of row.
inline bool grow(World& w, int mol, int row, int order) {
  Molecule& m = w.Molecules[mol];
  const int n = m.RowCount;
  if (n >= MAX_ROWS) return false;
  int h = -1;
  for (int k = 0; k < 4 && h < 0; ++k)
    if (m.Rows[row].Slots[k].Kind == KIND_H) h = k;
  if (h < 0) return false;
  m.Rows[row].Slots[h].Picked = 1;
  m.Rows[n].Slots[0].Order = order;
  const bool ok = AttachAlkyl(m.Rows, n, row, static_cast<uint8_t>(mol + 1), n);
  clear_picked(m.Rows[row]);
  if (ok) m.RowCount += order == 2 ? 0 : 1;
  if (ok && order == 2) m.RowCount = n + 1;
  return ok;
}

// Molecule 0: a 61-carbon chain ending in a C=C (rows 60, 61), the rest of
// its rows methyls on the chain; molecules 1..9: 100-carbon chains.
inline std::unique_ptr<World> full_table() {
  auto w = std::make_unique<World>();
  for (int mol = 0; mol < MAX_MOLECULES; ++mol) {
    PlaceMethane(*w, 40.0f * mol, 0);
    const int chain = mol == 0 ? 61 : 100;
    for (int r = 0; r + 1 < chain; ++r) grow(*w, mol, r, 1);
    if (mol == 0) {
      grow(*w, 0, 60, 2);
      for (int r = 0; w->Molecules[0].RowCount < MAX_ROWS && r < 60; ++r) grow(*w, 0, r, 1);
    }
  }
  return w;
}

}  // namespace bench_molecule
