#pragma once
// The display-list entry: appearance and enable/visible switches of one
// small-kind object, nail or pulley, found by the object's name.
#include <cstdint>

#include "mechsim/model/records_common.h"

namespace mechsim {

inline constexpr int SUB_STRUCT_CAP = 1000;

// Kind codes of the display entries (SUB_STRUCT::kind), as documents store them.
enum DisplayKind : std::int32_t {
  DK_POINT_CHARGE = 2,
  DK_UNIFORM_E = 3,
  DK_UNIFORM_B = 5,
  DK_GRAVITATION = 6,
  DK_DAMPING = 7,
  DK_HANGING_SPRING = 12,
  DK_CONNECTING_SPRING = 13,
  DK_STRAIGHT_TRACK = 14,
  DK_ARC_TRACK = 15,
  DK_HANGING_STRING = 16,
  DK_CONNECTING_ROPE = 17,
  DK_HANGING_ROD = 18,
  DK_CONNECTING_ROD = 19,
  DK_NAIL = 20,
  DK_PULLEY = 21,
};

struct SUB_STRUCT {
  std::int32_t kind = 0;     // object kind code; 0 marks an entry to purge
  std::int32_t enable = 0;   // 1 takes part in the simulation
  std::int32_t visible = 0;  // 1 drawn
  std::int32_t style1 = 0, style2 = 0, style3 = 0;
  std::int32_t size = 0;  // drawn size or density, 0..20
  TColor colour1 = 0, colour2 = 0, colour3 = 0;
  std::int32_t words[14] = {};  // kept and copied with the entry
  // Font of the object's caption.
  std::uint8_t font_charset = 0;
  TColor font_colour = 0;
  std::int32_t font_height = 0;
  std::uint8_t font_pitch = 0;
  std::int32_t font_size = 0;
  std::uint8_t font_style = 0;
  AnsiString font_name;
  LineList lines;
  AnsiString name;      // the key of the entry
  AnsiString texts[3];  // kept and copied with the entry
};

// The engine asks for the enable flag of every field, connector and track at
// every step of every object; scanning the display list by name each time
// costs more than the physics. A direct-mapped memo keyed by the address of
// the name remembers where that name was found. A hit is taken only while the
// entry still carries the name, the list kept its length and no routine of
// the display list changed it since; anything else falls back to the scan.
struct SubStructLookup {
  struct Slot {
    const AnsiString* key = nullptr;
    int index = -1;
    int count = -1;
    unsigned generation = 0;
  };
  static constexpr int SIZE = 1024;
  Slot slots[SIZE];
  unsigned generation = 1;
};

}  // namespace mechsim
