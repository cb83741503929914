/*
 * Matches lit lamps against the apparatus above them and sets heat levels and flame fields from
 * the row that fits. Old levels are cleared first, then the lamps are tried against the targets,
 * and last a heated stand hands its level to the vessels it holds. That order matters, because a
 * vessel may come before its stand in the array. Several targets over one lamp act on the same
 * flame in index order.
 */
#include "reactsim/render/heating.h"

#include <cmath>

namespace reactsim {

namespace {

enum class Fit { none, flame_free, cut };

// One row of the heating tables: the target's inset, the half width of the
// horizontal window about the lamp (with the target's x shifted by dx),
// the gap window, the new height v = 2d + v_add and its adjustment, the
// flame shape and the level given. keep_shape: the row leaves the flame as
// it is.
struct Row {
  double inset;
  double dx;
  double half_window;
  double gap_min, gap_max;
  // When false the flame height is left alone, and v_add and adjust are not used.
  bool cuts;
  double v_add;
  bool height_times_zoom;  // the stand rows compare flame height x zoom with v
  double adjust;
  int shape;
  bool keep_shape;
  int level;
};

bool finite_position(const RONGQI& r) {
  return std::isfinite(static_cast<double>(r.x)) && std::isfinite(static_cast<double>(r.y));
}

// The row of `t` over an alcohol lamp (blast = false) or a blast lamp.
bool row_for(const World& w, int j, bool blast, double z, Row& row) {
  const RONGQI& t = w.rq[j];
  const double W = work_width(w, j);
  if (t.type == 301) {
    // A stand takes heat only with ring mode 2; its ring height serves as the inset.
    if (t.ring_mode != 2) return false;
    row = blast ? Row{double(t.aux4), 6 * z, 25 * z, 12 * z, 50 * z, true, -15 * z, true, -3, 0, false, 2}
                : Row{double(t.aux4), 0, 25 * z, 12 * z, 38 * z, true, -22 * z, true, -3, 0, false, 1};
    return true;
  }
  if (!blast) {
    // The lamp must be at least 10 zoomed pixels inside the target's edge: a width of 100 at zoom
    // 1 gives a half window of 40.
    const double general = W * z / 2 - 10 * z;
    switch (t.type) {
      case 101:
        if (t.variant == 0) row = Row{0, 0, W * z / 2 - 2 * z, 6 * z, 25 * z, false, 0, false, 0, 1, false, 1};
        else if (t.variant == 45) row = Row{0, -29 * z, 10 * z, 6 * z, 25 * z, true, -2 * z, false, 5, 3, false, 1};
        else if (t.variant == 97) row = Row{8, -15 * z, 25 * z, 6 * z, 25 * z, true, -2 * z, false, -6, 2, false, 1};
        else return false;
        return true;
      case 102:
      case 103: row = Row{0, 0, general, 6 * z, 28 * z, true, -2 * z, false, -3, 0, false, 1}; return true;
      case 106: row = Row{1, 0, general, 6 * z, 28 * z, true, -2 * z, false, -3, 0, false, 1}; return true;
      case 121: row = Row{6, 0, general, 6 * z, 32 * z, true, -2 * z, false, -3, 0, false, 1}; return true;
      case 104:
      case 105: row = Row{0, 0, general, 6 * z, 29 * z, false, 0, false, 0, 0, true, 1}; return true;
      default: return false;
    }
  }
  // The blast lamp reaches gaps up to 50 and gives level 2. Types 101 to 103 have no row here, so
  // it does not heat them directly.
  const double general = W * z / 2 - 10 * z;
  switch (t.type) {
    case 106: row = Row{1, 6 * z, general, 6 * z, 50 * z, true, 0, false, -2, 0, false, 2}; return true;
    case 121: row = Row{6, 6 * z, general, 6 * z, 50 * z, true, -2 * z, false, -3, 0, false, 2}; return true;
    case 104:
    case 105: row = Row{0, 0, general, 10 * z, 50 * z, false, 0, false, 0, 0, true, 2}; return true;
    default: return false;
  }
}

}  // namespace

void find_heated_rq(World& w) {
  // A zero, negative or non-finite zoom counts as 1, which also keeps the division by z below
  // defined.
  const double z = w.zoom > 0 && std::isfinite(w.zoom) ? w.zoom : 1.0;
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& r = w.rq[i];
    if (r.type == 301 || (r.type >= 101 && r.type <= 299)) r.heat_level = 0;
  }
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& lamp = w.rq[i];
    // A capped lamp is passed over before its flame fields are reset, so they keep their old
    // values.
    if ((lamp.type != 302 && lamp.type != 315) || lamp.stopper == 1 || !finite_position(lamp)) continue;
    const bool blast = lamp.type == 315;
    // Shape 1 also marks a flame that no row has reshaped yet, which the height test below relies
    // on.
    flame_shape(lamp) = 1;
    flame_size(lamp) = blast ? 0 : 36;
    flame_height(lamp) = blast ? 50 : 36;
    const double lx = lamp.x, wy = lamp.y - (blast ? 45 : 12) * z;
    for (int j = 0; j < w.rq_count; ++j) {
      if (j == i) continue;
      Row row;
      if (!row_for(w, j, blast, z, row)) continue;
      RONGQI& t = w.rq[j];
      const double H = work_height(w, j);
      // The gap from the flame's origin up to the target's bottom, raised by the inset; it is
      // positive when the target is above.
      const double d = wy - (t.y + H * z / 2 - row.inset * z);
      // The tests are written as negated comparisons so that a target with a NaN position is
      // skipped.
      if (!(std::fabs(t.x - lx + row.dx) < row.half_window) || !(d > row.gap_min && d < row.gap_max)) continue;
      if (row.cuts) {
        const double v = std::trunc(2 * d + row.v_add);
        const bool shorter = row.height_times_zoom ? flame_height(lamp) * z > v : v < flame_height(lamp);
        // Over an alcohol lamp at zoom 1, a type 102 target with d 15 gives v 28, below 36, so the
        // height becomes 25. With d 25, v is 48, and the untouched flame still grows to 45. This
        // must run before the shape is changed, or that first fit could not lengthen the flame.
        if (shorter || flame_shape(lamp) == 1) flame_height(lamp) = static_cast<int32_t>(v / z + row.adjust);
      }
      if (!row.keep_shape) {
        flame_shape(lamp) = row.shape;
        flame_size(lamp) = 36;
      }
      // A target above two lamps keeps the level of the one later in the array.
      t.heat_level = row.level;
    }
  }
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& r = w.rq[i];
    if (r.type < 101 || r.type > 299 || r.holder_name.IsEmpty()) continue;
    for (int j = 0; j < w.rq_count; ++j) {
      const RONGQI& s = w.rq[j];
      // The first heated stand with the holder's name wins and replaces a level the vessel got
      // directly. Without such a stand the vessel keeps its own.
      if (s.type == 301 && s.name == r.holder_name && s.ring_mode == 2 && (s.heat_level == 1 || s.heat_level == 2)) {
        r.heat_level = s.heat_level;
        break;
      }
    }
  }
}

}  // namespace reactsim
