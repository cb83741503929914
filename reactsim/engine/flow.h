#pragma once
// Liquid flows between apparatus, decided by where the pictures stand:
// tilted vessels and condensers pour, droppers, burettes and funnels drain,
// glass rods guide a stream into the vessel their tip stands in.
#include "reactsim/model/world.h"

namespace reactsim {

enum class WindowTable { stream, outlet, rod_tip, rod_tip_with_burettes };

// Whether candidate c catches point (px, py) by the table; ref gets its
// reference line (a canvas y). False when c's kind has no row.
bool window_accepts(const World& w, int c, WindowTable table, int px, int py, double& ref);
// The receiver of a point: the accepted candidate whose reference line lies
// highest (a slanted rod touched by a stream wins outright in the stream
// search), -1 when none.
int find_receiver(World& w, WindowTable table, int px, int py);

void flow_step(World& w);
// Spout of a pouring object i (a tilted vessel or a condenser; canvas
// pixels, truncated); false when its kind does not pour.
bool spout_of(const World& w, int i, int& sx, int& sy);

// Glass rod helpers.
void rod_tip_step(World& w, int rod);
void rod_deliver_step(World& w, int rod);
// Where the liquid stands in receiver r, in picture pixels above the bottom
// of its picture (the volume limited to the capacity): one table for what
// the flows deliver to, the streams drawn and the falling drop.
double receiver_level(const World& w, int r);
// The same as a canvas row: trunc(y + H/2 z - z level).
int receiver_surface_y(const World& w, int r);

}  // namespace reactsim
