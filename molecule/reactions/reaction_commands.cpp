// The reaction menu commands and the addition dispatcher.
#include "molecule/reactions/reaction_commands.h"

#include <cstring>

#include "molecule/reactions/addition.h"
#include "molecule/reactions/branch_walks.h"
#include "molecule/reactions/elimination.h"
#include "molecule/reactions/reaction_rows.h"

namespace molecule {

namespace {

// The name of the first selected cylinder; false when there is none.
bool picked_cylinder(const World& w, char name[NAME_BYTES + 1]) {
  const ScenePort& scene = *w.ports.scene;
  for (int i = 0, n = scene.ObjectCount(); i < n; ++i) {
    if (scene.ObjectSelected(i) && scene.ObjectKind(i) == 4) {
      std::memset(name, 0, NAME_BYTES + 1);
      std::strncpy(name, scene.ObjectName(i), NAME_BYTES);
      return true;
    }
  }
  return false;
}

// Every row's and slot's drawn and moved marks cleared, deleted rows too.
void clear_marks(World& w) {
  for (int i = 0; i < molecules_in_use(w); ++i) {
    Molecule& m = w.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
      Atom& a = m.Rows[r];
      a.Drawn = a.Moved = 0;
      for (auto& s : a.Slots) s.Drawn = s.Moved = 0;
    }
  }
}

// Builds the scene from the tables, then stores its positions.
void rebuild_and_store(World& w) {
  clear_marks(w);
  w.ports.scene->RebuildAndStoreScenePositions();
  w.ports.window->SetRedrawPending();
}

}  // namespace

void RunAddition(World& w) {
  char name[NAME_BYTES + 1];
  AdditionEnd end = AdditionEnd::Unchanged;
  if (picked_cylinder(w, name)) {
    end = AddAcrossBond(w, name);
    UpdateBondDirections(w);
  }
  // The branch moves of the engine leave their visit marks on the slots;
  // left there, they would stop the next special rotation's branch walk
  // at once and choose the end the next group replaces.
  clear_world_picks(w);
  rebuild_and_store(w);
  // The engine writes no undo step for a carbonyl addition; without one,
  // undo would go back past the change before it and redo would lose it.
  if (end == AdditionEnd::CarbonylAdded) w.ports.snapshot->SaveSnapshot();
}

void AdditionCommand(World& w, uint8_t reagent) {
  w.ports.window->AddChangeCount(1);
  w.Reaction.ReagentCode = reagent;
  RunAddition(w);
  w.Reaction.ReagentCode = 0;
}

void N32Click(World& w) {
  w.ports.window->AddChangeCount(1);
  RunAddition(w);
}

void EliminationCommand(World& w, uint8_t code) {
  w.ports.window->AddChangeCount(1);
  clear_world_picks(w);
  w.Reaction.EliminationCode = code;
  char name[NAME_BYTES + 1];
  const bool changed = picked_cylinder(w, name) && EliminateToBond(w, name);
  w.Reaction.EliminationCode = 0;
  if (code == 4) {
    clear_marks(w);
    w.ports.scene->RebuildScene();
    w.ports.window->SetRedrawPending();
    return;
  }
  // The snapshot holds what the scene shows: the slots' ends in line with
  // the stored positions.
  rebuild_and_store(w);
  if (changed) w.ports.snapshot->SaveSnapshot();
}

}  // namespace molecule
