#pragma once
// The reaction commands of the Edit menu, as the main window's handlers call
// them, reaching the window, its scene and the undo list through the world's
// ports.
#include <cstdint>

#include "molecule/model/world.h"

namespace molecule {

// The addition dispatcher: the engine on the first selected cylinder, the
// slot directions, the scene rebuilt and its positions stored back.
void RunAddition(World& w);
// An addition command with reagent 1..6 ("H-H    加成" .. "H-OH   加成").
void AdditionCommand(World& w, uint8_t reagent);
// "断裂".
void N32Click(World& w);
// An elimination command with code 1 H-H, 2 H-X, 3 H-OH, 4 hydroxyl
// dehydrogenation; all but 4 store the scene positions back afterwards.
void EliminationCommand(World& w, uint8_t code);

}  // namespace molecule
