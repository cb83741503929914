#pragma once
// Picking by a ray test over the scene records: the ray through a view pixel
// runs along the eye's depth axis (the projection is orthographic). Spheres
// and cylinders are tested as drawn, lines within half a pixel, ring disks
// on their annulus. Of the objects under the pointer the one with the lowest
// list index wins, not the nearest.
#include "molecule/model/world.h"
#include "molecule/scene/scene.h"

namespace molecule {

// The list index of the object under view pixel (x, y) (y from the top),
// or -1.
int PickObject(const TSence& s, float x, float y);
// Marks the hit as selected (and every object of the same name, as the
// window's pick does), every other object unselected. Returns the hit.
int PickAndMark(TSence& s, float x, float y);

// The window's buttons that give a pick another meaning.
struct PickModes {
  bool drag = false;  // molecule dragging is down
  bool turn = false;  // special rotation is armed
};

// The outcome of mapping the selected objects back to the tables.
struct PickResult {
  int row = -1;       // the atom row (its id) or -1
  int molecule = -1;  // written only when a row is found
  bool atom_picked = false;
  bool terminal = false;          // a terminal hydrogen or halogen end
  int slot = -1;                  // the slot marked Picked, or -1
  bool release_turn = false;      // a sphere was met: the rotation button goes up
  bool branch_drag = false;       // a skeleton atom picked with dragging down
  char drag_digit = 0;            // the dragged molecule's digit
  bool rotation_started = false;  // a single bond picked with the rotation armed
};
// Maps the first selected object to its row; marks the slot of a picked
// end or bond. Any special rotation in progress ends first (axis and branch
// marks cleared); with `modes.drag` a skeleton atom starts a molecule drag,
// with `modes.turn` a single bond outside a ring starts a special rotation.
PickResult FindPickedAtom(World& w, TSence& s, PickModes modes = {});

// Template placement: view pixel to table coordinates in the plane z = 0
// with the view's size and zoom.
void PixelToPlacement(const TSence& s, int x, int y, float& px, float& py);

}  // namespace molecule
