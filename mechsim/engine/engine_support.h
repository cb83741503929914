#pragma once
// Small helpers shared by the force and constraint routines of the engine.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/engine/engine_scratch.h"
#include "mechsim/engine/frame_copy.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"

namespace mechsim {

struct EngineScratch;

namespace engine_support {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A moving-object slot stored as a double in a small-kind record, read by
// truncation. A value outside the table or naming a free slot gives -1, so a
// damaged reference never indexes past the table.
inline int obj_slot(World& w, double v) {
  if (!(v > -1.0 && v < S_OBJ_CAP)) return -1;
  const int slot = static_cast<int>(v);
  return w.s_obj_tab[slot].sub_kind != SK_EMPTY ? slot : -1;
}

// Marks entry k of a per-kind force array of OBJ_FORCE as written.
inline void mark_entry(std::uint64_t& set, int k) { set |= std::uint64_t(1) << k; }

inline bool is_body_or_slider(const S_OBJ& o) { return o.sub_kind == SK_BODY || o.sub_kind == SK_SLIDER; }

// A carried slider that a link pulls into place starts sliding on its support.
inline void release_slider(S_OBJ& o) {
  if (o.sub_kind == SK_SLIDER && o.contact == 1 && o.fixed_on_support != 1) o.contact = 0;
}

// Direction of (x, y) formed with asin, as the link routines do: the y part
// counts as zero below `eps`; the result lies in [0, 2 pi).
inline double asin_direction(double x, double y, double eps) {
  double a;
  if (std::fabs(y) >= eps) {
    a = std::asin(y / std::sqrt(x * x + y * y));
    if (x < 0) a = kPi - a;
  } else {
    a = x >= 0 ? 0.0 : kPi;
  }
  if (a < 0) a += kTwoPi;
  return a;
}

// True when `a` and `b` point within a quarter turn of each other, with the
// 2 pi seam taken into account.
inline bool within_quarter_turn(double a, double b) {
  const double h = kPi / 2.0;
  return std::fabs(a - b) < h || std::fabs(a + kTwoPi - b) < h || std::fabs(a - kTwoPi - b) < h;
}

}  // namespace engine_support

}  // namespace mechsim
