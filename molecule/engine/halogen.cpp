// AttachHalogen: the picked hydrogen end becomes a halogen end, tilted out of
// the ring plane on ring carbons.
#include "molecule/engine/builders.h"
#include "molecule/engine/slot_edit.h"

namespace molecule {

bool AttachHalogen(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t, int32_t rowCount, int32_t kind) {
  // kind - 1 indexes the length, kind, name and tilt tables below, so a value outside 1 to 4 would
  // read beyond them.
  if (kind < 1 || kind > 4) return false;
  // Chlorine, bromine and iodine make the caller count one more row.
  const bool counts_row = kind != 1;
  // Fluorine needs no row of its own, so newRow may equal MAX_ROWS for it; the stamping below is
  // then skipped.
  if (newRow < 0 || newRow > MAX_ROWS || (counts_row && newRow >= MAX_ROWS)) return false;
  if (!row_valid(selectedRow, rowCount)) return false;
  if (newRow < MAX_ROWS) {
    Atom& stamp = rows[newRow];
    stamp.Id = newRow;
    stamp.Drawn = 0;
    for (auto& s : stamp.Slots) s.Drawn = 0;
  }
  Atom& parent = rows[selectedRow];
  struct Parent {
    char letter;
    int slots;
    float length[4];
  };
  static constexpr Parent PARENTS[4] = {{'C', 4, {13.9f, 17.6f, 19.4f, 21.4f}},
                                        {'O', 2, {13.6f, 16.3f, 17.8f, 19.7f}},
                                        {'N', 3, {14.0f, 16.7f, 18.2f, 20.1f}},
                                        {'S', 1, {17.4f, 20.1f, 21.6f, 23.5f}}};
  const Parent* pp = nullptr;
  for (const Parent& p : PARENTS)
    if (parent.Name[0] == p.letter) pp = &p;
  if (!pp) return false;
  int k = -1;
  for (int s = 0; s < pp->slots; ++s) {
    // A picked end that is not hydrogen is passed over, and the lowest matching slot wins.
    if (parent.Slots[s].Picked == 1 && parent.Slots[s].Kind == KIND_H) {
      k = s;
      break;
    }
  }
  if (k < 0) return false;
  static constexpr int32_t KIND[4] = {KIND_F, KIND_CL, KIND_BR, KIND_I};
  static constexpr char TEXT[4][5] = {"--F ", "--Cl", "--Br", "--I "};
  BondSlot& s = parent.Slots[k];
  const Point3 P = pos(parent);
  const Point3 d = dir(s);
  s.Kind = KIND[kind - 1];
  s.NeighbourName[0] = 'X';
  // Bytes 1 to 4 keep the digit and serial, so a chlorine end named H, digit, AAB becomes X,
  // digit, AAB--Cl.
  for (int i = 0; i < 4; ++i) s.NeighbourName[5 + i] = TEXT[kind - 1][i];
  const Point3 X = along(P, pp->length[kind - 1], d);
  set_end(s, X);
  const bool ring = parent.Name[0] == 'C' && counts_row &&
                    ((k == 1 && parent.Slots[2].BondName[6] == '*') || (k == 2 && parent.Slots[1].BondName[6] == '*'));
  if (ring) {
    static constexpr float TILT[4] = {0.0f, 0.40037853f, 0.44540802f, 0.4537856f};
    s.NeighbourName[8] = '*';
    // N is square to the plane of slot 0 and the bond. A quarter turn about N gives T, in that
    // plane and square to the bond; turning X about T then lifts it out of the plane at unchanged
    // bond length, by about 22.9 degrees for chlorine.
    const Point3 N = cross(dir(parent.Slots[0]), d);
    const Point3 Q = rot_through(N, P, X, 1.5707964f);
    const Point3 T = unit(sub(Q, P));
    const Point3 X2 = rot_through(T, P, X, TILT[kind - 1]);
    set_end(s, X2);
    // Off the ring the end stays on the old direction; here it has left it, so the direction must
    // follow.
    set_dir(s, unit(sub(X2, P)));
  }
  return true;
}

bool HasDoubleBondAt(const Atom& row, float dx, float dy, float dz) {
  bool has_double = false;
  for (const auto& s : row.Slots) has_double = has_double || s.Order == 2;
  if (!has_double) return false;
  static constexpr int ORDER[4] = {0, 2, 3, 1};
  // The first slot in this order whose direction matches decides. With orders 2, 1, 1 a match on
  // any of them gives true; with just two double bonds the answer is false.
  for (int k : ORDER) {
    const BondSlot& s = row.Slots[k];
    if (std::fabs(s.DirX - dx) < 0.0001f && std::fabs(s.DirY - dy) < 0.0001f && std::fabs(s.DirZ - dz) < 0.0001f) {
      for (int o = 0; o < 4; ++o)
        if (o != k && row.Slots[o].Order == 1) return true;
      return false;
    }
  }
  return false;
}

}  // namespace molecule
