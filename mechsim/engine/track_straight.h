#pragma once
// Straight tracks, and the top edges of plates and slanted sides of slopes
// used as tracks, for moving bodies (sub_kind 1). The contact found by
// find_TB_contact is kept in track_contact_kind / track_contact_index.

void find_TB_contact(int i);
void TB_force(int i);
void TB_constrain_v(int i);
void TB_bounce(int i);
void TB_bounce_advance(int i);
void TB_constrain_xy(int i);
