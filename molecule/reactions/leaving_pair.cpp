// Which neighbour leaves each carbon of the bond.
#include "molecule/reactions/elimination.h"

namespace molecule {

namespace {

// ORDER_A serves the first end and ORDER_B the second; when two hydrogens leave a double bond,
// ORDER_B serves both. The order matters where several neighbours qualify, as it decides which is
// met first or last.
constexpr int ORDER_A[4][3] = {{2, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 3}};
constexpr int ORDER_B[4][3] = {{2, 3, 4}, {1, 3, 4}, {2, 1, 4}, {2, 3, 1}};

// The bond's slot of an end: the slot of class 9.
int bond_slot(const int32_t* block) {
  for (int k = 1; k <= 4; ++k)
    if (block[class_field(k)] == 9) return k;
  return 0;
}

struct Others {
  int slot[3], cls[3], hal[3];
};
bool others(const int32_t* block, const int (*order)[3], Others& o) {
  const int b = bond_slot(block);
  if (b == 0) return false;
  for (int i = 0; i < 3; ++i) {
    o.slot[i] = order[b - 1][i];
    o.cls[i] = block[class_field(o.slot[i])];
    o.hal[i] = block[halogen_field(o.slot[i])];
  }
  return true;
}

bool pick(const Others& a, const Others& b, uint8_t code, int& j, int& k) {
  if (code == 2) return PickHXPair(a.cls, b.cls, a.hal, b.hal, j, k);
  if (code == 3) return PickHOHPair(a.cls, b.cls, j, k);
  return false;
}

// Of the two other members of the leaving slot i, the last whose class is not 0.
int kept_on_double(const Others& o, int i) {
  int kept = 0;
  for (int m = 0; m < 3; ++m)
    if (m != i && o.cls[m] != 0) kept = o.slot[m];
  return kept;
}

}  // namespace

// The three field functions together cover the block's twelve fields without overlap, but not in
// slot order: slot 2's class is in field 2 and slot 3's in field 1. slot must be 1 to 4, as 0
// would index before the table.
int class_field(int slot) {
  static constexpr int F[4] = {0, 2, 1, 3};
  return F[slot - 1];
}
int halogen_field(int slot) {
  static constexpr int F[4] = {5, 6, 4, 7};
  return F[slot - 1];
}
int oxygen_field(int slot) {
  static constexpr int F[4] = {8, 10, 9, 11};
  return F[slot - 1];
}

bool PickHXPair(const int cls1[3], const int cls2[3], const int hal1[3], const int hal2[3], int& j, int& k) {
  bool any = false;
  int reference = 0;
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      // A sum of 3 is a hydrogen (1) with a halogen (2), at either end; the zero tests keep out a
      // slot without a class beside a hydroxyl (0 + 3).
      if (cls1[a] == 0 || cls2[b] == 0 || cls1[a] + cls2[b] != 3) continue;
      // A hydrogen adds 0, so the score is the halogen's kind, with fluorine lowest at 1.
      // reference stays at the first qualifying pair's score, and a later pair scoring no higher
      // than it replaces the choice.
      const int score = hal1[a] + hal2[b];
      if (!any) reference = score;
      if (score <= reference) {
        j = a;
        k = b;
      }
      any = true;
    }
  }
  return any;
}

bool PickHOHPair(const int cls1[3], const int cls2[3], int& j, int& k) {
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      // The zero tests keep out a slot without a class beside a skeleton atom (0 + 4). The first
      // qualifying pair in scan order is taken.
      if (cls1[a] != 0 && cls2[b] != 0 && cls1[a] + cls2[b] == 4) {
        j = a;
        k = b;
        return true;
      }
    }
  }
  return false;
}

bool PickLeavingPair(const int32_t* end1, const int32_t* end2, uint8_t code, LeavingPair& out) {
  Others a, b;
  int j = 0, k = 0;
  if (!others(end1, ORDER_A, a) || !others(end2, ORDER_B, b) || !pick(a, b, code, j, k)) return false;
  // j and k index the scan order, not the slots: with the first end's bond in slot 3 the order is
  // 1, 2, 4, so j = 1 means that slot 2 leaves and slots 1 and 4 are kept.
  out.leave1 = a.slot[j];
  out.leave2 = b.slot[k];
  for (int i = 0, n = 0; i < 3; ++i)
    if (i != j) out.kept1[n++] = a.slot[i];
  for (int i = 0, n = 0; i < 3; ++i)
    if (i != k) out.kept2[n++] = b.slot[i];
  return true;
}

bool PickLeavingPairOnDouble(const int32_t* end1, const int32_t* end2, uint8_t code, LeavingPair& out) {
  if (code == 1) {
    Others o[2];
    if (!others(end1, ORDER_B, o[0]) || !others(end2, ORDER_B, o[1])) return false;
    // Each end is settled on its own, and the last hydrogen in scan order leaves. out may be
    // partly filled when the result is false.
    for (int e = 0; e < 2; ++e) {
      int leave = 0, kept = 0;
      for (int i = 0; i < 3; ++i) {
        if (o[e].cls[i] != 1) continue;
        leave = o[e].slot[i];
        kept = kept_on_double(o[e], i);
      }
      (e == 0 ? out.leave1 : out.leave2) = leave;
      (e == 0 ? out.kept1 : out.kept2)[0] = kept;
    }
    return out.leave1 != 0 && out.leave2 != 0;
  }
  if (code != 2 && code != 3) return false;
  Others a, b;
  int j = 0, k = 0;
  if (!others(end1, ORDER_A, a) || !others(end2, ORDER_B, b) || !pick(a, b, code, j, k)) return false;
  out.leave1 = a.slot[j];
  out.leave2 = b.slot[k];
  out.kept1[0] = kept_on_double(a, j);
  out.kept2[0] = kept_on_double(b, k);
  return true;
}

}  // namespace molecule
