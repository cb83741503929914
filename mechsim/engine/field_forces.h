#pragma once
// Forces of the field objects and of the other moving objects on moving
// object `i`, added to its fx, fy: gravitation centres, gravitation between
// moving objects, point charges, charges of other moving objects, uniform
// electric and magnetic fields. apply_relativity replaces m by the moving mass.
// Each field object acts only while its display-list entry is enabled.
void add_gravitation_centres(int i);
void add_gravitation_objects(int i);
void add_point_charges(int i);
void add_coulomb_objects(int i);
void add_uniform_e(int i);
void add_uniform_b(int i);
void apply_relativity(int i);
