#pragma once
// Placing a new part with a part tool: the table it goes into, the capacity
// check and its message, the name, the values and the ids of the new
// record. Placement neither solves nor sets need_solve; the caller derives
// the terminal geometry and repaints.
#include "circsim/model/world.h"

namespace circsim {

// The choices a placement asks the user for. The defaults answer as a
// dialog closed without a choice: dial variant 1, the lamp as placed.
class PlacementChoices {
public:
  virtual ~PlacementChoices() = default;
  // The dial picker for types 4, 5, 41, 51 and 52: 1 or 2.
  virtual int dial_variant(World& /*w*/, int /*type*/) { return 1; }
  // The bulb picker for a new lamp in `slot`.
  virtual void choose_bulb(World& /*w*/, int /*slot*/) {}
};

// Whether a placed part, rheostat, double-throw switch, relay or dual-range
// meter bears `name` (each table scanned up to its first free slot).
bool name_in_use(const World& w, const AnsiString& name);
// `word` followed by the smallest number from 1 that no object bears and
// that is not the object name of a variable ("电阻1" when "电阻1.u" exists
// is skipped).
AnsiString numbered_name(const World& w, const AnsiString& word);

// Model units of canvas pixel (X, Y): (pointer - pan) / zoom, toward zero.
Pair model_point(const World& w, int X, int Y);

// The first slot of `tab` not in use (state 0), or its size when all are.
template <class Tab>
int first_free(const Tab& tab) {
  int k = 0;
  while (k < static_cast<int>(tab.size()) && tab[static_cast<std::size_t>(k)].state != 0) ++k;
  return k;
}

// Whether `tool` is a part code this placement knows.
bool is_part_tool(int tool);

// Places a part of type `tool` at canvas pixel (X, Y), through the view.
// Returns the slot in the type's table (fact_two_obj_tab, or hdbzq_tab,
// ddszkg_tab, dcjdq_tab, the meter tables), or -1 when the table (or the
// wire table, for the parts with internal wires) is full: its message has
// been shown and nothing is placed.
int place_part(World& w, int tool, int X, int Y, PlacementChoices& choices);

}  // namespace circsim
