#include "molecule/model/naming.h"

#include "molecule/model/walk_form.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(MOLECULE_WIDE_WALKS)
#include <immintrin.h>
#endif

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

#if defined(MOLECULE_WIDE_WALKS)
#define WIDE_SCAN __attribute__((target("avx2")))
// The same keys with byte shuffles: for each pair of slots one shuffle puts
// serial bytes 1, 2, 3 of both names in key order into two lanes and bytes 0,
// 1, 0, 1 of both into the two lanes after them, so a lane of the second kind
// has no zero byte exactly when both first characters are present.
WIDE_SCAN uint32_t greatest_key_wide(const Rows& rows, int n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i gather = _mm_setr_epi8(4, 3, 2, -1, 12, 11, 10, -1, 0, 1, 0, 1, 8, 9, 8, 9);
  __m128i most = zero;
  for (int r = 0; r < n; ++r) {
    const BondSlot* slots = rows[r].Slots;
    const __m128i a = _mm_castpd_si128(_mm_loadh_pd(
        _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(slots[0].NeighbourName))),
        reinterpret_cast<const double*>(slots[1].NeighbourName)));
    const __m128i b = _mm_castpd_si128(_mm_loadh_pd(
        _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(slots[2].NeighbourName))),
        reinterpret_cast<const double*>(slots[3].NeighbourName)));
    const __m128i ga = _mm_shuffle_epi8(a, gather), gb = _mm_shuffle_epi8(b, gather);
    const __m128i key = _mm_unpacklo_epi64(ga, gb), heads = _mm_unpackhi_epi64(ga, gb);
    const __m128i named = _mm_cmpeq_epi32(_mm_cmpeq_epi8(heads, zero), zero);
    most = _mm_max_epu32(most, _mm_and_si128(key, named));
  }
  most = _mm_max_epu32(most, _mm_shuffle_epi32(most, _MM_SHUFFLE(1, 0, 3, 2)));
  most = _mm_max_epu32(most, _mm_shuffle_epi32(most, _MM_SHUFFLE(2, 3, 0, 1)));
  return static_cast<uint32_t>(_mm_cvtsi128_si32(most));
}
#endif
}  // namespace

Serial highest_serial_in_form(const Rows& rows, int scan_count, bool* found, WalkForm form) {
  // The serial of a name is its text at positions 2..4 read as a C string:
  // cut at the first NUL. Cutting keeps the order of keys (a greater key never
  // cuts to a smaller serial), so the greatest serial is the cut of the
  // greatest raw key, and the walk needs no branch per slot. A name shorter
  // than two characters has no serial and counts as 0.
  const int n = rows_in_use(scan_count);
  uint32_t best = 0;
#if defined(MOLECULE_WIDE_WALKS)
  if (form == WalkForm::Widest && wide_walks_available()) {
    best = greatest_key_wide(rows, n) << 8;
  } else {
#endif
#if defined(__SSE2__)
  // Four slots a lane each. A lane holds bytes 0..3 of a name (element,
  // molecule digit, serial 1 and 2) and bytes 4..7 (serial 3 on); the key
  // serial1 << 16 | serial2 << 8 | serial3 is positive as a signed number.
  const __m128i zero = _mm_setzero_si128();
  const __m128i head = _mm_set1_epi32(0x0000FFFF), first = _mm_set1_epi32(0x00FF0000),
                second = _mm_set1_epi32(0x0000FF00), third = _mm_set1_epi32(0x000000FF);
  __m128i most = zero;
  for (int r = 0; r < n; ++r) {
    const BondSlot* slots = rows[r].Slots;
    const __m128i q0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(slots[0].NeighbourName));
    const __m128i q1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(slots[1].NeighbourName));
    const __m128i q2 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(slots[2].NeighbourName));
    const __m128i q3 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(slots[3].NeighbourName));
    const __m128i a = _mm_unpacklo_epi32(q0, q1), b = _mm_unpacklo_epi32(q2, q3);
    const __m128i lo = _mm_unpacklo_epi64(a, b), hi = _mm_unpackhi_epi64(a, b);
    // All ones where both first characters are present.
    const __m128i named = _mm_cmpeq_epi32(_mm_and_si128(_mm_cmpeq_epi8(lo, zero), head), zero);
    __m128i key = _mm_or_si128(_mm_or_si128(_mm_and_si128(lo, first), _mm_and_si128(_mm_srli_epi32(lo, 16), second)),
                               _mm_and_si128(hi, third));
    key = _mm_and_si128(key, named);
    const __m128i above = _mm_cmpgt_epi32(key, most);
    most = _mm_or_si128(_mm_and_si128(above, key), _mm_andnot_si128(above, most));
  }
  uint32_t lanes[4];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), most);
  for (uint32_t v : lanes) best = v > best ? v : best;
  best <<= 8;  // as the byte-wise key below: serial 1 in the top byte
#else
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
#endif
#if defined(MOLECULE_WIDE_WALKS)
  }
#else
  (void)form;
#endif
  // Cut at the first NUL; what is cut away reads as 'A'.
  const auto t0 = static_cast<unsigned char>(best >> 24);
  const auto t1 = static_cast<unsigned char>(t0 ? best >> 16 & 0xff : 0);
  const auto t2 = static_cast<unsigned char>(t1 ? best >> 8 & 0xff : 0);
  if (found) *found = t0 != 0;
  const Serial s{static_cast<char>(t0 ? t0 : 'A'), static_cast<char>(t1 ? t1 : 'A'), static_cast<char>(t2 ? t2 : 'A')};
  return s;
}

Serial highest_serial(const Rows& rows, int scan_count, bool* found) {
  return highest_serial_in_form(rows, scan_count, found, WalkForm::Widest);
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
