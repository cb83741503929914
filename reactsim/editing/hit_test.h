#pragma once
// What lies under the mouse on the bench: the hit test of a left press, of a
// right release and the cursor over a point. Every test is a rectangle, a
// small window around a point or a distance from a segment; families are
// tried in a fixed order and, within one, the lowest slot wins.
#include "platform/vcl/types.h"
#include "reactsim/editing/editing_state.h"
#include "reactsim/model/world.h"

namespace reactsim {

// The zoomed picture rectangle of object i, centred on its position.
TRect object_rect(const World& w, int i);
// The box of annotation k (top-left at its position).
TRect note_rect(const World& w, int k);
// Slot of the first tube whose path passes within 5 px of (x, y); -1 none.
int find_dg_at(const World& w, int x, int y);

// Hit test of a left press without a palette selection: sets sel_type,
// sel_index, sel_part and the grab offset; sel_type -1 when nothing is hit
// (a rubber band starts).
void mousedown_left_uncreate(World& w, EditingState& e, int x, int y);

// Hit test of a right release: the selection and grab offset of the item
// under the point, sel_type 0 when none.
void right_release_hit(World& w, EditingState& e, int x, int y);

enum class HitCursor { keep, hand, size_nwse, size_nesw };
// The cursor over a point (keep: over empty bench).
HitCursor mouse_cursor_at(const World& w, int x, int y);

}  // namespace reactsim

namespace reactsim {

// The control band (1, 2 or 3, top to bottom as drawn) of the dropper,
// burette or separating funnel in slot i under (X, Y); 0 when none.
int control_band(const World& w, int i, int X, int Y);

}  // namespace reactsim
