#pragma once
// The frame the group builders share: the checks, the picked slot, the new
// names, and the replacement of the end by the group's first atom.
#include <array>

#include "molecule/model/naming.h"
#include "molecule/model/world.h"

namespace molecule {

struct GroupFrame {
  int picked = -1;
  NameSet names{};
};

// Checks that `new_rows` rows fit from n on, that the parent is a row in use,
// that one of its slots (in `order`) is picked, and forms `name_count` names.
// Writes nothing; false when any check fails.
bool begin_group(const Rows& rows, int n, int parent_row, int molecule_number, int scan_count, int new_rows,
                 int name_count, std::array<int, 4> order, GroupFrame& f);

// The end in the parent's picked slot becomes the group's first atom at
// length l, and row n is written as that atom with slot 0 linking back.
// `set_order` also gives the picked slot order 1; `back_drawn` is the Drawn
// mark of the new row's slot 0.
void replace_end(Rows& rows, int n, int parent_row, int picked, char letter, int32_t kind, float l, bool set_order,
                 uint8_t back_drawn);

// Kind and order 0 and both names cleared; position and direction stay.
void clear_slot_names(BondSlot& s);

}  // namespace molecule
