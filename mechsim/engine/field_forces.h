#pragma once

namespace mechsim {

struct World;
struct EngineScratch;

// Forces of the field objects and of the other moving objects on moving
// object `i`, added to its fx, fy: gravitation centres, gravitation between
// moving objects, point charges, charges of other moving objects, uniform
// electric and magnetic fields. apply_relativity replaces m by the moving mass.
// Each field object acts only while its display-list entry is enabled.
void add_gravitation_centres(World& w, EngineScratch& sc, int i);
void add_gravitation_objects(World& w, int i);
void add_point_charges(World& w, EngineScratch& sc, int i);
void add_coulomb_objects(World& w, int i);
void add_uniform_e(World& w, EngineScratch& sc, int i);
void add_uniform_b(World& w, EngineScratch& sc, int i);
void apply_relativity(World& w, int i);

}  // namespace mechsim
