#include "molecule/engine/table_utils.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(MOLECULE_WIDE_WALKS)
#include <immintrin.h>
#endif
#include <unordered_set>

namespace molecule {

namespace {

#if defined(__SSE2__)
inline __m128 load4(const float* p) { return _mm_loadu_ps(p); }
inline void store4(float* p, __m128 v) { _mm_storeu_ps(p, v); }
const __m128 XYZ_MASK = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
#endif
#if defined(MOLECULE_WIDE_WALKS)
#define WIDE __attribute__((target("avx2")))
#endif

bool at(float ax, float ay, float az, float x, float y, float z) {
  return std::fabs(ax - x) < 0.00001f && std::fabs(ay - y) < 0.00001f && std::fabs(az - z) < 0.00001f;
}

void mark(World& w, int molecule, float x, float y, float z, bool drawn) {
  if (molecule < 0 || molecule >= MAX_MOLECULES) return;
  Molecule& m = w.Molecules[molecule];
  const int n = rows_in_use(m.RowCount);
  static constexpr int ORDER[4] = {0, 2, 1, 3};
  for (int r = 0; r < n; ++r) {
    Atom& a = m.Rows[r];
    if (at(a.X, a.Y, a.Z, x, y, z)) (drawn ? a.Drawn : a.Moved) = 1;
    for (int k : ORDER) {
      BondSlot& s = a.Slots[k];
      if (at(s.NeighbourX, s.NeighbourY, s.NeighbourZ, x, y, z)) (drawn ? s.Drawn : s.Moved) = 1;
    }
  }
}

// The count of slots in use (counted up to 5 where that is all that is
// asked) and the box of all slot ends, from 0 on each axis. The box only takes values strictly below its minimum or
// above its maximum (a NaN never), so it holds neither a NaN nor a -0 and the order in which ends are visited does not
// matter.
struct Box {
  int used = 0;
  float lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
};

// Whether at least five slots are in use; stops as soon as it knows.
bool five_slots_used(const World& w) {
  int used = 0;
  const int mc = molecules_in_use(w);
  for (int i = 0; i < mc; ++i) {
    const Molecule& m = w.Molecules[i];
    const int n = rows_in_use(m.RowCount);
    for (int r = 0; r < n; ++r) {
      for (const BondSlot& s : m.Rows[r].Slots) used += s.Kind != 0;
      if (used >= 5) return true;
    }
  }
  return false;
}

#if defined(__SSE2__)
// Lanes 0-2 of the folded minima and maxima into the box; without z_min the
// box keeps its lower z at 0.
Box box_from(Box b, __m128 l, __m128 h, bool z_min) {
  float lv[4], hv[4];
  _mm_storeu_ps(lv, l);
  _mm_storeu_ps(hv, h);
  for (int k = 0; k < 3; ++k) {
    b.lo[k] = lv[k];
    b.hi[k] = hv[k];
  }
  if (!z_min) b.lo[2] = 0;
  return b;
}

// The box with the four slot ends of a row taken as four 4-float loads (the
// float after each end's Z is its Order and its lane is dropped at the end).
Box box_baseline(const World& w, bool z_min) {
  Box b;
  b.used = 5;
  const int mc = molecules_in_use(w);
  // One pair of accumulators per slot index keeps the chains short.
  const __m128 zero = _mm_setzero_ps();
  __m128 lo[4] = {zero, zero, zero, zero}, hi[4] = {zero, zero, zero, zero};
  for (int i = 0; i < mc; ++i) {
    const Molecule& m = w.Molecules[i];
    const int n = rows_in_use(m.RowCount);
    for (int r = 0; r < n; ++r) {
      const BondSlot* s = m.Rows[r].Slots;
      for (int k = 0; k < 4; ++k) {
        const __m128 v = load4(&s[k].NeighbourX);
        lo[k] = _mm_min_ps(v, lo[k]);  // v < lo ? v : lo
        hi[k] = _mm_max_ps(v, hi[k]);  // v > hi ? v : hi
      }
    }
  }
  const __m128 l = _mm_min_ps(_mm_min_ps(lo[0], lo[1]), _mm_min_ps(lo[2], lo[3]));
  const __m128 h = _mm_max_ps(_mm_max_ps(hi[0], hi[1]), _mm_max_ps(hi[2], hi[3]));
  return box_from(b, l, h, z_min);
}
#if defined(MOLECULE_WIDE_WALKS)
// Two slot ends to a 256-bit register, so a row takes two minima and two
// maxima. No accumulator ever holds a NaN, so folding the halves at the end
// gives the same extremes.
WIDE Box box_wide(const World& w, bool z_min) {
  Box b;
  b.used = 5;
  const int mc = molecules_in_use(w);
  const __m256 zero = _mm256_setzero_ps();
  __m256 lo01 = zero, hi01 = zero, lo23 = zero, hi23 = zero;
  for (int i = 0; i < mc; ++i) {
    const Molecule& m = w.Molecules[i];
    const int n = rows_in_use(m.RowCount);
    for (int r = 0; r < n; ++r) {
      const BondSlot* s = m.Rows[r].Slots;
      const __m256 v01 = _mm256_insertf128_ps(_mm256_castps128_ps256(load4(&s[0].NeighbourX)), load4(&s[1].NeighbourX), 1);
      const __m256 v23 = _mm256_insertf128_ps(_mm256_castps128_ps256(load4(&s[2].NeighbourX)), load4(&s[3].NeighbourX), 1);
      lo01 = _mm256_min_ps(v01, lo01);  // v < lo ? v : lo
      hi01 = _mm256_max_ps(v01, hi01);  // v > hi ? v : hi
      lo23 = _mm256_min_ps(v23, lo23);
      hi23 = _mm256_max_ps(v23, hi23);
    }
  }
  const __m256 lo = _mm256_min_ps(lo01, lo23), hi = _mm256_max_ps(hi01, hi23);
  const __m128 l = _mm_min_ps(_mm256_castps256_ps128(lo), _mm256_extractf128_ps(lo, 1));
  const __m128 h = _mm_max_ps(_mm256_castps256_ps128(hi), _mm256_extractf128_ps(hi, 1));
  return box_from(b, l, h, z_min);
}
#endif
#endif

Box slot_end_box(const World& w, bool z_min, bool wide) {
  Box b;
#if defined(__SSE2__)
  if (!five_slots_used(w)) return b;
#if defined(MOLECULE_WIDE_WALKS)
  if (wide) return box_wide(w, z_min);
#endif
  (void)wide;
  return box_baseline(w, z_min);
#else
  (void)wide;
  const int mc = molecules_in_use(w);
  for (int i = 0; i < mc; ++i) {
    const Molecule& m = w.Molecules[i];
    const int n = rows_in_use(m.RowCount);
    for (int r = 0; r < n; ++r) {
      for (const BondSlot& s : m.Rows[r].Slots) {
        b.used += s.Kind != 0;
        if (s.NeighbourX < b.lo[0]) b.lo[0] = s.NeighbourX;
        if (s.NeighbourX > b.hi[0]) b.hi[0] = s.NeighbourX;
        if (s.NeighbourY < b.lo[1]) b.lo[1] = s.NeighbourY;
        if (s.NeighbourY > b.hi[1]) b.hi[1] = s.NeighbourY;
        if (z_min && s.NeighbourZ < b.lo[2]) b.lo[2] = s.NeighbourZ;
        if (s.NeighbourZ > b.hi[2]) b.hi[2] = s.NeighbourZ;
      }
    }
  }
#endif
  return b;
}

// Shifts every entry of every row in use by -c and marks it moved; with
// `CLEAR_PICKS` also clears the slots' Picked marks on the way. One pass over
// the rows with no branch per entry: a row's own mark rides in the store of
// its position (the bytes after Z are Drawn, Moved and padding), and a
// slot's three marks and padding are read and written as one word.
#if defined(__SSE2__)
static_assert(offsetof(Atom, Drawn) == offsetof(Atom, Z) + 4 && offsetof(Atom, Moved) == offsetof(Atom, Drawn) + 1);
static_assert(offsetof(BondSlot, Order) == offsetof(BondSlot, NeighbourZ) + 4);
static_assert(offsetof(BondSlot, Drawn) == offsetof(BondSlot, Picked) + 1 &&
              offsetof(BondSlot, Moved) == offsetof(BondSlot, Picked) + 2 && sizeof(BondSlot) >= offsetof(BondSlot, Picked) + 4);
#endif

#if defined(__SSE2__)
template <bool CLEAR_PICKS>
void shift_baseline(World& w, float cx, float cy, float cz) {
  const int mc = molecules_in_use(w);
  const __m128 c = _mm_setr_ps(cx, cy, cz, 0.0f);
  // After a row's Z: Drawn, Moved (set to 1), padding; Moved is the byte after Drawn.
  const __m128 row_keep = _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, static_cast<int>(0xFFFF00FFu)));
  const __m128 row_moved = _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, 0x100));
  // Slot marks as one little-endian word: Picked, Drawn, Moved, padding.
  constexpr uint32_t SLOT_MOVED = 0x10000, SLOT_KEEP = CLEAR_PICKS ? 0xFF00FF00u : 0xFF00FFFFu;
  for (int i = 0; i < mc; ++i) {
    Molecule& m = w.Molecules[i];
    const int n = rows_in_use(m.RowCount);
    for (int r = 0; r < n; ++r) {
      Atom& a = m.Rows[r];
      const __m128 v = load4(&a.X);
      store4(&a.X, _mm_or_ps(_mm_or_ps(_mm_and_ps(XYZ_MASK, _mm_sub_ps(v, c)), _mm_and_ps(row_keep, v)), row_moved));
      for (BondSlot& s : a.Slots) {
        // Only the three coordinates are written back (x and y as one pair,
        // then z), so the Order after them needs no blend.
        const __m128 e = _mm_sub_ps(load4(&s.NeighbourX), c);
        _mm_storel_pi(reinterpret_cast<__m64*>(&s.NeighbourX), e);
        _mm_store_ss(&s.NeighbourZ, _mm_movehl_ps(e, e));
        uint32_t marks;
        std::memcpy(&marks, &s.Picked, 4);
        marks = (marks & SLOT_KEEP) | SLOT_MOVED;
        std::memcpy(&s.Picked, &marks, 4);
      }
    }
  }
}
#endif

#if defined(MOLECULE_WIDE_WALKS)
// The marks of slot k (Picked, Drawn, Moved, padding) and the end of slot
// k + 1 lie in one 32-byte span: marks, the next slot's Kind and name, then its
// X, Y, Z. Each such span is read and written whole, its three coordinates
// shifted (the other lanes are blended back unchanged) and its marks word
// masked, so a row takes five vector stores and one word store.
static_assert(offsetof(BondSlot, Picked) + 4 == sizeof(BondSlot) &&
              sizeof(BondSlot) + offsetof(BondSlot, NeighbourX) == offsetof(BondSlot, Picked) + 20);
static_assert(offsetof(Atom, Slots) + 4 * sizeof(BondSlot) == sizeof(Atom));

template <bool CLEAR_PICKS>
WIDE void shift_wide(World& w, float cx, float cy, float cz) {
  const int mc = molecules_in_use(w);
  constexpr uint32_t SLOT_MOVED = 0x10000, SLOT_KEEP = CLEAR_PICKS ? 0xFF00FF00u : 0xFF00FFFFu;
  const __m128 c = _mm_setr_ps(cx, cy, cz, 0.0f);
  const __m128 row_keep = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, static_cast<int>(0xFFFF00FFu)));
  const __m128 row_moved = _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, 0x100));
  const __m256 span_c = _mm256_setr_ps(0, 0, 0, 0, 0, cx, cy, cz);
  const __m256 span_keep = _mm256_castsi256_ps(_mm256_setr_epi32(static_cast<int>(SLOT_KEEP), -1, -1, -1, -1, -1, -1, -1));
  const __m256 span_moved = _mm256_castsi256_ps(_mm256_setr_epi32(SLOT_MOVED, 0, 0, 0, 0, 0, 0, 0));
  for (int i = 0; i < mc; ++i) {
    Molecule& m = w.Molecules[i];
    const int n = rows_in_use(m.RowCount);
    for (int r = 0; r < n; ++r) {
      Atom& a = m.Rows[r];
      const __m128 v = load4(&a.X);
      store4(&a.X, _mm_or_ps(_mm_and_ps(_mm_blend_ps(v, _mm_sub_ps(v, c), 0x7), row_keep), row_moved));
      const __m128 e = load4(&a.Slots[0].NeighbourX);
      store4(&a.Slots[0].NeighbourX, _mm_blend_ps(e, _mm_sub_ps(e, c), 0x7));
      for (int k = 0; k < 3; ++k) {
        auto* span = reinterpret_cast<float*>(&a.Slots[k].Picked);
        const __m256 u = _mm256_loadu_ps(span);
        const __m256 shifted = _mm256_blend_ps(u, _mm256_sub_ps(u, span_c), 0xE0);
        _mm256_storeu_ps(span, _mm256_or_ps(_mm256_and_ps(shifted, span_keep), span_moved));
      }
      uint32_t marks;
      std::memcpy(&marks, &a.Slots[3].Picked, 4);
      marks = (marks & SLOT_KEEP) | SLOT_MOVED;
      std::memcpy(&a.Slots[3].Picked, &marks, 4);
    }
  }
}
#endif

template <bool CLEAR_PICKS>
void shift_all(World& w, float cx, float cy, float cz, bool wide) {
#if defined(__SSE2__)
#if defined(MOLECULE_WIDE_WALKS)
  if (wide) return shift_wide<CLEAR_PICKS>(w, cx, cy, cz);
#endif
  (void)wide;
  shift_baseline<CLEAR_PICKS>(w, cx, cy, cz);
#else
  (void)wide;
  const int mc = molecules_in_use(w);
  for (int i = 0; i < mc; ++i) {
    Molecule& m = w.Molecules[i];
    const int n = rows_in_use(m.RowCount);
    for (int r = 0; r < n; ++r) {
      Atom& a = m.Rows[r];
      a.X -= cx;
      a.Y -= cy;
      a.Z -= cz;
      a.Moved = 1;
      for (BondSlot& s : a.Slots) {
        s.NeighbourX -= cx;
        s.NeighbourY -= cy;
        s.NeighbourZ -= cz;
        s.Moved = 1;
        if (CLEAR_PICKS) s.Picked = 0;
      }
    }
  }
#endif
}

void clear_picks(World& w) {
  for (int i = 0; i < molecules_in_use(w); ++i) {
    Molecule& m = w.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r)
      for (auto& s : m.Rows[r].Slots) s.Picked = 0;
  }
}

void centre(World& w, int projection_style, bool clear, WalkForm form) {
  const bool wide = form == WalkForm::Widest && wide_walks_available();
  Box b = slot_end_box(w, projection_style == 2, wide);
  if (b.used < 5) {
    if (clear) clear_picks(w);
    return;
  }
  // A damaged document's infinity must not carry into every position.
  for (int k = 0; k < 3; ++k) {
    if (!std::isfinite(b.lo[k])) b.lo[k] = 0;
    if (!std::isfinite(b.hi[k])) b.hi[k] = 0;
  }
  const float cx = (b.lo[0] + b.hi[0]) * 0.5f, cy = (b.lo[1] + b.hi[1]) * 0.5f, cz = (b.lo[2] + b.hi[2]) * 0.5f;
  if (clear) shift_all<true>(w, cx, cy, cz, wide);
  else shift_all<false>(w, cx, cy, cz, wide);
}

}  // namespace

void MarkDrawn(World& w, int molecule, float x, float y, float z) { mark(w, molecule, x, y, z, true); }

void MarkMoved(World& w, int molecule, float x, float y, float z) { mark(w, molecule, x, y, z, false); }

void CentreMolecules(World& w, int projection_style) { centre(w, projection_style, false, WalkForm::Widest); }

void CentreMoleculesClearingPicks(World& w, int projection_style) {
  centre(w, projection_style, true, WalkForm::Widest);
}

void centre_molecules_in_form(World& w, int projection_style, bool clear_picks, WalkForm form) {
  centre(w, projection_style, clear_picks, form);
}

std::string molecular_formula(const std::vector<std::string>& object_names) {
  struct Kind {
    char letter, digit;
    long count;
  };
  std::vector<Kind> kinds;
  std::unordered_set<std::string> seen;
  for (const std::string& name : object_names) {
    if (name.empty() || static_cast<unsigned char>(name[0]) < 'A') break;
    if (name[0] == 'B') continue;
    if (!seen.insert(name).second) continue;
    const char digit = name.size() > 1 ? name[1] : 0;
    bool counted = false;
    for (Kind& k : kinds) {
      if (k.letter == name[0] && k.digit == digit) {
        ++k.count;
        counted = true;
        break;
      }
    }
    if (!counted) kinds.push_back({name[0], digit, 1});
  }
  std::string text;
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0 && kinds[i].digit != kinds[i - 1].digit) text += "   ";
    text += kinds[i].letter;
    if (kinds[i].count >= 2) text += std::to_string(kinds[i].count);
  }
  return text;
}

std::string structure_formula(const std::vector<std::string>& sphere_names) {
  std::string symbols;
  for (const std::string& name : sphere_names) {
    const size_t p = name.find('(');
    if (p != std::string::npos) symbols += name.substr(0, p);
  }
  if (symbols.size() > sphere_names.size()) symbols.resize(sphere_names.size());
  struct Count {
    char c;
    long n;
  };
  std::vector<Count> counts;
  for (char c : symbols) {
    bool found = false;
    for (Count& k : counts)
      if (k.c == c) {
        ++k.n;
        found = true;
        break;
      }
    if (!found) counts.push_back({c, 1});
  }
  std::string text;
  for (const Count& k : counts) {
    text += k.c;
    if (k.n >= 2) text += std::to_string(k.n);
  }
  return text;
}

}  // namespace molecule
