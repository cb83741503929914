#pragma once
// Model to screen: (trunc(m * view_zoom + view_dx), trunc(m * view_zoom +
// view_dy)), truncating toward zero. Values that do not fit (or are not
// numbers) land far off the canvas instead of overflowing.
#include <cmath>

#include "circsim/ports/editor_state.h"
#include "platform/vcl/types.h"

namespace circsim {

// Truncation toward zero into an int, clamped.
inline int trunc_int(double v) {
  if (!(v == v)) return 0;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return static_cast<int>(v);
}

struct View {
  double zoom = 1.0, dx = 0, dy = 0;
  explicit View(const EditorState& ed) : zoom(ed.view_zoom), dx(ed.view_dx), dy(ed.view_dy) {}
  int X(double mx) const { return trunc_int(mx * zoom + dx); }
  int Y(double my) const { return trunc_int(my * zoom + dy); }
  TPoint P(double mx, double my) const { return TPoint{X(mx), Y(my)}; }
  // A point that turns with a rotor: whole model units first, then mapped.
  TPoint Pt(double mx, double my) const { return P(std::trunc(mx), std::trunc(my)); }
};

}  // namespace circsim
