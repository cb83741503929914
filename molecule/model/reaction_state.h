#pragma once
// The state of the reaction engines (molecule/reactions): the reaction code
// of the running command, the ends of the picked bond, the names of the new
// atoms and bonds and the directions of the new atoms. Written at the start
// of every engine run and kept after it; one record of the world.
#include <cstdint>

namespace molecule {

struct ReactionState {
  // 1 H-H, 2 H-Cl, 3 H-Br, 4 Cl-Cl, 5 Br-Br, 6 H-OH, 0 bond breaking; 0 at rest.
  uint8_t ReagentCode;
  // 1 H-H, 2 H-X, 3 H-OH, 4 hydroxyl dehydrogenation; 0 at rest.
  uint8_t EliminationCode;
  // Addition: row index and slot number (1..4) of the first and second end.
  int32_t BondEndRow[2];
  int32_t BondEndSlot[2];
  // Elimination: slot of end 1, slot of end 2, row of end 1, row of end 2.
  int32_t BondEnds[4];
  // Classes, halogen kinds and oxygen rows of the slots of end 1, then end 2
  // (positions in classify_end of molecule/reactions/neighbour_classes.cpp).
  int32_t NeighbourClasses[24];
  char NewHydrogenName1[10];
  char NewHydrogenName2[10];
  char NewBondName1[10];
  char NewBondName2[10];
  float NewAtomDirection1[3];
  float NewAtomDirection2[3];
  bool operator==(const ReactionState&) const = default;
};

}  // namespace molecule
