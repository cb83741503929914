#pragma once

namespace mechsim {

struct World;
struct EngineScratch;

// Sliders on plates and slopes: contact forces, the reaction of sliders on
// their support, ground friction of plates and slopes, collisions of sliders
// on one plate, and the velocity and position rules that keep a slider on
// its support surface.

// Contact of slider, plate or slope `i` with its support (or its sliders).
void slider_contact(World& w, EngineScratch& sc, int i);
// Ground friction of plate or slope `i`; nothing for bodies and sliders.
void ground_friction(World& w, EngineScratch& sc, int i);
// Impact of slider `i` with the first other slider on the same plate it overlaps.
void slider_collision(World& w, int i);
// Velocity of slider `i` kept on its support; flag 1 inside the sub-step,
// 0 while preparing the scene (projects the initial velocity).
void deal_mukuai_sudu(World& w, int i, int flag);
// Position of slider `i` on its support; flag 1 inside the sub-step,
// 0 while preparing or editing (places x0, y0 and updates fix_dx, fix_dy).
void deal_mukuai_positoin(World& w, int i, int flag);

}  // namespace mechsim
