#pragma once

namespace mechsim {

struct World;
struct EngineScratch;

// Hanging strings (over nails) and connecting ropes (over pulleys). Strings
// only pull: they act as velocity and position constraints applied after the
// integration of an object, not as forces.

// Recomputes the angle tables of hanging string k; flag 0 first empties its
// nail path (unwinds the string).
void sh_path_angles(World& w, int k, int flag);
// Winds string k onto the first nail it swept across, or unwinds its pivot nail.
void sh_wrap_nails(World& w, int k);
void sh_constrain_v(World& w, EngineScratch& sc, int i);
void sh_constrain_xy(World& w, EngineScratch& sc, int i);
// Sets rope_taut (0 on entry, 1 when a taut rope at i was met).
void e_sh_constrain_v(World& w, EngineScratch& sc, int i);
void e_sh_constrain_xy(World& w, EngineScratch& sc, int i);
void e_sh_constrain_xy_taut(World& w, EngineScratch& sc, int i);

}  // namespace mechsim
