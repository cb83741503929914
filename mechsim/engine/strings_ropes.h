#pragma once
// Hanging strings (over nails) and connecting ropes (over pulleys). Strings
// only pull: they act as velocity and position constraints applied after the
// integration of an object, not as forces.

// Recomputes the angle tables of hanging string k; flag 0 first empties its
// nail path (unwinds the string).
void sh_path_angles(int k, int flag);
// Winds string k onto the first nail it swept across, or unwinds its pivot nail.
void sh_wrap_nails(int k);
void sh_constrain_v(int i);
void sh_constrain_xy(int i);
// Sets rope_taut (0 on entry, 1 when a taut rope at i was met).
void e_sh_constrain_v(int i);
void e_sh_constrain_xy(int i);
void e_sh_constrain_xy_taut(int i);
