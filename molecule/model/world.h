#pragma once
// The molecule tables: every molecule the user builds lives here, as fixed
// arrays of plain records. Rows refer to one another only by name; a deleted
// row keeps its place. The scene and the documents are rebuilt from this.
// The world also holds the ports its commands call (ports/ports.h), so two
// worlds share nothing.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "molecule/model/reaction_state.h"
#include "molecule/ports/ports.h"

namespace molecule {

inline constexpr int MAX_MOLECULES = 10;
inline constexpr int MAX_ROWS = 100;
inline constexpr int NAME_BYTES = 12;  // name fields as stored
inline constexpr int NAME_COPY = 10;   // name copies move this many bytes

// Atomic numbers used as slot kinds.
inline constexpr int32_t KIND_EMPTY = 0;
inline constexpr int32_t KIND_H = 1;
inline constexpr int32_t KIND_C = 6;
inline constexpr int32_t KIND_N = 7;
inline constexpr int32_t KIND_O = 8;
inline constexpr int32_t KIND_F = 9;
inline constexpr int32_t KIND_S = 16;
inline constexpr int32_t KIND_CL = 17;
inline constexpr int32_t KIND_BR = 35;
inline constexpr int32_t KIND_I = 53;

// One bond of a row's atom, with what is at its other end.
struct BondSlot {
  int32_t Kind;  // atomic number of the neighbour; 0 empty
  char NeighbourName[NAME_BYTES];
  float NeighbourX, NeighbourY, NeighbourZ;
  int32_t Order;  // 1, 2 or 3
  char BondName[NAME_BYTES];
  float DirX, DirY, DirZ;  // unit vector towards the neighbour
  uint8_t Picked;
  uint8_t Drawn;
  uint8_t Moved;
  bool operator==(const BondSlot&) const = default;
};

// One skeleton atom (C, N, O or S).
struct Atom {
  int32_t Id;  // own index; -1 marks a deleted row
  int32_t SlotCount;
  char Name[NAME_BYTES];
  float X, Y, Z;
  uint8_t Drawn;
  uint8_t Moved;
  BondSlot Slots[4];
  bool operator==(const Atom&) const = default;
};

struct Molecule {
  int32_t RowCount;  // rows in use, deleted rows included
  Atom Rows[MAX_ROWS];
  bool operator==(const Molecule&) const = default;
};

using Rows = Atom[MAX_ROWS];

// The laboratory's tables and edit state. A fresh World is the state at start.
struct World {
  Molecule Molecules[MAX_MOLECULES]{};
  int32_t MoleculeCount = 0;
  int32_t SelectedMolecule = -1;
  int32_t SelectedAtom = -1;
  uint8_t ConnectMode = 0;
  uint8_t RedrawPending = 1;

  // Services installed by the program (ports/ports.h); a copy of a world
  // talks to the same ones.
  Ports ports = default_ports();

  // State of the reaction engines (reaction_state.h).
  ReactionState Reaction{};
};

static_assert(std::is_trivially_copyable_v<BondSlot>);
static_assert(std::is_trivially_copyable_v<Atom>);
static_assert(std::is_trivially_copyable_v<Molecule>);
static_assert(std::is_trivially_copyable_v<World>);
static_assert(sizeof(BondSlot) == 60);
static_assert(sizeof(Atom) == 276);
static_assert(sizeof(Molecule) == 4 + 276 * MAX_ROWS);

// Rows a walk over a molecule may visit: RowCount from a document may lie
// outside 0..MAX_ROWS.
// The main window's world, on the heap: its empty tables (276 kB) are the
// system's zeroed pages, not written until a molecule is put in them, so
// they cost no page fault at start. Equal byte for byte to a value-
// initialised World (tests/worlds_test.cpp holds it to that).
struct FreeWorld {
  void operator()(World* w) const noexcept;
};
using WorldBlock = std::unique_ptr<World, FreeWorld>;
WorldBlock new_world();

inline int rows_in_use(int32_t row_count) { return row_count < 0 ? 0 : (row_count > MAX_ROWS ? MAX_ROWS : row_count); }
inline int molecules_in_use(const World& w) {
  return w.MoleculeCount < 0 ? 0 : (w.MoleculeCount > MAX_MOLECULES ? MAX_MOLECULES : w.MoleculeCount);
}

}  // namespace molecule
