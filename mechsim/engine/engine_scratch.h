#pragma once
// Scratch values of one sub-step: what one routine of the engine leaves for
// the next inside kernel(). They carry nothing from one sub-step to the next,
// so every sub-step starts from a fresh one; a test that calls a routine
// directly gives one. The frame copy is the scratch's own, read when it is
// made, or one that the frame loop keeps for all sub-steps of a frame (see
// frame_copy.h).
#include <cstdint>

#include "mechsim/engine/frame_copy.h"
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
  const S_OBJ* body_objs[S_OBJ_CAP];  // the same bodies' records
  int body_count = 0;
  double body_r_max = 0;  // the largest radius among them

  // A scratch with its own copy of the world as it is now.
  explicit EngineScratch(World& w) { read_frame_copy(w, own_frame_); }
  // A scratch that reads the copy `shared`, read by the caller.
  explicit EngineScratch(FrameCopy& shared) : frame(shared) {}
  EngineScratch(const EngineScratch&) = delete;
  EngineScratch& operator=(const EngineScratch&) = delete;

private:
  FrameCopy own_frame_;

public:
  FrameCopy& frame = own_frame_;
};

}  // namespace mechsim
