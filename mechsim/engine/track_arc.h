#pragma once
// Arc tracks for moving bodies (sub_kind 1). The contact found by
// find_CT_contact is kept in on_arc / arc_index / arc_dist.

void find_CT_contact(int i);
void CT_force(int i);
void CT_constrain_v(int i);
void CT_bounce(int i);
void CT_constrain_xy(int i);
// 1 when canvas pixel (px, py) lies within 6 pixels of arc k.
int hit_CT(int k, int px, int py);
