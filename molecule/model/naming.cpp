#include "molecule/model/naming.h"

#include <cstring>

namespace molecule {

bool next_serial(Serial& s) {
  if (s[2] < 'Z') { ++s[2]; return true; }
  if (s[1] < 'Z') { s[2] = 'A'; ++s[1]; return true; }
  if (s[0] < 'Z') { s[2] = 'A'; s[1] = 'A'; ++s[0]; return true; }
  return false;
}

namespace {
// Compares the text at positions 2..4 of a name as a C string of at most 3.
int compare3(const char* a, const char* b) {
  for (int i = 0; i < 3; ++i) {
    const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
  return 0;
}
}  // namespace

Serial highest_serial(const Rows& rows, int scan_count, bool* found) {
  static constexpr int ORDER[4] = {1, 0, 2, 3};
  char best[4] = {0, 0, 0, 0};
  const int n = rows_in_use(scan_count);
  for (int r = 0; r < n; ++r) {
    for (int k : ORDER) {
      const char* name = rows[r].Slots[k].NeighbourName;
      // The text at positions 2..4; a name shorter than three has none.
      if (name[0] == 0 || name[1] == 0) continue;
      if (compare3(name + 2, best) > 0) {
        for (int i = 0; i < 3; ++i) best[i] = name[2 + i];
        // Stop the copy at the name's end, as a text would.
        if (best[0] == 0) best[1] = 0;
        if (best[1] == 0) best[2] = 0;
      }
    }
  }
  if (found) *found = best[0] != 0;
  Serial s{'A', 'A', 'A'};
  for (int i = 0; i < 3 && best[i]; ++i) s[i] = best[i];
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
    h[0] = 'H'; h[1] = digit; h[2] = s[0]; h[3] = s[1]; h[4] = s[2];
    b[0] = 'B'; b[1] = 'D'; b[2] = s[0]; b[3] = s[1]; b[4] = s[2]; b[5] = digit;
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
