#pragma once

namespace mechsim {

struct World;
struct EngineScratch;

// Rigid rods: hanging rods (object to a fixed pivot) and connecting rods
// (object to object). Massless links of fixed length that pull and push,
// applied as velocity and position constraints.
void gan_constrain_v(World& w, EngineScratch& sc, int i);
void gan_constrain_xy(World& w, EngineScratch& sc, int i);
void e_gan_constrain_v(World& w, EngineScratch& sc, int i);
void e_gan_constrain_xy(World& w, EngineScratch& sc, int i);

}  // namespace mechsim
