#include "molecule/model/naming.h"

#include <cstring>

namespace molecule {

bool next_serial(Serial& s) {
  if (s[2] < 'Z') {
    ++s[2];
    return true;
  }
  if (s[1] < 'Z') {
    s[2] = 'A';
    ++s[1];
    return true;
  }
  if (s[0] < 'Z') {
    s[2] = 'A';
    s[1] = 'A';
    ++s[0];
    return true;
  }
  return false;
}

namespace {
// The four bytes at positions 2..5 of a name as a number that orders as the
// texts do (position 2 the most significant byte).
inline uint32_t text_key(const char* name) {
  const auto* u = reinterpret_cast<const unsigned char*>(name);
  return uint32_t{u[2]} << 24 | uint32_t{u[3]} << 16 | uint32_t{u[4]} << 8 | uint32_t{u[5]};
}

}  // namespace

Serial highest_serial(const Rows& rows, int scan_count, bool* found) {
  // The serial of a name is its text at positions 2..4 read as a C string:
  // cut at the first NUL. Cutting keeps the order of keys (a greater key never
  // cuts to a smaller serial), so the greatest serial is the cut of the
  // greatest raw key, and the walk needs no branch per slot. A name shorter
  // than two characters has no serial and counts as 0.
  const int n = rows_in_use(scan_count);
  uint32_t best = 0;
  for (int r = 0; r < n; ++r) {
    const BondSlot* slots = rows[r].Slots;
    uint32_t k[4];
    for (int s = 0; s < 4; ++s) {
      const char* name = slots[s].NeighbourName;
      const bool named = (name[0] != 0) & (name[1] != 0);
      k[s] = named ? text_key(name) : 0;
    }
    const uint32_t a = k[0] > k[1] ? k[0] : k[1];
    const uint32_t b = k[2] > k[3] ? k[2] : k[3];
    const uint32_t m = a > b ? a : b;
    best = m > best ? m : best;
  }
  // Cut at the first NUL; what is cut away reads as 'A'.
  const auto t0 = static_cast<unsigned char>(best >> 24);
  const auto t1 = static_cast<unsigned char>(t0 ? best >> 16 & 0xff : 0);
  const auto t2 = static_cast<unsigned char>(t1 ? best >> 8 & 0xff : 0);
  if (found) *found = t0 != 0;
  const Serial s{static_cast<char>(t0 ? t0 : 'A'), static_cast<char>(t1 ? t1 : 'A'), static_cast<char>(t2 ? t2 : 'A')};
  return s;
}

bool form_names(const Serial& highest, char digit, int count, NameSet& out) {
  if (count > NameSet::MAX) count = NameSet::MAX;
  out.count = 0;
  Serial s = highest;
  for (int k = 0; k < count; ++k) {
    if (!next_serial(s)) return false;
    char* h = out.H[k];
    char* b = out.B[k];
    std::memset(h, 0, NAME_COPY);
    std::memset(b, 0, NAME_COPY);
    h[0] = 'H';
    h[1] = digit;
    h[2] = s[0];
    h[3] = s[1];
    h[4] = s[2];
    b[0] = 'B';
    b[1] = 'D';
    b[2] = s[0];
    b[3] = s[1];
    b[4] = s[2];
    b[5] = digit;
    out.count = k + 1;
  }
  return true;
}

bool form_molecule_names(const Rows& rows, int scan_count, char digit, int count, NameSet& out) {
  return form_names(highest_serial(rows, scan_count), digit, count, out);
}

}  // namespace molecule
