#pragma once
// Scratch values of one sub-step: what one routine of the engine leaves for
// the next inside kernel(). They carry nothing from one sub-step to the next,
// so every sub-step starts from a fresh one; a test that calls a routine
// directly gives one. The switch copy is the scratch's own, or one that the
// frame loop keeps for all sub-steps of a frame (see EnabledCache).
#include <cstdint>

#include "mechsim/engine/enabled_cache.h"
#include "mechsim/model/records_objects.h"

namespace mechsim {

struct EngineScratch {
  double support_normal[S_OBJ_CAP]{};    // by slot of a slope
  double support_friction[S_OBJ_CAP]{};  // by slot of a slope
  double slope_tangent_fy[S_OBJ_CAP]{};  // by slot of a slider
  std::int32_t halt_flag = 0;            // the object came to rest in this sub-step
  int track_contact_kind = 0;            // 0 none, 1 straight track, 3 plate edge, 4 slope side
  int track_contact_index = 0;           // track record or plate/slope slot
  int on_arc = 0;                        // 1 the current body touches an arc
  int arc_index = 0;
  double arc_dist = 0;  // centre distance when the contact was found
  int rope_taut = 0;    // set by e_sh_constrain_v
  // Slots of the bodies in slot order, listed at the start of the sub-step
  // for the impact scan (no slot changes kind inside a sub-step).
  int body_slots[S_OBJ_CAP];
  int body_count = 0;
  double body_r_max = 0;  // the largest radius among them

  EngineScratch() = default;
  // A scratch that reads the switch copy `shared` (made active by the caller).
  explicit EngineScratch(EnabledCache& shared) : enabled_cache(shared) {}
  EngineScratch(const EngineScratch&) = delete;
  EngineScratch& operator=(const EngineScratch&) = delete;

private:
  EnabledCache own_switches_;

public:
  EnabledCache& enabled_cache = own_switches_;
};

}  // namespace mechsim
