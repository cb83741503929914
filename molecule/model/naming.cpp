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
// The text at positions 2..4 of a name (a C string of at most three) as a
// number that orders as the texts do: bytes after the end count as 0.
inline uint32_t serial_key(const char* name) {
  const uint32_t a = static_cast<unsigned char>(name[2]);
  const uint32_t b = a ? static_cast<unsigned char>(name[3]) : 0;
  const uint32_t c = b ? static_cast<unsigned char>(name[4]) : 0;
  return a << 16 | b << 8 | c;
}
}  // namespace

Serial highest_serial(const Rows& rows, int scan_count, bool* found) {
  // The greatest key; the order of visits does not change the greatest.
  uint32_t best = 0;
  const int n = rows_in_use(scan_count);
  for (int r = 0; r < n; ++r) {
    for (const BondSlot& slot : rows[r].Slots) {
      const char* name = slot.NeighbourName;
      // The text at positions 2..4; a name shorter than three has none.
      if (name[0] == 0 || name[1] == 0) continue;
      const uint32_t key = serial_key(name);
      if (key > best) best = key;
    }
  }
  if (found) *found = best != 0;
  const char text[3] = {static_cast<char>(best >> 16), static_cast<char>(best >> 8 & 0xff),
                        static_cast<char>(best & 0xff)};
  Serial s{'A', 'A', 'A'};
  for (int i = 0; i < 3 && text[i]; ++i) s[i] = text[i];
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

void copy_name(char* dst, const char* src) { std::memcpy(dst, src, NAME_COPY); }
void clear_name(char* dst) { std::memset(dst, 0, NAME_COPY); }
bool names_equal(const char* a, const char* b) { return std::strncmp(a, b, NAME_COPY) == 0; }
bool name_empty(const char* a) { return a[0] == 0; }

}  // namespace molecule
