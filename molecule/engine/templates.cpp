/*
 * Builds the two starting molecules, methane in one row and benzene in six, from fixed directions,
 * lengths and name serials. The Place functions take the next free molecule, empty its rows and
 * set its row count before the New functions fill them, since those leave some fields unwritten.
 * Hydrogens get no rows and exist only as slot ends of their carbon. A molecule's number is its
 * index plus one, and the digit in its atom and bond names is derived from it.
 */
#include "molecule/engine/templates.h"

#include <cmath>
#include <cstring>

#include "molecule/engine/slot_edit.h"

namespace molecule {

// Slot 0 points straight up and the others lean 19.5 degrees below the horizontal, 109.5 degrees
// from it. Since sin 19.5 equals cos 70.5, slots 1 to 3 share a y of about -0.334 and stand 120
// degrees apart around the y axis.
Point3 methane_direction(int slot) {
  const double c195 = std::cos(deg(19.5)), s195 = std::sin(deg(19.5));
  const double s30 = std::sin(deg(30)), c30 = std::cos(deg(30)), c705 = std::cos(deg(70.5));
  switch (slot) {
    case 0: return {0.0f, 1.0f, 0.0f};
    case 1: return {static_cast<float>(c195 * s30), static_cast<float>(-c705), static_cast<float>(c195 * c30)};
    case 2: return {static_cast<float>(-c195), static_cast<float>(-s195), 0.0f};
    default: return {static_cast<float>(c195 * s30), static_cast<float>(-c705), static_cast<float>(-c195 * c30)};
  }
}

namespace {

void set_text(char* field, const char* text) {
  // Zeroing the whole field first leaves no bytes of a longer old name and guarantees a closing
  // zero even when the text is cut.
  std::memset(field, 0, NAME_COPY);
  const size_t n = std::strlen(text);
  std::memcpy(field, text, n < NAME_COPY - 1 ? n : NAME_COPY - 1);
}

// Appends the text of `part` to `buf` at `n`; returns the new length.
size_t append(char* buf, size_t n, const char* part) {
  while (*part) buf[n++] = *part++;
  // No closing zero is written and the room is not checked; the callers do the first and keep
  // their texts short.
  return n;
}

// "<letter><digit><serial><suffix>", cut at its first NUL as a C string is
// (a digit of 0 ends the name there).
void atom_name(char* field, char letter, char digit, const char* serial, const char* suffix = "") {
  char buf[16];
  buf[0] = letter;
  buf[1] = digit;
  buf[append(buf, append(buf, 2, serial), suffix)] = 0;
  set_text(field, buf);
}
void bond_name(char* field, char digit, const char* serial, const char* suffix = "") {
  char buf[16];
  buf[0] = 'B';
  buf[1] = 'D';
  size_t n = append(buf, 2, serial);
  // The digit comes after the serial here, unlike in atom names, which puts the star of a ring
  // bond at byte 6, where AttachHalogen looks for it.
  buf[n++] = digit;
  buf[append(buf, n, suffix)] = 0;
  set_text(field, buf);
}

// A new molecule starts from empty rows: the place may still hold a
// molecule of a document undone, whose slots would carry over. The rows
// added later start empty as they are added.
void clear_rows(Molecule& m, int count) {
  for (int r = 0; r < count; ++r) m.Rows[r] = Atom{};
}

}  // namespace

bool NewMethane(float x, float y, float z, Rows& rows, int32_t rowIndex, uint8_t moleculeNumber) {
  if (rowIndex != 0) return false;
  const char digit = molecule_digit(moleculeNumber);
  Atom& a = rows[0];
  a.Drawn = 0;
  for (auto& s : a.Slots) {
    s.Picked = 0;
    s.Drawn = 0;
  }
  a.Id = 0;
  a.SlotCount = 4;
  atom_name(a.Name, 'C', digit, "AAA");
  a.X = x;
  a.Y = y;
  a.Z = z;
  static const char* H[4] = {"AAB", "AAC", "AAD", "AAE"};
  static const char* B[4] = {"AAA", "AAB", "AAC", "AAD"};
  // Each hydrogen lies 10.7 from the carbon, so slot 0 of a methane at the origin ends at (0,
  // 10.7, 0).
  for (int k = 0; k < 4; ++k) {
    BondSlot& s = a.Slots[k];
    const Point3 d = methane_direction(k);
    s.Kind = KIND_H;
    s.Order = 1;
    atom_name(s.NeighbourName, 'H', digit, H[k]);
    bond_name(s.BondName, digit, B[k]);
    set_dir(s, d);
    set_end(s, along({x, y, z}, 10.7f, d));
  }
  return true;
}

bool NewBenzene(float x, float y, uint8_t moleculeNumber, Rows& rows) {
  const char digit = molecule_digit(moleculeNumber);
  struct RingRow {
    float cx, cy, hx, hy;
    const char* h_serial;
    const char* ring_bond;  // slot 0: bond to ring carbon k + 1
    const char* ch_bond;
    float d[3][2];  // directions of slots 0, 1, 2 (z is 0)
  };
  // The closing bond 5-0 carries BDAAB in both of its slots.
  static const RingRow ring[6] = {
      {0, -14, 0, -24.7f, "AAG", "AAA", "AAC", {{-0.866f, 0.5f}, {0, -1}, {0.866f, 0.5f}}},
      {-12.124f, -7, -21.39f, -12.35f, "AAH", "AAD", "AAE", {{0, 1}, {-0.866f, -0.5f}, {0.866f, -0.5f}}},
      {-12.124f, 7, -21.39f, 12.35f, "AAI", "AAF", "AAG", {{0.866f, 0.5f}, {-0.866f, 0.5f}, {0, -1}}},
      {0, 14, 0, 24.7f, "AAJ", "AAH", "AAI", {{0.866f, -0.5f}, {0, 1}, {-0.866f, -0.5f}}},
      {12.124f, 7, 21.39f, 12.35f, "AAK", "AAJ", "AAK", {{0, -1}, {0.866f, 0.5f}, {-0.866f, 0.5f}}},
      {12.124f, -7, 21.39f, -12.35f, "AAM", "AAB", "AAM", {{-0.866f, -0.5f}, {0.866f, -0.5f}, {0, 1}}},
  };
  static const char* C_SERIAL[6] = {"AAA", "AAB", "AAC", "AAD", "AAE", "AAF"};
  Point3 cpos[6];
  // All six positions are needed before any row is filled, because each row also stores those of
  // both its ring neighbours.
  for (int k = 0; k < 6; ++k) cpos[k] = {x + ring[k].cx, y + ring[k].cy, 0.0f};
  for (int k = 0; k < 6; ++k) {
    const RingRow& r = ring[k];
    const int next = (k + 1) % 6, prev = (k + 5) % 6;
    Atom& a = rows[k];
    a.Id = k;
    a.SlotCount = 4;
    atom_name(a.Name, 'C', digit, C_SERIAL[k], "*");
    set_pos(a, cpos[k]);
    BondSlot& s0 = a.Slots[0];
    s0.Kind = KIND_C;
    atom_name(s0.NeighbourName, 'C', digit, C_SERIAL[next], "*");
    set_end(s0, cpos[next]);
    // Slot 0 of row k and slot 2 of row k + 1 describe the same bond and must agree: bond 0-1 is
    // single in both, bond 1-2 double in both.
    s0.Order = k % 2 == 0 ? 1 : 2;
    bond_name(s0.BondName, digit, r.ring_bond, "*");
    set_dir(s0, {r.d[0][0], r.d[0][1], 0.0f});
    BondSlot& s1 = a.Slots[1];
    s1.Kind = KIND_H;
    atom_name(s1.NeighbourName, 'H', digit, r.h_serial);
    set_end(s1, {x + r.hx, y + r.hy, 0.0f});
    s1.Order = 1;
    bond_name(s1.BondName, digit, r.ch_bond);
    set_dir(s1, {r.d[1][0], r.d[1][1], 0.0f});
    BondSlot& s2 = a.Slots[2];
    s2.Kind = KIND_C;
    atom_name(s2.NeighbourName, 'C', digit, C_SERIAL[prev], "*");
    set_end(s2, cpos[prev]);
    s2.Order = k % 2 == 0 ? 2 : 1;
    bond_name(s2.BondName, digit, ring[prev].ring_bond, "*");
    set_dir(s2, {r.d[2][0], r.d[2][1], 0.0f});
    a.Slots[3].Kind = 0;
    a.Slots[3].Order = 0;
  }
  return true;
}

void click_to_model(int px, int py, int width, int height, float& x, float& y) {
  const double z = 20.0;
  // A window without area would divide by zero below, so the click maps to the origin.
  if (width <= 0 || height <= 0) {
    x = 0;
    y = 0;
    return;
  }
  // The bottom 20 pixels are left out and y is flipped to grow upwards. In an 800 by 620 window,
  // pixel (500, 200) gives x = 10 and y = 60 * 100 / 620, about 9.68.
  const int h = height - 20;
  x = static_cast<float>((2.0 * width / z) * (px - width / 2) / width);
  y = static_cast<float>((2.0 * h / z) * ((h - py) - h / 2) / height);
}

bool PlaceMethane(World& w, float x, float y) {
  // A refusal comes before the count is raised, so it leaves the world unchanged.
  if (w.MoleculeCount >= MAX_MOLECULES || w.MoleculeCount < 0) return false;
  ++w.MoleculeCount;
  Molecule& m = w.Molecules[w.MoleculeCount - 1];
  clear_rows(m, 1);
  m.RowCount = 1;
  return NewMethane(x, y, 0.0f, m.Rows, 0, static_cast<uint8_t>(w.MoleculeCount));
}

bool PlaceBenzene(World& w, float x, float y) {
  if (w.MoleculeCount >= MAX_MOLECULES || w.MoleculeCount < 0) return false;
  ++w.MoleculeCount;
  Molecule& m = w.Molecules[w.MoleculeCount - 1];
  clear_rows(m, 6);
  m.RowCount = 6;
  // NewBenzene has no failing path, so the raised count never has to be taken back.
  return NewBenzene(x, y, static_cast<uint8_t>(w.MoleculeCount), m.Rows);
}

}  // namespace molecule
