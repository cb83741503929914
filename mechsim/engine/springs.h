#pragma once

namespace mechsim {

struct World;
struct EngineScratch;

// Hooke springs on moving object `i`: hanging springs (anchor to object) and
// connecting springs (object to object). Each adds its force to fx, fy and
// records it per spring in the object's OBJ_FORCE (th_fx/th_fy, eth_fx/eth_fy).
void add_hanging_springs(World& w, EngineScratch& sc, int i);
void add_connecting_springs(World& w, EngineScratch& sc, int i);

}  // namespace mechsim
