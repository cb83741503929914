#pragma once
// Which apparatus the lit lamps heat, and the shape and height of each
// lamp's flame under what stands above it.
#include "reactsim/model/world.h"

namespace reactsim {

// Flame fields of a lamp (302, 315): stopper 1 = capped.
inline int32_t& flame_shape(RONGQI& r) { return r.stopper2; }
inline int32_t& flame_height(RONGQI& r) { return r.mouth2_y2; }
inline int32_t& flame_size(RONGQI& r) { return r.mouth2_x2; }
// Iron stand (301): ring fitting (2 = with gauze) and ring height.
inline int32_t& ring_height(RONGQI& r) { return r.aux4; }

// Recomputes every heat level and every lit lamp's flame from the positions.
void find_heated_rq(World& w);

}  // namespace reactsim
