#pragma once
// The two relation passes run after every edit. find_rq_holders decides
// which object holds or supports which (a stand's base, clamp and ring, a
// wood block, a glass slide, a vessel's mouth, a Kipp generator's body, a
// balance's pans) and snaps the held object into its place; attach_dg_ends
// decides which apparatus each tube end enters and joins loose tube ends
// that meet. Both derive everything afresh from positions and kinds.
#include "reactsim/model/world.h"

namespace reactsim {

void find_rq_holders(World& w);
void attach_dg_ends(World& w);

// Both passes, in their order.
inline void find_relations(World& w) {
  find_rq_holders(w);
  attach_dg_ends(w);
}

}  // namespace reactsim
