#pragma once

namespace mechsim {

struct World;
struct EngineScratch;

// Straight tracks, and the top edges of plates and slanted sides of slopes
// used as tracks, for moving bodies (sub_kind 1). The contact found by
// find_TB_contact is kept in track_contact_kind / track_contact_index.

void find_TB_contact(World& w, EngineScratch& sc, int i);
void TB_force(World& w, EngineScratch& sc, int i);
void TB_constrain_v(World& w, EngineScratch& sc, int i);
void TB_bounce(World& w, EngineScratch& sc, int i);
void TB_bounce_advance(World& w, EngineScratch& sc, int i);
void TB_constrain_xy(World& w, EngineScratch& sc, int i);

}  // namespace mechsim
