#pragma once

namespace mechsim {

struct World;
struct EngineScratch;

// Reconstructs, for display, the forces that strings, rods and static
// friction supply (they are constraints in the engine): m a minus the known
// forces, split along at most two link directions, slack strings dropped.
void ji_suan_jing_ding(World& w, EngineScratch& sc);

}  // namespace mechsim
