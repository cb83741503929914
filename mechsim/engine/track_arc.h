#pragma once

namespace mechsim {

struct World;
struct EngineScratch;

// Arc tracks for moving bodies (sub_kind 1). The contact found by
// find_CT_contact is kept in on_arc / arc_index / arc_dist.

void find_CT_contact(World& w, EngineScratch& sc, int i);
void CT_force(World& w, EngineScratch& sc, int i);
void CT_constrain_v(World& w, EngineScratch& sc, int i);
void CT_bounce(World& w, EngineScratch& sc, int i);
void CT_constrain_xy(World& w, EngineScratch& sc, int i);
// 1 when canvas pixel (px, py) lies within 6 pixels of arc k.
int hit_CT(World& w, int k, int px, int py);

}  // namespace mechsim
