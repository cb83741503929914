#pragma once
// Building the scene from the molecule tables and the library structures:
// ball-and-stick (types I and II), space-filling, frame and character
// models. Every call makes every object anew; the Drawn marks of the rows
// and slots keep an atom or bond from being made twice.
#include "molecule/model/world.h"
#include "molecule/scene/scene.h"
#include "molecule/scene/settings.h"
#include "molecule/scene/structures.h"

namespace molecule {

// Appends the objects of every molecule (or its labels, in the character
// model). Rows and slots whose Drawn mark is set are skipped.
void BuildScene(World& w, const ViewSettings& v, TSence& s);
// The character models: element labels, bond lines and ring circles.
void BuildLabelScene(World& w, const ViewSettings& v, TSence& s);
// Appends the objects of the library structures in the current style.
// What the structure builder reports while it works: the progress window's
// bar (0 to 10), and its showing in the character model when the last
// structure loaded has more than 500 items. The window closes at the end.
class StructureProgress {
public:
  virtual ~StructureProgress() = default;
  virtual void Show() {}
  virtual void SetPosition(int) {}
  virtual void Close() {}
};
void BuildStructureScene(const StructureTable& t, const ViewSettings& v, TSence& s,
                         StructureProgress* progress = nullptr);
// Frees every object and label, clears the marks, builds everything again.
void RebuildScene(World& w, const StructureTable& t, const ViewSettings& v, TSence& s,
                  StructureProgress* progress = nullptr);
// Empties the scene and the document: molecules, structures, view rotation
// and scale.
void ClearScene(World& w, StructureTable& t, TSence& s);
// Copies the sphere centres back into the tables (by name), recomputes every
// slot direction, then rebuilds.
void StoreScenePositions(World& w, const StructureTable& t, const ViewSettings& v, TSence& s);
// The same for a scene just built from the tables (nothing moved or picked
// since): rebuilt only when a position or direction changed.
void StoreBuiltScenePositions(World& w, const StructureTable& t, const ViewSettings& v, TSence& s);

// The label text of an atom or slot-end name (the element symbol).
std::string ElementSymbol(const char* name);
// The label text of a slot's end: a halogen's symbol by its atomic number.
std::string EndSymbol(const BondSlot& slot);

}  // namespace molecule
