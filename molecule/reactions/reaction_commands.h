#pragma once
// The reaction commands of the Edit menu: the model steps of the main
// window's handlers of these names, reaching the window, its scene and the
// undo list through the world's ports.
#include <cstdint>

#include "molecule/model/world.h"
#include "molecule/ports/reaction_port.h"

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

// The commands as the main window's menus call them.
class ReactionCommands : public ReactionPort {
public:
  explicit ReactionCommands(World& w) : w_(w) {}
  void HH1Click() override { AdditionCommand(w_, 1); }
  void HH2Click() override { AdditionCommand(w_, 2); }
  void HBr1Click() override { AdditionCommand(w_, 3); }
  void ClCl1Click() override { AdditionCommand(w_, 4); }
  void BrBr1Click() override { AdditionCommand(w_, 5); }
  void HOH1Click() override { AdditionCommand(w_, 6); }
  void N32Click() override { molecule::N32Click(w_); }
  void N67Click() override { EliminationCommand(w_, 4); }
  void N69Click() override { EliminationCommand(w_, 2); }
  void N82Click() override { EliminationCommand(w_, 3); }
  void HH3Click() override { EliminationCommand(w_, 1); }

private:
  World& w_;
};

}  // namespace molecule
