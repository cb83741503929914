#pragma once
// Names of atoms, ends and bonds. Every name is unique within its molecule;
// rows, slots and scene objects find one another through them.
//   atom  C1AAA   element letter, molecule digit, serial
//   bond  BDAAA1  "BD", serial, molecule digit
//   halogen end X1AAB--Cl
// Ring carbons carry '*' at position 5, ring bonds '*' at position 6.
#include <array>
#include <cstdint>
#include <cstring>

#include "molecule/model/world.h"

namespace molecule {

using Serial = std::array<char, 3>;

// The character that names molecule number n (index + 1): '1'..'9', ':' for 10.
inline char molecule_digit(int molecule_number) { return static_cast<char>('0' + molecule_number); }

// Successor in base 26, last letter fastest. False for ZZZ (no successor).
bool next_serial(Serial& s);

// Highest serial of the molecule: the greatest of the texts at positions 2..4
// of the slots' neighbour names (slots 1, 0, 2, 3) over rows 0..scan_count-1.
// `found` is false when every name was empty. Short texts are padded with 'A'.
Serial highest_serial(const Rows& rows, int scan_count, bool* found = nullptr);

// Hydrogen name k and bond name k (k = 1..count) formed from a serial.
struct NameSet {
  static constexpr int MAX = 11;
  char H[MAX][NAME_COPY];
  char B[MAX][NAME_COPY];
  int count;
};
// Forms `count` (at most NameSet::MAX) pairs from `highest`; false when the
// serials would pass ZZZ.
bool form_names(const Serial& highest, char digit, int count, NameSet& out);
// highest_serial then form_names.
bool form_molecule_names(const Rows& rows, int scan_count, char digit, int count, NameSet& out);

// Name fields: copies move the first NAME_COPY bytes, comparisons stop there.
inline void copy_name(char* dst, const char* src) { std::memcpy(dst, src, NAME_COPY); }
inline void clear_name(char* dst) { std::memset(dst, 0, NAME_COPY); }
inline bool names_equal(const char* a, const char* b) { return std::strncmp(a, b, NAME_COPY) == 0; }
inline bool name_empty(const char* a) { return a[0] == 0; }

}  // namespace molecule
